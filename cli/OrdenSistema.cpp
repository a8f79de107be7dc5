/*
 * Reads the velarion-sistema command line into an OrdenSistema and builds its help text. The
 * system options from OpcionesDefinicion and the program's own options from OtrasOpciones go into
 * one QCommandLineParser. LeerOrdenSistema rejects unknown options, switches given a value,
 * missing values and repeated single options, and returns at once for help or version. It then
 * either keeps the --sistema path, refusing any system option beside it, or applies each given
 * system option to the definition through AplicarOpcion and checks the whole with
 * ComprobarDefinicion. AyudaSistema builds its text from the same two lists, so the help lists
 * exactly the options that are parsed.
 */
#include "OrdenSistema.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "Ayuda.h"
#include "FicheroSistema.h"
#include "Rutas.h"

namespace velarion {

namespace {

// The options that say how a system is built, as the help shows them; a
// system file names the same without their dashes.
QList<QCommandLineOption> OpcionesDefinicion() {
  // Builds an option that takes a value. The name is Latin-1, while the description and value name
  // are UTF-8 so that the accented Spanish text survives.
  const auto Con = [](const char* nombre, const char* valor, const char* descripcion) {
    return QCommandLineOption(QString::fromLatin1(nombre), QString::fromUtf8(descripcion), QString::fromUtf8(valor));
  };
  // This order is the order the help lists these options and the order LeerOrdenSistema applies
  // them to the definition. "externas" has no value name, which makes it the only switch among
  // them.
  return {
      Con("base", "\"1X 1 1X2 ...\"",
          "los signos de cada uno de los 14 partidos: 14 grupos de 1, X y 2, separados por blancos"),
      Con("pleno", "RR",
          "un resultado del pleno al 15, de 00 a MM; puede repetirse: cada columna se escribe con cada "
          "pleno. Sin él, todas las apuestas llevan 00"),
      Con("condicion", "TEXTO", "una condición que cumplen las columnas (véase más abajo); puede repetirse"),
      Con("fallos", "N", "cuántas condiciones puede incumplir una columna (0 si no se dice)"),
      Con("reducir", "13|12|11",
          "reducir las columnas de modo que, si el resultado es una de ellas, haya una apuesta con al menos "
          "esos aciertos"),
      QCommandLineOption(QStringLiteral("externas"),
                         QStringLiteral("la reducción puede usar columnas de la base que no cumplen las condiciones")),
      Con("semilla", "N",
          "la semilla de la búsqueda de la reducción: con la misma semilla da los mismos pasos, y el tiempo "
          "decide hasta dónde llega"),
      Con("segundos", "N", "el tiempo de la búsqueda de la reducción (10 si no se dice)"),
      Con("porcentajes", "FICHERO",
          "los porcentajes de apuestas del público en cada signo, para las condiciones «porcentajes» y "
          "«valor» y las probabilidades de --comprobar"),
      Con("probabilidades", "FICHERO",
          "las probabilidades propias de cada signo, en el formato de --porcentajes, para la condición "
          "«valor» y las probabilidades de --comprobar"),
  };
}

// The options that are not part of the system's definition. Each instance builds its own
// QCommandLineOption objects, so the parser and the help each make one.
struct OtrasOpciones {
  QCommandLineOption sistema{QStringLiteral("sistema"),
                             QStringLiteral("un fichero de sistema: las mismas opciones, una por línea y sin los "
                                            "guiones (base: 1X 1 ..., condicion: X=2-5, reducir: 12)"),
                             QStringLiteral("FICHERO")};
  QCommandLineOption comprobar{
      QStringLiteral("comprobar"),
      QStringLiteral("en lugar de construir, cuenta para cada columna de la base que cumple las condiciones los "
                     "mejores aciertos de las apuestas de este fichero, y la garantía"),
      QStringLiteral("FICHERO")};
  QCommandLineOption salida{QStringList{QStringLiteral("o"), QStringLiteral("salida")},
                            QStringLiteral("escribe las apuestas en este fichero, entero o nada, en lugar de la "
                                           "salida estándar"),
                            QStringLiteral("FICHERO")};
  QCommandLineOption json{QStringLiteral("json"),
                          QStringLiteral("el resumen en un documento JSON en la salida estándar")};
  QCommandLineOption ayuda{QStringList{QStringLiteral("h"), QStringLiteral("ayuda"), QStringLiteral("help")},
                           QStringLiteral("esta ayuda")};
  QCommandLineOption version{QStringLiteral("version"), QStringLiteral("la versión del programa")};

