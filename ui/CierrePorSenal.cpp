/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls from the event loop: the handler writes one byte to
 * one end of a socket pair, and a socket notifier on the other end reads it and runs the callback
 * given to Vigilar. The pair and the saved handlers live at file scope, so only one instance can
 * work at a time; the constructor installs the handlers, Vigilar attaches the callback, and the
 * destructor restores the old handlers before closing the pair.
 */
#include "CierrePorSenal.h"

#include <QObject>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <csignal>
#endif

namespace velarion {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 3> kSenales{SIGTERM, SIGINT, SIGHUP};

// The handler only writes a byte: the program acts on it from the event loop.
int tubo[2] = {-1, -1};
std::array<struct sigaction, kSenales.size()> anteriores{};

void AlRecibirSenal(int /*senal*/) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t escritos = ::write(tubo[1], &byte, 1);
}

}  // namespace

CierrePorSenal::CierrePorSenal() {
  // On failure both ends stay -1: no handler is installed, Vigilar does nothing and the destructor
  // restores nothing.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tubo) != 0) {
    tubo[0] = tubo[1] = -1;
    return;
  }
  struct sigaction accion {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSenales.size(); ++i) sigaction(kSenales[i], &accion, &anteriores[i]);
}

CierrePorSenal::~CierrePorSenal() {
  delete aviso_;  // it watches the socket closed below
  if (tubo[0] < 0) return;
  for (std::size_t i = 0; i < kSenales.size(); ++i) sigaction(kSenales[i], &anteriores[i], nullptr);
  ::close(tubo[0]);
  ::close(tubo[1]);
  tubo[0] = tubo[1] = -1;
}

void CierrePorSenal::Vigilar(QObject& dueno, std::function<void()> alRecibir) {
  if (tubo[0] < 0) return;
  delete aviso_;
  auto* aviso = new QSocketNotifier(tubo[0], QSocketNotifier::Read, &dueno);
  aviso_ = aviso;
  QObject::connect(aviso, &QSocketNotifier::activated, &dueno, [alRecibir = std::move(alRecibir)] {
    char byte = 0;
    // Each read takes one signal's byte; a byte written before Vigilar stays in the socket, so the
    // notifier fires for it once it exists.
    [[maybe_unused]] const ssize_t leidos = ::read(tubo[0], &byte, 1);
    alRecibir();
  });
}

#else

CierrePorSenal::CierrePorSenal() = default;
CierrePorSenal::~CierrePorSenal() = default;
void CierrePorSenal::Vigilar(QObject& /*dueno*/, std::function<void()> /*alRecibir*/) {}

#endif

}  // namespace velarion
