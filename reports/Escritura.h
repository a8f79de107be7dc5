#pragma once

#include <QByteArray>
#include <QString>

namespace velarion {

// Replaces a file whole: on any failure the old file stays as it was, and
// `descripcion` (when given) gets the system's description of the failure.
bool EscribirFichero(const QString& ruta, const QByteArray& contenido, QString* descripcion = nullptr);

}  // namespace velarion
