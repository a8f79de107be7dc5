/*
 * Adds up the prize rows typed in the calculator, then derives the displayed total, its value in
 * pesetas and the percentage of the stake it returns.
 */
#include "Calculadora.h"

#include <cmath>

namespace velarion {

namespace {

std::string Texto(const QString& s) { return s.toStdString(); }
QString Texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

double SumarPremios(const FilasPremios& filas, const Separadores& separadores) {
  double suma = 0;
  for (const FilaPremio& fila : filas) {
    const std::optional<std::int32_t> cuenta = LeerEntero(Texto(fila.cuenta), separadores);
    const std::optional<double> importe = LeerNumero(Texto(fila.importe), separadores);
    // One row that does not read makes the whole sum 0, not a partial sum.
    if (!cuenta || !importe) return 0;
    suma += *importe * *cuenta;
  }
  return std::isfinite(suma) ? suma : 0;  // a sum out of range is no sum
}

Totales CalcularTotales(const FilasPremios& filas, std::int32_t totalApuestas, const Separadores& separadores) {
  Totales totales;
  const double suma = SumarPremios(filas, separadores);
  totales.total = Texto(FormatoDosDecimales(suma, separadores));
  // The pesetas hint uses the raw sum, not the rounded total.
  totales.ayudaTotal = Texto(FormatoGeneral(suma * kPesetasEuro, separadores)) + QStringLiteral(" Pts");
  // The percentage comes from the total as the user reads it, not the raw sum.
  const double mostrado = LeerNumero(Texto(totales.total), separadores).value_or(0);
  const double porcentaje = RedondearPar(mostrado * 100 / (totalApuestas * kEurosApuesta), 2);
  const std::string texto = FormatoGeneral(porcentaje, separadores);
  // Green is decided on the percentage as formatted, falling back to the rounded value when that
  // text does not read back.
  totales.verde = LeerNumero(texto, separadores).value_or(porcentaje) >= 100;
  totales.porcentaje = Texto(texto) + QStringLiteral("%");
  return totales;
}

}  // namespace velarion
