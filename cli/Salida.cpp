#include "Salida.h"

#include <cerrno>
#include <cstring>

#include "FicheroLectura.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace velarion {

namespace {

// One write of the system's, at most the bytes given; -1 on an error.
long long EscribirSistema(int descriptor, const char* datos, std::size_t n) {
#ifdef _WIN32
  return _write(descriptor, datos, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
#else
  return ::write(descriptor, datos, n);
#endif
}

}  // namespace

Salida& Salida::operator<<(const QString& texto) { return *this << QByteArrayView(texto.toUtf8()); }

Salida& Salida::operator<<(QByteArrayView bytes) {
  if (Bien() && !bytes.isEmpty()) Anotar(Escribir(bytes));
  return *this;
}

Resultado<void> Salida::Vaciar() {
  if (Bien()) Anotar(VaciarEscritos());
  if (error_) return Fallo{*error_};
  return {};
}

void Salida::Anotar(const Resultado<void>& escrito) {
  if (!escrito && !error_) error_ = escrito.error();
}

SalidaDescriptor::~SalidaDescriptor() {
  static_cast<void>(Volcar(QByteArrayView(buffer_.data(), static_cast<qsizetype>(usados_))));
}

Resultado<void> SalidaDescriptor::Escribir(QByteArrayView bytes) {
  if (usados_ + static_cast<std::size_t>(bytes.size()) > buffer_.size()) {
    if (Resultado<void> vaciado = VaciarEscritos(); !vaciado) return vaciado;
    if (static_cast<std::size_t>(bytes.size()) > buffer_.size()) return Volcar(bytes);
  }
  std::memcpy(buffer_.data() + usados_, bytes.data(), static_cast<std::size_t>(bytes.size()));
  usados_ += static_cast<std::size_t>(bytes.size());
  return {};
}

Resultado<void> SalidaDescriptor::VaciarEscritos() {
  Resultado<void> volcado = Volcar(QByteArrayView(buffer_.data(), static_cast<qsizetype>(usados_)));
  usados_ = 0;
  return volcado;
}

Resultado<void> SalidaDescriptor::Volcar(QByteArrayView bytes) const {
  const char* p = bytes.data();
  std::size_t quedan = static_cast<std::size_t>(bytes.size());
  while (quedan > 0) {
    const long long n = EscribirSistema(descriptor_, p, quedan);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fallo{QString::fromStdString(DescripcionError(n < 0 ? errno : EIO))};
    p += n;
    quedan -= static_cast<std::size_t>(n);
  }
  return {};
}

void AvisarSinMemoria() noexcept {
  static constexpr char kMensaje[] = "velarion-escrutinio: no hay memoria suficiente\n";
  static_cast<void>(EscribirSistema(2, kMensaje, sizeof kMensaje - 1));
}

}  // namespace velarion
