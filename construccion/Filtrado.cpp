#include "Filtrado.h"

#include <algorithm>
#include <limits>

#include "Base.h"
#include "MitadBase.h"

// The base is cut into its first seven matches and its last seven. A
// condition's number for a column is worked out from two numbers, one of
// each half-column, so that for a fixed first half the condition passes
// exactly when the second half's number lies in a range. Each second half's
// number is replaced by its rank among the distinct numbers (at most 2187),
// and the range by the ranks it covers: the inner loop is then the same for
// every kind, compares of 16-bit ranks that the compiler turns into vectors.

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;
using Valor = std::int64_t;

constexpr Valor kMenosInfinito = std::numeric_limits<Valor>::min();
constexpr Valor kMasInfinito = std::numeric_limits<Valor>::max();

// The value's factors summed as one number: a factor 0 weighs so little and
// an infinite one so much that no sum of the other factors makes up for it,
// with room for 14 of them in 64 bits.
constexpr Valor kPesoCero = -(Valor{1} << 59);
constexpr Valor kPesoInfinito = Valor{1} << 55;
// Sums up to it hold a factor 0: the upper bound of "valor" when its range ends at 0.
constexpr Valor kTopeCero = -(Valor{1} << 56);
// Above any |log p - log q| of shares from 0 (excluded) to 1, times 2^40.
constexpr Valor kLogaritmoMaximo = Valor{745} << kBitsValor;
static_assert(kPesoInfinito - (kPartidos - 1) * kLogaritmoMaximo > kPartidos * kLogaritmoMaximo);
static_assert(kPesoCero + (kPartidos - 1) * (kPesoInfinito + kLogaritmoMaximo) < kTopeCero);
static_assert(kTopeCero < -kPartidos * kLogaritmoMaximo);
static_assert(kPesoCero >= kMenosInfinito / kPartidos);

// a - b, held within the 64-bit range: a bound beyond it is passed or failed
// by every number just as the exact one.
Valor Restar(Valor a, Valor b) {
  if (b > 0 && a < kMenosInfinito + b) return kMenosInfinito;
  if (b < 0 && a > kMasInfinito + b) return kMasInfinito;
  return a - b;
}

// What a sign adds to the kinds that are sums over the matches.
Valor Peso(const CondicionPreparada& p, int m, Signo s) {
  const auto mm = static_cast<std::size_t>(m);
  switch (p.condicion.tipo) {
    case TipoCondicion::Unos: return s == kSigno1;
    case TipoCondicion::Equis: return s == kSignoX;
    case TipoCondicion::Doses: return s == kSigno2;
    case TipoCondicion::Variantes: return s != kSigno1;
    case TipoCondicion::Columna: return s == p.condicion.referencia[mm];
    case TipoCondicion::Porcentajes: return p.porcentajes[mm][s];
    case TipoCondicion::Valor: {
      const FactorValor& f = p.valor[mm][s];
      if (f.clase == FactorValor::Clase::Cero) return kPesoCero;
      if (f.clase == FactorValor::Clase::Infinito) return kPesoInfinito;
      return f.logaritmo;
    }
    case TipoCondicion::Interrupciones:
    case TipoCondicion::Seguidos: return 0;
  }
  return 0;
}

// A condition's matches within one half-column, as one sequence.
struct Tramo {
  Valor suma = 0;  // of the weights
  int largo = 0;
  int interrupciones = 0;
  Signo primero = 0;
  Signo ultimo = 0;
  int prefijo = 0;  // the run the sequence starts with
  int sufijo = 0;   // the run it ends with
  int maximo = 0;   // its longest run
};

Tramo Recorrer(const CondicionPreparada& p, const MitadBase& h, std::size_t t) {
  Tramo r;
  const Signo* signos = h.SignosDe(t);
  bool enPrefijo = true;
  for (int k = 0; k < h.partidos; ++k) {
    const int m = h.primero + k;
    if (((p.condicion.partidos >> m) & 1u) == 0) continue;
    const Signo s = signos[k];
    r.suma += Peso(p, m, s);
    if (r.largo == 0) {
      r.primero = s;
      r.prefijo = 1;
      r.sufijo = 1;
    } else if (s == r.ultimo) {
      ++r.sufijo;
      if (enPrefijo) ++r.prefijo;
    } else {
      ++r.interrupciones;
      r.sufijo = 1;
      enPrefijo = false;
    }
    r.maximo = std::max(r.maximo, r.sufijo);
    r.ultimo = s;
    ++r.largo;
  }
  return r;
}

std::vector<Tramo> Tramos(const CondicionPreparada& p, const MitadBase& h) {
  std::vector<Tramo> tramos(h.total);
  for (std::size_t t = 0; t < h.total; ++t) tramos[t] = Recorrer(p, h, t);
  return tramos;
}

