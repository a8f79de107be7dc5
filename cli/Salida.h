#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace velarion {

// Where the program writes its output or its messages. Every write is
// checked: the first failure is kept with the system's description, and
// nothing more is written after it.
class Salida {
 public:
  virtual ~Salida() = default;

  Salida& operator<<(const QString& texto);  // as UTF-8
  Salida& operator<<(QByteArrayView bytes);
  Salida& operator<<(const QByteArray& bytes) { return *this << QByteArrayView(bytes); }
  Salida& operator<<(const char* texto) { return *this << QByteArrayView(texto); }

  // Writes out what is held back; true when every write so far went through.
  bool Vaciar();
  bool Bien() const { return error_.isEmpty(); }
  const QString& Error() const { return error_; }

 protected:
  // The bytes written whole, or the system's description of the failure.
  virtual QString Escribir(QByteArrayView bytes) = 0;
  virtual QString VaciarEscritos() { return {}; }

 private:
  void Fallar(const QString& error);

  QString error_;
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
  QString Escribir(QByteArrayView bytes) override;
  QString VaciarEscritos() override;

 private:
  QString Volcar(QByteArrayView bytes) const;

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
  QString Escribir(QByteArrayView bytes) override {
    bytes_.append(bytes);
    return {};
  }

 private:
  QByteArray bytes_;
};

// The last words of a program out of memory: a fixed message written with a
// plain system call to standard error, which needs no memory at all.
void AvisarSinMemoria() noexcept;

}  // namespace velarion
