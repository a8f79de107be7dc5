#pragma once

#include <QString>

// What a bets import says, in the words of the main window; the command-line
// program says the same.

namespace velarion {

inline const QString kLimiteApuestas =
    QStringLiteral("SOLO SE PUEDEN IMPORTAR ") + QStringLiteral("4782969") + QStringLiteral(" APUESTAS");
inline const QString kAvisoCaracteres =
    QStringLiteral(
        "AVISO : Se han detectado caracteres distintos de 1, X, 2 en los primeros 14 partidos al importar "
        "algunas apuestas, ") +
    QStringLiteral("\r\n") + QStringLiteral("dichos caracteres han sido sustituidos por el signo 1.");
inline const QString kAvisoCeroApuestas = QStringLiteral("AVISO : Se han importado 0 apuestas.") +
                                          QStringLiteral("\r\n") +
                                          QStringLiteral("Puede que el formato del fichero no sea correcto.");
inline const QString kErrorImportar =
    QStringLiteral("ERROR AL IMPORTAR EL FICHERO DE APUESTAS, FICHERO NO IMPORTADO (");

}  // namespace velarion