// The second half's numbers of one condition as ranks.
struct Variante {
  std::vector<Valor> distintos;       // ascending
  std::vector<std::uint16_t> rangos;  // each half-column's number's index in `distintos`
};

Variante Clasificar(const std::vector<Valor>& valores) {
  Variante v;
  v.distintos = valores;
  std::sort(v.distintos.begin(), v.distintos.end());
  v.distintos.erase(std::unique(v.distintos.begin(), v.distintos.end()), v.distintos.end());
  v.rangos.resize(valores.size());
  for (std::size_t j = 0; j < valores.size(); ++j) {
    v.rangos[j] = static_cast<std::uint16_t>(std::lower_bound(v.distintos.begin(), v.distintos.end(), valores[j]) -
                                             v.distintos.begin());
  }
  return v;
}

// One condition over the whole base: for each first half-column, which of
// the second half's numberings to look at and the range of it that passes
// (empty, desde > hasta, when no second half can make the column pass).
struct Plan {
  std::vector<Variante> variantes;
  std::vector<std::uint8_t> variante;
  std::vector<Valor> desde;
  std::vector<Valor> hasta;
};

Plan Planear(const CondicionPreparada& p, const MitadBase& a, const MitadBase& b) {
  const std::vector<Tramo> ta = Tramos(p, a);
  const std::vector<Tramo> tb = Tramos(p, b);
  const bool enAmbas = !ta.empty() && !tb.empty() && ta[0].largo > 0 && tb[0].largo > 0;
  Valor desde = p.desde;
  Valor hasta = p.hasta;
  if (p.condicion.tipo == TipoCondicion::Valor && hasta == kMenosInfinito) hasta = kTopeCero;

  Plan plan;
  plan.variante.assign(a.total, 0);
  plan.desde.resize(a.total);
  plan.hasta.resize(a.total);
  std::vector<Valor> valores(b.total);
  switch (p.condicion.tipo) {
    case TipoCondicion::Interrupciones:
      // Where both halves hold matches of the condition, the last sign of the
      // first meets the first of the second: one numbering for each last sign.
      for (Signo s = kSigno1; s <= (enAmbas ? kSigno2 : kSigno1); ++s) {
        for (std::size_t j = 0; j < b.total; ++j) valores[j] = tb[j].interrupciones + (enAmbas && tb[j].primero != s);
        plan.variantes.push_back(Clasificar(valores));
      }
      for (std::size_t i = 0; i < a.total; ++i) {
        if (enAmbas) plan.variante[i] = ta[i].ultimo;
        plan.desde[i] = Restar(desde, ta[i].interrupciones);
        plan.hasta[i] = Restar(hasta, ta[i].interrupciones);
      }
      break;
    case TipoCondicion::Seguidos: {
      // The longest run is the longest of the first half's, the second's, and
      // the run across the cut: a numbering for each way the first half ends.
      std::array<int, std::size_t{3} * (kPartidosPrimeraMitad + 1)> indice{};
      indice.fill(-1);
      for (std::size_t i = 0; i < a.total; ++i) {
        const Tramo& t = ta[i];
        const std::size_t clave = enAmbas ? static_cast<std::size_t>(t.sufijo * 3 + t.ultimo) : 0;
        if (indice[clave] < 0) {
          for (std::size_t j = 0; j < b.total; ++j) {
            const int cruce = enAmbas && tb[j].primero == t.ultimo ? t.sufijo + tb[j].prefijo : 0;
            valores[j] = std::max(tb[j].maximo, cruce);
          }
          indice[clave] = static_cast<int>(plan.variantes.size());
          plan.variantes.push_back(Clasificar(valores));
        }
        plan.variante[i] = static_cast<std::uint8_t>(indice[clave]);
        if (t.maximo > hasta) {
          plan.desde[i] = 1;
          plan.hasta[i] = 0;
        } else {
          plan.desde[i] = t.maximo >= desde ? kMenosInfinito : desde;
          plan.hasta[i] = hasta;
        }
      }
      break;
    }
    default:
      for (std::size_t j = 0; j < b.total; ++j) valores[j] = tb[j].suma;
      plan.variantes.push_back(Clasificar(valores));
      for (std::size_t i = 0; i < a.total; ++i) {
        plan.desde[i] = Restar(desde, ta[i].suma);
        plan.hasta[i] = Restar(hasta, ta[i].suma);
      }
      break;
  }
  return plan;
}

// A condition that some second halves pass and others fail: those whose
// rank r has (r - desde) mod 2^16 <= ancho pass.
struct Activa {
  const std::uint16_t* rangos;
  std::uint16_t desde;
  std::uint16_t ancho;
};

