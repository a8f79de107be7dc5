#include "Pendientes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

#include "Nucleos.h"
#include "Planteamiento.h"
#include "Quinces.h"

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;

constexpr std::size_t kAnchoTesela = kAnchoTeselaMaximo;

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

}  // namespace

Planteamiento Plantear(const ColumnaGanadora& columna) {
  Planteamiento p;
  p.ganadora = columna;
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

namespace {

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

// The hit levels of one run or tile, small enough for the cache; not
// zeroed: a level is written whole before it is read.
class Borrador {
 public:
  explicit Borrador(std::size_t capacidad)
      : capacidad_(capacidad), memoria_(NuevasCuentas(capacidad * (kPartidos + 1))) {}
  std::uint32_t* Nivel(int h) { return memoria_.get() + static_cast<std::size_t>(h) * capacidad_; }

 private:
  std::size_t capacidad_;
  Cuentas memoria_;
};

// Bets enough to be worth a second thread.
constexpr std::size_t kApuestasParaDosHilos = std::size_t{1} << 16;

// The one run's bets counted, at every level up to `alto` (ContarApuestas),
// the bets of 15 noted in `anotadas`; returns how many. Each bet lands at
// random among levels larger than the first cache, an access to memory
// that costs about as much as all the rest of its counting: two threads
// make them at once where the processor has two, the second half of the
// bets counted apart into levels of its own and added; on this thread when
// no other can start.
std::size_t ContarElTramo(const Nucleos& nucleos, const Planteamiento& p, std::span<const Apuesta> apuestas,
                          Borrador& b, int alto, std::uint32_t* anotadas) {
  const std::size_t n = static_cast<std::size_t>(alto + 1) * p.tramo;  // the levels are a run apart in b
  std::fill_n(b.Nivel(0), n, 0u);
  std::size_t hechas = 0;
  if (apuestas.size() < kApuestasParaDosHilos || std::thread::hardware_concurrency() == 1) {
    nucleos.ContarApuestas(p, apuestas, b.Nivel(0), anotadas, &hechas);
    return hechas;
  }
  const std::size_t mitad = apuestas.size() / 2;
  const Cuentas otras = NuevasCuentas(n);
  std::fill_n(otras.get(), n, 0u);
  std::size_t hechasOtras = 0;
  const auto Segunda = [&] {
    nucleos.ContarApuestas(p, apuestas.subspan(mitad), otras.get(), anotadas + mitad, &hechasOtras);
  };
  {
    std::jthread hilo;
    try {
      hilo = std::jthread(Segunda);
    } catch (const std::system_error&) {
      Segunda();
    }
    nucleos.ContarApuestas(p, apuestas.first(mitad), b.Nivel(0), anotadas, &hechas);
  }
  std::uint32_t* __restrict suma = b.Nivel(0);
  const std::uint32_t* __restrict sumando = otras.get();
  for (std::size_t i = 0; i < n; ++i) suma[i] += sumando[i];
  std::copy_n(anotadas + mitad, hechasOtras, anotadas + hechas);
  return hechas + hechasOtras;
}

// Spreads pending matches [desde, hasta) over the first `n` entries of each
// level of `b`, the first of them in triples `paso` apart, the next 3 * paso.
void Esparcir(const Nucleos& nucleos, const Planteamiento& p, Borrador& b, std::size_t n, std::size_t paso, int desde,
              int hasta) {
  Ventana antes = VentanaTras(p, desde);
  for (int j = desde; j < hasta; ++j, paso *= 3) {
    const Ventana despues = VentanaTras(p, j + 1);
    // Highest first: each level reads the one below before it changes.
    for (int h = despues.alto; h >= despues.bajo; --h) {
      if (h > antes.alto) {  // no bet had reached it: those that rise are all it has
        std::copy_n(b.Nivel(h - 1), n, b.Nivel(h));
      } else {
        nucleos.Extender(b.Nivel(h), h - 1 >= antes.bajo ? b.Nivel(h - 1) : nullptr, n, paso);
      }
    }
    antes = despues;
  }
}

// The best outcomes seen, kept in a heap with the worst on top. The order of
// an outcome (match by match, the first pending match first, then the
// pleno) only breaks ties, so it is worked out only when needed.
template <typename Candidato>
class Clasificacion {
 public:
  // By money won when `porDinero`, otherwise by the bets of 15, then 14, ...
  Clasificacion(const Planteamiento& p, bool porDinero, std::size_t cupo)
      : k_(static_cast<int>(p.pendientes.size())),
        plenos_(p.plenoPendiente ? kPlenos : 1),
        porDinero_(porDinero),
        cupo_(cupo) {
    mejores_.reserve(cupo_);  // every place fills: there are at least as many outcomes
  }

  // Outcome `i` (base-3 index, pending match j weighing 3^j) with pleno
  // `pleno`; whether it is among the best so far. One that is not keeps out
  // every later outcome of the same worth.
  bool Proponer(const PorCategoria<std::int32_t>& premiados, double euros, std::size_t i, std::size_t pleno) {
    if (cupo_ == 0) return false;
    if (mejores_.size() < cupo_) {
      Entrar({premiados, euros, Orden(i, pleno)});
      return true;
    }
    // Most outcomes stay out at the first look: the worst of the best.
    const Candidato& peor = mejores_.front();
    const int clave = Comparar(premiados, euros, peor);
    if (clave > 0) return false;
    const std::uint32_t orden = Orden(i, pleno);
    if (clave == 0 && orden > peor.orden) return false;
    Entrar({premiados, euros, orden});
    return true;
  }

  // Whether an outcome worth `euros` might be among the best so far, when
  // ranked by money.
  bool PodriaEntrar(double euros) const {
    return cupo_ != 0 && (mejores_.size() < cupo_ || euros >= mejores_.front().euros);
  }

  // Best first, in the heap's own memory.
  std::vector<Candidato> Ordenados() && {
    std::sort_heap(mejores_.begin(), mejores_.end(),
                   [this](const Candidato& a, const Candidato& b) { return Antes(a, b); });
    return std::move(mejores_);
  }

 private:
  // -1: a better, 1: b better, 0: a tie on what is ranked.
  int Comparar(const PorCategoria<std::int32_t>& premiados, double euros, const Candidato& b) const {
    if (porDinero_) return euros > b.euros ? -1 : (euros < b.euros ? 1 : 0);
    return premiados > b.premiados ? -1 : (premiados < b.premiados ? 1 : 0);
  }
  bool Antes(const Candidato& a, const Candidato& b) const {
    const int clave = Comparar(a.premiados, a.euros, b);
    return clave != 0 ? clave < 0 : a.orden < b.orden;
  }
  // Among the best, in the place of the worst when they are all there.
  [[gnu::noinline]] void Entrar(const Candidato& c) {
    const auto Mejor = [this](const Candidato& a, const Candidato& b) { return Antes(a, b); };
    if (mejores_.size() == cupo_) {
      std::pop_heap(mejores_.begin(), mejores_.end(), Mejor);
      mejores_.back() = c;
    } else {
      mejores_.push_back(c);
    }
    std::push_heap(mejores_.begin(), mejores_.end(), Mejor);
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
  bool porDinero_;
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
                                        const PorCategoria<double>* importes, int mostrar, const Nucleos& nucleos) {
  return EscrutarPendientes(tabla, columna, Valoracion{.importes = importes}, mostrar, nucleos);
}

DesenlacesPendientes EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                        const Valoracion& valoracion, int mostrar, const Nucleos& nucleos) {
  return *EscrutarPendientes(tabla, columna, valoracion, mostrar, {}, nucleos);
}

std::optional<DesenlacesPendientes> EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                       const Valoracion& valoracion, int mostrar,
                                                       const ProgresoPendientes& progreso, const Nucleos& nucleos) {
  const Planteamiento p = Plantear(columna);
  const int k = static_cast<int>(p.pendientes.size());
  const std::size_t n = p.combinaciones;
  const std::size_t tramo = p.tramo;
  const std::size_t tramos = n / tramo;
  const std::size_t plenos = p.plenoPendiente ? kPlenos : 1;
  // The runs' counting is about half of the work, the tiles the other half.
  const auto Seguir = [&progreso](double hecho) { return !progreso || progreso(hecho); };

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
    const std::size_t contadas = nucleos.CalcularClaves(p, inicio.bajo, apuestas, claves.get(), comienzo.data());
    std::partial_sum(comienzo.begin(), comienzo.end(), comienzo.begin());
    agrupadas = NuevasCuentas(contadas);
    std::vector<std::size_t> siguiente(comienzo.begin(), comienzo.end() - 1);
    for (std::size_t e = 0; e < contadas; ++e) agrupadas[siguiente[claves[e] >> kBitsTramo]++] = claves[e];
  }

  // Every outcome's levels once the runs are spread: the run's own with one
  // run, which the tiles then read in place; otherwise gathered run by run.
  const Ventana medio = VentanaTras(p, p.internos);
  Borrador b(tramo);
  std::array<Cuentas, kPartidos + 1> reunidos;
  std::array<const std::uint32_t*, kPartidos + 1> nivel{};
  for (int h = medio.bajo; h <= medio.alto; ++h) {
    const auto i = static_cast<std::size_t>(h);
    if (tramos > 1) reunidos[i] = NuevasCuentas(n);
    nivel[i] = tramos > 1 ? reunidos[i].get() : b.Nivel(h);
  }
  // The bets that make a 15 somewhere, noted as each run is counted.
  Quinces quinces(n);
  {
    const Cuentas anotadas = NuevasCuentas(apuestas.size());
    for (std::size_t t = 0; t < tramos; ++t) {
      if (!Seguir(0.5 * static_cast<double>(t) / static_cast<double>(tramos))) return std::nullopt;
      std::size_t hechas = 0;
      if (tramos == 1) {
        hechas = ContarElTramo(nucleos, p, apuestas, b, inicio.alto, anotadas.get());
      } else {
        for (int h = inicio.bajo; h <= inicio.alto; ++h) std::fill_n(b.Nivel(h), tramo, 0u);
        nucleos.ContarClaves(p, {agrupadas.get() + comienzo[t], comienzo[t + 1] - comienzo[t]},
                             static_cast<std::uint32_t>(t * tramo), b.Nivel(0), anotadas.get(), &hechas);
      }
      quinces.Anotar({anotadas.get(), hechas});
      Esparcir(nucleos, p, b, tramo, 1, 0, p.internos);
      for (int h = medio.bajo; tramos > 1 && h <= medio.alto; ++h) {
        std::copy_n(b.Nivel(h), tramo, reunidos[static_cast<std::size_t>(h)].get() + t * tramo);
      }
    }
  }
  agrupadas.reset();
  quinces.Cerrar();

  // The rest mix entries a run apart: spread over tiles of neighbouring
  // places of every run, each outcome ranked as its tile is done.
  using Candidato = DesenlacesPendientes::Candidato;
  const PorCategoria<double>* importes = valoracion.importes;
  ValoradorTeselas* valorador = valoracion.valorador;
  if (valorador != nullptr) valorador->Empezar(p, nucleos);
  Clasificacion<Candidato> clasificacion(p, importes != nullptr || valorador != nullptr,
                                         std::min(n * plenos, static_cast<std::size_t>(std::max(mostrar, 0))));
  const std::size_t ancho = std::min(kAnchoTesela, tramo);
  const Ventana fin = VentanaTras(p, k);
  Borrador mezcla(tramos > 1 ? tramos * ancho : 0);
  std::array<double, kAnchoTesela> base{};  // euros, as the valuation gives them
  std::array<double, kAnchoTesela> tope{};
  for (std::size_t lugar0 = 0; lugar0 < tramo; lugar0 += ancho) {
    if (!Seguir(0.5 + 0.5 * static_cast<double>(lugar0) / static_cast<double>(tramo))) return std::nullopt;
    const std::size_t w = std::min(ancho, tramo - lugar0);
    // A tile's levels: with one run, every match is spread already.
    std::array<const std::uint32_t*, kPartidos + 1> deTesela{};
    for (int h = medio.bajo; h <= medio.alto; ++h) {
      const std::uint32_t* desde = nivel[static_cast<std::size_t>(h)] + lugar0;
      if (tramos == 1) {
        deTesela[static_cast<std::size_t>(h)] = desde;
        continue;
      }
      std::uint32_t* hacia = mezcla.Nivel(h);
      for (std::size_t t = 0; t < tramos; ++t) std::copy_n(desde + t * tramo, w, hacia + t * w);
    }
    if (tramos > 1) {
      Esparcir(nucleos, p, mezcla, tramos * w, w, p.internos, k);
      for (int h = fin.bajo; h <= fin.alto; ++h) deTesela[static_cast<std::size_t>(h)] = mezcla.Nivel(h);
    }
    std::array<const std::uint32_t*, kCategoriasDeSignos> premiados{};  // 14 hits down to 10
    for (int h = 14; h >= kMinimoPremiado; --h) {
      if (h >= fin.bajo && h <= fin.alto) premiados[CategoriaDeAciertos(h) - 1] = deTesela[static_cast<std::size_t>(h)];
    }
    for (std::size_t t = 0; t < tramos; ++t) {
      if (valorador != nullptr) {
        TeselaDesenlaces tesela{.tramo = t, .lugar0 = lugar0, .ancho = w, .quinces = &quinces};
        for (std::size_t r = 0; r < premiados.size(); ++r) {
          tesela.cuentas[r] = premiados[r] != nullptr ? premiados[r] + t * w : nullptr;
        }
        valorador->Valorar(tesela, {base.data(), w}, {tope.data(), w});
      }
      for (std::size_t x = 0; x < w; ++x) {
        // Valued, most outcomes are not worth a look: not even their best
        // pleno reaches the worst of the best.
        if (valorador != nullptr && !clasificacion.PodriaEntrar(tope[x])) continue;
        const std::size_t i = t * tramo + lugar0 + x;
        PorCategoria<std::int32_t> cuenta{};
        for (std::size_t r = 0; r < premiados.size(); ++r) {
          if (premiados[r] != nullptr) cuenta[r + 1] = static_cast<std::int32_t>(premiados[r][t * w + x]);
        }
        // What the outcome's bets win without a 15, and with `quince` 15s.
        // The valuation, when there is one, ranks before fixed amounts.
        double sinQuince = 0;
        if (valorador != nullptr) {
          sinQuince = base[x];
        } else if (importes != nullptr) {
          for (std::size_t r = 1; r < kCategoriasDePremio; ++r) sinQuince += (*importes)[r] * cuenta[r];
        }
        const auto ConQuince = [&](unsigned pleno, std::int32_t quince) {
          if (valorador != nullptr) return valorador->ConQuince(x, pleno, quince);
          return importes != nullptr ? sinQuince + (*importes)[0] * quince : 0.0;
        };
        const std::uint32_t conQuince = quinces.Mascara(i);  // the pleno codes - 1 that some bet of 15 has
        for (std::uint32_t resto = conQuince; resto != 0; resto &= resto - 1) {
          const auto pl = static_cast<unsigned>(std::countr_zero(resto));
          cuenta[0] = quinces.Cuantas(i, pl);
          clasificacion.Proponer(cuenta, ConQuince(pl, cuenta[0]), i, p.plenoPendiente ? pl : 0);
        }
        // The pleno results no bet of 15 has are all worth the same: in
        // order, until one stays out, which keeps out those after it.
        cuenta[0] = 0;
        if (!p.plenoPendiente) {
          if (conQuince == 0) clasificacion.Proponer(cuenta, sinQuince, i, 0);
        } else {
          for (std::size_t pl = 0; pl < plenos; ++pl) {
            if ((conQuince >> pl & 1u) == 0 && !clasificacion.Proponer(cuenta, sinQuince, i, pl)) break;
          }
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
