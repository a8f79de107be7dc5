/*
 * Picks the folder for the program's files: the executable's folder when it is a writable
 * directory, otherwise the user's application data folder, created first.
 */
#include "DirectorioPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velarion {

QString DirectorioDelPrograma(const QString& carpetaEjecutable) {
  const QFileInfo carpeta(carpetaEjecutable);
  if (carpeta.isDir() && carpeta.isWritable()) return carpetaEjecutable;
  QString usuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(usuario);
  return usuario;
}

}  // namespace velarion
