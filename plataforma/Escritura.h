#pragma once

#include <QByteArray>
#include <QString>

#include "Resultado.h"

namespace velarion {

// Replaces a file whole: on any failure the old file stays as it was, and
// the result carries the system's description of the failure.
Resultado<void> EscribirFichero(const QString& ruta, const QByteArray& contenido);

}  // namespace velarion
