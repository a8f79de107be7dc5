#include "Garantia.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VELARION_GARANTIA_SSE2 1
#endif

namespace velarion {

namespace {

// One pass of the transform along the match whose place value is p: every
// column takes the best hits of the two columns that differ from it in that
// match only, less one, when that is more. Each column depends only on its
// triple's largest value, which the pass never changes, so the columns of a
// triple may be done in any order, twice, or in place.
inline void Triple(const std::uint8_t* origen, std::uint8_t* destino, std::size_t p) {
  const std::uint8_t a = origen[0];
  const std::uint8_t b = origen[p];
  const std::uint8_t c = origen[2 * p];
  const std::uint8_t m = std::max({a, b, c});
  const std::uint8_t menos = m > 0 ? static_cast<std::uint8_t>(m - 1) : 0;
  destino[0] = std::max(a, menos);
  destino[p] = std::max(b, menos);
  destino[2 * p] = std::max(c, menos);
}

// The triples whose first column lies in [desde, hasta), both multiples of 3p.
void PasadaSimple(const std::uint8_t* origen, std::uint8_t* destino, std::size_t p, std::size_t desde,
                  std::size_t hasta) {
  for (std::size_t bloque = desde; bloque < hasta; bloque += 3 * p) {
    for (std::size_t i = 0; i < p; ++i) Triple(origen + bloque + i, destino + bloque + i, p);
  }
}

#if defined(VELARION_GARANTIA_SSE2)

inline __m128i Cargar(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Guardar(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Elegir(__m128i mascara, __m128i si, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mascara, si), _mm_andnot_si128(mascara, no));
}

// Place values 1, 3 and 9, from `origen` to `destino` (never the same: a
// load here overlaps the store just made, which the processor would stall
// on). Sixteen columns at once: each takes its two partners from the loads
// shifted by -2p, -p, +p and +2p, picked by its sign in that match, which
// repeats every 3p columns; the masks cover the least multiple of 16 and 3p.
void PasadaCorta(const std::uint8_t* origen, std::uint8_t* destino, std::size_t n, std::size_t p) {
  const std::size_t periodo = 3 * p;
  const std::size_t tramo = periodo * 16;  // a multiple of 16 and of 3p (p is odd)
  alignas(16) std::uint8_t mascaras[3][16 * 27];
  for (std::size_t j = 0; j < tramo; ++j) {
    const std::size_t signo = (j / p) % 3;
    for (std::size_t s = 0; s < 3; ++s) mascaras[s][j] = signo == s ? 0xFF : 0;
  }
  // The first stretch and the end by plain triples: their loads would leave the cube.
  std::size_t inicio = tramo;
  PasadaSimple(origen, destino, p, 0, std::min(inicio, n));
  const __m128i uno = _mm_set1_epi8(1);
  for (; inicio + tramo + 2 * p <= n; inicio += tramo) {
    for (std::size_t v = 0; v < tramo; v += 16) {
      const std::uint8_t* o = origen + inicio + v;
      const __m128i x = Cargar(o);
      const __m128i mas1 = Cargar(o + p);
      const __m128i menos1 = Cargar(o - p);
      const __m128i mas2 = Cargar(o + 2 * p);
      const __m128i menos2 = Cargar(o - 2 * p);
      const __m128i es0 = Cargar(mascaras[0] + v);
      const __m128i es1 = Cargar(mascaras[1] + v);
      const __m128i es2 = Cargar(mascaras[2] + v);
      const __m128i a = Elegir(es2, menos1, mas1);
      const __m128i b =
          _mm_or_si128(_mm_or_si128(_mm_and_si128(es0, mas2), _mm_and_si128(es1, menos1)), _mm_and_si128(es2, menos2));
      Guardar(destino + inicio + v, _mm_max_epu8(x, _mm_subs_epu8(_mm_max_epu8(a, b), uno)));
    }
  }
  PasadaSimple(origen, destino, p, std::min(inicio, n), n);
}

// Place values of 27 and up, in place: the three columns of a triple lie p
// apart, so whole vectors of each go at once; the last vector of a run
// overlaps the one before it, which the pass allows.
void PasadaLarga(std::uint8_t* x, std::size_t n, std::size_t p) {
  const __m128i uno = _mm_set1_epi8(1);
  for (std::size_t bloque = 0; bloque < n; bloque += 3 * p) {
    std::uint8_t* b = x + bloque;
    for (std::size_t i = 0;; i += 16) {
      if (i + 16 > p) i = p - 16;
      const __m128i a0 = Cargar(b + i);
      const __m128i a1 = Cargar(b + i + p);
      const __m128i a2 = Cargar(b + i + 2 * p);
      const __m128i m = _mm_subs_epu8(_mm_max_epu8(_mm_max_epu8(a0, a1), a2), uno);
      Guardar(b + i, _mm_max_epu8(a0, m));
      Guardar(b + i + p, _mm_max_epu8(a1, m));
      Guardar(b + i + 2 * p, _mm_max_epu8(a2, m));
      if (i + 16 == p) break;
    }
  }
}

#endif

// How a bet's half (7 matches: its X bits, then its 2 bits above them) adds to its column.
struct TablasMitades {
  std::array<NumeroColumna, 1u << 14> alta{};  // matches 1..7
  std::array<NumeroColumna, 1u << 14> baja{};  // matches 8..14
};

const TablasMitades& Mitades() {
  static const TablasMitades tablas = [] {
    TablasMitades t;
    for (std::uint32_t i = 0; i < (1u << 14); ++i) {
      NumeroColumna alta = 0;
      NumeroColumna baja = 0;
      for (int m = 0; m < 7; ++m) {
        // A bet never has both bits; were it so, X.
        const std::uint32_t x = (i >> m) & 1u;
        const std::uint32_t dos = (i >> (7 + m)) & 1u;
        const NumeroColumna signo = x != 0 ? 1 : 2 * dos;
        alta += signo * ValorPartido(m);
        baja += signo * ValorPartido(7 + m);
      }
      t.alta[i] = alta;
      t.baja[i] = baja;
    }
    return t;
  }();
  return tablas;
}

constexpr std::size_t kMitad = 2187;  // 3^7

// The chance of every value of matches 1..7 (a column / 3^7) and 8..14 (its rest).
std::array<std::vector<double>, 2> ChancesMitades(const PorcentajesJornada& p) {
  std::array<std::vector<double>, 2> mitades;
  for (int h = 0; h < 2; ++h) {
    std::vector<double>& v = mitades[static_cast<std::size_t>(h)];
    v.assign(kMitad, 1.0);
    for (std::size_t c = 0; c < kMitad; ++c) {
      std::size_t resto = c;
      for (int m = 6; m >= 0; --m) {
        v[c] *= p.signos[7 * static_cast<std::size_t>(h) + static_cast<std::size_t>(m)][resto % 3];
        resto /= 3;
      }
    }
  }
  return mitades;
}

}  // namespace

void TransformarAciertos(std::span<std::uint8_t> cubo) {
  const std::size_t n = cubo.size();
  assert(n == kTotalColumnas);
  std::uint8_t* x = cubo.data();
#if defined(VELARION_GARANTIA_SSE2)
  // The three short passes go through a second cube and back.
  std::vector<std::uint8_t, AsignadorGrande<std::uint8_t>> otro(n);
  PasadaCorta(x, otro.data(), n, 1);
  PasadaCorta(otro.data(), x, n, 3);
  PasadaCorta(x, otro.data(), n, 9);
  std::copy(otro.begin(), otro.end(), x);
  for (int m = kPartidos - 4; m >= 0; --m) PasadaLarga(x, n, ValorPartido(m));
#else
  for (int m = kPartidos - 1; m >= 0; --m) PasadaSimple(x, x, ValorPartido(m), 0, n);
#endif
}

CuboAciertos MejoresAciertos(std::span<const NumeroColumna> apuestas) {
  CuboAciertos cubo(kTotalColumnas, 0);
  for (const NumeroColumna a : apuestas) cubo[a] = kPartidos;
  TransformarAciertos(cubo);
  return cubo;
}

NumeroColumna ColumnaDeApuesta(TablaApuestas::Apuesta apuesta) {
  const TablasMitades& t = Mitades();
  const std::uint32_t x = apuesta & TablaApuestas::kMascaraPartidos;
  const std::uint32_t dos = (apuesta >> TablaApuestas::kDesplazamiento2) & TablaApuestas::kMascaraPartidos;
  return t.alta[(x & 0x7Fu) | ((dos & 0x7Fu) << 7)] + t.baja[(x >> 7) | ((dos >> 7) << 7)];
}

std::vector<NumeroColumna> ColumnasDeApuestas(std::span<const TablaApuestas::Apuesta> apuestas) {
  const TablasMitades& t = Mitades();
  std::vector<NumeroColumna> columnas(apuestas.size());
  for (std::size_t i = 0; i < apuestas.size(); ++i) {
    const std::uint32_t a = apuestas[i];
    const std::uint32_t x = a & TablaApuestas::kMascaraPartidos;
    const std::uint32_t dos = (a >> TablaApuestas::kDesplazamiento2) & TablaApuestas::kMascaraPartidos;
    columnas[i] = t.alta[(x & 0x7Fu) | ((dos & 0x7Fu) << 7)] + t.baja[(x >> 7) | ((dos >> 7) << 7)];
  }
  return columnas;
}

Comprobacion Comprobar(std::span<const NumeroColumna> filtrado, std::span<const NumeroColumna> apuestas,
                       const PorcentajesJornada* probabilidades) {
  return Comprobar(filtrado, MejoresAciertos(apuestas), probabilidades);
}

Comprobacion Comprobar(std::span<const NumeroColumna> filtrado, const CuboAciertos& cubo,
                       const PorcentajesJornada* probabilidades) {
  Comprobacion r;
  const std::uint8_t* x = cubo.data();
  for (const NumeroColumna f : filtrado) ++r.columnas[x[f]];
  for (int h = 0; h <= kPartidos; ++h) {
    if (r.columnas[static_cast<std::size_t>(h)] != 0) {
      r.garantia = h;
      break;
    }
  }
  if (probabilidades == nullptr) return r;
  const auto [alta, baja] = ChancesMitades(*probabilidades);
  std::array<double, kPartidos + 1> enFiltrado{};
  for (const NumeroColumna f : filtrado) enFiltrado[x[f]] += alta[f / kMitad] * baja[f % kMitad];
  std::array<double, kPartidos + 1> total{};
  for (std::size_t a = 0; a < kMitad; ++a) {
    std::array<double, kPartidos + 1> fila{};
    const std::uint8_t* c = x + a * kMitad;
    for (std::size_t b = 0; b < kMitad; ++b) fila[c[b]] += baja[b];
    for (std::size_t h = 0; h < fila.size(); ++h) total[h] += alta[a] * fila[h];
  }
  r.probabilidadFiltrado = enFiltrado;
  r.probabilidadTotal = total;
  return r;
}

}  // namespace velarion
