/*
 * Scrutinises one winning column against a file's bets: the hits of every bet, a prize estimate
 * when the column is complete and a model is given, and, for pending matches, the best outcomes by
 * the model or by fixed amounts. EscrutarColumna runs EscrutarAciertos, which fills `aciertos`,
 * and then EscrutarDesenlaces only when ConDesenlaces holds.
 */
#include "EscrutinioColumna.h"

#include "DesenlacesEstimados.h"
#include "EstimacionPremios.h"
#include "Escrutinio.h"

namespace velarion {

namespace {

// The estimate's model with the file's bets counted in: they are part of
// the public.
std::optional<ModeloEstimacion> ModeloDelFichero(const OpcionesColumna& opciones, const FicheroEscrutado& fichero) {
  // A copy: the file's bet count goes into the copy, and the options stay unchanged.
  std::optional<ModeloEstimacion> modelo = opciones.estimacion;
  if (modelo) modelo->datos.apuestasUsuario = fichero.apuestas;
  return modelo;
}

}  // namespace

ColumnaEscrutada EscrutarAciertos(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                  const TablaApuestas& tabla, AciertosApuesta& aciertos, const QString& texto,
                                  const ColumnaGanadora& columna) {
  ColumnaEscrutada c;
  c.fichero = fichero.nombre;
  c.texto = texto;
  // Invested money is the file's bet count times kEurosApuesta.
  c.invertido = fichero.apuestas * kEurosApuesta;
  ContarAciertos(tabla, columna, aciertos, c.contador);
  const std::optional<ModeloEstimacion> modelo = ModeloDelFichero(opciones, fichero);
  // With a match still pending the hit counts are not final, so no prize estimate is made.
  if (modelo && !TienePendientes(columna)) {
    const ContadorAciertos& k = c.contador;
    EstimacionColumna e;
    e.recaudacion = modelo->datos.recaudacion;
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r)
      e.premiados[r] = k[static_cast<std::size_t>(AciertosDeCategoria(r))];
    e.premios = EstimarPremios(modelo->datos, ProbabilidadesPublico(modelo->datos.publico, columna), e.premiados);
    c.estimacion = e;
  }
  // Set whenever a model or fixed amounts exist, even when a pending column skipped the estimate.
  c.porDinero = modelo.has_value() || opciones.importes.has_value();
  return c;
}

std::optional<DesenlacesEstimados> EscrutarDesenlaces(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                      const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                      const ProgresoPendientes& progreso) {
  if (const std::optional<ModeloEstimacion> modelo = ModeloDelFichero(opciones, fichero)) {
    return EstimarPendientes(tabla, columna, *modelo, opciones.mostrar, progreso);
  }
  // Without a model the outcomes are valued by the fixed amounts, or with none when there are
  // none.
  const Valoracion valoracion{.importes = opciones.importes ? &*opciones.importes : nullptr};
  std::optional<DesenlacesPendientes> d = EscrutarPendientes(tabla, columna, valoracion, opciones.mostrar, progreso);
  // Nothing means `progreso` stopped the work.
  if (!d) return std::nullopt;
  return DesenlacesEstimados(std::move(*d));
}

std::optional<ColumnaEscrutada> EscrutarColumna(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                const TablaApuestas& tabla, AciertosApuesta& aciertos,
                                                const QString& texto, const ColumnaGanadora& columna,
                                                const ProgresoPendientes& progreso) {
  ColumnaEscrutada c = EscrutarAciertos(opciones, fichero, tabla, aciertos, texto, columna);
  if (ConDesenlaces(opciones, columna)) {
    c.pendientes = EscrutarDesenlaces(opciones, fichero, tabla, columna, progreso);
    // A stop discards the whole result, including the hits already counted.
    if (!c.pendientes) return std::nullopt;
  }
  return c;
}

bool ConDesenlaces(const OpcionesColumna& opciones, const ColumnaGanadora& columna) {
  return opciones.pendientes && TienePendientes(columna);
}

}  // namespace velarion
