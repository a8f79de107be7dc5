#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Categorias.h"
#include "ColumnaGanadora.h"
#include "Estimacion.h"

namespace velarion {

// The share of the revenue of each category, in percent, 15 hits first.
inline constexpr PorCategoria<double> kRepartoPorDefecto{7.5, 16, 7.5, 7.5, 7.5, 9};

// What the prizes of a matchday are estimated from.
struct DatosEstimacion {
  PorcentajesJornada publico;  // the public's bets
  double recaudacion = 0;      // the matchday's revenue, euros
  PorCategoria<double> reparto = kRepartoPorDefecto;
  PorCategoria<double> bote{};       // euros added to a category's fund (15 and 14)
  std::int64_t apuestasUsuario = 0;  // the user's own bets, part of the public
};

// The chance of 10 to 14 hits of a random public bet, 10 first, and of its
// pleno: the number of hits is a sum of 14 independent trials.
struct Probabilidades {
  std::array<double, kCategoriasDeSignos> aciertos{};  // P(H = 10) ... P(H = 14)
  std::optional<double> pleno;                         // P(pleno right), when the shares say it
};

// For one complete result (14 signs and the pleno): per category, 15 first,
// the public's other bets expected to win it and the estimated prize of one
// winning bet (down to the cent); what the user's bets would win.
struct EstimacionPremios {
  PorCategoria<std::optional<double>> otros{};  // nothing for 15 without the pleno's shares
  PorCategoria<std::optional<double>> premio{};
  double ganancia = 0;  // the sum over the categories of the user's bets times the prize
};

// The chance of every number of hits of a public bet for this complete result.
Probabilidades ProbabilidadesPublico(const PorcentajesJornada& publico, const ColumnaGanadora& completa);

// The estimate from those chances and the user's winning bets of each
// category (as the calculator counts them: 14 includes the 15s).
EstimacionPremios EstimarPremios(const DatosEstimacion& datos, const Probabilidades& probabilidades,
                                 const PorCategoria<std::int32_t>& premiados);

// The prize of one winning bet of a category, in whole cents: its fund
// shared among the public's other winners and the user's (or one more, when
// the user has none), rounded down.
inline double CentimosEstimados(double fondo, double otros, std::int32_t delUsuario) {
  return CentimosAbajo(fondo / (otros + std::max(delUsuario, 1)));
}

// The fund of category r (0 for 15 hits ... 5 for 10).
inline double Fondo(const DatosEstimacion& d, std::size_t r) { return d.reparto[r] / 100 * d.recaudacion + d.bote[r]; }

// The public's bets besides the user's: the revenue at a bet's price.
double OtrasApuestas(const DatosEstimacion& d);

}  // namespace velarion
