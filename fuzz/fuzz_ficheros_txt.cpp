// The reader of "FICHEROS.TXT" (and of the first bytes of "Velarion_CG.txt")
// on a real file: the first line is the bytes before the first CR or LF, and
// a file of zero bytes has none.

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>

#include "Comprobar.h"
#include "FicherosPrograma.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static const QString ruta = QStringLiteral("/tmp/velarion-fuzz-ficheros-%1.txt").arg(::getpid());
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  {
    QFile f(ruta);
    COMPROBAR(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    COMPROBAR(f.write(contenido) == contenido.size());
  }
  const Resultado<QByteArray> linea = LeerPrimeraLinea(ruta);
  if (contenido.isEmpty()) {
    COMPROBAR(!linea.has_value());
  } else {
    qsizetype fin = 0;
    while (fin < contenido.size() && contenido[fin] != '\r' && contenido[fin] != '\n') ++fin;
    COMPROBAR(linea.has_value() && *linea == contenido.left(fin));
  }
  const Resultado<QByteArray> principio = LeerPrincipio(ruta, 64);
  COMPROBAR(principio.has_value() && *principio == contenido.left(64));
  return 0;
}
