/*
 * Runs the system-building command. The arguments become an order: version and help are answered
 * at once, and anything else goes to a Construccion. Construccion may swap in a definition read
 * from a system file and loads the percentage files that definition names. It then either checks a
 * bets file against the filtered base, or builds the system and writes its bet lines to a file,
 * stdout or JSON, with a summary always on the error stream. Terminar flushes both streams last,
 * turning a failed write into exit status 1.
 */
#include "ConstruirSistema.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include "ApuestasSistema.h"
#include "Base.h"
#include "Construccion.h"
#include "Escritura.h"
#include "FicheroLectura.h"
#include "FicheroSistema.h"
#include "Filtrado.h"
#include "Filtro.h"
#include "Garantia.h"
#include "ImportarApuestas.h"
#include "OrdenSistema.h"
#include "Porcentajes.h"
#include "Reduccion.h"
#include "Rutas.h"
#include "Signos.h"
#include "TextosImportacion.h"

namespace velarion {

namespace {

// Amounts as a program writes them: two decimals and ".".
QByteArray Euros(double euros) { return QByteArray::number(euros, 'f', 2); }

// p is a fraction, so 0.1234 is written as "12.34".
QByteArray Porcentaje(double p) { return QByteArray::number(p * 100, 'f', 2); }

// A path kept as UTF-8 in a definition, as the system's bytes.
QString RutaDefinida(const std::string& ruta) { return TextoDesdeBytes(QByteArray::fromStdString(ruta)); }

// The lines of the bets, as bytes for an output.
void Lineas(const std::vector<NumeroColumna>& columnas, const std::vector<CodigoPleno>& plenos,
            const std::function<bool(QByteArrayView)>& escribir) {
  // Adapts each string_view chunk to a QByteArrayView and hands escribir's result back to
  // LineasDeApuestas.
  LineasDeApuestas(columnas, plenos, [&escribir](std::string_view trozo) {
    return escribir(QByteArrayView(trozo.data(), static_cast<qsizetype>(trozo.size())));
  });
}

// The last flush: a failed output is a failure of the program.
int Terminar(int estado, Salida& salida, Salida& errores) {
  // The output is flushed first. If that fails, the message goes to the error stream and 1
  // replaces the status.
  if (const Resultado<void> escrita = salida.Vaciar(); !escrita) {
    errores << kProgramaSistema << ": " << QStringLiteral("no se pudo escribir la salida: ") << escrita.error() << "\n";
    static_cast<void>(errores.Vaciar());  // nowhere left to say it
    return 1;
  }
  // A failed flush of the error stream also turns even a status of 0 into 1.
  if (!errores.Vaciar()) return 1;
  return estado;
}

// Holds a reference to the order, which must outlive it. def_ is its own copy, so a system file
// can replace it, and filtrado_ keeps the base columns that passed the conditions for the counts
// printed at the end.
class Construccion {
 public:
  Construccion(const OrdenSistema& orden, Salida& salida, Salida& errores, Salida* progreso)
      : orden_(orden), def_(orden.definicion), salida_(salida), errores_(errores), progreso_(progreso) {}

