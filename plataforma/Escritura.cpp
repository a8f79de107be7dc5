#include "Escritura.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "FicheroLectura.h"

namespace velarion {

namespace {

// What went wrong, in the user's language: the system's error number when
// the failing call left one, else Qt's kind of failure.
QString PorQue(int numero, const QSaveFile& fichero) {
  if (numero != 0) return QString::fromStdString(DescripcionError(numero));
  switch (fichero.error()) {
    case QFileDevice::PermissionsError: return QString::fromStdString(DescripcionError(EACCES));
    case QFileDevice::ResourceError: return QString::fromStdString(DescripcionError(ENOSPC));
    case QFileDevice::WriteError: return QStringLiteral("no se pudo escribir el fichero");
    case QFileDevice::RenameError: return QStringLiteral("no se pudo poner el fichero nuevo en lugar del anterior");
    default: return QStringLiteral("no se pudo abrir el fichero para escribir");
  }
}

}  // namespace

Resultado<void> EscribirFichero(const QString& ruta,
                                const std::function<void(const std::function<bool(QByteArrayView)>&)>& producir) {
  // The save replaces the final target of a symbolic link with a new file:
  // sound for a regular file, never for a device, a FIFO, a socket or a
  // directory that a link (or the name itself) points at.
  const QFileInfo destino(ruta);
  if (destino.exists() && !destino.isFile()) {
    return Fallo{destino.isDir() ? QString::fromStdString(DescripcionError(EISDIR))
                                 : QString::fromLatin1(kNoEsFicheroDeDatos)};
  }
  QSaveFile fichero(ruta);
  const auto Cancelar = [&](int numero) -> Resultado<void> {
    const QString texto = PorQue(numero, fichero);
    fichero.cancelWriting();
    return Fallo{texto};
  };
  errno = 0;
  if (!fichero.open(QIODevice::WriteOnly)) return Cancelar(errno);
  // QSaveFile::commit does not look at its last flush: a write that stops
  // half-way (a full disk, a file-size limit) would replace the old file with
  // a cut one. Every piece is checked, the flush too, and the system's own
  // reason kept.
  int fallo = -1;
  producir([&](QByteArrayView trozo) {
    if (fallo >= 0) return false;
    errno = 0;
    if (fichero.write(trozo.data(), trozo.size()) != trozo.size()) {
      fallo = errno;
      return false;
    }
    return true;
  });
  if (fallo >= 0) return Cancelar(fallo);
  errno = 0;
  if (!fichero.flush()) return Cancelar(errno);
  errno = 0;
  if (!fichero.commit()) {
    const int numero = errno;
    return Fallo{PorQue(numero, fichero)};
  }
  return {};
}

Resultado<void> EscribirFichero(const QString& ruta, const QByteArray& contenido) {
  return EscribirFichero(ruta, [&contenido](const std::function<bool(QByteArrayView)>& escribir) {
    escribir(contenido);
  });
}

}  // namespace velarion
