/*
 * Tiles a label's picture over a window in a paint event.
 */
#include "Fondo.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace velarion {

void PintarFondo(QWidget& ventana, const QLabel& imagen) {
  const QPixmap dibujo = imagen.pixmap();
  const int w = imagen.width();
  const int h = imagen.height();
  if (dibujo.isNull() || w <= 0 || h <= 0) return;
  const QSize exterior = ventana.frameGeometry().size();
  QPainter pintor(&ventana);
  // Inclusive bounds cover each far edge: width 100 with a tile of 30 draws at 0, 30, 60 and 90.
  for (int x = 0; x <= exterior.width(); x += w) {
    for (int y = 0; y <= exterior.height(); y += h) pintor.drawPixmap(x, y, dibujo);
  }
}

}  // namespace velarion
