#include "Columna.h"
#include "Numeros.h"
#include "Renderizador.h"
#include "ResumenAciertos.h"

namespace velarion {

namespace {

class Texto : public Renderizador {
 public:
  Texto(const Peticion& peticion, Salida& salida, Salida& errores)
      : conEuros_(peticion.importes.has_value()), salida_(salida), errores_(errores) {}

  void Fichero(const FicheroEscrutado& f) override {
    if (!f.error.isEmpty()) errores_ << f.nombre << ": " << f.error << "\n";
    for (const QString& aviso : f.avisos) errores_ << f.nombre << ": " << aviso << "\n";
  }

  void Columna(const FicheroEscrutado& f, const ColumnaEscrutada& c) override {
    salida_ << QStringLiteral("Fichero: %1  Columna: %2\n").arg(f.nombre, c.texto);
    for (const QString& linea : LineasAciertos(c.contador)) salida_ << linea << "\n";
    if (c.informe) salida_ << "\n" << *c.informe;
    if (c.pendientes) {
      salida_ << "\n" << QStringLiteral("Los mejores desenlaces de lo que falta:\n");
      for (std::size_t i = 0; i < c.pendientes->size() && salida_.Bien(); ++i) salida_ << Linea((*c.pendientes)[i]);
    }
    salida_ << "\n";
  }

  void FinFichero() override {}
  void Fin() override {}

 private:
  // One outcome a line; written straight as bytes, for lists of millions.
  QByteArray Linea(const DesenlacePendiente& d) const {
    QByteArray linea = TextoColumna(d.columna).toLatin1();
    for (std::size_t r = 0; r < 6; ++r) {
      linea += "  " + QByteArray::number(15 - static_cast<int>(r)) + ": " + QByteArray::number(d.premiados[r]);
    }
    if (conEuros_) linea += "  Euros: " + QByteArray::fromStdString(FormatoDosDecimales(d.euros, {".", ""}));
    return linea + '\n';
  }

  bool conEuros_;
  Salida& salida_;
  Salida& errores_;
};

}  // namespace

std::unique_ptr<Renderizador> RenderizadorTexto(const Peticion& peticion, Salida& salida, Salida& errores) {
  return std::make_unique<Texto>(peticion, salida, errores);
}

}  // namespace velarion
