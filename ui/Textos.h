/*
 * Fixed texts of the main window, built once as inline constants: titles, addresses, tooltips, the
 * open dialog's filter and an error message.
 */
#pragma once

#include <QString>

#include "TextosImportacion.h"

// The main window's own texts, exactly as the user reads them.

namespace velarion {

inline const QString kTituloVentana = QStringLiteral("VELARION(ORDALINO WINDOWS 5.0)");
// Put between the window title and the name of the open file.
inline const QString kTituloConFichero = QStringLiteral(" - Fichero : ");

// The publisher's and the partner lottery office's web sites.
inline const QString kDireccionVelarion = QStringLiteral("www.velarion.es");
inline const QString kWebVelarion = QStringLiteral("https://www.velarion.es/");
inline const QString kWebPrestovalia = QStringLiteral("https://www.prestovalia.es/");

inline const QString kAyudaWebVelarion =
    QStringLiteral("Más información en la web de Velarion (") + kDireccionVelarion + QStringLiteral("), pincha aquí.");
inline const QString kAyudaLogo = QStringLiteral("Enlace directo a la web de Velarion - ") + kDireccionVelarion;
// The 38 blanks place "Euros :" well to the right of "Apuestas :" on a single label.
inline const QString kTituloLabel6 =
    QStringLiteral("Apuestas :") + QString(38, QLatin1Char(' ')) + QStringLiteral("Euros :");

inline const QString kAyudaComprobacionActivada = QStringLiteral("Comprobación automática de aciertos : ACTIVADA");
inline const QString kAyudaComprobacionDesactivada =
    QStringLiteral("Comprobación automática de aciertos : DESACTIVADA");

// Pairs of description and pattern, each part ending in '|'; the last pair's "*.*" stands for
// every file.
inline const QString kFiltroApuestas =
    QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|") +
    QStringLiteral("Todos los archivos (*.*)|*.*|");
inline const QString kTituloAbrir = QStringLiteral("Abrir Fichero");

// The day's number goes right after the word "jornada", with no blank between them.
inline QString ErrorJornada(const QString& jornada) {
  return QStringLiteral("ERROR AL CARGAR EL FICHERO DE JORNADA (jornada") + jornada +
         QStringLiteral("), PUEDE QUE EL FICHERO NO EXISTA O SEA ERRONEO");
}

}  // namespace velarion
