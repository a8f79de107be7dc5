#include "Nucleos.h"

#include <algorithm>
#include <cmath>

#include "Estimacion.h"

// The kernels' bodies are written once, always inlined, and built into two
// sets of entry points: one for any x86-64, one with AVX2 (and the bit
// instructions that come with it) for the processors that have it; a third
// set is the AVX2 one with the scrutiny written for AVX-512. The loader never
// picks among them: NucleosDisponibles asks the processor.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(_M_X64))
#include <immintrin.h>
#define VELARION_NUCLEOS_AVX2 1
#define VELARION_EN_LINEA [[gnu::always_inline]] inline
// Vectors of eight lanes. Without POPCNT: the compiler would turn the
// vectorised bit count of the scrutiny back into a scalar popcnt.
#define VELARION_AVX2 __attribute__((target("avx2")))
// The scalar loops of the what-if: vectors, bit manipulation and popcnt.
#define VELARION_AVX2_BITS __attribute__((target("avx2,bmi,bmi2,popcnt")))
#else
#define VELARION_NUCLEOS_AVX2 0
#define VELARION_EN_LINEA inline
#endif

// The scrutiny by hand with AVX-512: a bit count per lane and masks make it
// a few instructions for 16 bets. Not on Windows, where MinGW's GCC does not
// align the stack for 64-byte vectors it may spill.
#if VELARION_NUCLEOS_AVX2 && !defined(_WIN32)
#define VELARION_NUCLEOS_AVX512 1
#define VELARION_AVX512 __attribute__((target("avx2,bmi,bmi2,popcnt,avx512f,avx512bw,avx512vpopcntdq")))
#else
#define VELARION_NUCLEOS_AVX512 0
#endif

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;

// ---- Scrutiny ----

// Hits of each bet of one stretch, and how many bets have each number of
// hits; free of branches so that both loops vectorise. A byte counter per
// lane and value cannot overflow: a stretch holds at most 4096 bets.
constexpr std::size_t kCarriles = 32;

// Hits of one bet: the bits counted by hand, as a popcount instruction would
// not vectorise.
VELARION_EN_LINEA std::uint8_t AciertosDe(const ColumnaEmpaquetada& patron, Apuesta a) {
  Apuesta x = patron.Coincidencias(a);
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  const Apuesta hits = (x + (x >> 8)) & 0x1Fu;
  const Apuesta pleno = static_cast<Apuesta>((a >> TablaApuestas::kDesplazamientoPleno) == patron.pleno);
  return static_cast<std::uint8_t>(hits + (pleno & static_cast<Apuesta>(hits == kPartidos)));
}

VELARION_EN_LINEA void AciertosTramoCuerpo(const Apuesta* apuestas, std::size_t n, const ColumnaEmpaquetada& columna,
                                           std::uint8_t* aciertos, std::array<std::int32_t, 16>& exactos) {
  const ColumnaEmpaquetada patron = columna;
  for (std::size_t i = 0; i < n; ++i) aciertos[i] = AciertosDe(patron, apuestas[i]);
  const std::size_t enteros = n - n % kCarriles;
  for (std::uint8_t k = 0; k < 16; ++k) {
    std::uint8_t cuenta[kCarriles] = {};
    for (std::size_t i = 0; i < enteros; i += kCarriles) {
      for (std::size_t j = 0; j < kCarriles; ++j)
        cuenta[j] = static_cast<std::uint8_t>(cuenta[j] + (aciertos[i + j] == k));
    }
    std::int32_t total = 0;
    for (const std::uint8_t c : cuenta) total += c;
    for (std::size_t i = enteros; i < n; ++i) total += aciertos[i] == k;
    exactos[k] += total;
  }
}

