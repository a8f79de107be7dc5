#include "Pendientes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <span>

#include "Clones.h"

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;
constexpr int kMinimoPremiado = 10;  // the lowest category that pays

// The first pending matches, up to 10, are spread over runs of 3^10
// outcomes in a row, whose levels of hits stay in the cache; the rest over
// tiles that take a few hundred neighbouring places of every run.
constexpr int kInternos = 10;
constexpr std::size_t kAnchoTesela = 256;

// A bet grouped by run: its place in the run, then its decided hits, then its pleno.
constexpr unsigned kBitsLugar = 16;
constexpr unsigned kBitsLugarNivel = kBitsLugar + 4;
constexpr std::uint32_t kMascaraLugar = (1u << kBitsLugar) - 1;
constexpr unsigned kBitsTramo = kBitsLugarNivel + 4;  // and the run, below 3^4

// Counters, not zeroed. Plain pages: these arrays are made afresh for every
// column, and asking the system for huge pages can stall it while it
// compacts memory; the tiles read them a kilobyte at a time.
struct LiberarCuentas {
  void operator()(std::uint32_t* c) const noexcept { std::free(c); }
};
using Cuentas = std::unique_ptr<std::uint32_t[], LiberarCuentas>;

Cuentas NuevasCuentas(std::size_t n) {
  auto* c = static_cast<std::uint32_t*>(std::malloc(std::max<std::size_t>(n, 1) * sizeof(std::uint32_t)));
  if (c == nullptr) throw std::bad_alloc();
  return Cuentas(c);
}

struct Planteamiento {
  ColumnaEmpaquetada columna;   // the decided matches and pleno
  std::vector<int> pendientes;  // matches without result, in order
  bool plenoPendiente = false;
  std::size_t combinaciones = 1;  // 3^k
  int internos = 0;               // pending matches spread within a run
  std::size_t tramo = 1;          // outcomes in a run: 3^internos
  // For a 14-bit plane restricted to the pending matches: the base-3 index
  // its set bits make, pending match j weighing 3^j, as the place within
  // its run (low 16 bits) and the run (high bits); looked up by the plane's
  // low 7 bits and high 7 bits, two tables small enough for the first cache.
  std::array<std::uint32_t, 128> indiceBajo{};
  std::array<std::uint32_t, 128> indiceAlto{};

  int Decididos() const { return columna.partidosConResultado; }
};

Planteamiento Plantear(const ColumnaGanadora& columna) {
  Planteamiento p;
  p.columna = EmpaquetarColumna(columna);
  for (int m = 0; m < kPartidos; ++m) {
    if (columna[static_cast<std::size_t>(m)] > kSigno2) {
      p.pendientes.push_back(m);
      p.combinaciones *= 3;
    }
  }
  p.plenoPendiente = p.columna.pleno >= kPlenos;
  p.internos = std::min(static_cast<int>(p.pendientes.size()), kInternos);
  for (int j = 0; j < p.internos; ++j) p.tramo *= 3;
  const auto Indice = [&p](std::size_t bits) {
    std::uint32_t lugar = 0;
    std::uint32_t tramo = 0;
    std::uint32_t peso = 1;
    for (std::size_t j = 0; j < p.pendientes.size(); ++j) {
      if (j == static_cast<std::size_t>(p.internos)) peso = 1;
      if ((bits & (std::size_t{1} << p.pendientes[j])) != 0) {
        (j < static_cast<std::size_t>(p.internos) ? lugar : tramo) += peso;
      }
      peso *= 3;
    }
    return lugar | tramo << kBitsLugar;
  };
  for (std::size_t bits = 0; bits < 128; ++bits) {
    p.indiceBajo[bits] = Indice(bits);
    p.indiceAlto[bits] = Indice(bits << 7);
  }
  return p;
}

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
  unsigned Aciertos(Apuesta a) const { return static_cast<unsigned>(std::popcount(columna.Coincidencias(a))); }
  std::uint32_t Indice(Apuesta a) const {
    const Apuesta x = a & pendientes;
    const Apuesta dos = (a >> TablaApuestas::kDesplazamiento2) & pendientes;
    return indiceBajo[x & 0x7Fu] + indiceAlto[x >> 7] + 2 * (indiceBajo[dos & 0x7Fu] + indiceAlto[dos >> 7]);
  }

  ColumnaEmpaquetada columna;
  Apuesta pendientes;
  const std::uint32_t* indiceBajo;
  const std::uint32_t* indiceAlto;
};

// Hit levels that live once `hechos` pending matches are spread: those the
// bets can have reached and from which 10 can still be reached.
struct Ventana {
  int bajo = 0;
  int alto = 0;
};

