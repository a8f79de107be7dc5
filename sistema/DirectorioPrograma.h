#pragma once

#include <QString>

namespace velarion {

// Where the program keeps its files: the executable's folder when it is
// writable (a portable copy keeps them beside itself), otherwise the user's
// data folder, created when missing.
QString DirectorioDelPrograma(const QString& carpetaEjecutable);

}  // namespace velarion
