#include "Pendientes.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <span>

#include "Estimacion.h"
#include "Nucleos.h"
#include "Planteamiento.h"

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

// The bets that make a 15 for some outcome: those with every decided match
// right (and the pleno's result, when it has one), by the outcome their
// signs make and their pleno. For each outcome two masks of the pleno codes
// - 1, in four bytes: those that some such bet has (low half), and those
// that a second has (high half), which a random file of every outcome has
// now and then; the rare third and later bets of the same outcome and
// pleno counted apart.
class Quinces {
 public:
  explicit Quinces(std::size_t desenlaces)
      : mascaras_(std::make_unique<std::uint32_t[]>(desenlaces)), conTerceras_((desenlaces + 63) / 64) {}

  void Anotar(std::span<const std::uint32_t> anotadas) {
    for (const std::uint32_t q : anotadas) {
      const std::uint32_t desenlace = q >> 4;
      std::uint32_t& mascaras = mascaras_[desenlace];
      const std::uint32_t bit = 1u << (q & 0xFu);
      if ((mascaras & bit) == 0) {
        mascaras |= bit;
      } else if ((mascaras & bit << kPlenos) == 0) {
        mascaras |= bit << kPlenos;
      } else {
        terceras_.push_back(q);
        conTerceras_[desenlace / 64] |= std::uint64_t{1} << (desenlace % 64);
      }
    }
  }

  // Once every run is noted.
  void Cerrar() { std::sort(terceras_.begin(), terceras_.end()); }

  std::uint32_t Mascara(std::size_t desenlace) const { return mascaras_[desenlace] & 0xFFFFu; }

  // The bets of 15 of an outcome with the pleno of a bit of its mask.
  std::int32_t Cuantas(std::size_t desenlace, unsigned pleno) const {
    const auto dos = static_cast<std::int32_t>(1 + (mascaras_[desenlace] >> (kPlenos + pleno) & 1u));
    if ((conTerceras_[desenlace / 64] >> (desenlace % 64) & 1u) == 0) return dos;
    const auto [desde, hasta] =
        std::equal_range(terceras_.begin(), terceras_.end(), Quince(static_cast<std::uint32_t>(desenlace), pleno));
    return dos + static_cast<std::int32_t>(hasta - desde);
  }

