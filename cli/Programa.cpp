#include "Programa.h"

#include <QFileInfo>
#include <new>

#include "Calculadora.h"
#include "Escrutinio.h"
#include "EscrutinioColumna.h"
#include "Formato.h"
#include "ImportarApuestas.h"
#include "InformePremios.h"
#include "Peticion.h"
#include "Renderizador.h"
#include "Rutas.h"
#include "TextosImportacion.h"

namespace velarion {

namespace {

// The calculator's report for these counts and amounts: the boxes as the
// calculator shows them, the amounts loaded as it formats them, in the
// user's locale.
QString Informe(const QString& fichero, std::int32_t apuestas, const ColumnaGanadora& columna,
                const ContadorAciertos& contador, const PorCategoria<double>& importes) {
  const Separadores separadores = SeparadoresDelUsuario();
  DatosInformePremios datos;
  datos.fichero = QFileInfo(fichero).fileName();
  datos.totalApuestas = apuestas;
  datos.columna = columna;
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    datos.filas[r] = {QString::number(contador[static_cast<std::size_t>(AciertosDeCategoria(r))]),
                      QString::fromStdString(FormatoDosDecimales(importes[r], separadores))};
  }
  const Totales totales = CalcularTotales(datos.filas, apuestas, separadores);
  datos.total = totales.total;
  datos.porcentaje = totales.porcentaje;
  return TextoInformePremios(datos, separadores);
}

// The file's bets into `apuestas`; when they cannot be, the main window's message.
Resultado<FicheroEscrutado> Importar(const QString& ruta, ApuestasCargadas& apuestas) {
  const Esperado<ResultadoImportacion, FalloImportacion> r =
      ImportarApuestas(RutaDelSistema(ruta), apuestas, {}, {.enDosHilos = true});
  if (!r) return Fallo{kErrorImportar + QString::fromStdString(r.error().descripcion) + QStringLiteral(")")};
  FicheroEscrutado f;
  f.nombre = RutaLegible(ruta);
  f.apuestas = apuestas.TotalApuestas();
  if (r->limiteAlcanzado) f.avisos << kLimiteApuestas;
  if (r->caracteresInvalidos) {
    f.avisos << kAvisoCaracteres;
  } else if (f.apuestas == 0) {
    f.avisos << kAvisoCeroApuestas;
  }
  return f;
}

// The last flush: a failed output is a failure of the program.
int Terminar(int estado, Salida& salida, Salida& errores) {
  if (const Resultado<void> escrita = salida.Vaciar(); !escrita) {
    errores << kNombrePrograma << ": " << QStringLiteral("no se pudo escribir la salida: ") << escrita.error() << "\n";
    static_cast<void>(errores.Vaciar());  // nowhere left to say it
    return 1;
  }
  if (!errores.Vaciar()) return 1;
  return estado;
}

}  // namespace

int Escrutar(const QStringList& argumentos, Salida& salida, Salida& errores) {
  const Esperado<Peticion, QString> peticion = LeerPeticion(argumentos);
  if (!peticion) {
    errores << kNombrePrograma << ": " << peticion.error() << "\n"
            << QStringLiteral("Pruebe «%1 --ayuda».\n").arg(kNombrePrograma);
    return Terminar(2, salida, errores);
  }
  const Peticion& p = *peticion;
  if (p.version) {
    salida << kNombrePrograma << " " << VELARION_VERSION << "\n";
    return Terminar(0, salida, errores);
  }
  if (p.ayuda) {
    salida << TextoAyuda();
    return Terminar(0, salida, errores);
  }
  for (const QString& error : p.errores) errores << kNombrePrograma << ": " << error << "\n";
  bool fallo = !p.errores.isEmpty();

  const std::unique_ptr<Renderizador> renderizador =
      p.json ? RenderizadorJson(p, salida) : RenderizadorTexto(p, salida, errores);
  for (const QString& ruta : p.ficheros) {
    if (!salida.Bien()) break;  // nothing more can be written
    ApuestasCargadas apuestas;
    const Resultado<FicheroEscrutado> f = Importar(ruta, apuestas);
    if (!f) {
      fallo = true;
      renderizador->FicheroIlegible(RutaLegible(ruta), f.error());
    } else {
      renderizador->Fichero(*f);
      for (const auto& [texto, columna] : p.columnas) {
        ColumnaEscrutada c = EscrutarAciertos(p.escrutinio, *f, apuestas.tabla, apuestas.aciertos, texto, columna);
        if (p.escrutinio.importes)
          c.informe = Informe(f->nombre, f->apuestas, columna, c.contador, *p.escrutinio.importes);
        std::optional<QString> sinDesenlaces;
        if (ConDesenlaces(p.escrutinio, columna)) {
          // A long list asked for, or a small machine: the column without
          // its outcomes, and on to the next.
          try {
            c.pendientes = EscrutarDesenlaces(p.escrutinio, *f, apuestas.tabla, columna);
          } catch (const std::bad_alloc&) {
            sinDesenlaces = QStringLiteral("no hay memoria suficiente para los desenlaces de lo que falta");
            errores << f->nombre << ": " << c.texto << ": " << *sinDesenlaces << "\n";  // in either form of output
            fallo = true;
          }
        }
        renderizador->Columna(*f, c, sinDesenlaces);
      }
    }
    renderizador->FinFichero();
  }
  renderizador->Fin();
  return Terminar(fallo ? 1 : 0, salida, errores);
}

}  // namespace velarion
