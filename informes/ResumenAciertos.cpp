/*
 * Builds the hits summary from a per-hit counter: one line for each hit count, from 15 down to 0.
 */
#include "ResumenAciertos.h"

#include "Escrutinio.h"

namespace velarion {

QStringList LineasAciertos(const ContadorAciertos& contador) {
  QStringList lineas;
  for (int k = 15; k >= 0; --k) {
    lineas << QString::fromStdString(LineaAciertos(k, contador[static_cast<std::size_t>(k)]));
  }
  return lineas;
}

QString TextoResumenAciertos(const ContadorAciertos& contador) {
  // The join leaves the last line without an ending, so one more CR LF is added.
  return LineasAciertos(contador).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace velarion
