/*
 * Reads the velarion-escrutinio command line into a Peticion and builds its help text.
 * LeerPeticion parses with QCommandLineParser and returns at once for help or version. It then
 * reads --mostrar, the --premio amounts, the optional estimate (--porcentajes with --recaudacion,
 * plus --reparto, --bote and --probabilidades) through ConstruirModelo, and the winning columns
 * from --columna and the --columnas file. Wrong usage comes back as a failure. Unreadable files
 * and malformed columns go into p.errores instead, so the rest of the work still runs.
 * CategoriaYValor parses the CAT=VALUE arguments, and LeerColumnas reads the columns file in fixed
 * blocks.
 */
#include "Peticion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <string>

#include "Ayuda.h"
#include "Columna.h"
#include "FicheroLectura.h"
#include "Limites.h"
#include "ModeloEstimacion.h"
#include "Numeros.h"
#include "Porcentajes.h"
#include "Rutas.h"

namespace velarion {

namespace {

// The options, as the help shows them.
struct Opciones {
  // Each value is one winning column as typed; it is parsed later, in LeerPeticion, with the lines
  // of --columnas added after these.
  QCommandLineOption columna{QStringLiteral("columna"), QStringLiteral("una columna ganadora; puede repetirse"),
                             QStringLiteral("COLUMNA")};
  QCommandLineOption columnas{QStringLiteral("columnas"), QStringLiteral("un fichero con una columna en cada línea"),
                              QStringLiteral("FICHERO")};
  // Any --premio makes Peticion's escrutinio.importes present, which is what asks for a prize
  // report on each column.
  QCommandLineOption premio{QStringLiteral("premio"),
                            QStringLiteral("importe por apuesta de una categoría (10 a 15), con punto decimal "
                                           "(--premio 14=1500.50); puede repetirse. Muestra el informe de premios."),
                            QStringLiteral("CATEGORIA=IMPORTE")};
  QCommandLineOption pendientes{QStringLiteral("pendientes"),
                                QStringLiteral("para cada columna con partidos o pleno sin resultado, los mejores "
                                               "desenlaces posibles")};
  QCommandLineOption mostrar{QStringLiteral("mostrar"), QStringLiteral("cuántos desenlaces mostrar (10 si no se dice)"),
                             QStringLiteral("N")};
  QCommandLineOption porcentajes{
      QStringLiteral("porcentajes"),
      QStringLiteral("los porcentajes de apuestas del público en cada signo de cada partido (y, si se quiere, en "
                     "cada resultado del pleno): estima los premios con --recaudacion"),
      QStringLiteral("FICHERO")};
  QCommandLineOption recaudacion{QStringLiteral("recaudacion"),
                                 QStringLiteral("la recaudación de la jornada, en euros, con punto decimal"),
                                 QStringLiteral("EUROS")};
  QCommandLineOption reparto{QStringLiteral("reparto"),
                             QStringLiteral("el porcentaje de la recaudación para una categoría (10 a 15); por "
                                            "omisión 15=7.5 14=16 13=7.5 12=7.5 11=7.5 10=9; puede repetirse"),
                             QStringLiteral("CAT=PORCENTAJE")};
  QCommandLineOption bote{QStringLiteral("bote"), QStringLiteral("un bote sumado al premio de la categoría 15 o 14"),
                          QStringLiteral("CAT=EUROS")};
  QCommandLineOption probabilidades{
      QStringLiteral("probabilidades"),
      QStringLiteral("las probabilidades propias de cada signo, en el formato de --porcentajes, para la esperanza "
                     "de lo que falta (si no, las del público)"),
      QStringLiteral("FICHERO")};
  QCommandLineOption json{QStringLiteral("json"), QStringLiteral("un documento JSON en lugar de texto")};
  QCommandLineOption ayuda{QStringList{QStringLiteral("h"), QStringLiteral("ayuda"), QStringLiteral("help")},
                           QStringLiteral("esta ayuda")};
  QCommandLineOption version{QStringLiteral("version"), QStringLiteral("la versión del programa")};

