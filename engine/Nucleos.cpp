#include "Nucleos.h"

#include <algorithm>
#include <cmath>

#include "Estimacion.h"

// The kernels' bodies are written once, always inlined, and built into two
// sets of entry points: one for any x86-64, one with AVX2 (and the bit
// instructions that come with it) for the processors that have it. The
// loader never picks among them: NucleosDisponibles asks the processor.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(_M_X64))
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

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;

// ---- Scrutiny ----

// Hits of each bet of one stretch, and how many bets have each number of
// hits; free of branches so that both loops vectorise. A byte counter per
// lane and value cannot overflow: a stretch holds at most 4096 bets.
constexpr std::size_t kCarriles = 32;

VELARION_EN_LINEA void AciertosTramoCuerpo(const Apuesta* apuestas, std::size_t n, const ColumnaEmpaquetada& columna,
                                           std::uint8_t* aciertos, std::array<std::int32_t, 16>& exactos) {
  const ColumnaEmpaquetada patron = columna;
  for (std::size_t i = 0; i < n; ++i) {
    const Apuesta a = apuestas[i];
    // The bits counted by hand: a popcount instruction would not vectorise.
    Apuesta x = patron.Coincidencias(a);
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    const Apuesta hits = (x + (x >> 8)) & 0x1Fu;
    const Apuesta pleno = static_cast<Apuesta>((a >> TablaApuestas::kDesplazamientoPleno) == patron.pleno);
    aciertos[i] = static_cast<std::uint8_t>(hits + (pleno & static_cast<Apuesta>(hits == kPartidos)));
  }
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
  return builds;
}

const Nucleos& NucleosParaEsteProcesador() {
  static const Nucleos* const elegidos = NucleosDisponibles().back();
  return *elegidos;
}

}  // namespace velarion
