#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velarion {

// The file of `directorio` named `nombre` in any letter case: the exact name
// when it exists, otherwise the first match in name order; "" when none.
QString BuscarFichero(const QString& directorio, const QString& nombre);

// The first line of a file, up to its first CR or LF or its end. Nothing when
// the file is no regular file (a FIFO would block), cannot be read, or has no
// line at all (zero bytes). At most `maximo` bytes are read.
std::optional<QByteArray> LeerPrimeraLinea(const QString& ruta, qint64 maximo = 1 << 20);

// The first `maximo` bytes of a file (fewer when it is shorter). Nothing when
// it is no regular file or cannot be read.
std::optional<QByteArray> LeerPrincipio(const QString& ruta, qint64 maximo);

}  // namespace velarion