  // The order of this list is the order the help shows the options.
  QList<QCommandLineOption> Todas() const {
    return {columna, columnas, premio,         pendientes, mostrar, porcentajes, recaudacion,
            reparto, bote,     probabilidades, json,       ayuda,   version};
  }
};

// Amounts as a program's input writes them, whatever the user's locale.
const Separadores kSeparadoresPrograma{".", ""};

// CATEGORIA=VALOR, the value a number with "."; nothing when malformed or
// the category is not one of `categorias`.
std::optional<std::pair<int, double>> CategoriaYValor(const QString& texto, int desde, int hasta) {
  // The '=' must have a category before it. For "14=1500.50", igual is 2, the category is 14 and
  // the value is 1500.5. For "=5", igual is 0, so the result is nothing.
  const qsizetype igual = texto.indexOf(QLatin1Char('='));
  bool bien = false;
  // toInt sets bien to false for text such as "1x", and the check below then rejects it.
  const int categoria = igual > 0 ? texto.left(igual).toInt(&bien) : 0;
  const std::optional<double> valor =
      igual > 0 ? LeerNumero(texto.mid(igual + 1).toStdString(), kSeparadoresPrograma) : std::nullopt;
  // The category must lie in desde..hasta inclusive and the value must parse and not be negative,
  // so "14=-3" is rejected.
  if (!bien || categoria < desde || categoria > hasta || !valor || *valor < 0) return std::nullopt;
  return std::pair{categoria, *valor};
}

// A line of a columns file is kept up to this many characters: a column has
// 16, so what is longer is malformed however long it goes on.
constexpr std::size_t kLargoGuardado = 64;

// The lines of the columns file (ending at CR, CR LF or LF), read whole, a
// block at a time; each line kept only up to kLargoGuardado bytes.
Resultado<QStringList> LeerColumnas(const QString& ruta) {
  // The path goes through RutaDelSistema before opening; a failure to open returns the reader's
  // message as it stands.
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(RutaDelSistema(ruta));
  if (!fichero) return Fallo{QString::fromStdString(fichero.error())};
  QStringList lineas;
  std::string linea;
  bool cortada = false;
  bool trasCr = false;
  // Empty lines are dropped, so blank lines and the gap between two line ends add nothing. A line
  // that was cut gets "…" appended, so what comes back is longer than any column and shows that it
  // was cut.
  const auto Terminar = [&] {
    if (!linea.empty()) {
      lineas << QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size())) +
                    (cortada ? QStringLiteral("…") : QString());
    }
    linea.clear();
    cortada = false;
  };
  // A 64 KiB block on the stack, reused for every read.
  char bloque[1 << 16];
  // Each read asks for the bytes at an explicit offset. A read of 0 bytes ends the loop. A failed
  // read returns the failure, and the lines gathered so far are discarded.
  for (std::uint64_t posicion = 0;;) {
    const Lectura<std::size_t> leidos = fichero->Leer(posicion, bloque, sizeof bloque);
    if (!leidos) return Fallo{QString::fromStdString(leidos.error())};
    if (*leidos == 0) break;
    posicion += *leidos;
    for (std::size_t i = 0; i < *leidos; ++i) {
      const char c = bloque[i];
      // trasCr lives across blocks, so a CR LF split between two reads still ends a single line.
      // For "A\r\nB", the CR ends "A", the LF is skipped, and "B" is ended by the final Terminar.
      if (c == '\n' && trasCr) {
        trasCr = false;
        continue;
      }
      // trasCr is set before the line-end test, so "\r\r\n" ends a line at each CR and skips only
      // the LF.
      trasCr = c == '\r';
      if (c == '\r' || c == '\n') {
        Terminar();
      } else if (linea.size() < kLargoGuardado) {
        linea += c;
      } else {
        cortada = true;
      }
    }
  }
  // Ends a last line that has no line end.
  Terminar();
  return lineas;
}

}  // namespace

