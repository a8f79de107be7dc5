/*
 * Runs the pending-match scrutiny with an Estimador as its valuer, then pairs the ranked outcomes
 * with what the estimator gathered.
 */
#include "DesenlacesEstimados.h"

namespace velarion {

DesenlacesEstimados EstimarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                      const ModeloEstimacion& modelo, int mostrar, const Nucleos& nucleos) {
  return *EstimarPendientes(tabla, columna, modelo, mostrar, {}, nucleos);
}

std::optional<DesenlacesEstimados> EstimarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                     const ModeloEstimacion& modelo, int mostrar,
                                                     const ProgresoPendientes& progreso, const Nucleos& nucleos) {
  // The estimator lives only for this call. The scrutiny feeds it through the pointer in
  // Valoracion, and its Resultado is read only after the scrutiny has ended.
  Estimador estimador(modelo);
  std::optional<DesenlacesPendientes> desenlaces =
      EscrutarPendientes(tabla, columna, Valoracion{.valorador = &estimador}, mostrar, progreso, nucleos);
  if (!desenlaces) return std::nullopt;
  return DesenlacesEstimados(std::move(*desenlaces), estimador.Resultado());
}

}  // namespace velarion