  int Ejecutar() {
    // A system file named in the order replaces the whole definition given in the arguments.
    if (!orden_.sistema.isEmpty()) {
      Esperado<DefinicionSistema, std::string> leida = LeerFicheroSistema(RutaDelSistema(orden_.sistema));
      if (!leida)
        return Fallar(RutaLegible(orden_.sistema) + QStringLiteral(": ") + QString::fromStdString(leida.error()));
      def_ = *leida;
    }
    // The data is read only after the definition is settled, because its paths come from def_.
    if (!LeerDatos()) return 1;
    // A file to check takes precedence: nothing is built, and the output checks below are skipped.
    if (!orden_.comprobar.isEmpty()) return ComprobarFichero();
    if (!orden_.salida.isEmpty()) {
      // The bets must not take the place of a file they were made from.
      if (const std::optional<QString> leido = LeidoEnLaSalida()) {
        errores_ << kProgramaSistema << ": "
                 << QStringLiteral("-o %1 es un fichero que se lee: no se escribe nada").arg(*leido) << "\n";
        // Status 2, as for a command-line error, and nothing has been written.
        return 2;
      }
      // A folder that is not there is told before the work, not after it.
      const std::filesystem::path carpeta = RutaDelSistema(orden_.salida).parent_path();
      std::error_code error;
      // A bare file name has an empty parent and means the current folder. Only a missing folder
      // is caught here, reported with ENOENT's description.
      if (!carpeta.empty() && !std::filesystem::exists(carpeta, error)) {
        return Fallar(QStringLiteral("no se pudo escribir %1: %2")
                          .arg(RutaLegible(orden_.salida), QString::fromStdString(DescripcionError(ENOENT))));
      }
    }
    return Construir();
  }

 private:
  // Always returns 1, so callers can return it directly.
  int Fallar(const QString& mensaje) {
    errores_ << kProgramaSistema << ": " << mensaje << "\n";
    return 1;
  }

  // The input the output file would overwrite, as the user named it.
  std::optional<QString> LeidoEnLaSalida() const {
    const std::filesystem::path destino = RutaDelSistema(orden_.salida);
    // equivalent compares the files themselves, so two spellings or a link to the same file still
    // match. Any error, such as a destination that does not exist yet, counts as no match.
    const auto mismo = [&destino](const std::filesystem::path& ruta) {
      std::error_code error;
      return std::filesystem::equivalent(ruta, destino, error) && !error;
    };
    if (!orden_.sistema.isEmpty() && mismo(RutaDelSistema(orden_.sistema))) return RutaLegible(orden_.sistema);
    // The public percentages are tried before the player's own chances, and the first match is
    // returned.
    for (const std::optional<std::string>* ruta : {&def_.porcentajes, &def_.probabilidades}) {
      if (*ruta && mismo(RutaDelSistema(RutaDefinida(**ruta)))) return RutaLegible(RutaDefinida(**ruta));
    }
    return std::nullopt;
  }

  // The percentages and own chances the conditions and the chances ask for.
  bool LeerDatos() {
    const auto Leer = [this](const std::optional<std::string>& ruta,
                             std::optional<PorcentajesJornada>& destino) -> bool {
      // A file the definition does not name is not needed, so it is no error.
      if (!ruta) return true;
      const Resultado<PorcentajesJornada> leidos = LeerFicheroPorcentajes(RutaDefinida(*ruta));
      if (!leidos) {
        Fallar(leidos.error());
        return false;
      }
      destino = *leidos;
      return true;
    };
    // The && stops at the first failing file, so only one message is written.
    return Leer(def_.porcentajes, datos_.publico) && Leer(def_.probabilidades, datos_.probabilidades);
  }

  // The chances of the results: the player's own, else the public's shares.
  const PorcentajesJornada* Chances() const {
    // The player's own chances take precedence over the public's shares.
    if (datos_.probabilidades) return &*datos_.probabilidades;
    return datos_.publico ? &*datos_.publico : nullptr;
  }

