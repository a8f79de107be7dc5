#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace velarion {

// The program's pictures, from its resources. SVG pictures are drawn at the
// size asked for (their own size when none is given).
QPixmap Imagen(const QString& nombre, QSize tamano = {});

// Qt 6.4 starts threads of its own when it first needs them and waits for
// them: it paints large areas (blending under a clip that is not a
// rectangle, translucent fills, converting large pictures) on the threads of
// the global thread pool, and the accessibility bridge talks to the desktop
// on a D-Bus thread. A thread that cannot start when memory is short would
// leave that wait, the window and its close hanging for ever. Called once at
// start-up, while memory is plentiful, it starts them all and keeps them for
// the run.
void PrepararHilosDeQt();

// A picture of the resources as painting takes it, cut to `recorte` from
// its top-left corner, in the 32-bit format the screen is painted in: made
// once, never converted again at a paint.
QImage ImagenParaPintar(const QString& nombre, QSize recorte);

// The window icon, at the usual sizes.
QIcon IconoPrograma();

}  // namespace velarion