#if VELARION_NUCLEOS_AVX512
// GCC 12's own intrinsics leave a register undefined on purpose, which its
// warnings take for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
VELARION_AVX512 void AciertosTramoAvx512(const Apuesta* apuestas, std::size_t n, const ColumnaEmpaquetada& columna,
                                         std::uint8_t* aciertos, std::array<std::int32_t, 16>& exactos) {
  const ColumnaEmpaquetada patron = columna;
  const __m512i signos = _mm512_set1_epi32(static_cast<int>(patron.signos));
  const __m512i conResultado = _mm512_set1_epi32(static_cast<int>(patron.conResultado));
  const __m512i pleno = _mm512_set1_epi32(static_cast<int>(patron.pleno));
  const __m512i catorce = _mm512_set1_epi32(kPartidos);
  const __m512i uno = _mm512_set1_epi32(1);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m512i a = _mm512_loadu_si512(apuestas + i);
    const __m512i distintos = _mm512_xor_si512(a, signos);
    const __m512i fallos = _mm512_or_si512(distintos, _mm512_srli_epi32(distintos, TablaApuestas::kDesplazamiento2));
    const __m512i hits = _mm512_popcnt_epi32(_mm512_andnot_si512(fallos, conResultado));
    const __mmask16 quince =
        _mm512_cmpeq_epi32_mask(hits, catorce) &
        _mm512_cmpeq_epi32_mask(_mm512_srli_epi32(a, TablaApuestas::kDesplazamientoPleno), pleno);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(aciertos + i),
                     _mm512_cvtepi32_epi8(_mm512_mask_add_epi32(hits, quince, hits, uno)));
  }
  for (; i < n; ++i) aciertos[i] = AciertosDe(patron, apuestas[i]);

  // A byte counter per lane and number of hits, read once a stretch: at most
  // 4096 / 64 = 64 counts a lane.
  __m512i cuentas[16];
  for (__m512i& c : cuentas) c = _mm512_setzero_si512();
  const __m512i unos = _mm512_set1_epi8(1);
  const std::size_t enteros = n - n % 64;
  for (std::size_t j = 0; j < enteros; j += 64) {
    const __m512i h = _mm512_loadu_si512(aciertos + j);
    for (std::size_t k = 0; k < 16; ++k) {
      const __mmask64 iguales = _mm512_cmpeq_epi8_mask(h, _mm512_set1_epi8(static_cast<char>(k)));
      cuentas[k] = _mm512_mask_add_epi8(cuentas[k], iguales, cuentas[k], unos);
    }
  }
  for (std::size_t k = 0; k < 16; ++k) {
    const __m512i sumas = _mm512_sad_epu8(cuentas[k], _mm512_setzero_si512());
    exactos[k] += static_cast<std::int32_t>(_mm512_reduce_add_epi64(sumas));
  }
  for (std::size_t j = enteros; j < n; ++j) ++exactos[aciertos[j]];
}
#pragma GCC diagnostic pop
#endif

// ---- What-if: spreading a pending match ----

// One match over a triple of rows `paso` long: a bet keeps its level where
// its sign is not the outcome (the sum of the three, minus the entry) and
// comes up from the level below where it is.
template <bool kConInferior>
VELARION_EN_LINEA void Trio(std::uint32_t* __restrict a0, std::uint32_t* __restrict a1, std::uint32_t* __restrict a2,
                            const std::uint32_t* __restrict b0, const std::uint32_t* __restrict b1,
                            const std::uint32_t* __restrict b2, std::size_t paso) {
  for (std::size_t i = 0; i < paso; ++i) {
    const std::uint32_t x0 = a0[i];
    const std::uint32_t x1 = a1[i];
    const std::uint32_t x2 = a2[i];
    const std::uint32_t suma = x0 + x1 + x2;
    a0[i] = suma - x0 + (kConInferior ? b0[i] : 0u);
    a1[i] = suma - x1 + (kConInferior ? b1[i] : 0u);
    a2[i] = suma - x2 + (kConInferior ? b2[i] : 0u);
  }
}

template <bool kConInferior>
VELARION_EN_LINEA void ExtenderNivel(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n,
                                     std::size_t paso) {
  const auto Triples = [&](std::size_t ancho) {  // a constant width unrolls
    for (std::size_t inicio = 0; inicio < n; inicio += 3 * ancho) {
      std::uint32_t* a = nivel + inicio;
      const std::uint32_t* b = kConInferior ? inferior + inicio : a;  // not read without a level below
      Trio<kConInferior>(a, a + ancho, a + 2 * ancho, b, b + ancho, b + 2 * ancho, ancho);
    }
  };
  if (paso == 1) {
    Triples(1);
  } else if (paso == 3) {
    Triples(3);
  } else {
    Triples(paso);
  }
}

VELARION_EN_LINEA void ExtenderCuerpo(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n,
                                      std::size_t paso) {
  if (inferior != nullptr) {
    ExtenderNivel<true>(nivel, inferior, n, paso);
  } else {
    ExtenderNivel<false>(nivel, nullptr, n, paso);
  }
}

// ---- What-if: counting the bets ----

