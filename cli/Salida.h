#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "Resultado.h"

namespace velarion {

// Where the program writes its output or its messages. Every write is
// checked: the first failure is kept with the system's description, and
// nothing more is written after it.
class Salida {
 public:
  virtual ~Salida() = default;

  // As UTF-8, every control character but line ends and tabs shown as
  // U+FFFD: text holds what users typed and files held, never orders to a terminal.
  Salida& operator<<(const QString& texto);
  Salida& operator<<(QByteArrayView bytes);
  Salida& operator<<(const QByteArray& bytes) { return *this << QByteArrayView(bytes); }
  Salida& operator<<(const char* texto) { return *this << QByteArrayView(texto); }

  // Writes out what is held back: nothing, when every write so far went
  // through, or the first failure with the system's description.
  Resultado<void> Vaciar();
  // No write has failed so far.
  bool Bien() const { return !error_.has_value(); }

 protected:
  // The bytes written whole, or the system's description of the failure.
  virtual Resultado<void> Escribir(QByteArrayView bytes) = 0;
  virtual Resultado<void> VaciarEscritos() { return {}; }

 private:
  void Anotar(const Resultado<void>& escrito);

  std::optional<QString> error_;
};

// A descriptor of the system (1 standard output, 2 standard error), through
// a fixed buffer: writing allocates nothing.
class SalidaDescriptor : public Salida {
 public:
  explicit SalidaDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~SalidaDescriptor() override;
  SalidaDescriptor(const SalidaDescriptor&) = delete;
  SalidaDescriptor& operator=(const SalidaDescriptor&) = delete;

 protected:
  Resultado<void> Escribir(QByteArrayView bytes) override;
  Resultado<void> VaciarEscritos() override;

 private:
  Resultado<void> Volcar(QByteArrayView bytes) const;

  int descriptor_;
  std::array<char, 1 << 16> buffer_{};
  std::size_t usados_ = 0;
};

// Memory, for tests.
class SalidaMemoria : public Salida {
 public:
  const QByteArray& Bytes() const { return bytes_; }
  QString Texto() const { return QString::fromUtf8(bytes_); }
  void Limpiar() { bytes_.clear(); }

 protected:
  Resultado<void> Escribir(QByteArrayView bytes) override {
    bytes_.append(bytes);
    return {};
  }

 private:
  QByteArray bytes_;
};

// The last words of a program out of memory: a fixed message after the
// program's name, written with plain system calls to standard error, which
// need no memory at all.
void AvisarSinMemoria(const char* programa) noexcept;

}  // namespace velarion
