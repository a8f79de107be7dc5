/*
 * Estimates prizes: how many bets besides the user's there are, the chance that one public bet
 * reaches each category given the complete winning column, and from these the expected other
 * winners, the prize per category and the user's total winnings.
 */
#include "Estimacion.h"

#include <algorithm>
#include <cmath>

namespace velarion {

double OtrasApuestas(const DatosEstimacion& d) {
  return std::max(d.recaudacion / kEurosApuesta - static_cast<double>(d.apuestasUsuario), 0.0);
}

Probabilidades ProbabilidadesPublico(const PorcentajesJornada& publico, const ColumnaGanadora& completa) {
  // The usual recurrence: each match adds one trial.
  std::array<double, kPartidos + 1> p{};
  p[0] = 1;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    const double q = publico.signos[m][std::min<std::size_t>(completa[m], 2)];
    // h runs downwards so that p[h - 1] still holds the value from before this match when p[h] is
    // updated.
    for (std::size_t h = m + 1; h > 0; --h) p[h] = p[h] * (1 - q) + p[h - 1] * q;
    p[0] *= 1 - q;
  }
  Probabilidades r;
  for (std::size_t k = 0; k < 5; ++k) r.aciertos[k] = p[10 + k];
  if (publico.pleno) {
    // Pleno codes run from 1 to kPlenos; code - 1 splits into a home rank (divided by 4) and an
    // away rank (remainder by 4), so code 6 gives 5, home 1, away 1.
    const unsigned codigo = std::clamp<unsigned>(completa[kEntradaPleno], 1, kPlenos) - 1;
    r.pleno = (*publico.pleno)[0][codigo / 4] * (*publico.pleno)[1][codigo % 4];
  }
  return r;
}

EstimacionPremios EstimarPremios(const DatosEstimacion& datos, const Probabilidades& probabilidades,
                                 const std::array<std::int32_t, 6>& premiados) {
  const double otras = OtrasApuestas(datos);
  EstimacionPremios e;
  // Category r from 1 to 5 is 15 - r hits, found at index 5 - r: r = 1 is 14 hits at index 4.
  for (std::size_t r = 1; r < 6; ++r) e.otros[r] = otras * probabilidades.aciertos[5 - r];
  if (probabilidades.pleno) e.otros[0] = otras * probabilidades.aciertos[4] * *probabilidades.pleno;
  double centimos = 0;
  for (std::size_t r = 0; r < 6; ++r) {
    if (!e.otros[r]) continue;
    const double premio = CentimosEstimados(Fondo(datos, r), *e.otros[r], premiados[r]);
    e.premio[r] = premio / 100;
    centimos += premiados[r] * premio;
  }
  e.ganancia = centimos / 100;
  return e;
}

}  // namespace velarion