// A bet's decided hits and its signs on the pending matches ("1" 0, "X" 1,
// "2" 2) as a base-3 index, split as Planteamiento's tables: no sum carries
// from the place into the run, a place being below 3^10. What it reads of
// the plan is copied in, for the hot loops to keep in registers.
struct Indizador {
  explicit Indizador(const Planteamiento& p)
      : columna(p.columna),
        pendientes(TablaApuestas::kMascaraPartidos & ~p.columna.conResultado),
        indiceBajo(p.indiceBajo.data()),
        indiceAlto(p.indiceAlto.data()) {}

  // Decided hits: the matches where the bet has the result's sign.
  VELARION_EN_LINEA unsigned Aciertos(Apuesta a) const {
    return static_cast<unsigned>(std::popcount(columna.Coincidencias(a)));
  }
  VELARION_EN_LINEA std::uint32_t Indice(Apuesta a) const {
    const Apuesta x = a & pendientes;
    const Apuesta dos = (a >> TablaApuestas::kDesplazamiento2) & pendientes;
    return indiceBajo[x & 0x7Fu] + indiceAlto[x >> 7] + 2 * (indiceBajo[dos & 0x7Fu] + indiceAlto[dos >> 7]);
  }

  ColumnaEmpaquetada columna;
  Apuesta pendientes;
  const std::uint32_t* indiceBajo;
  const std::uint32_t* indiceAlto;
};

VELARION_EN_LINEA std::size_t CalcularClavesCuerpo(const Planteamiento& p, int bajo, std::span<const Apuesta> apuestas,
                                                   std::uint32_t* claves, std::size_t* porTramo) {
  const Indizador indizador(p);
  std::size_t contadas = 0;
  for (const Apuesta a : apuestas) {
    const unsigned h = indizador.Aciertos(a);
    if (static_cast<int>(h) < bajo) continue;
    const std::uint32_t indice = indizador.Indice(a);
    const std::uint32_t tramo = indice >> kBitsLugar;
    claves[contadas++] = (indice & kMascaraLugar) | h << kBitsLugar |
                         (a >> TablaApuestas::kDesplazamientoPleno) << kBitsLugarNivel | tramo << kBitsTramo;
    ++porTramo[tramo + 1];
  }
  return contadas;
}

// One bet counted in its run at its level of decided hits and its place;
// with every decided match right (and the pleno's result, when it has one),
// also among those that make a 15 where the outcome matches its signs.
VELARION_EN_LINEA void Anotar(const Planteamiento& p, std::uint32_t* niveles, std::uint32_t* quince,
                              std::size_t& hechos, unsigned h, std::uint32_t base, std::uint32_t lugar,
                              unsigned pleno) {
  ++niveles[h * p.tramo + lugar];
  if (static_cast<int>(h) == p.Decididos() && (p.plenoPendiente || pleno == p.columna.pleno)) {
    quince[hechos++] = Quince(base + lugar, pleno);
  }
}

VELARION_EN_LINEA void ContarClavesCuerpo(const Planteamiento& p, std::span<const std::uint32_t> claves,
                                          std::uint32_t base, std::uint32_t* niveles, std::uint32_t* quince,
                                          std::size_t* hechos) {
  std::size_t n = *hechos;
  for (const std::uint32_t clave : claves) {
    Anotar(p, niveles, quince, n, (clave >> kBitsLugar) & 0xFu, base, clave & kMascaraLugar,
           (clave >> kBitsLugarNivel) & 0xFu);
  }
  *hechos = n;
}

// Every bet at its level and place, each level a run long: those that
// cannot reach 10 land in levels the spreading never reads, which costs
// less than telling them apart. What it reads of the plan is held in
// registers: a count written could otherwise be the plan's own memory.
VELARION_EN_LINEA void ContarApuestasCuerpo(const Planteamiento& p, std::span<const Apuesta> apuestas,
                                            std::uint32_t* niveles, std::uint32_t* quince, std::size_t* hechos) {
  const Indizador indizador(p);
  const std::size_t tramo = p.tramo;
  const auto decididos = static_cast<unsigned>(p.Decididos());
  const bool plenoPendiente = p.plenoPendiente;
  const Apuesta plenoGanador = p.columna.pleno;
  std::size_t n = *hechos;
  for (const Apuesta a : apuestas) {
    const unsigned h = indizador.Aciertos(a);
    const std::uint32_t lugar = indizador.Indice(a);
    ++niveles[h * tramo + lugar];
    if (h == decididos) {
      const Apuesta pleno = a >> TablaApuestas::kDesplazamientoPleno;
      if (plenoPendiente || pleno == plenoGanador) quince[n++] = Quince(lugar, pleno);
    }
  }
  *hechos = n;
}

// ---- What-if: estimated prizes ----

