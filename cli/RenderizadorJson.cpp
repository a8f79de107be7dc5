#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

#include "Columna.h"
#include "InformeColumna.h"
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

// An amount as JSON has numbers: no infinity or NaN ever reaches the
// document, even if one got past the checks of the input.
QByteArray NumeroJson(double euros) { return std::isfinite(euros) ? Importe(euros) : QByteArray("null"); }

// A figure that may be missing ("sin datos" in the text).
QByteArray ImporteONulo(const std::optional<double>& euros) { return euros ? NumeroJson(*euros) : QByteArray("null"); }

template <typename Contenedor>
QByteArray Enteros(const Contenedor& valores) {
  QByteArray lista = "[";
  for (const auto v : valores) lista += (lista.size() > 1 ? "," : "") + QByteArray::number(v);
  return lista + "]";
}

class Json : public Renderizador {
 public:
  explicit Json(Salida& salida) : salida_(salida) { salida_ << "{\"ficheros\":["; }

  void Fichero(const FicheroEscrutado& f) override { Empezar(f, nullptr); }

  void FicheroIlegible(const QString& nombre, const QString& error) override {
    FicheroEscrutado vacio;
    vacio.nombre = nombre;
    Empezar(vacio, &error);
  }

  void Columna(const FicheroEscrutado& /*f*/, const ColumnaEscrutada& c,
               const std::optional<QString>& sinDesenlaces) override {
    salida_ << (primeraColumna_ ? "\n" : ",\n") << "{\"columna\":" << Cadena(c.texto)
            << ",\"aciertos\":" << Enteros(c.contador);  // by hits, 0 to 15
    if (c.informe) salida_ << ",\"informe\":" << Cadena(*c.informe);
    if (c.estimacion) {
      const EstimacionColumna& e = *c.estimacion;
      salida_ << ",\"estimacion\":{\"recaudacion\":" << NumeroJson(e.recaudacion) << ",\"categorias\":[";
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        salida_ << (r > 0 ? "," : "") << "{\"categoria\":" << QByteArray::number(AciertosDeCategoria(r))
                << ",\"acertantes\":" << QByteArray::number(e.premiados[r])
                << ",\"otros\":" << ImporteONulo(e.premios.otros[r])
                << ",\"premio\":" << ImporteONulo(e.premios.premio[r]) << "}";
      }
      salida_ << "],\"ganancia\":" << NumeroJson(e.premios.ganancia) << "}";
    }
    if (sinDesenlaces) salida_ << ",\"error\":" << Cadena(*sinDesenlaces);
    if (c.pendientes) {
      salida_ << ",\"pendientes\":[";
      for (std::size_t i = 0; i < c.pendientes->size() && salida_.Bien(); ++i) {
        const DesenlacePendiente d = (*c.pendientes)[i];
        salida_ << (i > 0 ? ",\n" : "\n") << "{\"columna\":" << Cadena(TextoColumna(d.columna))
                << ",\"premiados\":" << Enteros(d.premiados);  // 15 hits first, down to 10
        if (c.porDinero) salida_ << ",\"euros\":" << NumeroJson(d.euros);
        salida_ << "}";
      }
      salida_ << "]";
      if (const auto& esperanza = c.pendientes->EsperanzaDelSistema()) {
        salida_ << ",\"esperanza\":{\"euros\":" << NumeroJson(esperanza->valor)
                << ",\"invertido\":" << NumeroJson(c.invertido)
                << ",\"probabilidadPremio\":" << NumeroJson(esperanza->probabilidadPremio * 100)
                << "}";  // a percentage, as the text shows it
      }
    }
    salida_ << "}";
    primeraColumna_ = false;
  }

  void FinFichero() override { salida_ << "]}"; }
  void Fin() override { salida_ << "\n]}\n"; }

 private:
  // A file's object up to its columns; an import's error after its warnings.
  void Empezar(const FicheroEscrutado& f, const QString* error) {
    salida_ << (primerFichero_ ? "\n" : ",\n") << "{\"fichero\":" << Cadena(f.nombre)
            << ",\"apuestas\":" << QByteArray::number(f.apuestas) << ",\"avisos\":[";
    for (qsizetype i = 0; i < f.avisos.size(); ++i) salida_ << (i > 0 ? "," : "") << Cadena(f.avisos[i]);
    salida_ << "]";
    if (error != nullptr) salida_ << ",\"error\":" << Cadena(*error);
    salida_ << ",\"columnas\":[";
    primerFichero_ = false;
    primeraColumna_ = true;
  }

  Salida& salida_;
  bool primerFichero_ = true;
  bool primeraColumna_ = true;
};

}  // namespace

std::unique_ptr<Renderizador> RenderizadorJson(const Peticion& /*peticion*/, Salida& salida) {
  return std::make_unique<Json>(salida);
}

}  // namespace velarion
