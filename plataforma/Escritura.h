#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "Resultado.h"

namespace velarion {

// Replaces a file whole: on any failure the old file stays as it was, and
// the result carries the system's description of the failure.
Resultado<void> EscribirFichero(const QString& ruta, const QByteArray& contenido);

// The same for a content too large to hold at once: `producir` hands it over
// a piece at a time to the function it is given, which says whether the
// writing goes on (false once a write failed: nothing more is worth making).
Resultado<void> EscribirFichero(const QString& ruta,
                                const std::function<void(const std::function<bool(QByteArrayView)>&)>& producir);

}  // namespace velarion
