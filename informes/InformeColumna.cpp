/*
 * Builds the plain-text report of one scrutinised column and hands it out in pieces through a
 * callback. TextoColumnaEscrutada gathers those pieces into one string. Amounts go through
 * Importe, with two decimals and '.' whatever the locale. Each outcome line is built directly as
 * bytes.
 */
#include "InformeColumna.h"

#include "Columna.h"
#include "Numeros.h"
#include "ResumenAciertos.h"

namespace velarion {

namespace {

// One outcome a line; written straight as bytes, for lists of millions.
QByteArray LineaDesenlace(const DesenlacePendiente& d, bool porDinero) {
  QByteArray linea = TextoColumna(d.columna).toLatin1();
  // For each prize category, its number of hits and how many bets win it, e.g. "  14: 3".
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    linea += "  " + QByteArray::number(AciertosDeCategoria(r)) + ": " + QByteArray::number(d.premiados[r]);
  }
  if (porDinero) linea += "  Euros: " + Importe(d.euros);
  return linea + '\n';
}

// A fraction becomes a percentage with two decimals: 0.1234 writes as 12.34.
QByteArray Porcentaje(double p) { return Importe(p * 100); }

}  // namespace

// '.' is the decimal mark and the grouping mark is empty, so no locale setting enters the amount.
QByteArray Importe(double euros) { return QByteArray::fromStdString(FormatoDosDecimales(euros, {".", ""})); }

void EscribirColumna(const ColumnaEscrutada& c, const std::function<void(QByteArrayView)>& escribir) {
  // The head line is encoded as UTF-8, so file names outside Latin-1 are kept.
  escribir(QStringLiteral("Fichero: %1  Columna: %2\n").arg(c.fichero, c.texto).toUtf8());
  for (const QString& linea : LineasAciertos(c.contador)) escribir((linea + QLatin1Char('\n')).toUtf8());
  if (c.informe) escribir(("\n" + *c.informe).toUtf8());
  if (c.estimacion) {
    const EstimacionColumna& e = *c.estimacion;
    escribir("\nEstimación de premios (recaudación " + Importe(e.recaudacion) + " Euros):\n");
    // Each category shows the user's winners, the other winners and the estimated prize, with "sin
    // datos" wherever a value is missing.
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
      const auto& otros = e.premios.otros[r];
      const auto& premio = e.premios.premio[r];
      escribir(QByteArray::number(AciertosDeCategoria(r)) + " : " + QByteArray::number(e.premiados[r]) +
               " acertantes (otros " + (otros ? Importe(*otros) : QByteArray("sin datos")) + ")  premio estimado " +
               (premio ? Importe(*premio) + " Euros" : QByteArray("sin datos")) + "\n");
    }
    escribir("Ganancia estimada : " + Importe(e.premios.ganancia) + " Euros\n");
  }
  if (c.pendientes) {
    escribir("\nLos mejores desenlaces de lo que falta:\n");
    for (std::size_t i = 0; i < c.pendientes->size(); ++i) escribir(LineaDesenlace((*c.pendientes)[i], c.porDinero));
    // The expectation and the probability of a prize are written only when the outcome list gives
    // EsperanzaDelSistema.
    if (const auto& esperanza = c.pendientes->EsperanzaDelSistema()) {
      escribir("Esperanza : " + Importe(esperanza->valor) + " Euros (invertido " + Importe(c.invertido) + " Euros)\n");
      escribir("Probabilidad de premio : " + Porcentaje(esperanza->probabilidadPremio) + " %\n");
    }
  }
  escribir("\n");
}

QString TextoColumnaEscrutada(const ColumnaEscrutada& c) {
  QByteArray texto;
  // Pieces are appended in order and decoded once at the end, so a UTF-8 character split across
  // two pieces still decodes whole.
  EscribirColumna(c, [&](QByteArrayView trozo) { texto.append(trozo); });
  return QString::fromUtf8(texto);
}

}  // namespace velarion
