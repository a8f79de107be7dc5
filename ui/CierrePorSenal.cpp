#include "CierrePorSenal.h"

#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>
#endif

namespace velarion {

#ifdef Q_OS_UNIX

namespace {

// The handler only writes a byte: the window closes from the event loop.
int tubo[2] = {-1, -1};

void AlRecibirSenal(int /*senal*/) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t escritos = ::write(tubo[1], &byte, 1);
}

}  // namespace

void PrepararCierrePorSenal() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tubo) != 0) return;
  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = SA_RESTART;
  for (const int senal : {SIGTERM, SIGINT, SIGHUP}) sigaction(senal, &accion, nullptr);
}

void CerrarAlRecibirSenal(QWidget& ventana) {
  if (tubo[0] < 0) return;
  auto* aviso = new QSocketNotifier(tubo[0], QSocketNotifier::Read, &ventana);
  QObject::connect(aviso, &QSocketNotifier::activated, &ventana, [&ventana] {
    char byte = 0;
    [[maybe_unused]] const ssize_t leidos = ::read(tubo[0], &byte, 1);
    ventana.close();
  });
}

#else

void PrepararCierrePorSenal() {}
void CerrarAlRecibirSenal(QWidget& /*ventana*/) {}

#endif

}  // namespace velarion
