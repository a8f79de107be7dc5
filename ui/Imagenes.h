#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velarion {

// The program's pictures, from its resources. SVG pictures are drawn at the
// size asked for (their own size when none is given).
QPixmap Imagen(const QString& nombre, QSize tamano = {});

// The window icon, at the usual sizes.
QIcon IconoPrograma();

}  // namespace velarion
