/*
 * Finds program files by name in any letter case and reads their beginnings: the first line, or a
 * fixed number of bytes. Both readers refuse anything that is not a regular file before opening
 * it, and give nothing when a read fails.
 */
#include "FicherosPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace velarion {

QString BuscarFichero(const QString& directorio, const QString& nombre) {
  const QDir dir(directorio);
  // The exact name is checked first so that it wins over other case variants; the list is sorted
  // by name, so among those the first in name order wins.
  if (QFileInfo::exists(dir.filePath(nombre))) return nombre;
  QStringList nombres =
      dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& candidato : nombres) {
    if (candidato.compare(nombre, Qt::CaseInsensitive) == 0) return candidato;
  }
  return {};
}

std::optional<QByteArray> LeerPrimeraLinea(const QString& ruta, qint64 maximo) {
  if (!QFileInfo(ruta).isFile()) return std::nullopt;
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray linea;
  // Reads in pieces of at most 4096 bytes; with no CR or LF within `maximo` bytes, the first
  // `maximo` bytes are returned.
  while (linea.size() < maximo) {
    const QByteArray trozo = fichero.read(qMin<qint64>(4096, maximo - linea.size()));
    if (trozo.isEmpty()) break;
    const auto fin = std::find_if(trozo.cbegin(), trozo.cend(), [](char c) { return c == '\r' || c == '\n'; });
    linea += trozo.left(fin - trozo.cbegin());
    // A line end was found: even an empty line is returned, as for a file that begins with LF.
    if (fin != trozo.cend()) return linea;
  }
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  if (linea.isEmpty()) return std::nullopt;  // no line to read
  return linea;
}

std::optional<QByteArray> LeerPrincipio(const QString& ruta, qint64 maximo) {
  if (!QFileInfo(ruta).isFile()) return std::nullopt;
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray principio = fichero.read(maximo);
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  return principio;
}

}  // namespace velarion
