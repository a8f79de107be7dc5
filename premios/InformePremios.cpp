/*
 * Builds the plain-text prize report from texts already formatted for display: a header with the
 * file, counts and winning combination, one row per category, and then the invested, collected and
 * recovered totals.
 */
#include "InformePremios.h"

namespace velarion {

QString TextoInformePremios(const DatosInformePremios& d, const Separadores& separadores) {
  const QString fin = QStringLiteral("\r\n");
  // A ticket holds 8 bets.
  const std::int32_t boletos = d.totalApuestas / 8 + (d.totalApuestas % 8 != 0 ? 1 : 0);
  QString combinacion;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    // Only sign codes up to kSigno2 are shown; the pleno follows in its stored form.
    if (d.columna[m] <= kSigno2) combinacion += QChar::fromLatin1(TextoSigno(d.columna[m]));
  }
  combinacion += QString::fromStdString(FormaAlmacenada(d.columna[kEntradaPleno]));
  const QString invertido =
      QString::fromStdString(FormatoFijo(std::int64_t{d.totalApuestas} * 75, 2, false, separadores));

  QString texto;
  texto += QStringLiteral("Combinación Escrutada : ") + d.fichero + fin;
  texto += QStringLiteral("Total Apuestas        : ") + QString::number(d.totalApuestas) + fin;
  texto += QStringLiteral("Total Boletos         : ") + QString::number(boletos) + fin;
  texto += QStringLiteral("Combinación Ganadora  : ") + combinacion + fin;
  texto += fin;
  texto += QStringLiteral("Resultados") + fin;
  texto += QStringLiteral("----------") + fin;
  texto += QStringLiteral("Categoría NºPremios Euros") + fin;
  for (std::size_t k = 0; k < d.filas.size(); ++k) {
    const QString& cuenta = d.filas[k].cuenta;
    texto += QString::number(AciertosDeCategoria(k)) + QStringLiteral("        ") + cuenta +
             QString(qMax<qsizetype>(0, 10 - cuenta.size()), QLatin1Char(' ')) + d.filas[k].importe + fin;
  }
  texto += fin;
  texto += QStringLiteral("Invertido             : ") + invertido + QStringLiteral(" Euros") + fin;
  texto += QStringLiteral("Total Cobrado         : ") + d.total + QStringLiteral(" Euros") + fin;
  texto += QStringLiteral("Porcentaje Recuperado : ") + d.porcentaje + fin;
  return texto;
}

}  // namespace velarion
