/*
 * Formats numbers and euro amounts with the separators of the user's locale.
 */
#include "Formato.h"

#include <QLocale>
#include <string>

namespace velarion {

Separadores SeparadoresDelUsuario() {
  const QLocale local;
  return {local.decimalPoint().toStdString(), local.groupSeparator().toStdString()};
}

QString Numero(std::int64_t unidades, int decimales, bool agrupar) {
  return QString::fromStdString(FormatoFijo(unidades, decimales, agrupar, SeparadoresDelUsuario()));
}

QString ImporteDelUsuario(double euros) {
  // The rounding is the pattern's own; the grouping is added to its digits.
  const std::string llano = FormatoDosDecimales(euros, {".", ""});
  std::string cifras;
  for (const char c : llano) {
    if (c >= '0' && c <= '9') cifras += c;
  }
  // More than 18 digits may not fit a 64-bit integer, so the pattern formats the amount directly
  // with the user's separators.
  if (cifras.size() > 18) return QString::fromStdString(FormatoDosDecimales(euros, SeparadoresDelUsuario()));
  const std::int64_t centimos = std::stoll(cifras);
  // Example: "-1500.25" keeps the digits 150025, which is negated to -150025 cents and shown with
  // 2 decimals and grouping.
  return Numero(llano.front() == '-' ? -centimos : centimos, 2, true);
}

}  // namespace velarion
