#pragma once

class QLabel;
class QWidget;

namespace velarion {

// Tiles the hidden picture of `imagen` over the window's background, from the
// window's top-left corner across its outer size. Call from the window's
// paint event.
void PintarFondo(QWidget& ventana, const QLabel& imagen);

}  // namespace velarion
