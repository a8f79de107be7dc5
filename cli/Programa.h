#pragma once

#include <QStringList>
#include <QTextStream>

namespace velarion {

// velarion-escrutinio: scrutinises bets files against winning columns, with
// the main window's texts. Exit status 0 on success; 1 when a file cannot be
// read or a column is malformed (after doing the rest); 2 on wrong usage.
int Escrutar(const QStringList& argumentos, QTextStream& salida, QTextStream& errores);

}  // namespace velarion
