#pragma once

#include <QString>

namespace velarion {

// Where the program keeps its files. A copy that was installed (its folder
// under /usr, the install prefix it was built for, or an installed tree,
// which keeps its examples in ../share/velarion) uses the user's data
// folder, created when missing: a system folder must not fill with one
// user's files, even when root can write in it. Any other copy keeps its
// files beside itself when its folder is writable (a portable copy on a USB
// stick carries them along), otherwise in the user's data folder too.
QString DirectorioDelPrograma(const QString& carpetaEjecutable);

}  // namespace velarion
