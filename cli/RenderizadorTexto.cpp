/*
 * Writes the scrutiny as plain text. Each import warning, and the message for an unreadable file,
 * goes to the error output as a line with the file's name in front. Each column's text is handed
 * in pieces to the standard output through EscribirColumna. The ends of a file and of the run add
 * nothing.
 */
#include "InformeColumna.h"
#include "Renderizador.h"

namespace velarion {

namespace {

class Texto : public Renderizador {
 public:
  Texto(Salida& salida, Salida& errores) : salida_(salida), errores_(errores) {}

  void Fichero(const FicheroEscrutado& f) override {
    // One line per warning, in the form "name: warning", so that the warnings of several files
    // stay apart.
    for (const QString& aviso : f.avisos) errores_ << f.nombre << ": " << aviso << "\n";
  }

  void FicheroIlegible(const QString& nombre, const QString& error) override {
    errores_ << nombre << ": " << error << "\n";
  }

  // What is missing is said on standard error as it happens.
  void Columna(const FicheroEscrutado& /*f*/, const ColumnaEscrutada& c,
               const std::optional<QString>& /*sinDesenlaces*/) override {
    EscribirColumna(c, [this](QByteArrayView trozo) { salida_ << trozo; });
  }

  void FinFichero() override {}
  void Fin() override {}

 private:
  Salida& salida_;
  Salida& errores_;
};

}  // namespace

std::unique_ptr<Renderizador> RenderizadorTexto(const Peticion& /*peticion*/, Salida& salida, Salida& errores) {
  return std::make_unique<Texto>(salida, errores);
}

}  // namespace velarion
