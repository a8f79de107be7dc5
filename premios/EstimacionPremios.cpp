/*
 * Estimates the prizes of one complete result. ProbabilidadesPublico runs the hit recurrence over
 * the public's shares of the winning signs to get the chance of 10 to 14 hits, and of the pleno.
 * EstimarPremios scales those chances by the other bets to get each category's expected other
 * winners. It then splits each fund among them and the user's winners.
 */
#include "EstimacionPremios.h"

#include <algorithm>

#include "DistribucionAciertos.h"

namespace velarion {

double OtrasApuestas(const DatosEstimacion& d) {
  // If the user's bets exceed the revenue's count of bets, this is 0 rather than negative.
  return std::max(d.recaudacion / kEurosApuesta - static_cast<double>(d.apuestasUsuario), 0.0);
}

Probabilidades ProbabilidadesPublico(const PorcentajesJornada& publico, const ColumnaGanadora& completa) {
  DistribucionAciertos d;
  for (std::size_t m = 0; m < kPartidos; ++m) d.Anadir(publico.signos[m][std::min<std::size_t>(completa[m], 2)]);
  Probabilidades r;
  // Shifted by kMinimoPremiado, so aciertos[0] holds the chance of the lowest paying number of
  // hits.
  for (std::size_t k = 0; k < r.aciertos.size(); ++k)
    r.aciertos[k] = d.p[static_cast<std::size_t>(kMinimoPremiado) + k];
  if (publico.pleno) {
    // The code is kept within 1 to kPlenos, then lowered by one to index the shares.
    const unsigned codigo = std::clamp<unsigned>(completa[kEntradaPleno], 1, kPlenos) - 1;
    r.pleno = ChancePleno(*publico.pleno, codigo);
  }
  return r;
}

EstimacionPremios EstimarPremios(const DatosEstimacion& datos, const Probabilidades& probabilidades,
                                 const PorCategoria<std::int32_t>& premiados) {
  const double otras = OtrasApuestas(datos);
  EstimacionPremios e;
  // Category r of the signs alone (14 down to 10 hits) is P(H = 15 - r).
  for (std::size_t r = 1; r < kCategoriasDePremio; ++r)
    e.otros[r] = otras * probabilidades.aciertos[kCategoriasDePremio - 1 - r];
  // A 15 needs all 14 signs and the pleno right, so the chances multiply.
  if (probabilidades.pleno) e.otros[0] = otras * probabilidades.aciertos.back() * *probabilidades.pleno;
  double centimos = 0;
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    // A category with no estimate, such as 15 without the pleno's shares, keeps an empty prize and
    // adds nothing.
    if (!e.otros[r]) continue;
    const double premio = CentimosEstimados(Fondo(datos, r), *e.otros[r], premiados[r]);
    e.premio[r] = premio / 100;
    centimos += premiados[r] * premio;
  }
  e.ganancia = centimos / 100;
  return e;
}

}  // namespace velarion
