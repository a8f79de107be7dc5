#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace velarion {

class Plataforma;

// Writes a report (the text and one more CR LF, in the system's encoding) to
// `ruta`, replacing what it held, and opens it in the text viewer. A file that
// cannot be written or a viewer that cannot be started shows the error message
// with the system's description, owned by `propietario`.
void GenerarFicheroBlocNotas(Plataforma& plataforma, QObject* propietario, const QString& texto, const QString& ruta);

// A report's text as the system's text files are written: UTF-8 without a
// byte-order mark on Linux, Windows-1252 on Windows.
QByteArray CodificarInforme(const QString& texto);

}  // namespace velarion