// The conditions each second half fails, at most one per active condition.
void ContarFallos(const std::vector<Activa>& activas, std::size_t n, std::uint16_t* fallos) {
  const Activa& primera = activas.front();
  for (std::size_t j = 0; j < n; ++j) {
    fallos[j] =
        static_cast<std::uint16_t>(static_cast<std::uint16_t>(primera.rangos[j] - primera.desde) > primera.ancho);
  }
  for (std::size_t k = 1; k < activas.size(); ++k) {
    const std::uint16_t* r = activas[k].rangos;
    const std::uint16_t d = activas[k].desde;
    const std::uint16_t w = activas[k].ancho;
    for (std::size_t j = 0; j < n; ++j) {
      fallos[j] = static_cast<std::uint16_t>(fallos[j] + (static_cast<std::uint16_t>(r[j] - d) > w));
    }
  }
}

// Every column of the base, its first half outside: hands each first half
// to `destino` with all its second halves (Todas) or with what each fails
// (Algunas) when a column of it can pass at all.
template <typename Destino>
void Enumerar(const MitadBase& a, const MitadBase& b, const Filtro& filtro, Destino& destino) {
  std::vector<Plan> planes;
  planes.reserve(filtro.Condiciones().size());
  for (const CondicionPreparada& p : filtro.Condiciones()) planes.push_back(Planear(p, a, b));
  std::vector<std::uint16_t> fallos(b.total);
  std::vector<Activa> activas;
  activas.reserve(planes.size());
  for (std::size_t i = 0; i < a.total; ++i) {
    std::int64_t presupuesto = filtro.FallosPermitidos();
    activas.clear();
    for (const Plan& plan : planes) {
      const Valor desde = plan.desde[i];
      const Valor hasta = plan.hasta[i];
      const Variante& v = plan.variantes[plan.variante[i]];
      std::size_t primero = 0;
      std::size_t fin = 0;
      if (desde <= hasta) {
        primero = static_cast<std::size_t>(std::lower_bound(v.distintos.begin(), v.distintos.end(), desde) -
                                           v.distintos.begin());
        fin = static_cast<std::size_t>(std::upper_bound(v.distintos.begin(), v.distintos.end(), hasta) -
                                       v.distintos.begin());
      }
      if (primero >= fin) {
        --presupuesto;  // every column of this first half fails it
      } else if (primero > 0 || fin < v.distintos.size()) {
        activas.push_back(
            {v.rangos.data(), static_cast<std::uint16_t>(primero), static_cast<std::uint16_t>(fin - 1 - primero)});
      }
    }
    if (presupuesto < 0) continue;
    if (static_cast<std::int64_t>(activas.size()) <= presupuesto) {
      destino.Todas(i);
    } else {
      ContarFallos(activas, b.total, fallos.data());
      destino.Algunas(i, fallos.data(), static_cast<std::uint16_t>(presupuesto));
    }
  }
}

class DestinoColumnas {
 public:
  DestinoColumnas(const MitadBase& a, const MitadBase& b) : a_(a), b_(b) { columnas_.reserve(a.total * b.total); }

  void Todas(std::size_t i) {
    const std::size_t k = columnas_.size();
    columnas_.resize(k + b_.total);
    NumeroColumna* salida = columnas_.data() + k;
    const NumeroColumna alto = a_.numeros[i];
    for (std::size_t j = 0; j < b_.total; ++j) salida[j] = alto + b_.numeros[j];
  }

  void Algunas(std::size_t i, const std::uint16_t* fallos, std::uint16_t presupuesto) {
    std::size_t k = columnas_.size();
    columnas_.resize(k + b_.total);
    NumeroColumna* salida = columnas_.data();
    const NumeroColumna alto = a_.numeros[i];
    // Written always, kept when it passes: no branch to mispredict.
    for (std::size_t j = 0; j < b_.total; ++j) {
      salida[k] = alto + b_.numeros[j];
      k += fallos[j] <= presupuesto;
    }
    columnas_.resize(k);
  }

  std::vector<NumeroColumna> Tomar() { return std::move(columnas_); }

 private:
  const MitadBase& a_;
  const MitadBase& b_;
  std::vector<NumeroColumna> columnas_;
};

