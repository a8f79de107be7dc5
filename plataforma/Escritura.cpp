#include "Escritura.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "FicheroLectura.h"

namespace velarion {

Resultado<void> EscribirFichero(const QString& ruta, const QByteArray& contenido) {
  // The save replaces the final target of a symbolic link with a new file:
  // sound for a regular file, never for a device, a FIFO, a socket or a
  // directory that a link (or the name itself) points at.
  const QFileInfo destino(ruta);
  if (destino.exists() && !destino.isFile()) {
    return Fallo{QString::fromStdString(DescripcionError(destino.isDir() ? EISDIR : EPERM))};
  }
  QSaveFile fichero(ruta);
  const auto Cancelar = [&](const QString& texto) -> Resultado<void> {
    fichero.cancelWriting();
    return Fallo{texto};
  };
  if (!fichero.open(QIODevice::WriteOnly)) return Cancelar(fichero.errorString());
  // QSaveFile::commit does not look at its last flush: a write that stops
  // half-way (a full disk, a file-size limit) would replace the old file with
  // a cut one. Flush first, and keep the system's own reason.
  errno = 0;
  if (fichero.write(contenido) != contenido.size() || !fichero.flush()) {
    const int numero = errno;
    return Cancelar(numero != 0 ? QString::fromStdString(DescripcionError(numero))
                                : fichero.errorString());
  }
  if (!fichero.commit()) return Fallo{fichero.errorString()};
  return {};
}

}  // namespace velarion
