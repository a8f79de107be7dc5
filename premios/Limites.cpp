/*
 * Checks amounts in euros and the shares of the revenue, returning a lowercase reason to be placed
 * in a larger message, or nothing when the value can be taken.
 */
#include "Limites.h"

#include <cmath>

namespace velarion {

std::optional<QString> ProblemaImporte(double euros) {
  // NaN and infinities fail here, before the upper bound is compared.
  if (!std::isfinite(euros) || euros < 0) return QStringLiteral("no es un importe");
  if (euros > kImporteMaximo) return QStringLiteral("pasa de 1.000.000.000.000 euros");
  return std::nullopt;
}

std::optional<QString> ProblemaReparto(const PorCategoria<double>& reparto) {
  double suma = 0;
  for (std::size_t r = 0; r < reparto.size(); ++r) {
    if (!std::isfinite(reparto[r]) || reparto[r] < 0 || reparto[r] > 100) {
      // The first share out of range is named by its number of hits.
      return QStringLiteral("el porcentaje de la categoría %1 debe ir de 0 a 100").arg(AciertosDeCategoria(r));
    }
    suma += reparto[r];
  }
  // A hundredth over, from shares written with two decimals, is no fault.
  if (suma > 100 + 1e-9) {
    // The sum is shown with 6 significant digits.
    return QStringLiteral("los porcentajes del reparto suman %1, más de 100").arg(QString::number(suma, 'g', 6));
  }
  return std::nullopt;
}

}  // namespace velarion