  int ComprobarFichero() {
    Esperado<Filtro, std::string> filtro = Filtro::Preparar(def_.condiciones, def_.FallosPermitidos(), datos_);
    // Errors in preparing the filter become the message as they are, with status 1.
    if (!filtro) return Fallar(QString::fromStdString(filtro.error()));
    filtrado_ = FiltrarColumnas(*def_.base, *filtro);
    // An empty filtered base fails before the bets file is even imported.
    if (filtrado_.empty()) return Fallar(QStringLiteral("ninguna columna de la base cumple las condiciones"));
    ApuestasCargadas apuestas;
    const Esperado<ResultadoImportacion, FalloImportacion> importadas =
        ImportarApuestas(RutaDelSistema(orden_.comprobar), apuestas, {}, {.enDosHilos = true});
    const QString nombre = RutaLegible(orden_.comprobar);
    if (!importadas) {
      return Fallar(nombre + QStringLiteral(": ") + kErrorImportar +
                    QString::fromStdString(importadas.error().descripcion) + QStringLiteral(")"));
    }
    // Reaching the bet limit is only a warning; the check goes on with what was imported.
    if (importadas->limiteAlcanzado) errores_ << nombre << ": " << kLimiteApuestas << "\n";
    // A file that is no bets file is checked all the same, but not in silence.
    if (importadas->caracteresInvalidos) {
      errores_ << nombre << ": " << kAvisoCaracteres << "\n";
    } else if (apuestas.TotalApuestas() == 0) {
      errores_ << nombre << ": " << kAvisoCeroApuestas << "\n";
    }
    const std::vector<NumeroColumna> columnas = ColumnasDeApuestas(apuestas.tabla.Empaquetadas());
    const Comprobacion c = Comprobar(filtrado_, columnas, Chances());
    if (orden_.json) {
      salida_ << "{\"fichero\":" << Cadena(nombre) << ",\"apuestas\":" << QByteArray::number(apuestas.TotalApuestas());
      Distribucion(c);
      salida_ << "}\n";
    } else {
      salida_ << QStringLiteral("Apuestas: %1 (%2) frente a %3 columnas de la base\n")
                     .arg(nombre)
                     .arg(apuestas.TotalApuestas())
                     .arg(filtrado_.size());
      // One row per hit count, from kPartidos down to 0.
      for (int h = kPartidos; h >= 0; --h) {
        const auto i = static_cast<std::size_t>(h);
        salida_ << QStringLiteral("%1 aciertos: %2 columnas").arg(h, 2).arg(c.columnas[i]);
        if (c.probabilidadFiltrado) {
          salida_ << "  probabilidad " << Porcentaje((*c.probabilidadFiltrado)[i]) << " % (entre todos los resultados "
                  << Porcentaje((*c.probabilidadTotal)[i]) << " %)";
        }
        salida_ << "\n";
      }
      if (c.probabilidadFiltrado) {
        double dentro = 0;
        // Summing the chances over every hit count gives the share of results that fall among the
        // filtered columns.
        for (const double p : *c.probabilidadFiltrado) dentro += p;
        salida_ << "Probabilidad de que el resultado sea una de esas columnas: " << Porcentaje(dentro) << " %\n";
      }
      salida_ << QStringLiteral("Garantía: %1 aciertos\n").arg(*c.garantia);
    }
    return 0;
  }

