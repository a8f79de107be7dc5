/*
 * Writes the estimate's inputs as a percentages file, reads such a file back, and turns the inputs
 * into a model for the prize estimate. EscribirEntradas puts the revenue, shares, jackpots and any
 * own-chance rows in comment lines, then the public's rows as plain rows. LeerEntradas first reads
 * the public's rows through the shared percentages reader. It then makes two more passes over the
 * same decoded lines: one for the own chances and one for the revenue, shares and jackpots.
 * ModeloDeEntradas refuses empty match rows and a revenue that is not positive before handing the
 * rest to ConstruirModelo.
 */
#include "EntradasEstimacion.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "Limites.h"
#include "Numeros.h"
#include "Rutas.h"
#include "Texto.h"

namespace velarion {

namespace {

// The comment lines' numbers are written the way a program writes them.
const Separadores kSeparadoresFichero{".", ""};

const QString kRecaudacion = QStringLiteral("# recaudación:");
const QString kReparto = QStringLiteral("# reparto:");
const QString kBote = QStringLiteral("# bote:");
const QString kProbabilidad = QStringLiteral("# probabilidad:");

// Joins the values with single spaces, each in FormatoExacto, and ends the line with CR LF; an
// empty range gives just CR LF.
QByteArray Numeros(const auto& valores) {
  QByteArray linea;
  for (const double v : valores) {
    if (!linea.isEmpty()) linea += ' ';
    linea += QByteArray::fromStdString(FormatoExacto(v));
  }
  return linea + "\r\n";
}

// Reads with the file's separators, and turns an unreadable or negative number into nothing so
// callers can report the line.
std::optional<double> NumeroNoNegativo(const QString& texto) {
  const std::optional<double> valor = LeerNumero(texto.toStdString(), kSeparadoresFichero);
  if (!valor || *valor < 0) return std::nullopt;
  return valor;
}

}  // namespace

QByteArray EscribirEntradas(const EntradasEstimacion& entradas) {
  QByteArray texto =
      "# Velarion: lo que falta. Porcentajes de apuestas del público en 1, X y 2\r\n"
      "# de cada partido; luego en 0, 1, 2 y M goles de cada equipo del pleno.\r\n";
  texto += (kRecaudacion + QLatin1Char(' ')).toUtf8() + QByteArray::fromStdString(FormatoExacto(entradas.recaudacion)) +
           "\r\n";
  texto += (kReparto + QLatin1Char(' ')).toUtf8() + Numeros(entradas.reparto);
  texto += (kBote + QLatin1Char(' ')).toUtf8() + Numeros(entradas.bote);
  // The own-chance rows come before the public's, each behind the probability prefix; the pleno's
  // rows are written only when they exist.
  if (const auto& propias = entradas.probabilidades) {
    const QByteArray prefijo = (kProbabilidad + QLatin1Char(' ')).toUtf8();
    for (const auto& fila : propias->signos) texto += prefijo + Numeros(fila);
    if (propias->pleno) {
      for (const auto& fila : *propias->pleno) texto += prefijo + Numeros(fila);
    }
  }
  // A row of zeros is written like any other, so an empty match survives the round trip as an
  // empty row.
  for (const auto& fila : entradas.porcentajes.signos) texto += Numeros(fila);
  // Without the pleno's rows, a file of complete rows is one any percentages reader takes.
  if (const auto& pleno = entradas.porcentajes.pleno) {
    for (const auto& fila : *pleno) texto += Numeros(fila);
  }
  return texto;
}

Resultado<EntradasEstimacion> LeerEntradas(const QByteArray& contenido, const QString& nombre) {
  EntradasEstimacion entradas;
  Resultado<FilasPorcentajes> filas = LeerFilasPorcentajes(contenido, nombre, FilasVacias::Admitidas);
  if (!filas) return Fallo{filas.error()};
  entradas.porcentajes = *filas;

  // The lines are decoded again for the comment passes; the first reader only gives the public's
  // rows.
  const QStringList lineas = DividirLineas(DecodificarTexto(contenido));
  // The own chances: their lines alone, each in its place, read as a
  // percentages file is, so that a fault names its line.
  QString propias;
  bool conPropias = false;
  for (const QString& linea : lineas) {
    if (linea.trimmed().startsWith(kProbabilidad)) {
      // The prefix is cut off, leaving the numbers as a bare percentages row.
      propias += linea.trimmed().mid(kProbabilidad.size());
      conPropias = true;
    }
    // Every line adds a newline, even when it holds no own chance, so line n of this text is line
    // n of the file and the reader's faults name the right line.
    propias += QLatin1Char('\n');
  }
  // Without any such line, probabilidades stays empty.
  if (conPropias) {
    Resultado<FilasPorcentajes> leidas = LeerFilasPorcentajes(propias.toUtf8(), nombre, FilasVacias::Admitidas);
    if (!leidas) return Fallo{leidas.error()};
    entradas.probabilidades = *leidas;
  }
  // A later line of the same kind overwrites an earlier one. A value whose line is missing keeps
  // its default: revenue 0, the default shares, and no jackpot.
  for (qsizetype n = 0; n < lineas.size(); ++n) {
    const QString linea = lineas[n].trimmed();
    const auto Error = [&](const QString& que) {
      // Lines are counted from 1 in the message.
      return Fallo{QStringLiteral("%1, línea %2: %3").arg(nombre).arg(n + 1).arg(que)};
    };
    if (linea.startsWith(kRecaudacion)) {
      const std::optional<double> valor = NumeroNoNegativo(linea.mid(kRecaudacion.size()));
      if (!valor) return Error(QStringLiteral("la recaudación no es un importe"));
      entradas.recaudacion = *valor;
    } else if (linea.startsWith(kReparto)) {
      // Empty parts are skipped, so runs of spaces between numbers pass, but the count must be
      // exactly kCategoriasDePremio.
      const QStringList partes = linea.mid(kReparto.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (partes.size() != static_cast<qsizetype>(kCategoriasDePremio))
        return Error(QStringLiteral("el reparto necesita 6 porcentajes, de 15 a 10"));
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        const std::optional<double> valor = NumeroNoNegativo(partes[static_cast<qsizetype>(r)]);
        if (!valor) return Error(QStringLiteral("«%1» no es un porcentaje").arg(partes[static_cast<qsizetype>(r)]));
        entradas.reparto[r] = *valor;
      }
    } else if (linea.startsWith(kBote)) {
      const QStringList partes = linea.mid(kBote.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      // Exactly two amounts, for 15 hits and then 14.
      if (partes.size() != 2) return Error(QStringLiteral("el bote necesita 2 importes, de 15 y de 14"));
      for (std::size_t r = 0; r < 2; ++r) {
        const std::optional<double> valor = NumeroNoNegativo(partes[static_cast<qsizetype>(r)]);
        if (!valor) return Error(QStringLiteral("«%1» no es un importe").arg(partes[static_cast<qsizetype>(r)]));
        entradas.bote[r] = *valor;
      }
    }
  }
  return entradas;
}

Resultado<EntradasEstimacion> LeerFicheroEntradas(const QString& ruta) {
  const Resultado<QByteArray> contenido = LeerContenidoPorcentajes(ruta);
  if (!contenido) return Fallo{contenido.error()};
  // Only the file's name, not its folder, goes into fault messages.
  return LeerEntradas(*contenido, QFileInfo(RutaLegible(ruta)).fileName());
}

namespace {

// The first match whose row is empty, counted from 1; 0 when none.
int FilaVacia(const FilasPorcentajes& filas) {
  // Only the signs' rows are checked, never the pleno's. For example, a third row of {0, 0, 0}
  // gives 3.
  for (std::size_t m = 0; m < kPartidos; ++m) {
    const auto& fila = filas.signos[m];
    if (std::all_of(fila.begin(), fila.end(), [](double v) { return v == 0; })) return static_cast<int>(m) + 1;
  }
  return 0;
}

}  // namespace

// Shares, jackpots and own chances do not count as typed input; only the revenue and the signs'
// rows do.
bool SinEntradas(const EntradasEstimacion& entradas) {
  const auto& filas = entradas.porcentajes.signos;
  return entradas.recaudacion == 0 &&
         std::all_of(filas.begin(), filas.end(), [](const auto& fila) { return fila == std::array<double, 3>{}; });
}

Esperado<ModeloEstimacion, QString> ModeloDeEntradas(const EntradasEstimacion& entradas) {
  // An empty match is reported before a missing revenue.
  if (const int m = FilaVacia(entradas.porcentajes)) {
    return Fallo{QStringLiteral("Faltan los porcentajes del partido %1: sin ellos no se estiman los premios").arg(m)};
  }
  // Written as a negation so that a NaN revenue is also refused.
  if (!(entradas.recaudacion > 0)) {
    return Fallo{QStringLiteral("Falta la recaudación: sin ella no se estiman los premios")};
  }
  // The rest as every estimate checks and builds its model.
  const ImportesJornada importes{.recaudacion = entradas.recaudacion,
                                 .reparto = entradas.reparto,
                                 .bote = {entradas.bote[0], entradas.bote[1], 0, 0, 0, 0}};
  std::optional<Resultado<FilasPorcentajes>> propias;
  if (entradas.probabilidades) {
    // Own chances, when given, must also fill every match, and the message names the first empty
    // one.
    if (const int m = FilaVacia(*entradas.probabilidades)) {
      return Fallo{QStringLiteral("Faltan las probabilidades propias del partido %1").arg(m)};
    }
    // Wrapped as a successful result, the form ConstruirModelo takes its own chances in.
    propias = Resultado<FilasPorcentajes>(*entradas.probabilidades);
  }
  Esperado<ModeloEstimacion, FalloModelo> modelo = ConstruirModelo(importes, entradas.porcentajes, propias);
  if (!modelo) {
    const QString texto = TextoFallo(modelo.error());
    // The fault text is given a capital first letter so it reads as a sentence.
    return Fallo{texto.left(1).toUpper() + texto.mid(1)};
  }
  return *modelo;
}

}  // namespace velarion
