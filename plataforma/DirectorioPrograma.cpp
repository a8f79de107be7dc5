/*
 * Picks the folder for the program's files: beside the executable when that copy is not installed
 * and its folder is writable, otherwise the user's app data folder.
 */
#include "DirectorioPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velarion {

namespace {

bool Dentro(const QString& carpeta, const QString& raiz) {
  const QString limpia = QDir::cleanPath(raiz);
  // Compares whole path components, so /usrx is not taken as inside /usr.
  return carpeta == limpia || carpeta.startsWith(limpia + QLatin1Char('/'));
}

bool Instalado(const QString& carpetaEjecutable) {
  // Links are resolved first, so a link into /usr still counts as installed; a path that cannot be
  // resolved counts as not installed.
  const QString carpeta = QFileInfo(carpetaEjecutable).canonicalFilePath();
  if (carpeta.isEmpty()) return false;
  if (Dentro(carpeta, QStringLiteral("/usr"))) return true;
#ifdef VELARION_PREFIJO
  if (Dentro(carpeta, QStringLiteral(VELARION_PREFIJO))) return true;
#endif
  return QFileInfo(QDir(carpeta).filePath(QStringLiteral("../share/velarion"))).isDir();
}

}  // namespace

QString DirectorioDelPrograma(const QString& carpetaEjecutable) {
  const QFileInfo carpeta(carpetaEjecutable);
  if (!Instalado(carpetaEjecutable) && carpeta.isDir() && carpeta.isWritable()) return carpetaEjecutable;
  QString usuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(usuario);
  return usuario;
}

}  // namespace velarion
