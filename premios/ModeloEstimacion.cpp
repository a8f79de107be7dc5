/*
 * Checks a matchday's amounts and the rows of shares read from files, and builds from them the
 * model the prize estimate works from, or a fault naming the first wrong input. ConstruirModelo
 * checks in a fixed order: the revenue, the share-out, each jackpot, then the public's rows, then
 * the user's own chances, and returns at the first failure. Rows are divided by their sums through
 * Normalizar; the local helper only rebuilds a message when it gives nothing. TextoFallo puts the
 * input's name before the fault's own text.
 */
#include "ModeloEstimacion.h"

#include <cmath>

#include "Limites.h"

namespace velarion {

namespace {

using Entrada = FalloModelo::Entrada;

// The rows by their sums; a fault names the first match whose row cannot be.
Esperado<PorcentajesJornada, QString> Normalizadas(const FilasPorcentajes& filas) {
  if (std::optional<PorcentajesJornada> normalizadas = Normalizar(filas)) return *normalizadas;
  // Normalizar only fails on a match row whose sum is not above 0 or not finite, so the loop looks
  // for the first such row. It stops before testing the last row: if matches 1 to 13 all pass, m
  // ends at 13 and the message names match 14.
  std::size_t m = 0;
  for (; m + 1 < kPartidos; ++m) {
    double suma = 0;
    for (const double v : filas.signos[m]) suma += v;
    if (!(suma > 0) || !std::isfinite(suma)) break;
  }
  return Fallo{QStringLiteral("los porcentajes del partido %1 no suman un número mayor que 0").arg(m + 1)};
}

}  // namespace

QString TextoFallo(const FalloModelo& fallo) {
  switch (fallo.entrada) {
    case Entrada::Recaudacion: return QStringLiteral("la recaudación: ") + fallo.problema;
    case Entrada::Reparto: return QStringLiteral("el reparto: ") + fallo.problema;
    case Entrada::Bote:
      // The jackpot is named by the hit count of its category index, not by the index itself.
      return QStringLiteral("el bote de la categoría %1: ").arg(AciertosDeCategoria(fallo.categoria)) + fallo.problema;
    case Entrada::Publico: return QStringLiteral("los porcentajes del público: ") + fallo.problema;
    case Entrada::Propias: return QStringLiteral("las probabilidades propias: ") + fallo.problema;
  }
  // Reached only for a value outside the five enumerators; the bare problem is returned.
  return fallo.problema;
}

Esperado<ModeloEstimacion, FalloModelo> ConstruirModelo(const ImportesJornada& importes,
                                                        const Resultado<FilasPorcentajes>& publico,
                                                        const std::optional<Resultado<FilasPorcentajes>>& propias) {
  if (const auto problema = ProblemaImporte(importes.recaudacion)) {
    return Fallo{FalloModelo{Entrada::Recaudacion, 0, QStringLiteral("el importe ") + *problema}};
  }
  // Written as !(x > 0) so that a NaN revenue fails here as well as 0 or a negative one.
  if (!(importes.recaudacion > 0)) {
    return Fallo{FalloModelo{Entrada::Recaudacion, 0, QStringLiteral("debe ser mayor que 0")}};
  }
  if (const auto problema = ProblemaReparto(importes.reparto))
    return Fallo{FalloModelo{Entrada::Reparto, 0, *problema}};
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    if (const auto problema = ProblemaImporte(importes.bote[r])) {
      return Fallo{FalloModelo{Entrada::Bote, r, QStringLiteral("el importe ") + *problema}};
    }
  }
  // A file that could not be read passes its reader's message on unchanged.
  if (!publico) return Fallo{FalloModelo{Entrada::Publico, 0, publico.error()}};
  const Esperado<PorcentajesJornada, QString> delPublico = Normalizadas(*publico);
  if (!delPublico) return Fallo{FalloModelo{Entrada::Publico, 0, delPublico.error()}};
  ModeloEstimacion modelo;
  modelo.datos.publico = *delPublico;
  modelo.datos.recaudacion = importes.recaudacion;
  modelo.datos.reparto = importes.reparto;
  modelo.datos.bote = importes.bote;
  modelo.probabilidades = *delPublico;
  if (propias) {
    // Own chances were given but their file failed to read.
    if (!*propias) return Fallo{FalloModelo{Entrada::Propias, 0, propias->error()}};
    const Esperado<PorcentajesJornada, QString> suyas = Normalizadas(**propias);
    if (!suyas) return Fallo{FalloModelo{Entrada::Propias, 0, suyas.error()}};
    modelo.probabilidades = *suyas;
  }
  return modelo;
}

}  // namespace velarion
