#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "Columna.h"
#include "Numeros.h"
#include "Renderizador.h"

namespace velarion {

namespace {

// A JSON string, escaped as the JSON writer of Qt escapes it; plain ASCII
// (a column, a number) as it is, for lists of millions.
QByteArray Cadena(const QString& texto) {
  const bool llano = std::all_of(texto.cbegin(), texto.cend(), [](QChar c) {
    return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('"') && c != QLatin1Char('\\');
  });
  if (llano) return '"' + texto.toLatin1() + '"';
  const QByteArray lista = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
  return lista.mid(1, lista.size() - 2);
}

// Amounts as numbers with two decimals and ".": what the text shows.
QByteArray Importe(double euros) { return QByteArray::fromStdString(FormatoDosDecimales(euros, {".", ""})); }

template <typename Contenedor>
QByteArray Enteros(const Contenedor& valores) {
  QByteArray lista = "[";
  for (const auto v : valores) lista += (lista.size() > 1 ? "," : "") + QByteArray::number(v);
  return lista + "]";
}

class Json : public Renderizador {
 public:
  Json(const Peticion& peticion, Salida& salida) : conEuros_(peticion.importes.has_value()), salida_(salida) {
    salida_ << "{\"ficheros\":[";
  }

  void Fichero(const FicheroEscrutado& f) override {
    salida_ << (primerFichero_ ? "\n" : ",\n") << "{\"fichero\":" << Cadena(f.nombre)
            << ",\"apuestas\":" << QByteArray::number(f.apuestas) << ",\"avisos\":[";
    for (qsizetype i = 0; i < f.avisos.size(); ++i) salida_ << (i > 0 ? "," : "") << Cadena(f.avisos[i]);
    salida_ << "]";
    if (!f.error.isEmpty()) salida_ << ",\"error\":" << Cadena(f.error);
    salida_ << ",\"columnas\":[";
    primerFichero_ = false;
    primeraColumna_ = true;
  }

  void Columna(const FicheroEscrutado& /*f*/, const ColumnaEscrutada& c) override {
    salida_ << (primeraColumna_ ? "\n" : ",\n") << "{\"columna\":" << Cadena(c.texto)
            << ",\"aciertos\":" << Enteros(c.contador);  // by hits, 0 to 15
    if (c.informe) salida_ << ",\"informe\":" << Cadena(*c.informe);
    if (!c.error.isEmpty()) salida_ << ",\"error\":" << Cadena(c.error);
    if (c.pendientes) {
      salida_ << ",\"pendientes\":[";
      for (std::size_t i = 0; i < c.pendientes->size() && salida_.Bien(); ++i) {
        const DesenlacePendiente d = (*c.pendientes)[i];
        salida_ << (i > 0 ? ",\n" : "\n") << "{\"columna\":" << Cadena(TextoColumna(d.columna))
                << ",\"premiados\":" << Enteros(d.premiados);  // 15 hits first, down to 10
        if (conEuros_) salida_ << ",\"euros\":" << Importe(d.euros);
        salida_ << "}";
      }
      salida_ << "]";
    }
    salida_ << "}";
    primeraColumna_ = false;
  }

  void FinFichero() override { salida_ << "]}"; }
  void Fin() override { salida_ << "\n]}\n"; }

 private:
  bool conEuros_;
  Salida& salida_;
  bool primerFichero_ = true;
  bool primeraColumna_ = true;
};

}  // namespace

std::unique_ptr<Renderizador> RenderizadorJson(const Peticion& peticion, Salida& salida) {
  return std::make_unique<Json>(peticion, salida);
}

}  // namespace velarion