  int Construir() {
    const ResumenBase resumen = ResumirBase(*def_.base, def_.plenos);
    QElapsedTimer reloj;
    reloj.start();
    std::function<bool(const ProgresoReduccion&)> avisar;
    if (progreso_ != nullptr) {
      // Redrawn ten times a second at most: the search reports far more often.
      avisar = [this, dibujada = -1.0](const ProgresoReduccion& p) mutable {
        if (dibujada >= 0 && p.segundos - dibujada < 0.1) return true;
        dibujada = p.segundos;
        *progreso_ << QStringLiteral("\rReduciendo: %1 columnas, %2 s ").arg(p.mejor).arg(p.segundos, 0, 'f', 1);
        static_cast<void>(progreso_->Vaciar());  // a progress line lost is no fault
        return true;
      };
    }
    // avisar stays empty when there is no progress stream.
    Esperado<SistemaConstruido, std::string> construido = velarion::ConstruirSistema(def_, datos_, nullptr, avisar);
    // The newline ends the \r progress line and is written only when a reduction was asked for.
    if (progreso_ != nullptr && def_.reducir) {
      *progreso_ << "\n";
      static_cast<void>(progreso_->Vaciar());
    }
    if (!construido) return Fallar(QString::fromStdString(construido.error()) + QStringLiteral(": no se escribe nada"));
    // filtrado_ now holds the columns that passed the conditions, used for the counts printed
    // below.
    filtrado_ = std::move(construido->filtrado);
    const std::vector<NumeroColumna>& columnas = construido->columnas;
    const Comprobacion& c = construido->comprobacion;
    const std::optional<ResultadoReduccion>& reduccion = construido->reduccion;

    const std::vector<CodigoPleno> plenos = PlenosDeLineas(def_.plenos);
    // One bet per column and pleno: 50 columns and 3 plenos give 150 bets, and the amount is 150 ×
    // kEurosApuesta.
    const auto lineas = static_cast<std::int64_t>(columnas.size() * plenos.size());
    // Bets go to the file if one is named. Otherwise they go to stdout as plain lines, unless JSON
    // is asked for, in which case they are carried inside the JSON.
    if (!orden_.salida.isEmpty()) {
      const Resultado<void> escrito = EscribirFichero(
          orden_.salida,
          [&](const std::function<bool(QByteArrayView)>& escribir) { Lineas(columnas, plenos, escribir); });
      if (!escrito) {
        return Fallar(QStringLiteral("no se pudo escribir %1: %2").arg(RutaLegible(orden_.salida), escrito.error()));
      }
    } else if (!orden_.json) {
      // Writing stops once stdout reports a failure through Bien().
      Lineas(columnas, plenos, [this](QByteArrayView trozo) {
        salida_ << trozo;
        return salida_.Bien();
      });
    }

    if (orden_.json) {
      salida_ << "{\"base\":" << Cadena(QString::fromStdString(TextoBase(*def_.base))) << ",\"plenos\":[";
      for (std::size_t i = 0; i < plenos.size(); ++i) {
        salida_ << (i > 0 ? "," : "") << "\"" << QByteArray::fromStdString(FormaAlmacenada(plenos[i])) << "\"";
      }
      salida_ << "],\"columnas\":" << QByteArray::number(static_cast<qulonglong>(columnas.size()))
              << ",\"apuestas\":" << QByteArray::number(lineas) << ",\"importe\":" << Euros(lineas * kEurosApuesta)
              << ",\"comprobadas\":" << QByteArray::number(static_cast<qulonglong>(filtrado_.size()));
      Distribucion(c);
      if (reduccion) {
        salida_ << ",\"reduccion\":{\"inicial\":" << QByteArray::number(static_cast<qulonglong>(reduccion->inicial))
                << ",\"cotaInferior\":" << QByteArray::number(static_cast<qulonglong>(reduccion->cotaInferior))
                << ",\"pasos\":" << QByteArray::number(static_cast<qulonglong>(reduccion->pasos)) << "}";
      }
      if (!orden_.salida.isEmpty()) {
        salida_ << ",\"fichero\":" << Cadena(RutaLegible(orden_.salida));
      } else {
        salida_ << ",\"lineas\":[";
        bool primera = true;
        Lineas(columnas, plenos, [&](QByteArrayView trozo) {
          // Each chunk is read as whole records of 18 bytes, of which the first 16 go into the
          // JSON; a trailing partial record is dropped.
          for (qsizetype i = 0; i + 18 <= trozo.size(); i += 18) {
            salida_ << (primera ? "\"" : ",\"") << trozo.sliced(i, 16) << "\"";
            primera = false;
          }
          return salida_.Bien();
        });
        salida_ << "]";
      }
      salida_ << "}\n";
    }

    // The summary always goes to the error stream, so stdout carries only bets or JSON.
    errores_ << QStringLiteral("Columnas: %1  ").arg(columnas.size());
    if (plenos.size() > 1) errores_ << QStringLiteral("Apuestas: %1  ").arg(lineas);
    errores_
        << "Importe: " << Euros(lineas * kEurosApuesta) << " Euros  "
        << QStringLiteral("Garantía: %1 aciertos (comprobada en %2 columnas)\n").arg(*c.garantia).arg(filtrado_.size());
    if (resumen.plenoPorDefecto) errores_ << QStringLiteral("Sin --pleno: todas las apuestas llevan el pleno 00.\n");
    if (reduccion) {
      // The time covers the whole construction from before ConstruirSistema, not just the
      // reduction.
      errores_ << QStringLiteral("Reducción: de %1 a %2 columnas en %3 s; ninguna puede tener menos de %4.\n")
                      .arg(filtrado_.size())
                      .arg(columnas.size())
                      .arg(static_cast<double>(reloj.elapsed()) / 1000, 0, 'f', 1)
                      .arg(reduccion->cotaInferior);
    }
    // Going over the import limit is only a warning, and the bets are still written.
    if (lineas > kMaxApuestas) {
      errores_ << QStringLiteral("Aviso: Velarion importa como mucho %1 apuestas de un fichero.\n").arg(kMaxApuestas);
    }
    return 0;
  }

