#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velarion {

// Where a window whose frame measures `marco` goes beside the frame
// `principal` of the window it belongs to, wholly inside `pantalla` (the
// available part of that window's screen): to its right, else below it,
// else to its left, else where it covers least of it. The top-left corner
// of the frame.
QPoint PosicionJunto(const QRect& principal, const QSize& marco, const QRect& pantalla);

// The frame `marco` moved, as little as it takes, to lie inside `pantalla`
// (to its top-left corner when it is larger).
QPoint DentroDe(const QRect& marco, const QRect& pantalla);

// Places `ventana`, not shown yet, beside `principal`, shown: its frame is
// taken to be as much larger than its inside as the main window's is.
void ColocarJunto(QWidget& ventana, const QWidget& principal);

// The available part of the screen `ventana` is on.
QRect PantallaDe(const QWidget& ventana);

}  // namespace velarion
