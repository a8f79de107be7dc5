#include "Escritura.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <system_error>

namespace velarion {

bool EscribirFichero(const QString& ruta, const QByteArray& contenido, QString* descripcion) {
  // The save replaces the final target of a symbolic link with a new file:
  // sound for a regular file, never for a device, a FIFO, a socket or a
  // directory that a link (or the name itself) points at.
  const QFileInfo destino(ruta);
  if (destino.exists() && !destino.isFile()) {
    if (descripcion != nullptr) {
      *descripcion = QString::fromStdString(std::generic_category().message(destino.isDir() ? EISDIR : EPERM));
    }
    return false;
  }
  QSaveFile fichero(ruta);
  const auto Fallo = [&](const QString& texto) {
    if (descripcion != nullptr) *descripcion = texto;
    fichero.cancelWriting();
    return false;
  };
  if (!fichero.open(QIODevice::WriteOnly)) return Fallo(fichero.errorString());
  // QSaveFile::commit does not look at its last flush: a write that stops
  // half-way (a full disk, a file-size limit) would replace the old file with
  // a cut one. Flush first, and keep the system's own reason.
  errno = 0;
  if (fichero.write(contenido) != contenido.size() || !fichero.flush()) {
    const int numero = errno;
    return Fallo(numero != 0 ? QString::fromStdString(std::generic_category().message(numero)) : fichero.errorString());
  }
  if (!fichero.commit()) {
    if (descripcion != nullptr) *descripcion = fichero.errorString();
    return false;
  }
  return true;
}

}  // namespace velarion