// Builds the request in order: switches, amounts, estimate, then columns. Any usage error returns
// at once. File and column problems are only collected in p.errores.
Esperado<Peticion, QString> LeerPeticion(const QStringList& argumentos) {
  const Opciones opciones;
  QCommandLineParser lector;
  // As in velarion-sistema, "-json" is read as "--json".
  lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  lector.addOptions(opciones.Todas());
  // APUESTAS names the positional arguments for the parser; any number of them is accepted, and
  // the count is checked near the end.
  lector.addPositionalArgument(QStringLiteral("APUESTAS"), {});

  // Any failure other than an unknown option gets one general message, without naming the option.
  if (!lector.parse(argumentos)) {
    if (!lector.unknownOptionNames().isEmpty()) {
      return Fallo{QStringLiteral("opción desconocida: %1").arg(lector.unknownOptionNames().constFirst())};
    }
    return Fallo{QStringLiteral("falta el valor de una opción")};
  }
  Peticion p;
  // Help and version come first, so no other argument is checked when either is given.
  if (lector.isSet(opciones.ayuda)) {
    p.ayuda = true;
    return p;
  }
  if (lector.isSet(opciones.version)) {
    p.version = true;
    return p;
  }
  p.ficheros = lector.positionalArguments();
  p.json = lector.isSet(opciones.json);
  p.escrutinio.pendientes = lector.isSet(opciones.pendientes);
  // Read only when given; otherwise the default in escrutinio stays. "0", "-2" and "abc" are all
  // rejected.
  if (lector.isSet(opciones.mostrar)) {
    bool bien = false;
    p.escrutinio.mostrar = lector.value(opciones.mostrar).toInt(&bien);
    if (!bien || p.escrutinio.mostrar < 1) return Fallo{QStringLiteral("--mostrar necesita un número mayor que 0")};
  }
  // Each category from 10 to 15 is mapped to its slot by CategoriaDeAciertos. A later --premio for
  // the same category overwrites an earlier one, and the importes are created at the first one.
  for (const QString& valor : lector.values(opciones.premio)) {
    const auto importe = CategoriaYValor(valor, 10, 15);
    if (!importe) {
      return Fallo{QStringLiteral("--premio necesita CATEGORIA=IMPORTE, con la categoría de 10 a 15: %1").arg(valor)};
    }
    if (const auto problema = ProblemaImporte(importe->second)) {
      return Fallo{QStringLiteral("--premio %1: el importe %2").arg(valor, *problema)};
    }
    if (!p.escrutinio.importes) p.escrutinio.importes.emplace();
    (*p.escrutinio.importes)[CategoriaDeAciertos(importe->first)] = importe->second;
  }

  // The estimate: the public's shares and the revenue go together.
  const bool conPorcentajes = lector.isSet(opciones.porcentajes);
  // Both given or neither: "--recaudacion 1000" alone is a usage error.
  if (conPorcentajes != lector.isSet(opciones.recaudacion)) {
    return Fallo{QStringLiteral("--porcentajes y --recaudacion van juntas")};
  }
  // These three only change the estimate, so each one given without it is refused, named by its
  // first name.
  for (const QCommandLineOption& sola : {opciones.reparto, opciones.bote, opciones.probabilidades}) {
    if (!conPorcentajes && lector.isSet(sola)) {
      return Fallo{QStringLiteral("--%1 necesita --porcentajes y --recaudacion").arg(sola.names().constFirst())};
    }
  }
  if (conPorcentajes) {
    ImportesJornada importes;
    const QString recaudacion = lector.value(opciones.recaudacion);
    const std::optional<double> euros = LeerNumero(recaudacion.toStdString(), kSeparadoresPrograma);
    // The negated test also rejects a NaN, for which every comparison is false, as well as 0 and
    // anything negative.
    if (!euros || !(*euros > 0)) {
      return Fallo{
          QStringLiteral("--recaudacion necesita un importe mayor que 0, con punto decimal: %1").arg(recaudacion)};
    }
    importes.recaudacion = *euros;
    // Only the categories given are set, each to its last value. Whether the shares make sense is
    // left to ConstruirModelo, which reports it as a Reparto failure.
    for (const QString& valor : lector.values(opciones.reparto)) {
      const auto parte = CategoriaYValor(valor, 10, 15);
      if (!parte) {
        return Fallo{QStringLiteral("--reparto necesita CAT=PORCENTAJE, con la categoría de 10 a 15: %1").arg(valor)};
      }
      importes.reparto[CategoriaDeAciertos(parte->first)] = parte->second;
    }
    // The --bote arguments as typed, kept per category, so that a Bote failure can quote the
    // argument the user wrote.
    PorCategoria<QString> botes;  // as written, for the messages
    for (const QString& valor : lector.values(opciones.bote)) {
      const auto bote = CategoriaYValor(valor, 14, 15);
      if (!bote) return Fallo{QStringLiteral("--bote necesita CAT=EUROS, con la categoría 15 o 14: %1").arg(valor)};
      importes.bote[CategoriaDeAciertos(bote->first)] = bote->second;
      botes[CategoriaDeAciertos(bote->first)] = valor;
    }
    // Nothing is estimated from a file that could not be read whole.
    std::optional<Resultado<FilasPorcentajes>> propias;
    // The file of one's own probabilities is read only when --probabilidades is given. Both files
    // are read before ConstruirModelo, which receives the results whether or not the reads
    // succeeded.
    if (lector.isSet(opciones.probabilidades))
      propias = LeerFicheroFilasPorcentajes(lector.value(opciones.probabilidades));
    Esperado<ModeloEstimacion, FalloModelo> modelo =
        ConstruirModelo(importes, LeerFicheroFilasPorcentajes(lector.value(opciones.porcentajes)), propias);
    if (modelo) {
      p.escrutinio.estimacion = *modelo;
    } else {
      const FalloModelo& fallo = modelo.error();
      // Revenue, shares and jackpot are usage errors returned at once. Problems with the public's
      // or one's own files only go into p.errores, and the run goes on with no estimate.
      switch (fallo.entrada) {
        case FalloModelo::Entrada::Recaudacion:
          return Fallo{QStringLiteral("--recaudacion %1: %2").arg(recaudacion, fallo.problema)};
        case FalloModelo::Entrada::Reparto: return Fallo{QStringLiteral("--reparto: ") + fallo.problema};
        case FalloModelo::Entrada::Bote:
          return Fallo{QStringLiteral("--bote %1: %2").arg(botes[fallo.categoria], fallo.problema)};
        case FalloModelo::Entrada::Publico:
        case FalloModelo::Entrada::Propias: p.errores << fallo.problema; break;
      }
    }
  }

  // The typed columns come first, in order, then the lines of the file.
  QStringList textos = lector.values(opciones.columna);
  if (lector.isSet(opciones.columnas)) {
    const QString ruta = lector.value(opciones.columnas);
    // An unreadable columns file does not stop the request; the error is kept and any typed
    // columns are still used.
    if (const Resultado<QStringList> lineas = LeerColumnas(ruta)) {
      textos << *lineas;
    } else {
      p.errores
          << QStringLiteral("no se puede leer el fichero de columnas %1 (%2)").arg(RutaLegible(ruta), lineas.error());
    }
  }
  // The missing bets file is checked only after the estimate and the columns file have been read,
  // so those errors are reported first.
  if (p.ficheros.isEmpty()) return Fallo{QStringLiteral("falta algún fichero de apuestas")};
  // No columns is a usage error only when nothing failed to read. An unreadable --columnas file
  // with no --columna leaves its error in p.errores instead.
  if (textos.isEmpty() && p.errores.isEmpty()) {
    return Fallo{QStringLiteral("falta alguna columna (--columna o --columnas)")};
  }
  // Each text is parsed by LeerColumna. Good ones are kept with their text as written, and each
  // malformed one adds its own error.
  for (const QString& texto : textos) {
    if (const std::optional<ColumnaGanadora> c = LeerColumna(texto)) {
      p.columnas.append({texto, *c});
    } else {
      p.errores << QStringLiteral("columna mal formada: %1").arg(texto);
    }
  }
  return p;
}

