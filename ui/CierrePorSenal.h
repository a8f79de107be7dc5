#pragma once

#include <QPointer>
#include <functional>

class QObject;

namespace velarion {

// SIGTERM, SIGINT and SIGHUP end the program as the main window's close box
// does, so that the shut-down saves the winning column and the last bets
// file (when the desktop session ends, for one). Made first in main, before
// anything can be lost: a signal that comes before Vigilar waits for it. The
// handlers that were there come back when it goes. Nothing on systems
// without these signals. One at a time.
class CierrePorSenal {
 public:
  CierrePorSenal();
  ~CierrePorSenal();
  CierrePorSenal(const CierrePorSenal&) = delete;
  CierrePorSenal& operator=(const CierrePorSenal&) = delete;

  // From now on every signal calls `alRecibir` from the event loop, never
  // from the handler; it stops when `dueno` goes.
  void Vigilar(QObject& dueno, std::function<void()> alRecibir);

 private:
  QPointer<QObject> aviso_;
};

}  // namespace velarion
