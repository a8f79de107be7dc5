/*
 * Checks a list of conditions and the public and own shares they weigh signs with, then turns
 * every bound and per-match weight into whole integer units so that sums compare exactly and do
 * not depend on order. Preparar must run first; it yields a Filtro whose prepared conditions
 * Cumple reads for one column at a time. Cumple gathers the signs of the matches picked by the
 * condition's bitmask, reduces them to one integer by the condition's kind, and tests it against
 * the inclusive prepared range. Fallos counts the failed conditions, which Pasa compares with the
 * allowance.
 */
#include "Filtro.h"

#include <cmath>
#include <limits>
#include <span>

namespace velarion {

namespace {

bool SonCuotas(const PorcentajesJornada& p) {
  for (const auto& fila : p.signos) {
    for (const double v : fila) {
      if (!(v >= 0 && v <= 1)) return false;  // NaN too
    }
  }
  return true;
}

std::string Citado(const Condicion& c) { return "«" + TextoCondicion(c) + "»"; }

}  // namespace

// A share becomes ten-thousandths of a percent: 0.123456 gives 0.123456 * 100 * 1e4 = 123456
// units, that is 12.3456%.
std::int64_t UnidadesPorcentaje(double cuota) { return std::llround(cuota * 100 * kUnidadesPorPorcentaje); }

FactorValor FactorDeValor(double propia, double publica) {
  // The own probability is tested first, so a sign with both shares at 0 is Cero, not Infinito.
  if (propia == 0) return {FactorValor::Clase::Cero, 0};
  if (publica == 0) return {FactorValor::Clase::Infinito, 0};
  // Two logarithms rather than one of the quotient, which may overflow.
  return {FactorValor::Clase::Finito, std::llround(std::ldexp(std::log(propia) - std::log(publica), kBitsValor))};
}

Esperado<Filtro, std::string> Filtro::Preparar(const std::vector<Condicion>& condiciones, int fallos,
                                               const DatosCondiciones& datos) {
  // Whole-input checks come before the per-condition ones, so a bad count, allowance or share
  // fails even when no condition would use that data.
  if (condiciones.size() > kMaxCondiciones) {
    return Fallo{"hay " + std::to_string(condiciones.size()) + " condiciones y caben " +
                 std::to_string(kMaxCondiciones) + " como mucho"};
  }
  if (fallos < 0) return Fallo{std::string("los fallos permitidos no pueden ser negativos")};
  if (datos.publico && !SonCuotas(*datos.publico)) {
    return Fallo{std::string("los porcentajes del público no son cuotas de 0 a 1")};
  }
  if (datos.probabilidades && !SonCuotas(*datos.probabilidades)) {
    return Fallo{std::string("las probabilidades propias no son cuotas de 0 a 1")};
  }
  Filtro filtro;
  filtro.fallos_ = fallos;
  for (const Condicion& c : condiciones) {
    // Absent data is an error only for a condition whose kind reads it.
    if (NecesitaPublico(c.tipo) && !datos.publico) {
      return Fallo{Citado(c) + " necesita los porcentajes del público"};
    }
    if (NecesitaProbabilidades(c.tipo) && !datos.probabilidades) {
      return Fallo{Citado(c) + " necesita las probabilidades propias"};
    }
    CondicionPreparada p{c};
    switch (c.tipo) {
      case TipoCondicion::Porcentajes:
        // Bounds are given in percent, so 35.5 becomes 355000, the same grid as the per-sign units
        // summed in Cumple.
        p.desde = std::llround(c.desde * kUnidadesPorPorcentaje);
        p.hasta = std::llround(c.hasta * kUnidadesPorPorcentaje);
        for (std::size_t m = 0; m < kPartidos; ++m) {
          for (std::size_t s = 0; s < 3; ++s) p.porcentajes[m][s] = UnidadesPorcentaje(datos.publico->signos[m][s]);
        }
        break;
      case TipoCondicion::Valor: {
        // Bounds of the logarithm of a finite value; a bound of 0 is no lower
        // bound, and as upper bound lets no finite value through.
        constexpr std::int64_t kSinLimite = std::numeric_limits<std::int64_t>::min();
        const auto logaritmo = [](double v) { return std::llround(std::ldexp(std::log(v), kBitsValor)); };
        // A lower bound of 1 has logarithm 0 and becomes -8, so a value of exactly 1 passes
        // despite rounding.
        p.desde = c.desde == 0 ? kSinLimite : logaritmo(c.desde) - kMargenValor;
        p.hasta = c.hasta == 0 ? kSinLimite : logaritmo(c.hasta) + kMargenValor;
        for (std::size_t m = 0; m < kPartidos; ++m) {
          for (std::size_t s = 0; s < 3; ++s) {
            p.valor[m][s] = FactorDeValor(datos.probabilidades->signos[m][s], datos.publico->signos[m][s]);
          }
        }
        break;
      }
      default:
        // The counting kinds compare whole counts, so their bounds are truncated toward zero.
        p.desde = static_cast<std::int64_t>(c.desde);
        p.hasta = static_cast<std::int64_t>(c.hasta);
        break;
    }
    filtro.condiciones_.push_back(p);
  }
  return filtro;
}

bool Filtro::Cumple(std::size_t k, NumeroColumna columna) const {
  const CondicionPreparada& p = condiciones_[k];
  const Condicion& c = p.condicion;
  // The matches the condition looks at, in their order, and their signs.
  std::array<std::size_t, kPartidos> partidos{};
  std::array<Signo, kPartidos> signosTodos{};
  std::size_t n = 0;
  // Bit m of the mask picks match m; n ends as the number of picked matches, and the span below
  // holds only those.
  for (int m = 0; m < kPartidos; ++m) {
    if ((c.partidos >> m) & 1u) {
      partidos[n] = static_cast<std::size_t>(m);
      signosTodos[n++] = SignoDeColumna(columna, m);
    }
  }
  const std::span<const Signo> signos(signosTodos.data(), n);
  std::int64_t v = 0;
  switch (c.tipo) {
    case TipoCondicion::Unos:
    case TipoCondicion::Equis:
    case TipoCondicion::Doses: {
      const Signo buscado = c.tipo == TipoCondicion::Unos    ? kSigno1
                            : c.tipo == TipoCondicion::Equis ? kSignoX
                                                             : kSigno2;
      for (const Signo s : signos) v += s == buscado;
      break;
    }
    case TipoCondicion::Variantes:
      for (const Signo s : signos) v += s != kSigno1;
      break;
    case TipoCondicion::Interrupciones:
      // The number of changes between neighbouring picked signs: 1 1 X 2 gives 2.
      for (std::size_t i = 1; i < signos.size(); ++i) v += signos[i] != signos[i - 1];
      break;
    case TipoCondicion::Seguidos: {
      std::int64_t racha = 0;
      for (std::size_t i = 0; i < signos.size(); ++i) {
        // The longest run of equal neighbouring signs: 1 1 X X X gives 3; no picked match gives 0.
        racha = i > 0 && signos[i] == signos[i - 1] ? racha + 1 : 1;
        v = std::max(v, racha);
      }
      break;
    }
    case TipoCondicion::Columna:
      // The reference is indexed by the real match number, not by the place among the picked
      // matches.
      for (std::size_t i = 0; i < signos.size(); ++i) v += signos[i] == c.referencia[partidos[i]];
      break;
    case TipoCondicion::Porcentajes:
      for (std::size_t i = 0; i < signos.size(); ++i) v += p.porcentajes[partidos[i]][signos[i]];
      break;
    case TipoCondicion::Valor: {
      bool cero = false;
      bool infinito = false;
      for (std::size_t i = 0; i < signos.size(); ++i) {
        const FactorValor& f = p.valor[partidos[i]][signos[i]];
        cero |= f.clase == FactorValor::Clase::Cero;
        infinito |= f.clase == FactorValor::Clase::Infinito;
        v += f.logaritmo;
      }
      // A zero factor outranks an infinite one: the value is 0 and passes only when there is no
      // lower bound.
      if (cero) return c.desde == 0;  // a value of 0
      if (infinito) return false;     // above any bound
      break;
    }
  }
  return v >= p.desde && v <= p.hasta;
}

int Filtro::Fallos(NumeroColumna columna) const {
  int fallos = 0;
  // Every condition is evaluated; there is no early stop once the allowance is passed.
  for (std::size_t k = 0; k < condiciones_.size(); ++k) fallos += !Cumple(k, columna);
  return fallos;
}

}  // namespace velarion
