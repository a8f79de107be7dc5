// "partidos.dat": whatever the bytes, a matchday only from -1 to 99, at most
// 15 rows numbered in order, and "read whole" only with all of them.

#include <QByteArray>
#include <cstdint>

#include "Comprobar.h"
#include "Partidos.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  const LecturaPartidos l = LeerFicheroPartidos(contenido);
  if (l.jornada) COMPROBAR(*l.jornada >= -1 && *l.jornada <= 99);
  COMPROBAR(l.filas.size() <= 15);
  COMPROBAR(!l.completo || (l.filas.size() == 15 && l.jornada.has_value()));
  COMPROBAR(l.filas.isEmpty() || l.jornada.has_value());
  for (qsizetype k = 0; k < l.filas.size(); ++k) {
    COMPROBAR(l.filas[k].startsWith(QString::number(k + 1) + QLatin1Char('.')));
  }
  return 0;
}
