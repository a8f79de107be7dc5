#include "Formato.h"

#include <QLocale>

namespace velarion {

Separadores SeparadoresDelUsuario() {
  const QLocale local;
  return {local.decimalPoint().toStdString(), local.groupSeparator().toStdString()};
}

QString Numero(std::int64_t unidades, int decimales, bool agrupar) {
  return QString::fromStdString(FormatoFijo(unidades, decimales, agrupar, SeparadoresDelUsuario()));
}

}  // namespace velarion
