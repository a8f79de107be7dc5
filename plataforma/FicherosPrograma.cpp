#include "FicherosPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "FicheroLectura.h"

namespace velarion {

namespace {

// The file opened for reading, if it is a regular file; a FIFO or a device
// would block or never end.
Resultado<void> Abrir(QFile& fichero) {
  const QFileInfo datos(fichero.fileName());
  if (datos.exists() && !datos.isFile()) {
    return Fallo{QString::fromStdString(DescripcionError(datos.isDir() ? EISDIR : EPERM))};
  }
  if (!fichero.open(QIODevice::ReadOnly)) return Fallo{fichero.errorString()};
  return {};
}

}  // namespace

QString BuscarFichero(const QString& directorio, const QString& nombre) {
  const QDir dir(directorio);
  if (QFileInfo::exists(dir.filePath(nombre))) return nombre;
  QStringList nombres =
      dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& candidato : nombres) {
    if (candidato.compare(nombre, Qt::CaseInsensitive) == 0) return candidato;
  }
  return {};
}

Resultado<QByteArray> LeerPrimeraLinea(const QString& ruta, qint64 maximo) {
  QFile fichero(ruta);
  if (const Resultado<void> abierto = Abrir(fichero); !abierto) return Fallo{abierto.error()};
  QByteArray linea;
  while (linea.size() < maximo) {
    const QByteArray trozo = fichero.read(qMin<qint64>(4096, maximo - linea.size()));
    if (trozo.isEmpty()) break;
    const auto fin = std::find_if(trozo.cbegin(), trozo.cend(), [](char c) { return c == '\r' || c == '\n'; });
    linea += trozo.left(fin - trozo.cbegin());
    if (fin != trozo.cend()) return linea;
  }
  if (fichero.error() != QFileDevice::NoError) return Fallo{fichero.errorString()};
  if (linea.isEmpty()) return Fallo{QStringLiteral("el fichero no tiene ninguna línea")};
  return linea;
}

Resultado<QByteArray> LeerPrincipio(const QString& ruta, qint64 maximo) {
  QFile fichero(ruta);
  if (const Resultado<void> abierto = Abrir(fichero); !abierto) return Fallo{abierto.error()};
  QByteArray principio = fichero.read(maximo);
  if (fichero.error() != QFileDevice::NoError) return Fallo{fichero.errorString()};
  return principio;
}

}  // namespace velarion