Ventana VentanaTras(const Planteamiento& p, int hechos) {
  const int quedan = static_cast<int>(p.pendientes.size()) - hechos;
  return {std::max(0, kMinimoPremiado - quedan), std::min(p.Decididos() + hechos, kPartidos)};
}

// One match over a triple of rows `paso` long: a bet keeps its level where
// its sign is not the outcome (the sum of the three, minus the entry) and
// comes up from the level below where it is.
template <bool kConInferior>
inline void Trio(std::uint32_t* __restrict a0, std::uint32_t* __restrict a1, std::uint32_t* __restrict a2,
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

// One match spread over `n` entries of one level, in triples `paso` apart.
template <bool kConInferior>
inline void ExtenderNivel(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n, std::size_t paso) {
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

VELARION_CLONES_AVX2
void Extender(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n, std::size_t paso) {
  if (inferior != nullptr) {
    ExtenderNivel<true>(nivel, inferior, n, paso);
  } else {
    ExtenderNivel<false>(nivel, nullptr, n, paso);
  }
}

// The hit levels of one run or tile, small enough for the cache.
class Borrador {
 public:
  explicit Borrador(std::size_t capacidad) : capacidad_(capacidad), memoria_(capacidad * (kPartidos + 1)) {}
  std::uint32_t* Nivel(int h) { return memoria_.data() + static_cast<std::size_t>(h) * capacidad_; }

 private:
  std::size_t capacidad_;
  std::vector<std::uint32_t> memoria_;
};

// Spreads pending matches [desde, hasta) over the first `n` entries of each
// level of `b`, the first of them in triples `paso` apart, the next 3 * paso.
void Esparcir(const Planteamiento& p, Borrador& b, std::size_t n, std::size_t paso, int desde, int hasta) {
  Ventana antes = VentanaTras(p, desde);
  for (int j = desde; j < hasta; ++j, paso *= 3) {
    const Ventana despues = VentanaTras(p, j + 1);
    // Highest first: each level reads the one below before it changes.
    for (int h = despues.alto; h >= despues.bajo; --h) {
      if (h > antes.alto) {  // no bet had reached it: those that rise are all it has
        std::copy_n(b.Nivel(h - 1), n, b.Nivel(h));
      } else {
        Extender(b.Nivel(h), h - 1 >= antes.bajo ? b.Nivel(h - 1) : nullptr, n, paso);
      }
    }
    antes = despues;
  }
}

// The keys of the bets that can still reach 10, in file order; how many
// fall in each run are added at porTramo[run + 1]. Returns how many. A key
// holds the bet's place in its run, then its decided hits, its pleno, its run.
VELARION_CLONES_V3
std::size_t CalcularClaves(const Planteamiento& p, int bajo, std::span<const Apuesta> apuestas, std::uint32_t* claves,
                           std::size_t* porTramo) {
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

// One bet counted in its run: at its level of decided hits and its place,
// and among the 15s (by pleno, a run's length apart) when every decided
// match is right.
inline void Anotar(const Planteamiento& p, std::uint32_t* niveles, std::uint32_t* quince, unsigned h,
                   std::uint32_t lugar, unsigned pleno) {
  ++niveles[h * p.tramo + lugar];
  if (static_cast<int>(h) != p.Decididos()) return;
  if (p.plenoPendiente) {
    ++quince[pleno * p.tramo + lugar];
  } else if (pleno == p.columna.pleno) {
    ++quince[lugar];
  }
}

// A run's bets, from their keys.
VELARION_CLONES_V3
void ContarClaves(const Planteamiento& p, std::span<const std::uint32_t> claves, Borrador& b, std::uint32_t* quince) {
  std::uint32_t* niveles = b.Nivel(0);
  for (const std::uint32_t clave : claves) {
    Anotar(p, niveles, quince, (clave >> kBitsLugar) & 0xFu, clave & kMascaraLugar, (clave >> kBitsLugarNivel) & 0xFu);
  }
}

// With a single run, straight from the bets, without keys.
VELARION_CLONES_V3
void ContarApuestas(const Planteamiento& p, int bajo, std::span<const Apuesta> apuestas, Borrador& b,
                    std::uint32_t* quince) {
  const Indizador indizador(p);
  std::uint32_t* niveles = b.Nivel(0);
  for (const Apuesta a : apuestas) {
    const unsigned h = indizador.Aciertos(a);
    if (static_cast<int>(h) < bajo) continue;
    Anotar(p, niveles, quince, h, indizador.Indice(a), a >> TablaApuestas::kDesplazamientoPleno);
  }
}

// The best outcomes seen, kept in a heap with the worst on top. The order of
// an outcome (match by match, the first pending match first, then the
// pleno) only breaks ties, so it is worked out only when needed.
template <typename Candidato>
class Clasificacion {
 public:
  Clasificacion(const Planteamiento& p, const std::array<double, 6>* importes, std::size_t cupo)
      : k_(static_cast<int>(p.pendientes.size())),
        plenos_(p.plenoPendiente ? kPlenos : 1),
        importes_(importes),
        cupo_(cupo) {
    mejores_.reserve(cupo_);  // every place fills: there are at least as many outcomes
  }

  // Outcome `i` (base-3 index, pending match j weighing 3^j) with pleno `pleno`.
  void Proponer(const std::array<std::int32_t, 6>& premiados, std::size_t i, std::size_t pleno) {
    if (cupo_ == 0) return;
    Candidato c{premiados, 0, 0};
    if (importes_ != nullptr) {
      for (std::size_t r = 0; r < 6; ++r) c.euros += (*importes_)[r] * c.premiados[r];
    }
    const auto Mejor = [this](const Candidato& a, const Candidato& b) { return Antes(a, b); };
    if (mejores_.size() == cupo_) {
      const int clave = Comparar(c, mejores_.front());
      if (clave > 0) return;
      c.orden = Orden(i, pleno);
      if (clave == 0 && c.orden > mejores_.front().orden) return;
      std::pop_heap(mejores_.begin(), mejores_.end(), Mejor);
      mejores_.back() = c;
    } else {
      c.orden = Orden(i, pleno);
      mejores_.push_back(c);
    }
    std::push_heap(mejores_.begin(), mejores_.end(), Mejor);
  }

  // Best first, in the heap's own memory.
  std::vector<Candidato> Ordenados() && {
    std::sort_heap(mejores_.begin(), mejores_.end(), [this](const Candidato& a, const Candidato& b) { return Antes(a, b); });
    return std::move(mejores_);
  }

 private:
  // -1: a better, 1: b better, 0: a tie on what is ranked.
  int Comparar(const Candidato& a, const Candidato& b) const {
    if (importes_ != nullptr) return a.euros > b.euros ? -1 : (a.euros < b.euros ? 1 : 0);
    return a.premiados > b.premiados ? -1 : (a.premiados < b.premiados ? 1 : 0);
  }
  bool Antes(const Candidato& a, const Candidato& b) const {
    const int clave = Comparar(a, b);
    return clave != 0 ? clave < 0 : a.orden < b.orden;
  }
  std::uint32_t Orden(std::size_t i, std::size_t pleno) const {
    std::size_t orden = 0;
    for (int j = 0; j < k_; ++j) {
      orden = orden * 3 + i % 3;
      i /= 3;
    }
    return static_cast<std::uint32_t>(orden * plenos_ + pleno);
  }

  int k_;
  std::size_t plenos_;
  const std::array<double, 6>* importes_;
  std::size_t cupo_;
  std::vector<Candidato> mejores_;
};

}  // namespace

DesenlacePendiente DesenlacesPendientes::operator[](std::size_t i) const {
  const Candidato& c = mejores_[i];
  DesenlacePendiente d{columna_, c.premiados, c.euros};
  const std::size_t plenos = plenoPendiente_ ? kPlenos : 1;
  std::size_t orden = c.orden / plenos;
  for (std::size_t j = pendientes_.size(); j-- > 0;) {
    d.columna[static_cast<std::size_t>(pendientes_[j])] = static_cast<std::uint8_t>(orden % 3);
    orden /= 3;
  }
  if (plenoPendiente_) d.columna[kEntradaPleno] = static_cast<std::uint8_t>(c.orden % plenos + 1);
  return d;
}

DesenlacesPendientes EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                        const std::array<double, 6>* importes, int mostrar) {
  const Planteamiento p = Plantear(columna);
  const int k = static_cast<int>(p.pendientes.size());
  const std::size_t n = p.combinaciones;
  const std::size_t tramo = p.tramo;
  const std::size_t tramos = n / tramo;
  const std::size_t plenos = p.plenoPendiente ? kPlenos : 1;

  // Run by run, the bets that can still reach 10 are counted by their level
  // of decided hits and their pending signs, then spread over the outcomes
  // one pending match at a time: for each triple of entries that differ only
  // in that match, a bet keeps its level where its sign is not the outcome
  // and rises one where it is. Only the levels that can still reach 10 are
  // kept. With more than one run the bets are first grouped by run.
  const Ventana inicio = VentanaTras(p, 0);
  const std::span<const Apuesta> apuestas = tabla.Empaquetadas();
  Cuentas agrupadas;
  std::vector<std::size_t> comienzo(tramos + 1, 0);
  if (tramos > 1) {
    const Cuentas claves = NuevasCuentas(apuestas.size());
    const std::size_t contadas = CalcularClaves(p, inicio.bajo, apuestas, claves.get(), comienzo.data());
    std::partial_sum(comienzo.begin(), comienzo.end(), comienzo.begin());
    agrupadas = NuevasCuentas(contadas);
    std::vector<std::size_t> siguiente(comienzo.begin(), comienzo.end() - 1);
    for (std::size_t e = 0; e < contadas; ++e) agrupadas[siguiente[claves[e] >> kBitsTramo]++] = claves[e];
  }

  const Ventana medio = VentanaTras(p, p.internos);
  std::array<Cuentas, kPartidos + 1> nivel;
  for (int h = medio.bajo; h <= medio.alto; ++h) nivel[static_cast<std::size_t>(h)] = NuevasCuentas(n);
  // Bets with every decided match right, by outcome and pleno: they make the 15s.
  const Cuentas quince = NuevasCuentas(n * plenos);
  {
    Borrador b(tramo);
    std::vector<std::uint32_t> quinceTramo(plenos * tramo);
    for (std::size_t t = 0; t < tramos; ++t) {
      for (int h = inicio.bajo; h <= inicio.alto; ++h) std::fill_n(b.Nivel(h), tramo, 0u);
      std::fill(quinceTramo.begin(), quinceTramo.end(), 0u);
      if (tramos == 1) {
        ContarApuestas(p, inicio.bajo, apuestas, b, quinceTramo.data());
      } else {
        ContarClaves(p, {agrupadas.get() + comienzo[t], comienzo[t + 1] - comienzo[t]}, b, quinceTramo.data());
      }
      for (std::size_t pl = 0; pl < plenos; ++pl) {
        std::copy_n(quinceTramo.begin() + static_cast<std::ptrdiff_t>(pl * tramo), tramo,
                    quince.get() + pl * n + t * tramo);
      }
      Esparcir(p, b, tramo, 1, 0, p.internos);
      for (int h = medio.bajo; h <= medio.alto; ++h) {
        std::copy_n(b.Nivel(h), tramo, nivel[static_cast<std::size_t>(h)].get() + t * tramo);
      }
    }
  }
  agrupadas.reset();

  // The rest mix entries a run apart: spread over tiles of neighbouring
  // places of every run, each outcome ranked as its tile is done.
  using Candidato = DesenlacesPendientes::Candidato;
  Clasificacion<Candidato> clasificacion(p, importes, std::min(n * plenos, static_cast<std::size_t>(std::max(mostrar, 0))));
  const std::size_t ancho = std::min(kAnchoTesela, tramo);
  const Ventana fin = VentanaTras(p, k);
  Borrador b(tramos * ancho);
  for (std::size_t lugar0 = 0; lugar0 < tramo; lugar0 += ancho) {
    const std::size_t w = std::min(ancho, tramo - lugar0);
    for (int h = medio.bajo; h <= medio.alto; ++h) {
      const std::uint32_t* desde = nivel[static_cast<std::size_t>(h)].get() + lugar0;
      std::uint32_t* hacia = b.Nivel(h);
      for (std::size_t t = 0; t < tramos; ++t) std::copy_n(desde + t * tramo, w, hacia + t * w);
    }
    Esparcir(p, b, tramos * w, w, p.internos, k);
    std::array<const std::uint32_t*, 5> premiados{};  // 14 hits down to 10
    for (int h = 14; h >= kMinimoPremiado; --h) {
      if (h >= fin.bajo && h <= fin.alto) premiados[static_cast<std::size_t>(14 - h)] = b.Nivel(h);
    }
    for (std::size_t t = 0; t < tramos; ++t) {
      for (std::size_t x = 0; x < w; ++x) {
        const std::size_t i = t * tramo + lugar0 + x;
        std::array<std::int32_t, 6> cuenta{};
        for (std::size_t r = 0; r < 5; ++r) {
          if (premiados[r] != nullptr) cuenta[r + 1] = static_cast<std::int32_t>(premiados[r][t * w + x]);
        }
        for (std::size_t pl = 0; pl < plenos; ++pl) {
          cuenta[0] = static_cast<std::int32_t>(quince[pl * n + i]);
          clasificacion.Proponer(cuenta, i, pl);
        }
      }
    }
  }
  DesenlacesPendientes resultado;
  resultado.columna_ = columna;
  resultado.pendientes_ = p.pendientes;
  resultado.plenoPendiente_ = p.plenoPendiente;
  resultado.mejores_ = std::move(clasificacion).Ordenados();
  return resultado;
}

}  // namespace velarion
