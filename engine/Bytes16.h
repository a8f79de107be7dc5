#pragma once

// Sixteen bytes compared at once: SSE2 where the processor has it (every
// x86-64), AVX2 (two lines at once) in the build for newer processors, plain
// loops elsewhere. Only what the bets import needs.
//
// Internal linkage on purpose: translation units built for different
// processors include this, and the linker must never merge their copies.

#include <cstdint>
#include <cstring>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VELARION_SSE2 1
#endif

namespace velarion::bytes16 {
namespace {  // NOLINT(cert-dcl59-cpp, google-build-namespaces): see above

#if defined(__AVX2__)

// One line in the low 16 bytes and zeros above it, or two lines: the second
// in the high 16 bytes.
using Bytes = __m256i;
inline constexpr bool kDosLineas = true;

inline Bytes Cargar(const unsigned char* p) {
  return _mm256_zextsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}
inline Bytes CargarDos(const unsigned char* primera, const unsigned char* segunda) {
  return _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(segunda), reinterpret_cast<const __m128i*>(primera));
}
inline Bytes Ceros() { return _mm256_setzero_si256(); }
inline Bytes Iguales(Bytes a, unsigned char c) { return _mm256_cmpeq_epi8(a, _mm256_set1_epi8(static_cast<char>(c))); }
inline Bytes O(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
inline Bytes OConByte(Bytes a, unsigned char c) { return _mm256_or_si256(a, _mm256_set1_epi8(static_cast<char>(c))); }
inline Bytes Contar(Bytes cuenta, Bytes coincidencias) { return _mm256_sub_epi8(cuenta, coincidencias); }
inline unsigned Mascara(Bytes a) { return static_cast<unsigned>(_mm256_movemask_epi8(a)); }
inline unsigned Ultimos2(Bytes a) { return static_cast<unsigned>(_mm_extract_epi16(_mm256_castsi256_si128(a), 7)); }
inline void Guardar(Bytes a, unsigned char* destino) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(destino), a); }

#elif defined(VELARION_SSE2)

using Bytes = __m128i;
// One line at a time: CargarDos is never called.
inline constexpr bool kDosLineas = false;

inline Bytes Cargar(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline Bytes CargarDos(const unsigned char* primera, const unsigned char* /*segunda*/) { return Cargar(primera); }
inline Bytes Ceros() { return _mm_setzero_si128(); }
inline Bytes Iguales(Bytes a, unsigned char c) { return _mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(c))); }
inline Bytes O(Bytes a, Bytes b) { return _mm_or_si128(a, b); }
inline Bytes OConByte(Bytes a, unsigned char c) { return _mm_or_si128(a, _mm_set1_epi8(static_cast<char>(c))); }
// A compare result is 0xFF per matching byte, -1: subtracting it counts one.
inline Bytes Contar(Bytes cuenta, Bytes coincidencias) { return _mm_sub_epi8(cuenta, coincidencias); }
// Bit i set where byte i of a compare result is set.
inline unsigned Mascara(Bytes a) { return static_cast<unsigned>(_mm_movemask_epi8(a)); }
// Bytes 14 and 15, as byte 14 + 256 x byte 15.
inline unsigned Ultimos2(Bytes a) { return static_cast<unsigned>(_mm_extract_epi16(a, 7)); }
inline void Guardar(Bytes a, unsigned char* destino) { _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), a); }

#else

struct Bytes {
  unsigned char b[16];
};
// One line at a time: CargarDos is never called.
inline constexpr bool kDosLineas = false;

inline Bytes Cargar(const unsigned char* p) {
  Bytes r;
  std::memcpy(r.b, p, 16);
  return r;
}
inline Bytes CargarDos(const unsigned char* primera, const unsigned char* /*segunda*/) { return Cargar(primera); }
inline Bytes Ceros() { return Bytes{}; }
inline Bytes Iguales(Bytes a, unsigned char c) {
  for (auto& x : a.b) x = x == c ? 0xFF : 0;
  return a;
}
inline Bytes O(Bytes a, Bytes b) {
  for (int i = 0; i < 16; ++i) a.b[i] |= b.b[i];
  return a;
}
inline Bytes OConByte(Bytes a, unsigned char c) {
  for (auto& x : a.b) x |= c;
  return a;
}
inline Bytes Contar(Bytes cuenta, Bytes coincidencias) {
  for (int i = 0; i < 16; ++i) cuenta.b[i] = static_cast<unsigned char>(cuenta.b[i] + (coincidencias.b[i] & 1));
  return cuenta;
}
inline unsigned Mascara(Bytes a) {
  unsigned m = 0;
  for (int i = 0; i < 16; ++i) m |= static_cast<unsigned>(a.b[i] >> 7) << i;
  return m;
}
inline unsigned Ultimos2(Bytes a) { return a.b[14] | (static_cast<unsigned>(a.b[15]) << 8); }
inline void Guardar(Bytes a, unsigned char* destino) { std::memcpy(destino, a.b, 16); }

#endif

inline int CerosFinales(unsigned x) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long i;
  _BitScanForward(&i, x);
  return static_cast<int>(i);
#else
  return __builtin_ctz(x);
#endif
}

// Bit i set where byte i of the 16 at p is CR or LF.
inline unsigned Terminadores(const unsigned char* p) {
  const Bytes v = Cargar(p);
  return Mascara(O(Iguales(v, '\r'), Iguales(v, '\n')));
}

}  // namespace
}  // namespace velarion::bytes16
