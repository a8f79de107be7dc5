#pragma once

#include <QStringList>

#include "Salida.h"

namespace velarion {

// velarion-escrutinio: scrutinises bets files against winning columns, with
// the main window's texts. Exit status 0 on success; 1 when a file cannot be
// read, a column is malformed (after doing the rest) or the output cannot be
// written; 2 on wrong usage. `argumentos` holds the program's name first and
// paths as the system's bytes (see Rutas.h).
int Escrutar(const QStringList& argumentos, Salida& salida, Salida& errores);

}  // namespace velarion
