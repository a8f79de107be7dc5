#pragma once

#include <QStringList>

#include "Salida.h"

namespace velarion {

// velarion-sistema: builds a system of bets from a base of signs, its
// conditions and, when asked, a reduction whose guarantee is checked over
// every column of the filtered set before anything is written; or checks
// the guarantee of a bets file over that set. The bets go to `salida` (or
// the file of -o), the summary to `errores` (or, with --json, to
// `salida`); `progreso` is told how the reduction goes, when there is
// someone to read it. Exit status 0 on success; 1 when a file cannot be read
// or written or the system cannot be built; 2 on wrong usage. `argumentos`
// holds the program's name first and paths as the system's bytes.
int ConstruirSistema(const QStringList& argumentos, Salida& salida, Salida& errores, Salida* progreso = nullptr);

}  // namespace velarion