VELARION_EN_LINEA void SumarColasCuerpo(const double* alto, const double* bajo, std::size_t paso, std::size_t internos,
                                        std::size_t w, const std::array<double*, kCategoriasDeSignos>& colas) {
  for (std::size_t k = 0; k < kCategoriasDeSignos; ++k) {
    const std::size_t h = kMinimoPremiado + k;
    double* __restrict cola = colas[k];
    std::fill_n(cola, w, 0.0);
    for (std::size_t a = h > internos ? h - internos : 0; a <= h; ++a) {
      const double peso = alto[a];
      if (peso == 0) continue;
      const double* __restrict l = bajo + (h - a) * paso;
      for (std::size_t x = 0; x < w; ++x) cola[x] += peso * l[x];
    }
  }
}

VELARION_EN_LINEA void ValorarTeselaCuerpo(const std::array<const std::uint32_t*, kCategoriasDeSignos>& cuentas,
                                           const std::array<const double*, kCategoriasDeSignos>& chances,
                                           const std::array<double, kCategoriasDeSignos>& fondos, double otras,
                                           std::size_t w, double* centimos) {
  std::fill_n(centimos, w, 0.0);
  alignas(32) double apuestas[kAnchoTeselaMaximo];
  alignas(32) double reparten[kAnchoTeselaMaximo];  // the user's share of a prize: at least one bet
  for (std::size_t r = 0; r < kCategoriasDeSignos; ++r) {
    if (cuentas[r] == nullptr) continue;
    // A count is below 2^31: as a signed number it converts in the vector
    // lanes; the least of two taken on integers, as a comparison of doubles
    // that may trap keeps the loop below from vectors.
    for (std::size_t x = 0; x < w; ++x) {
      const auto c = static_cast<std::int32_t>(cuentas[r][x]);
      apuestas[x] = static_cast<double>(c);
      reparten[x] = static_cast<double>(std::max(c, 1));
    }
    const double* __restrict p = chances[r];
    double* __restrict e = centimos;
    const double fondo = fondos[r];
    // CentimosEstimados, a tile at a time.
    for (std::size_t x = 0; x < w; ++x) e[x] += apuestas[x] * CentimosAbajo(fondo / (otras * p[x] + reparten[x]));
  }
}

// Sums in separate lanes, which vectorise without reordering any one sum.
constexpr std::size_t kCarrilesSuma = 8;

template <typename Termino>
VELARION_EN_LINEA double SumaPonderada(const double* __restrict peso, std::size_t w, const Termino& termino) {
  double carril[kCarrilesSuma] = {};
  std::size_t x = 0;
  for (; x + kCarrilesSuma <= w; x += kCarrilesSuma) {
    for (std::size_t j = 0; j < kCarrilesSuma; ++j) carril[j] += peso[x + j] * termino(x + j);
  }
  double total = 0;
  for (const double c : carril) total += c;
  for (; x < w; ++x) total += peso[x] * termino(x);
  return total;
}

VELARION_EN_LINEA void AcumularTeselaCuerpo(const double* centimos,
                                            const std::array<const std::uint32_t*, kCategoriasDeSignos>& cuentas,
                                            double alto, const double* bajo, std::size_t w,
                                            std::array<double, kCategoriasDePremio + 1>& sumas) {
  alignas(32) double chance[kAnchoTeselaMaximo];
  for (std::size_t x = 0; x < w; ++x) chance[x] = alto * bajo[x];
  sumas[0] += SumaPonderada(chance, w, [centimos](std::size_t x) { return centimos[x]; });
  sumas[1] += SumaPonderada(chance, w, [centimos](std::size_t x) { return centimos[x] > 0 ? 1.0 : 0.0; });
  for (std::size_t r = 0; r < kCategoriasDeSignos; ++r) {
    const std::uint32_t* c = cuentas[r];
    if (c != nullptr) sumas[2 + r] += SumaPonderada(chance, w, [c](std::size_t x) { return c[x] != 0 ? 1.0 : 0.0; });
  }
}

// ---- The builds ----