// The usage lines, the options as TextoOpciones formats them, then the number format, the estimate
// and the exit statuses.
QString TextoAyuda() {
  QString ayuda = QStringLiteral(
      "Uso: velarion-escrutinio APUESTAS... (--columna COLUMNA... | --columnas FICHERO) [opciones]\n"
      "\n"
      "Escruta cada fichero de apuestas contra cada columna ganadora y muestra las\n"
      "dieciséis líneas de aciertos, de 15 a 0, como la ventana principal.\n"
      "\n"
      "Una columna tiene 16 caracteres: 14 signos (1, X, x, 2, o 0 para un partido\n"
      "sin resultado) y el pleno al 15 (00 a MM, o -- si aún no tiene resultado).\n"
      "\n"
      "Opciones:\n");
  ayuda += TextoOpciones(Opciones().Todas());
  ayuda += QStringLiteral(
      "\n"
      "Los importes se leen y se escriben con punto decimal, sea cual sea el idioma\n"
      "del sistema; el informe de premios es el de la calculadora del programa, con\n"
      "los números como los escribe el idioma del sistema.\n"
      "\n"
      "Con --porcentajes y --recaudacion se estiman los premios de cada categoría\n"
      "(lo que cobraría cada acertante, repartido el fondo entre los acertantes\n"
      "esperados del público y los propios) y, con --pendientes, los desenlaces se\n"
      "ordenan por la ganancia estimada y se da la esperanza del sistema.\n"
      "\n"
      "Estado de salida: 0 si todo fue bien; 1 si algún fichero no se pudo leer,\n"
      "alguna columna está mal formada o la salida no se pudo escribir; 2 si los\n"
      "argumentos no son correctos.\n");
  return ayuda;
}

}  // namespace velarion