class DestinoApuestas {
 public:
  DestinoApuestas(const MitadBase& a, const MitadBase& b, std::span<const CodigoPleno> plenos)
      : a_(a), b_(b), plenos_(PlenosDeLineas(plenos)), porA_(a.total), porB_(b.total) {
    for (const CodigoPleno p : plenos_) bitsPleno_.push_back(TablaApuestas::Empaquetar(0, 0, p - 1u));
    capacidad_ = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(a.total * b.total * plenos_.size()), kMaxApuestas));
    memoria_ = TablaApuestas::Reservar(capacidad_);
  }

  void Todas(std::size_t i) {
    columnas_ += b_.total;
    if (bitsPleno_.size() == 1 && total_ + b_.total <= capacidad_) {
      Apuesta* salida = memoria_.get() + total_;
      const Apuesta alto = a_.empaquetadas[i] | bitsPleno_[0];
      for (std::size_t j = 0; j < b_.total; ++j) {
        salida[j] = alto | b_.empaquetadas[j];
        ++porB_[j];
      }
      total_ += b_.total;
      porA_[i] += static_cast<std::uint32_t>(b_.total);
      return;
    }
    for (std::size_t j = 0; j < b_.total; ++j) Escribir(i, j);
  }

  void Algunas(std::size_t i, const std::uint16_t* fallos, std::uint16_t presupuesto) {
    if (bitsPleno_.size() == 1 && total_ + b_.total <= capacidad_) {
      // Written always, kept when it passes: no branch to mispredict.
      Apuesta* salida = memoria_.get();
      const Apuesta alto = a_.empaquetadas[i] | bitsPleno_[0];
      std::size_t k = total_;
      for (std::size_t j = 0; j < b_.total; ++j) {
        const bool pasa = fallos[j] <= presupuesto;
        salida[k] = alto | b_.empaquetadas[j];
        k += pasa;
        porB_[j] += pasa;
      }
      porA_[i] += static_cast<std::uint32_t>(k - total_);
      columnas_ += k - total_;
      total_ = k;
      return;
    }
    for (std::size_t j = 0; j < b_.total; ++j) {
      if (fallos[j] <= presupuesto) {
        ++columnas_;
        Escribir(i, j);
      }
    }
  }

  ApuestasSistema Tomar() {
    ApuestasSistema s;
    s.lineas = static_cast<std::int64_t>(columnas_ * plenos_.size());
    ApuestasCargadas& c = s.cargadas;
    for (const auto* h : {&a_, &b_}) {
      const std::vector<std::uint32_t>& por = h == &a_ ? porA_ : porB_;
      for (std::size_t t = 0; t < h->total; ++t) {
        const Signo* signos = h->SignosDe(t);
        for (int k = 0; k < h->partidos; ++k) {
          const int m = h->primero + k;
          c.conteoSignos[static_cast<std::size_t>(m)][signos[k]] += static_cast<std::int32_t>(por[t]);
        }
      }
    }
    // The first column's lines hold the plenos in order.
    for (std::size_t k = 0; k < std::min(total_, plenos_.size()); ++k) c.plenosUsados[plenos_[k] - 1u] = true;
    c.tabla = TablaApuestas(std::move(memoria_), static_cast<std::int32_t>(total_));
    c.aciertos.assign(total_, 0);
    return s;
  }

 private:
  // One column with each pleno, as far as the table holds them.
  void Escribir(std::size_t i, std::size_t j) {
    const Apuesta columna = a_.empaquetadas[i] | b_.empaquetadas[j];
    for (const Apuesta pleno : bitsPleno_) {
      if (total_ == capacidad_) return;
      memoria_[total_++] = columna | pleno;
      ++porA_[i];
      ++porB_[j];
    }
  }

  const MitadBase& a_;
  const MitadBase& b_;
  std::vector<CodigoPleno> plenos_;
  std::vector<Apuesta> bitsPleno_;
  std::vector<std::uint32_t> porA_;  // lines written of each half-column
  std::vector<std::uint32_t> porB_;
  TablaApuestas::Memoria memoria_;
  std::size_t capacidad_ = 0;
  std::size_t total_ = 0;
  std::size_t columnas_ = 0;  // that pass, those past the limit too
};

}  // namespace

std::vector<NumeroColumna> FiltrarColumnas(const SignosBase& base, const Filtro& filtro) {
  const MitadBase a = EnumerarMitad(base, 0, kPartidosPrimeraMitad);
  const MitadBase b = EnumerarMitad(base, kPartidosPrimeraMitad, kPartidos - kPartidosPrimeraMitad);
  DestinoColumnas destino(a, b);
  Enumerar(a, b, filtro, destino);
  return destino.Tomar();
}

ApuestasSistema FiltrarApuestas(const SignosBase& base, const Filtro& filtro, std::span<const CodigoPleno> plenos) {
  const MitadBase a = EnumerarMitad(base, 0, kPartidosPrimeraMitad);
  const MitadBase b = EnumerarMitad(base, kPartidosPrimeraMitad, kPartidos - kPartidosPrimeraMitad);
  DestinoApuestas destino(a, b, plenos);
  Enumerar(a, b, filtro, destino);
  return destino.Tomar();
}

}  // namespace velarion
