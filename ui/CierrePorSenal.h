#pragma once

class QWidget;

namespace velarion {

// SIGTERM, SIGINT and SIGHUP close the main window as its close box does,
// so that the shut-down saves the winning column and the last bets file
// (when the desktop session ends, for one). PrepararCierrePorSenal goes
// first in main, before anything can be lost; CerrarAlRecibirSenal once the
// window exists. Nothing on systems without these signals.
void PrepararCierrePorSenal();
void CerrarAlRecibirSenal(QWidget& ventana);

}  // namespace velarion
