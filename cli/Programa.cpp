#include "Programa.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <new>
#include <optional>

#include "Calculadora.h"
#include "Columna.h"
#include "Escrutinio.h"
#include "FicherosPrograma.h"
#include "Formato.h"
#include "ImportarApuestas.h"
#include "InformePremios.h"
#include "Pendientes.h"
#include "Rutas.h"
#include "TextosImportacion.h"

namespace velarion {

namespace {

const QString kNombre = QStringLiteral("velarion-escrutinio");

const QString kAyuda = QStringLiteral(
    "Uso: velarion-escrutinio APUESTAS... (--columna COLUMNA... | --columnas FICHERO) [opciones]\n"
    "\n"
    "Escruta cada fichero de apuestas contra cada columna ganadora y muestra las\n"
    "dieciséis líneas de aciertos, de 15 a 0, como la ventana principal.\n"
    "\n"
    "Una columna tiene 16 caracteres: 14 signos (1, X, x, 2, o 0 para un partido\n"
    "sin resultado) y el pleno al 15 (00 a MM, o -- si aún no tiene resultado).\n"
    "\n"
    "Opciones:\n"
    "  --columna COLUMNA          una columna ganadora; puede repetirse\n"
    "  --columnas FICHERO         un fichero con una columna en cada línea\n"
    "  --premio CATEGORIA=IMPORTE importe por apuesta de una categoría (10 a 15),\n"
    "                             con punto decimal (--premio 14=1500.50); puede\n"
    "                             repetirse. Muestra el informe de premios.\n"
    "  --pendientes               para cada columna con partidos o pleno sin\n"
    "                             resultado, los mejores desenlaces posibles\n"
    "  --mostrar N                cuántos desenlaces mostrar (10 si no se dice)\n"
    "  --json                     un documento JSON en lugar de texto\n"
    "  -h, --ayuda                esta ayuda\n"
    "\n"
    "Estado de salida: 0 si todo fue bien; 1 si algún fichero no se pudo leer o\n"
    "alguna columna está mal formada; 2 si los argumentos no son correctos.\n");

struct Peticion {
  QStringList ficheros;
  QList<QPair<QString, ColumnaGanadora>> columnas;
  std::optional<std::array<double, 6>> importes;  // 15 hits first
  bool pendientes = false;
  int mostrar = 10;
  bool json = false;
};

// What the user asked for; nothing (and a message) on wrong usage.
std::optional<Peticion> LeerPeticion(const QStringList& argumentos, QTextStream& errores, bool& ayuda,
                                     bool& columnaMala) {
  QCommandLineParser lector;
  lector.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption columna(QStringLiteral("columna"), {}, QStringLiteral("COLUMNA"));
  const QCommandLineOption columnas(QStringLiteral("columnas"), {}, QStringLiteral("FICHERO"));
  const QCommandLineOption premio(QStringLiteral("premio"), {}, QStringLiteral("CATEGORIA=IMPORTE"));
  const QCommandLineOption pendientes(QStringLiteral("pendientes"));
  const QCommandLineOption mostrar(QStringLiteral("mostrar"), {}, QStringLiteral("N"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption opcionAyuda(
      QStringList{QStringLiteral("h"), QStringLiteral("ayuda"), QStringLiteral("help")});
  lector.addOptions({columna, columnas, premio, pendientes, mostrar, json, opcionAyuda});
  lector.addPositionalArgument(QStringLiteral("APUESTAS"), {});

  const auto Uso = [&](const QString& motivo) {
    errores << kNombre << ": " << motivo << "\n" << QStringLiteral("Pruebe «%1 --ayuda».\n").arg(kNombre);
    return std::nullopt;
  };
  if (!lector.parse(argumentos)) {
    if (!lector.unknownOptionNames().isEmpty()) {
      return Uso(QStringLiteral("opción desconocida: %1").arg(lector.unknownOptionNames().constFirst()));
    }
    return Uso(QStringLiteral("falta el valor de una opción"));
  }
  if (lector.isSet(opcionAyuda)) {
    ayuda = true;
    return std::nullopt;
  }

  Peticion p;
  p.ficheros = lector.positionalArguments();
  p.json = lector.isSet(json);
  p.pendientes = lector.isSet(pendientes);
  if (lector.isSet(mostrar)) {
    bool bien = false;
    p.mostrar = lector.value(mostrar).toInt(&bien);
    if (!bien || p.mostrar < 1) return Uso(QStringLiteral("--mostrar necesita un número mayor que 0"));
  }
  const Separadores programa{".", ""};  // amounts as a program's input writes them
  for (const QString& valor : lector.values(premio)) {
    const qsizetype igual = valor.indexOf(QLatin1Char('='));
    bool bien = false;
    const int categoria = igual > 0 ? valor.left(igual).toInt(&bien) : 0;
    const std::optional<double> importe =
        igual > 0 ? LeerNumero(valor.mid(igual + 1).toStdString(), programa) : std::nullopt;
    if (!bien || categoria < 10 || categoria > 15 || !importe) {
      return Uso(QStringLiteral("--premio necesita CATEGORIA=IMPORTE, con la categoría de 10 a 15: %1").arg(valor));
    }
    if (!p.importes) p.importes.emplace();
    (*p.importes)[static_cast<std::size_t>(15 - categoria)] = *importe;
  }

  QStringList textos = lector.values(columna);
  if (lector.isSet(columnas)) {
    const QString ruta = lector.value(columnas);
    QFile fichero(ruta);
    if (!QFileInfo(ruta).isFile() || !fichero.open(QIODevice::ReadOnly)) {
      errores << kNombre << ": "
              << QStringLiteral("no se puede leer el fichero de columnas %1 (%2)").arg(ruta, fichero.errorString())
              << "\n";
      columnaMala = true;
    } else {
      for (const QByteArray& linea : fichero.read(1 << 20).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        if (!linea.isEmpty()) textos << QString::fromUtf8(linea);
      }
    }
  }
  if (p.ficheros.isEmpty()) return Uso(QStringLiteral("falta algún fichero de apuestas"));
  if (textos.isEmpty() && !columnaMala) return Uso(QStringLiteral("falta alguna columna (--columna o --columnas)"));
  for (const QString& texto : textos) {
    if (const std::optional<ColumnaGanadora> c = LeerColumna(texto)) {
      p.columnas.append({texto, *c});
    } else {
      errores << kNombre << ": " << QStringLiteral("columna mal formada: %1").arg(texto) << "\n";
      columnaMala = true;
    }
  }
  return p;
}

QString Euros(double valor) { return QString::fromStdString(FormatoDosDecimales(valor, SeparadoresDelUsuario())); }

// The calculator's report for these counts and amounts: the boxes as the
// calculator shows them, the amounts loaded as it formats them.
QString Informe(const QString& fichero, std::int32_t apuestas, const ColumnaGanadora& columna,
                const ContadorAciertos& contador, const std::array<double, 6>& importes) {
  DatosInformePremios datos;
  datos.fichero = QFileInfo(fichero).fileName();
  datos.totalApuestas = apuestas;
  datos.columna = columna;
  for (std::size_t k = 0; k < 6; ++k) datos.filas[k] = {QString::number(contador[15 - k]), Euros(importes[k])};
  const Totales totales = CalcularTotales(datos.filas, apuestas, SeparadoresDelUsuario());
  datos.total = totales.total;
  datos.porcentaje = totales.porcentaje;
  return TextoInformePremios(datos, SeparadoresDelUsuario());
}

QString LineaDesenlace(const DesenlacePendiente& d, bool conEuros) {
  QString linea = TextoColumna(d.columna);
  for (std::size_t r = 0; r < 6; ++r)
    linea += QStringLiteral("  %1: %2").arg(15 - static_cast<int>(r)).arg(d.premiados[r]);
  if (conEuros) linea += QStringLiteral("  Euros: ") + Euros(d.euros);
  return linea;
}

bool TienePendientes(const ColumnaGanadora& columna) {
  for (const std::uint8_t e : columna) {
    if (e == kSinResultado) return true;
  }
  return false;
}

}  // namespace

int Escrutar(const QStringList& argumentos, QTextStream& salida, QTextStream& errores) {
  bool ayuda = false;
  bool fallo = false;
  const std::optional<Peticion> peticion = LeerPeticion(argumentos, errores, ayuda, fallo);
  if (ayuda) {
    salida << kAyuda;
    return 0;
  }
  if (!peticion) return 2;
  const Peticion& p = *peticion;

  QJsonArray ficheros;
  for (const QString& ruta : p.ficheros) {
    const QString fichero = RutaLegible(ruta);  // as shown; `ruta` opens the file
    QJsonObject objeto{{QStringLiteral("fichero"), fichero}};
    QJsonArray avisos;
    ApuestasCargadas apuestas;
    try {
      const ResultadoImportacion r = ImportarApuestas(RutaDelSistema(ruta), apuestas, {}, {.enDosHilos = true});
      if (r.limiteAlcanzado) avisos.append(kLimiteApuestas);
      if (r.caracteresInvalidos) {
        avisos.append(kAvisoCaracteres);
      } else if (apuestas.TotalApuestas() == 0) {
        avisos.append(kAvisoCeroApuestas);
      }
    } catch (const std::exception& e) {
      const QString error = kErrorImportar + QString::fromUtf8(e.what()) + QStringLiteral(")");
      objeto[QStringLiteral("error")] = error;
      if (!p.json) errores << fichero << ": " << error << "\n";
      fallo = true;
    }
    objeto[QStringLiteral("apuestas")] = apuestas.TotalApuestas();
    objeto[QStringLiteral("avisos")] = avisos;
    if (!p.json) {
      for (const QJsonValue aviso : avisos) errores << fichero << ": " << aviso.toString() << "\n";
    }

    QJsonArray columnas;
    if (!objeto.contains(QStringLiteral("error"))) {
      for (const auto& [texto, columna] : p.columnas) {
        ContadorAciertos contador{};
        ContarAciertos(apuestas.tabla, columna, apuestas.aciertos,
                       contador);  // the import's, reused column after column
        QJsonObject resultado{{QStringLiteral("columna"), texto}};
        QJsonArray cuentas;
        for (const std::int32_t c : contador) cuentas.append(c);
        resultado[QStringLiteral("aciertos")] = cuentas;
        if (!p.json) {
          salida << QStringLiteral("Fichero: %1  Columna: %2\n").arg(fichero, texto);
          for (int k = 15; k >= 0; --k) {
            salida << QString::fromStdString(LineaAciertos(k, contador[static_cast<std::size_t>(k)])) << "\n";
          }
        }
        if (p.importes) {
          const QString informe = Informe(fichero, apuestas.TotalApuestas(), columna, contador, *p.importes);
          resultado[QStringLiteral("informe")] = informe;
          if (!p.json) salida << "\n" << informe;
        }
        if (p.pendientes && TienePendientes(columna)) {
          std::vector<DesenlacePendiente> desenlaces;
          try {
            desenlaces = EscrutarPendientes(apuestas.tabla, columna, p.importes ? &*p.importes : nullptr, p.mostrar);
          } catch (const std::bad_alloc&) {  // a long list asked for, or a small machine
            const QString error = QStringLiteral("no hay memoria suficiente para los desenlaces de lo que falta");
            resultado[QStringLiteral("error")] = error;
            errores << fichero << ": " << texto << ": " << error << "\n";
            fallo = true;
          }
          QJsonArray lista;
          if (!p.json) salida << "\n" << QStringLiteral("Los mejores desenlaces de lo que falta:\n");
          for (const DesenlacePendiente& d : desenlaces) {
            QJsonObject uno{{QStringLiteral("columna"), TextoColumna(d.columna)}};
            QJsonArray premiados;
            for (const std::int32_t c : d.premiados) premiados.append(c);
            uno[QStringLiteral("premiados")] = premiados;  // 15 hits first, down to 10
            if (p.importes) uno[QStringLiteral("euros")] = d.euros;
            lista.append(uno);
            if (!p.json) salida << LineaDesenlace(d, p.importes.has_value()) << "\n";
          }
          resultado[QStringLiteral("pendientes")] = lista;
        }
        if (!p.json) salida << "\n";
        columnas.append(resultado);
      }
    }
    objeto[QStringLiteral("columnas")] = columnas;
    ficheros.append(objeto);
  }
  if (p.json) salida << QJsonDocument(QJsonObject{{QStringLiteral("ficheros"), ficheros}}).toJson();
  salida.flush();
  return fallo ? 1 : 0;
}

}  // namespace velarion