 private:
  std::unique_ptr<std::uint32_t[]> mascaras_;
  std::vector<std::uint64_t> conTerceras_;  // a bit an outcome: some bet of 15 written a third time
  std::vector<std::uint32_t> terceras_;     // the third and later of each, sorted
};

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
  bool Proponer(const std::array<std::int32_t, 6>& premiados, double euros, std::size_t i, std::size_t pleno) {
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
  int Comparar(const std::array<std::int32_t, 6>& premiados, double euros, const Candidato& b) const {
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

// The chance of each number of hits of a public bet, the trials added one by one.
struct Distribucion {
  std::array<double, kPartidos + 1> p{1};
  int trials = 0;

  void Anadir(double q) {
    ++trials;
    for (int h = trials; h > 0; --h) p[h] = p[h] * (1 - q) + p[h - 1] * q;
    p[0] *= 1 - q;
  }
};

// What the outcomes are worth when the prizes are estimated, and what they
// add up to over the chances of the outcomes.
//
// A public bet's hits are a sum of 14 trials: those of the decided matches,
// of the pending matches spread across runs (the high digits of an outcome,
// t) and of those spread within a run (its place, l). Their chances are
// walked as trees, each level adding one trial: A_t over the decided and
// high matches, one for each run, and L_l over the low matches, one for
// each place. Those of outcome t * tramo + l are then the tail of A_t * L_l,
// a few dozen products for the five numbers of hits that pay, worked out a
// tile of places at a time.
class Estimador {
 public:
  Estimador(const Planteamiento& p, const ModeloEstimacion& modelo)
      : p_(p), datos_(modelo.datos), otras_(OtrasApuestas(modelo.datos)), tramos_(p.combinaciones / p.tramo) {
    const std::size_t internos = static_cast<std::size_t>(p.internos);
    for (std::size_t r = 0; r < 6; ++r) fondo_[r] = Fondo(datos_, r);
    const auto& q = datos_.publico.signos;          // the public's shares: its winners
    const auto& pr = modelo.probabilidades.signos;  // the chances of the outcomes
    // Decided matches, then the runs' tree.
    Distribucion decididos;
    for (int m = 0; m < kPartidos; ++m) {
      if ((p.columna.conResultado >> m & 1u) == 0) continue;
      const Signo s = SignoDecidido(m);
      decididos.Anadir(q[static_cast<std::size_t>(m)][s]);
    }
    alto_.resize(tramos_);
    probabilidadAlto_.resize(tramos_);
    Arbol(decididos, 1.0, static_cast<int>(p.pendientes.size()) - 1, static_cast<int>(internos), 0, q, pr,
          [&](std::size_t t, const Distribucion& d, double prob) {
            alto_[t] = d;
            probabilidadAlto_[t] = prob;
          });
    // The places' tree: the low matches alone, stored a level of hits at a time.
    bajo_.assign((internos + 1) * p.tramo, 0.0);
    probabilidadBajo_.assign(p.tramo, 0.0);
    Arbol(Distribucion{}, 1.0, static_cast<int>(internos) - 1, 0, 0, q, pr,
          [&](std::size_t l, const Distribucion& d, double prob) {
            for (std::size_t a = 0; a <= internos; ++a) bajo_[a * p.tramo + l] = d.p[a];
            probabilidadBajo_[l] = prob;
          });
    // The pleno: its chances, and the public's share of each result.
    const auto& plenoPublico = datos_.publico.pleno;
    const auto& plenoProbable = modelo.probabilidades.pleno;
    for (unsigned c = 0; c < kPlenos; ++c) {
      if (plenoPublico) acertarPleno_[c] = (*plenoPublico)[0][c / 4] * (*plenoPublico)[1][c % 4];
      probabilidadPleno_[c] = plenoProbable ? (*plenoProbable)[0][c / 4] * (*plenoProbable)[1][c % 4] : 1.0 / kPlenos;
    }
    if (!p.plenoPendiente) {
      probabilidadPleno_.fill(0);
      probabilidadPleno_[p.columna.pleno] = 1;
    }
  }

  // The tile of places [lugar0, lugar0 + w) of run t: every outcome's
  // chances of 10 to 14 hits, what its bets of 14 to 10 hits win
  // (`cuentas`, 14 first, each w long) and what its bets of 15 add, and the
  // tile's share of the expected value.
  void Tesela(const Nucleos& nucleos, const Quinces& quinces, std::size_t t, std::size_t lugar0, std::size_t w,
              const std::array<const std::uint32_t*, 5>& cuentas) {
    nucleos.SumarColas(alto_[t].p.data(), bajo_.data() + lugar0, p_.tramo, static_cast<std::size_t>(p_.internos), w,
                       {cola_[0].data(), cola_[1].data(), cola_[2].data(), cola_[3].data(), cola_[4].data()});
    nucleos.ValorarTesela(cuentas,
                          {cola_[4].data(), cola_[3].data(), cola_[2].data(), cola_[1].data(), cola_[0].data()},
                          {fondo_[1], fondo_[2], fondo_[3], fondo_[4], fondo_[5]}, otras_, w, base_.data());
    nucleos.AcumularTesela(base_.data(), cuentas, probabilidadAlto_[t], probabilidadBajo_.data() + lugar0, w, sumas_);
    TeselaDeQuinces(nucleos, quinces, t, lugar0, w);
  }

  // Outcome x of the tile, euros: the most it is worth with any pleno.
  double Tope(std::size_t x) const { return tope_[x]; }

  // Outcome x of the tile, euros: what it is worth without a 15, and with
  // `quince` of them of pleno code - 1 `pleno`.
  double Base(std::size_t x) const { return base_[x] / 100; }
  double ConQuince(std::size_t x, unsigned pleno, std::int32_t quince) const {
    return (base_[x] + Quince(x, pleno, quince)) / 100;
  }

  Esperanza Resultado() const {
    Esperanza e;
    e.valor = sumas_[0] / 100;
    e.probabilidadPremio = sumas_[1];
    e.probabilidadCategoria[0] = probabilidadQuince_;
    for (std::size_t r = 1; r < 6; ++r) e.probabilidadCategoria[r] = sumas_[1 + r];
    return e;
  }

 private:
  // The tile's bets of 15, a few an outcome at random: listed a pleno at a
  // time without branching on how many (two are taken in any case; a third
  // is rare), priced together as one more category, then each pleno's prize
  // over its chance. An outcome that wins nothing else wins with them when
  // they are paid. Each outcome's best (`tope_`) is known then.
  void TeselaDeQuinces(const Nucleos& nucleos, const Quinces& quinces, std::size_t t, std::size_t lugar0,
                       std::size_t w) {
    const std::size_t primero = t * p_.tramo + lugar0;  // the tile's first outcome
    std::size_t n = 0;
    for (std::size_t x = 0; x < w; ++x) {
      std::uint32_t resto = quinces.Mascara(primero + x);
      for (int dos = 0; dos < 2; ++dos) {
        quincesTesela_[n] = {static_cast<std::uint16_t>(x),
                             static_cast<std::uint16_t>(std::countr_zero(resto | 0x10000u))};
        n += resto != 0 ? 1 : 0;
        resto &= resto - 1;
      }
      for (; resto != 0; resto &= resto - 1) {
        quincesTesela_[n++] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(std::countr_zero(resto))};
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      const auto [x, pl] = quincesTesela_[k];
      cuantasQuince_[k] = static_cast<std::uint32_t>(quinces.Cuantas(primero + x, pl));
      chanceQuince_[k] = ChanceQuince(x, pl);
    }
    if (datos_.publico.pleno) {
      for (std::size_t k = 0; k < n; k += kAnchoTesela) {
        nucleos.ValorarTesela({cuantasQuince_.data() + k, nullptr, nullptr, nullptr, nullptr},
                              {chanceQuince_.data() + k, nullptr, nullptr, nullptr, nullptr}, {fondo_[0], 0, 0, 0, 0},
                              otras_, std::min(kAnchoTesela, n - k), centimosQuince_.data() + k);
      }
    } else {
      std::fill_n(centimosQuince_.begin(), n, 0.0);
    }
    std::copy_n(base_.begin(), w, tope_.begin());
    const double alto = probabilidadAlto_[t];
    const double* bajo = probabilidadBajo_.data() + lugar0;
    double centimos = 0;
    double premiado = 0;
    double algunQuince = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const auto [x, pl] = quincesTesela_[k];
      const double chance = alto * bajo[x] * probabilidadPleno_[pl];
      const double c = centimosQuince_[k];
      centimos += chance * c;
      premiado += base_[x] == 0 && c > 0 ? chance : 0.0;
      algunQuince += chance;
      tope_[x] = std::max(tope_[x], base_[x] + c);
    }
    sumas_[0] += centimos;
    sumas_[1] += premiado;
    probabilidadQuince_ += algunQuince;
    for (std::size_t x = 0; x < w; ++x) tope_[x] /= 100;
  }

  // What `quince` bets of 15 add with pleno code - 1 `pleno`, cents;
  // nothing without the public's shares of the pleno.
  double Quince(std::size_t x, unsigned pleno, std::int32_t quince) const {
    if (!datos_.publico.pleno || quince == 0) return 0;
    return quince * CentimosEstimados(fondo_[0], otras_ * ChanceQuince(x, pleno), quince);
  }

  // The chance of a public bet hitting the 15 of outcome x of the tile with
  // pleno code - 1 `pleno`.
  double ChanceQuince(std::size_t x, unsigned pleno) const { return cola_[4][x] * acertarPleno_[pleno]; }

  Signo SignoDecidido(int m) const {
    const auto a = p_.columna.signos;
    return static_cast<Signo>((a >> m & 1u) | ((a >> (TablaApuestas::kDesplazamiento2 + m) & 1u) << 1));
  }

  // The tree of pending matches j = desde down to hasta, the most weighty
  // first, each level one trial: `hoja` gets each outcome's index (pending
  // match j weighing 3^(j - hasta)), its distribution and its chance.
  template <typename Hoja>
  void Arbol(const Distribucion& d, double prob, int j, int hasta, std::size_t indice,
             const std::array<std::array<double, 3>, kPartidos>& q,
             const std::array<std::array<double, 3>, kPartidos>& pr, const Hoja& hoja) const {
    if (j < hasta) {
      hoja(indice, d, prob);
      return;
    }
    const auto m = static_cast<std::size_t>(p_.pendientes[static_cast<std::size_t>(j)]);
    for (std::size_t s = 0; s < 3; ++s) {
      Distribucion siguiente = d;
      siguiente.Anadir(q[m][s]);
      Arbol(siguiente, prob * pr[m][s], j - 1, hasta, indice * 3 + s, q, pr, hoja);
    }
  }

  const Planteamiento& p_;
  const DatosEstimacion& datos_;
  double otras_;
  std::size_t tramos_;
  std::array<double, 6> fondo_{};
  std::vector<Distribucion> alto_;
  std::vector<double> probabilidadAlto_;
  std::vector<double> bajo_;  // [hits * tramo + place]
  std::vector<double> probabilidadBajo_;
  std::array<double, kPlenos> acertarPleno_{};
  std::array<double, kPlenos> probabilidadPleno_{};
  std::array<std::array<double, kAnchoTesela>, 5> cola_{};
  std::array<double, kAnchoTesela> base_{};  // cents
  std::array<double, kAnchoTesela> tope_{};  // euros
  // The tile's bets of 15, by outcome of the tile and pleno code - 1; how
  // many, the chance of a public bet hitting the same, what they win (cents).
  struct QuinceDeTesela {
    std::uint16_t desenlace;
    std::uint16_t pleno;
  };
  // Room for every pleno of every outcome, and one entry more written past the last.
  std::vector<QuinceDeTesela> quincesTesela_ = std::vector<QuinceDeTesela>(kAnchoTesela * kPlenos + 1);
  std::vector<std::uint32_t> cuantasQuince_ = std::vector<std::uint32_t>(kAnchoTesela * kPlenos);
  std::vector<double> chanceQuince_ = std::vector<double>(kAnchoTesela * kPlenos);
  std::vector<double> centimosQuince_ = std::vector<double>(kAnchoTesela * kPlenos);
  // Over the outcomes so far, by their chances: the winnings in cents, the
  // chance of winning anything, of some bet of 14, ... 10; and of a 15.
  std::array<double, 7> sumas_{};
  double probabilidadQuince_ = 0;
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
                                        const std::array<double, 6>* importes, int mostrar, const Nucleos& nucleos) {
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

  const Ventana medio = VentanaTras(p, p.internos);
  std::array<Cuentas, kPartidos + 1> nivel;
  for (int h = medio.bajo; h <= medio.alto; ++h) nivel[static_cast<std::size_t>(h)] = NuevasCuentas(n);
  // The bets that make a 15 somewhere, noted as each run is counted.
  Quinces quinces(n);
  {
    const Cuentas anotadas = NuevasCuentas(apuestas.size());
    Borrador b(tramo);
    for (std::size_t t = 0; t < tramos; ++t) {
      if (!Seguir(0.5 * static_cast<double>(t) / static_cast<double>(tramos))) return std::nullopt;
      for (int h = inicio.bajo; h <= inicio.alto; ++h) std::fill_n(b.Nivel(h), tramo, 0u);
      std::size_t hechas = 0;
      if (tramos == 1) {
        nucleos.ContarApuestas(p, inicio.bajo, apuestas, b.Nivel(0), anotadas.get(), &hechas);
      } else {
        nucleos.ContarClaves(p, {agrupadas.get() + comienzo[t], comienzo[t + 1] - comienzo[t]},
                             static_cast<std::uint32_t>(t * tramo), b.Nivel(0), anotadas.get(), &hechas);
      }
      quinces.Anotar({anotadas.get(), hechas});
      Esparcir(nucleos, p, b, tramo, 1, 0, p.internos);
      for (int h = medio.bajo; h <= medio.alto; ++h) {
        std::copy_n(b.Nivel(h), tramo, nivel[static_cast<std::size_t>(h)].get() + t * tramo);
      }
    }
  }
  agrupadas.reset();
  quinces.Cerrar();

  // The rest mix entries a run apart: spread over tiles of neighbouring
  // places of every run, each outcome ranked as its tile is done.
  using Candidato = DesenlacesPendientes::Candidato;
  const std::array<double, 6>* importes = valoracion.importes;
  std::optional<Estimador> estimador;
  if (valoracion.estimacion != nullptr) estimador.emplace(p, *valoracion.estimacion);
  Clasificacion<Candidato> clasificacion(p, importes != nullptr || estimador.has_value(),
                                         std::min(n * plenos, static_cast<std::size_t>(std::max(mostrar, 0))));
  const std::size_t ancho = std::min(kAnchoTesela, tramo);
  const Ventana fin = VentanaTras(p, k);
  Borrador b(tramos * ancho);
  for (std::size_t lugar0 = 0; lugar0 < tramo; lugar0 += ancho) {
    if (!Seguir(0.5 + 0.5 * static_cast<double>(lugar0) / static_cast<double>(tramo))) return std::nullopt;
    const std::size_t w = std::min(ancho, tramo - lugar0);
    for (int h = medio.bajo; h <= medio.alto; ++h) {
      const std::uint32_t* desde = nivel[static_cast<std::size_t>(h)].get() + lugar0;
      std::uint32_t* hacia = b.Nivel(h);
      for (std::size_t t = 0; t < tramos; ++t) std::copy_n(desde + t * tramo, w, hacia + t * w);
    }
    Esparcir(nucleos, p, b, tramos * w, w, p.internos, k);
    std::array<const std::uint32_t*, 5> premiados{};  // 14 hits down to 10
    for (int h = 14; h >= kMinimoPremiado; --h) {
      if (h >= fin.bajo && h <= fin.alto) premiados[static_cast<std::size_t>(14 - h)] = b.Nivel(h);
    }
    for (std::size_t t = 0; t < tramos; ++t) {
      if (estimador) {
        std::array<const std::uint32_t*, 5> cuentas{};
        for (std::size_t r = 0; r < 5; ++r) cuentas[r] = premiados[r] != nullptr ? premiados[r] + t * w : nullptr;
        estimador->Tesela(nucleos, quinces, t, lugar0, w, cuentas);
      }
      for (std::size_t x = 0; x < w; ++x) {
        // Priced, most outcomes are not worth a look: not even their best
        // pleno reaches the worst of the best.
        if (estimador && !clasificacion.PodriaEntrar(estimador->Tope(x))) continue;
        const std::size_t i = t * tramo + lugar0 + x;
        std::array<std::int32_t, 6> cuenta{};
        for (std::size_t r = 0; r < 5; ++r) {
          if (premiados[r] != nullptr) cuenta[r + 1] = static_cast<std::int32_t>(premiados[r][t * w + x]);
        }
        // What the outcome's bets win without a 15, and with `quince` 15s.
        // The estimate, when there is one, ranks before fixed amounts.
        double base = 0;
        if (estimador) {
          base = estimador->Base(x);
        } else if (importes != nullptr) {
          for (std::size_t r = 1; r < 6; ++r) base += (*importes)[r] * cuenta[r];
        }
        const auto ConQuince = [&](unsigned pleno, std::int32_t quince) {
          if (estimador) return estimador->ConQuince(x, pleno, quince);
          return importes != nullptr ? base + (*importes)[0] * quince : 0.0;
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
          if (conQuince == 0) clasificacion.Proponer(cuenta, base, i, 0);
        } else {
          for (std::size_t pl = 0; pl < plenos; ++pl) {
            if ((conQuince >> pl & 1u) == 0 && !clasificacion.Proponer(cuenta, base, i, pl)) break;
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
  if (estimador) resultado.esperanza_ = estimador->Resultado();
  return resultado;
}

}  // namespace velarion
