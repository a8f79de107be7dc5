#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <filesystem>

namespace velarion {

// Paths and arguments as the system gives them. On Linux they are bytes,
// usually UTF-8 but not always (a name written by an older program in
// Latin-1): text made from such bytes keeps every byte, valid UTF-8 as its
// characters and any other byte b as the lone surrogate U+DC00 + b, which no
// valid UTF-8 holds, so that the bytes come back unchanged. On Windows they
// are the system's code page (FICHEROS.TXT) or wide text (arguments).
QString TextoDesdeBytes(QByteArrayView bytes);
QByteArray BytesDesdeTexto(const QString& texto);

// A path held as such text, to open with.
std::filesystem::path RutaDelSistema(const QString& ruta);

// The same path to show to the user: a byte that is no character is shown
// as the replacement character, as the file manager shows it.
QString RutaLegible(const QString& ruta);

// The file name of a path: the part after its last separator ("/", and
// "\\" on Windows too).
QString NombreDeFichero(const QString& ruta);

}  // namespace velarion