  // The counts of best hits, 14 first, and their chances when there are.
  void Distribucion(const Comprobacion& c) {
    // Writes one value per hit count from kPartidos down to 0, with a comma before every value but
    // the first.
    const auto Lista = [this](const auto& valores, const auto& Formato) {
      salida_ << "[";
      for (int h = kPartidos; h >= 0; --h) {
        salida_ << (h < kPartidos ? "," : "") << Formato(valores[static_cast<std::size_t>(h)]);
      }
      salida_ << "]";
    };
    salida_ << ",\"distribucion\":";
    Lista(c.columnas, [](std::int64_t n) { return QByteArray::number(n); });
    // The garantia key is left out when the check gives no guarantee.
    if (c.garantia) salida_ << ",\"garantia\":" << QByteArray::number(*c.garantia);
    if (c.probabilidadFiltrado) {
      salida_ << ",\"probabilidadFiltrado\":";
      Lista(*c.probabilidadFiltrado, [](double p) { return Porcentaje(p); });
      salida_ << ",\"probabilidadTotal\":";
      Lista(*c.probabilidadTotal, [](double p) { return Porcentaje(p); });
    }
  }

  static QByteArray Cadena(const QString& texto);

  const OrdenSistema& orden_;
  DefinicionSistema def_;
  Salida& salida_;
  Salida& errores_;
  Salida* progreso_;
  DatosCondiciones datos_;
  std::vector<NumeroColumna> filtrado_;
};

// A JSON string: the escapes JSON needs, the rest as UTF-8.
QByteArray Construccion::Cadena(const QString& texto) {
  QByteArray r = "\"";
  for (const char c : texto.toUtf8()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (u < 0x20) {
      r += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
    } else {
      r += c;
    }
  }
  return r + "\"";
}

}  // namespace

int ConstruirSistema(const QStringList& argumentos, Salida& salida, Salida& errores, Salida* progreso) {
  const Esperado<OrdenSistema, QString> orden = LeerOrdenSistema(argumentos);
  if (!orden) {
    errores << kProgramaSistema << ": " << orden.error() << "\n"
            << QStringLiteral("Pruebe «%1 --ayuda».\n").arg(kProgramaSistema);
    // Status 2 marks a command-line error, and the hint names the help option.
    return Terminar(2, salida, errores);
  }
  // Version is answered before help, so asking for both prints only the version.
  if (orden->version) {
    salida << kProgramaSistema << " " << VELARION_VERSION << "\n";
    return Terminar(0, salida, errores);
  }
  if (orden->ayuda) {
    salida << AyudaSistema();
    return Terminar(0, salida, errores);
  }
  Construccion construccion(*orden, salida, errores, progreso);
  // Every path, including success, ends in Terminar, so a failed final flush still changes the
  // status.
  return Terminar(construccion.Ejecutar(), salida, errores);
}

}  // namespace velarion
