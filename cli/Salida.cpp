/*
 * Implements the checked outputs. Every write goes through Salida, which stops writing after the
 * first failure and keeps that failure's description. SalidaDescriptor gathers bytes in its fixed
 * buffer and passes them to the system in as many writes as it takes, both when the buffer would
 * overflow and when the object is destroyed. Text is converted to UTF-8 after its control
 * characters are replaced.
 */
#include "Salida.h"

#include <algorithm>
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
  // _write takes an unsigned count, so each call asks for at most 2^30 bytes; Volcar's loop writes
  // whatever is left.
  return _write(descriptor, datos, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
#else
  return ::write(descriptor, datos, n);
#endif
}

}  // namespace

namespace {

// Control characters other than line ends and tabs, which a terminal would
// take as orders (a title, a cleared screen) from a name or a condition.
bool EsControl(QChar c) {
  const char16_t u = c.unicode();
  // These are the C0 controls except LF, CR and tab, together with DEL and the C1 range 0x80 to
  // 0x9F.
  return (u < 0x20 && u != u'\n' && u != u'\r' && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

}  // namespace

Salida& Salida::operator<<(const QString& texto) {
  // In the common case, with nothing to replace, no changed copy of the text is made.
  if (std::none_of(texto.begin(), texto.end(), EsControl)) return *this << QByteArrayView(texto.toUtf8());
  QString visible = texto;
  for (QChar& c : visible) {
    if (EsControl(c)) c = QChar::ReplacementCharacter;
  }
  return *this << QByteArrayView(visible.toUtf8());
}

Salida& Salida::operator<<(QByteArrayView bytes) {
  // An empty view never reaches the backend. After a failure nothing more is written, so later
  // output cannot appear after a gap.
  if (Bien() && !bytes.isEmpty()) Anotar(Escribir(bytes));
  return *this;
}

Resultado<void> Salida::Vaciar() {
  if (Bien()) Anotar(VaciarEscritos());
  // A failure recorded earlier is still reported, even when nothing was held back.
  if (error_) return Fallo{*error_};
  return {};
}

void Salida::Anotar(const Resultado<void>& escrito) {
  // Only the first failure is kept; any later one is ignored.
  if (!escrito && !error_) error_ = escrito.error();
}

SalidaDescriptor::~SalidaDescriptor() {
  // Whatever is still buffered is written on destruction, and a failure at this point is dropped.
  static_cast<void>(Volcar(QByteArrayView(buffer_.data(), static_cast<qsizetype>(usados_))));
}

Resultado<void> SalidaDescriptor::Escribir(QByteArrayView bytes) {
  if (usados_ + static_cast<std::size_t>(bytes.size()) > buffer_.size()) {
    if (Resultado<void> vaciado = VaciarEscritos(); !vaciado) return vaciado;
    // A piece larger than the whole 64 KiB buffer goes straight to the system, but only after the
    // held bytes, so the order is kept. For example, with 100 bytes held and 70000 arriving, the
    // 100 go out first and then the 70000.
    if (static_cast<std::size_t>(bytes.size()) > buffer_.size()) return Volcar(bytes);
  }
  std::memcpy(buffer_.data() + usados_, bytes.data(), static_cast<std::size_t>(bytes.size()));
  usados_ += static_cast<std::size_t>(bytes.size());
  return {};
}

Resultado<void> SalidaDescriptor::VaciarEscritos() {
  Resultado<void> volcado = Volcar(QByteArrayView(buffer_.data(), static_cast<qsizetype>(usados_)));
  // The buffer is emptied even when the write failed, so those bytes are never tried again.
  usados_ = 0;
  return volcado;
}

Resultado<void> SalidaDescriptor::Volcar(QByteArrayView bytes) const {
  const char* p = bytes.data();
  std::size_t quedan = static_cast<std::size_t>(bytes.size());
  while (quedan > 0) {
    const long long n = EscribirSistema(descriptor_, p, quedan);
    // A write interrupted by a signal before it wrote anything is retried.
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 is reported as EIO, so the loop cannot spin without making progress.
    if (n <= 0) return Fallo{QString::fromStdString(DescripcionError(n < 0 ? errno : EIO))};
    p += n;
    quedan -= static_cast<std::size_t>(n);
  }
  return {};
}

void AvisarSinMemoria(const char* programa) noexcept {
  static constexpr char kMensaje[] = ": no hay memoria suficiente\n";
  // Writes straight to descriptor 2, bypassing Salida and its buffer, and ignores the results.
  static_cast<void>(EscribirSistema(2, programa, std::strlen(programa)));
  static_cast<void>(EscribirSistema(2, kMensaje, sizeof kMensaje - 1));
}

}  // namespace velarion