  // The order of this list is the order the help shows these options after the system options.
  QList<QCommandLineOption> Todas() const { return {sistema, comprobar, salida, json, ayuda, version}; }
};

}  // namespace

Esperado<OrdenSistema, QString> LeerOrdenSistema(const QStringList& argumentos) {
  const QList<QCommandLineOption> definicion = OpcionesDefinicion();
  const OtrasOpciones otras;
  QCommandLineParser lector;
  // A single dash followed by a word is read as a long option, so "-base" means "--base" and is
  // not read as the letters b, a, s, e.
  lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  lector.addOptions(definicion);
  lector.addOptions(otras.Todas());
  // Parsing fails on an unknown option, on a switch given a value, or on a missing value. The
  // parser's own message is not used; the cause is worked out again below so that the message can
  // name the option.
  if (!lector.parse(argumentos)) {
    if (!lector.unknownOptionNames().isEmpty()) {
      return Fallo{QStringLiteral("opción desconocida: %1").arg(lector.unknownOptionNames().constFirst())};
    }
    // Either a switch given a value (--externas=si) or, last, an option without its own.
    QStringList interruptores;
    // Switches are the options with no value name: externas, json, h/ayuda/help and version, under
    // every one of their names.
    for (const QCommandLineOption& opcion : definicion + otras.Todas()) {
      if (opcion.valueName().isEmpty()) interruptores << opcion.names();
    }
    // The program's name is skipped. For example, with "--externas=si" the '=' is at 10, the name
    // "--externas" loses its dashes to become "externas", which is a switch, and the message is
    // «--externas» no lleva valor.
    for (const QString& argumento : argumentos.mid(1)) {
      const qsizetype igual = argumento.indexOf(QLatin1Char('='));
      if (argumento.startsWith(QLatin1Char('-')) && igual > 0) {
        QString nombre = argumento.left(igual);
        while (nombre.startsWith(QLatin1Char('-'))) nombre.remove(0, 1);
        if (interruptores.contains(nombre)) {
          return Fallo{QStringLiteral("«%1» no lleva valor").arg(argumento.left(igual))};
        }
      }
    }
    // Neither cause above applies, so the failure is taken to be a value missing at the end.
    // "velarion-sistema --semilla" gives "falta el valor de --semilla".
    return Fallo{QStringLiteral("falta el valor de %1")
                     .arg(argumentos.size() > 1 ? argumentos.constLast() : QStringLiteral("una opción"))};
  }
  // An option of one value, or none, given twice: the second would win in silence.
  QList<QCommandLineOption> unaVez = {otras.sistema, otras.comprobar, otras.salida};
  for (const QCommandLineOption& opcion : definicion) {
    if (opcion.valueName().isEmpty()) unaVez << opcion;
  }
  for (const QCommandLineOption& opcion : unaVez) {
    qsizetype veces = 0;
    // optionNames lists a name once for each time it is given, under the name used. "-o a --salida
    // b" therefore counts 2 across salida's two names.
    for (const QString& nombre : opcion.names()) veces += lector.optionNames().count(nombre);
    if (veces > 1) {
      const QString nombre = opcion.names().constFirst();
      // Only a one-letter first name gets a single dash, so salida is reported as «-o» and the
      // others with "--".
      return Fallo{QStringLiteral("«%1%2» ya se ha dado: va una vez como mucho")
                       .arg(nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nombre)};
    }
  }
  OrdenSistema orden;
  // Help and version are answered before the checks for positional arguments, -o and --sistema, so
  // "--ayuda extra" still shows the help.
  if (lector.isSet(otras.ayuda)) {
    orden.ayuda = true;
    return orden;
  }
  if (lector.isSet(otras.version)) {
    orden.version = true;
    return orden;
  }
  if (!lector.positionalArguments().isEmpty()) {
    return Fallo{QStringLiteral("sobra un argumento: %1").arg(lector.positionalArguments().constFirst())};
  }
  orden.json = lector.isSet(otras.json);
  orden.salida = lector.value(otras.salida);
  orden.comprobar = lector.value(otras.comprobar);
  // Catches an empty value such as "--salida=", which the parser accepts as set.
  if (lector.isSet(otras.salida) && orden.salida.isEmpty()) return Fallo{QStringLiteral("-o necesita un fichero")};
  // A check only reports on the bets file it is given; it writes no bets, so an output file makes
  // no sense with it.
  if (lector.isSet(otras.comprobar) && lector.isSet(otras.salida)) {
    return Fallo{QStringLiteral("--comprobar no escribe apuestas: sobra -o")};
  }

  // The given system options, with their dashes, kept so the --sistema message can name each one
  // that clashes.
  QStringList dadas;
  for (const QCommandLineOption& opcion : definicion) {
    if (lector.isSet(opcion)) dadas << QStringLiteral("--") + opcion.names().constFirst();
  }
  // With --sistema the definition is left untouched here; the file's contents are read later, by
  // whoever opens it.
  if (lector.isSet(otras.sistema)) {
    // The system is the file's: nothing of it is said twice.
    if (!dadas.isEmpty()) {
      return Fallo{QStringLiteral("--sistema ya define el sistema: sobra %1").arg(dadas.join(QStringLiteral(", ")))};
    }
    orden.sistema = lector.value(otras.sistema);
    // A file that cannot be read is no fault of the arguments: told when the work starts.
    return orden;
  }
  for (const QCommandLineOption& opcion : definicion) {
    const QString nombre = opcion.names().constFirst();
    // A set switch has no values, so it is applied once with an empty value. A value option is
    // applied once for each value, in the order given. An option not given has no values and is
    // skipped.
    const QStringList valores =
        opcion.valueName().isEmpty() && lector.isSet(opcion) ? QStringList{QString()} : lector.values(opcion);
    for (const QString& valor : valores) {
      const Esperado<void, std::string> aplicada =
          AplicarOpcion(orden.definicion, nombre.toStdString(), BytesDesdeTexto(valor).toStdString());
      // The first value that is refused stops the reading, with the option's name in front of the
      // reason, for example "--fallos: ...".
      if (!aplicada) return Fallo{QStringLiteral("--%1: %2").arg(nombre, QString::fromStdString(aplicada.error()))};
    }
  }
  // Each option was accepted on its own; this checks the definition as a whole and returns its
  // message as it stands.
  if (const Esperado<void, std::string> completa = ComprobarDefinicion(orden.definicion); !completa) {
    return Fallo{QString::fromStdString(completa.error())};
  }
  return orden;
}

// The usage lines, then both option lists as TextoOpciones formats them, then the condition syntax
// and the exit statuses, which match ConstruirSistema's.
QString AyudaSistema() {
  QString ayuda = QStringLiteral(
      "Uso: velarion-sistema --base \"1X 1 1X2 ...\" [opciones]\n"
      "       velarion-sistema --sistema FICHERO [opciones]\n"
      "       velarion-sistema --base ... --comprobar APUESTAS\n"
      "\n"
      "Construye un sistema de quinielas: las columnas de la base (los signos que se\n"
      "juegan en cada partido) que cumplen las condiciones, reducidas si se pide, y\n"
      "las escribe como apuestas (14 signos y el pleno, una por línea) en el formato\n"
      "que importa Velarion. Antes de escribir nada comprueba la garantía en cada\n"
      "columna que cumple las condiciones, y la dice en la salida de errores.\n"
      "\n"
      "Opciones:\n");
  ayuda += TextoOpciones(OpcionesDefinicion());
  ayuda += TextoOpciones(OtrasOpciones().Todas());
  ayuda += QStringLiteral(
      "\n"
      "Condiciones (un rango es a-b, o un número; una lista de partidos antes de\n"
      "dos puntos aplica la condición solo a esos partidos, en su orden: 1-5,9:X=0-2):\n"
      "  1=a-b, X=a-b, 2=a-b      cuántos signos de la columna son ese signo\n"
      "  variantes=a-b            cuántos son X o 2\n"
      "  interrupciones=a-b       cuántas veces cambia el signo de un partido al siguiente\n"
      "  seguidos=a-b             la racha más larga de un mismo signo\n"
      "  columna=1X21X2...:a-b    los aciertos frente a una columna de 14 signos\n"
      "  porcentajes=a-b          la suma de los porcentajes del público de sus signos\n"
      "  valor=a-b                el producto de probabilidad propia / porcentaje del\n"
      "                           público de sus signos (decimales con . o ,)\n"
      "\n"
      "Estado de salida: 0 si todo fue bien; 1 si un fichero no se pudo leer o\n"
      "escribir, o no se pudo construir el sistema pedido; 2 si los argumentos no son\n"
      "correctos.\n");
  return ayuda;
}

}  // namespace velarion
