#pragma once

#include <QString>

#include "JornadaXml.h"
#include "Partidos.h"

namespace velarion {

inline const QString kFicheroPartidos = QStringLiteral("partidos.dat");

// The fixtures files of the program's folder, found in any letter case (they
// may come copied from another system) and read. They are a few kilobytes:
// nothing past 1 MB of one is read, and a jornada XML file larger than that
// is refused as malformed. A file that is missing or cannot be read gives
// what an empty read gives: nothing complete.
LecturaPartidos CargarPartidos(const QString& directorio, const QString& nombre);

// "jornada" + `jornada` (two digits) + ".txt".
LecturaJornadaTexto CargarJornadaTexto(const QString& directorio, const QString& jornada);

// "jornada" + `jornada` + ".xml".
LecturaJornadaXml CargarJornadaXml(const QString& directorio, const QString& jornada);

}  // namespace velarion