// NOLINTBEGIN(bugprone-macro-parentheses): the macro names the attribute of a build
#define VELARION_CONSTRUCCION(Sufijo, Vector, Bits)                                                                    \
  Vector void AciertosTramo##Sufijo(const Apuesta* a, std::size_t n, const ColumnaEmpaquetada& c, std::uint8_t* h,     \
                                    std::array<std::int32_t, 16>& e) {                                                 \
    AciertosTramoCuerpo(a, n, c, h, e);                                                                                \
  }                                                                                                                    \
  Vector void Extender##Sufijo(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n, std::size_t paso) { \
    ExtenderCuerpo(nivel, inferior, n, paso);                                                                          \
  }                                                                                                                    \
  Bits std::size_t CalcularClaves##Sufijo(const Planteamiento& p, int bajo, std::span<const Apuesta> a,                \
                                          std::uint32_t* claves, std::size_t* porTramo) {                              \
    return CalcularClavesCuerpo(p, bajo, a, claves, porTramo);                                                         \
  }                                                                                                                    \
  Bits void ContarClaves##Sufijo(const Planteamiento& p, std::span<const std::uint32_t> claves, std::uint32_t base,    \
                                 std::uint32_t* niveles, std::uint32_t* quince, std::size_t* hechos) {                 \
    ContarClavesCuerpo(p, claves, base, niveles, quince, hechos);                                                      \
  }                                                                                                                    \
  Bits void ContarApuestas##Sufijo(const Planteamiento& p, std::span<const Apuesta> a, std::uint32_t* niveles,         \
                                   std::uint32_t* quince, std::size_t* hechos) {                                       \
    ContarApuestasCuerpo(p, a, niveles, quince, hechos);                                                               \
  }                                                                                                                    \
  Vector void SumarColas##Sufijo(const double* alto, const double* bajo, std::size_t paso, std::size_t internos,       \
                                 std::size_t w, const std::array<double*, kCategoriasDeSignos>& colas) {               \
    SumarColasCuerpo(alto, bajo, paso, internos, w, colas);                                                            \
  }                                                                                                                    \
  Vector void ValorarTesela##Sufijo(const std::array<const std::uint32_t*, kCategoriasDeSignos>& c,                    \
                                    const std::array<const double*, kCategoriasDeSignos>& p,                           \
                                    const std::array<double, kCategoriasDeSignos>& f, double otras, std::size_t w,     \
                                    double* centimos) {                                                                \
    ValorarTeselaCuerpo(c, p, f, otras, w, centimos);                                                                  \
  }                                                                                                                    \
  Vector void AcumularTesela##Sufijo(                                                                                  \
      const double* centimos, const std::array<const std::uint32_t*, kCategoriasDeSignos>& c, double alto,             \
      const double* bajo, std::size_t w, std::array<double, kCategoriasDePremio + 1>& sumas) {                         \
    AcumularTeselaCuerpo(centimos, c, alto, bajo, w, sumas);                                                           \
  }
// NOLINTEND(bugprone-macro-parentheses)

VELARION_CONSTRUCCION(Base, , )
constexpr Nucleos kBase{"x86-64",           &AciertosTramoBase,  &ExtenderBase,   &CalcularClavesBase,
                        &ContarClavesBase,  &ContarApuestasBase, &SumarColasBase, &ValorarTeselaBase,
                        &AcumularTeselaBase};

#if VELARION_NUCLEOS_AVX2
VELARION_CONSTRUCCION(Avx2, VELARION_AVX2, VELARION_AVX2_BITS)
constexpr Nucleos kAvx2{"avx2",
                        &AciertosTramoAvx2,
                        &ExtenderAvx2,
                        &CalcularClavesAvx2,
                        &ContarClavesAvx2,
                        &ContarApuestasAvx2,
                        &SumarColasAvx2,
                        &ValorarTeselaAvx2,
                        &AcumularTeselaAvx2};
#endif

#if VELARION_NUCLEOS_AVX512
// The AVX2 build with the scrutiny's own AVX-512 kernel.
constexpr Nucleos kAvx512{"avx512",
                          &AciertosTramoAvx512,
                          &ExtenderAvx2,
                          &CalcularClavesAvx2,
                          &ContarClavesAvx2,
                          &ContarApuestasAvx2,
                          &SumarColasAvx2,
                          &ValorarTeselaAvx2,
                          &AcumularTeselaAvx2};
#endif

}  // namespace

std::vector<const Nucleos*> NucleosDisponibles() {
  std::vector<const Nucleos*> builds{&kBase};
#if VELARION_NUCLEOS_AVX2
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
      __builtin_cpu_supports("popcnt")) {
    builds.push_back(&kAvx2);
  }
#endif
#if VELARION_NUCLEOS_AVX512
  if (builds.back() == &kAvx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vpopcntdq")) {
    builds.push_back(&kAvx512);
  }
#endif
  return builds;
}

const Nucleos& NucleosParaEsteProcesador() {
  static const Nucleos* const elegidos = NucleosDisponibles().back();
  return *elegidos;
}

}  // namespace velarion
