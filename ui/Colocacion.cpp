/*
 * Works out where a secondary window's frame goes beside the main window's frame without leaving
 * the available screen. PosicionJunto tries sides in a fixed order and falls back to the spot that
 * covers least of the main window, DentroDe clamps a frame into the screen, and ColocarJunto feeds
 * them the real frames and the screen of the widgets.
 */
#include "Colocacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace velarion {

namespace {

// The gap between two windows side by side.
constexpr int kHueco = 8;

bool Cabe(const QRect& marco, const QRect& pantalla) { return pantalla.contains(marco); }

// Empty rectangles, such as the intersection of two frames that do not overlap, count as 0; the
// product is taken in 64 bits.
qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

}  // namespace

QPoint DentroDe(const QRect& marco, const QRect& pantalla) {
  // Example: screen x from 0 to 1279, frame left 1100 and width 400: min(1100, 880) gives 880.
  // When the frame is wider than the screen, the max wins and the frame goes to the screen's left
  // edge.
  const int x = std::max(pantalla.left(), std::min(marco.left(), pantalla.right() + 1 - marco.width()));
  const int y = std::max(pantalla.top(), std::min(marco.top(), pantalla.bottom() + 1 - marco.height()));
  return {x, y};
}

QPoint PosicionJunto(const QRect& principal, const QSize& marco, const QRect& pantalla) {
  const std::array<QRect, 4> lados{
      QRect(QPoint(principal.right() + 1 + kHueco, principal.top()), marco),                    // right
      QRect(QPoint(principal.left(), principal.bottom() + 1 + kHueco), marco),                  // below
      QRect(QPoint(principal.left() - kHueco - marco.width(), principal.top()), marco),         // left
      QRect(QPoint(principal.left(), principal.top() - kHueco - marco.height()), marco),        // above
  };
  // Beside it along its edge, slid along that edge into the screen when it
  // sticks out there.
  for (std::size_t i = 0; i < 3; ++i) {
    // Only right, below and left are tried here; above appears only among the fallbacks. Example:
    // main frame at (100,100), 800x600, on a 1280x1024 screen, new frame 400x300: right starts at
    // x 908 and ends past 1280, so below is taken, at (100, 708).
    QRect candidato = lados[i];
    if (i == 1) {
      candidato.moveLeft(std::max(pantalla.left(), std::min(candidato.left(), pantalla.right() + 1 - marco.width())));
    } else {
      candidato.moveTop(std::max(pantalla.top(), std::min(candidato.top(), pantalla.bottom() + 1 - marco.height())));
    }
    if (Cabe(candidato, pantalla)) return candidato.topLeft();
  }
  // Nowhere free: inside the screen, where it covers the least of the main
  // window, the sides tried first and then the screen's corners.
  std::array<QPoint, 8> candidatos{};
  for (std::size_t i = 0; i < lados.size(); ++i) candidatos[i] = DentroDe(lados[i], pantalla);
  candidatos[4] = DentroDe(QRect(pantalla.topLeft(), marco), pantalla);
  candidatos[5] = DentroDe(QRect(QPoint(pantalla.right() + 1 - marco.width(), pantalla.top()), marco), pantalla);
  candidatos[6] = DentroDe(QRect(QPoint(pantalla.left(), pantalla.bottom() + 1 - marco.height()), marco), pantalla);
  candidatos[7] = DentroDe(QRect(QPoint(pantalla.right() + 1 - marco.width(), pantalla.bottom() + 1 - marco.height()),
                                 marco),
                           pantalla);
  QPoint mejor = candidatos[0];
  qint64 menor = Area(QRect(mejor, marco).intersected(principal));
  for (const QPoint& p : candidatos) {
    const qint64 tapado = Area(QRect(p, marco).intersected(principal));
    // Strictly less, so a tie keeps the earlier candidate: sides before corners, and the right
    // side first.
    if (tapado < menor) {
      menor = tapado;
      mejor = p;
    }
  }
  return mejor;
}

QRect PantallaDe(const QWidget& ventana) {
  const QScreen* pantalla = ventana.screen();
  if (pantalla == nullptr) pantalla = QGuiApplication::primaryScreen();
  return pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
}

void ColocarJunto(QWidget& ventana, const QWidget& principal) {
  const QRect marcoPrincipal = principal.frameGeometry();
  // The window is not shown yet, so its own frame is unknown: the main window's border sizes are
  // added to its inside size.
  const QSize bordes = marcoPrincipal.size() - principal.geometry().size();
  ventana.move(PosicionJunto(marcoPrincipal, ventana.size() + bordes, PantallaDe(principal)));
}

}  // namespace velarion
