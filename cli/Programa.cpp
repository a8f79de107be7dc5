#include "Programa.h"

#include <QFileInfo>
#include <new>

#include "Calculadora.h"
#include "Escrutinio.h"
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
                const ContadorAciertos& contador, const std::array<double, 6>& importes) {
  const Separadores separadores = SeparadoresDelUsuario();
  DatosInformePremios datos;
  datos.fichero = QFileInfo(fichero).fileName();
  datos.totalApuestas = apuestas;
  datos.columna = columna;
  for (std::size_t k = 0; k < 6; ++k) {
    datos.filas[k] = {QString::number(contador[15 - k]),
                      QString::fromStdString(FormatoDosDecimales(importes[k], separadores))};
  }
  const Totales totales = CalcularTotales(datos.filas, apuestas, separadores);
  datos.total = totales.total;
  datos.porcentaje = totales.porcentaje;
  return TextoInformePremios(datos, separadores);
}

bool TienePendientes(const ColumnaGanadora& columna) {
  for (const std::uint8_t e : columna) {
    if (e == kSinResultado) return true;
  }
  return false;
}

FicheroEscrutado Importar(const QString& ruta, ApuestasCargadas& apuestas) {
  FicheroEscrutado f;
  f.nombre = RutaLegible(ruta);
  const Esperado<ResultadoImportacion, FalloImportacion> r =
      ImportarApuestas(RutaDelSistema(ruta), apuestas, {}, {.enDosHilos = true});
  if (!r) {
    f.error = kErrorImportar + QString::fromStdString(r.error().descripcion) + QStringLiteral(")");
    return f;
  }
  f.apuestas = apuestas.TotalApuestas();
  if (r->limiteAlcanzado) f.avisos << kLimiteApuestas;
  if (r->caracteresInvalidos) {
    f.avisos << kAvisoCaracteres;
  } else if (f.apuestas == 0) {
    f.avisos << kAvisoCeroApuestas;
  }
  return f;
}

ColumnaEscrutada EscrutarColumna(const Peticion& p, const FicheroEscrutado& f, ApuestasCargadas& apuestas,
                                 const QString& texto, const ColumnaGanadora& columna) {
  ColumnaEscrutada c;
  c.fichero = f.nombre;
  c.texto = texto;
  c.invertido = f.apuestas * kEurosApuesta;
  ContarAciertos(apuestas.tabla, columna, apuestas.aciertos, c.contador);  // the import's hits, reused
  if (p.importes) c.informe = Informe(f.nombre, f.apuestas, columna, c.contador, *p.importes);
  // The user's bets are part of the public.
  std::optional<ModeloEstimacion> modelo = p.estimacion;
  if (modelo) modelo->datos.apuestasUsuario = f.apuestas;
  const bool pendiente = TienePendientes(columna);
  if (modelo && !pendiente) {
    const ContadorAciertos& k = c.contador;
    EstimacionColumna e;
    e.recaudacion = modelo->datos.recaudacion;
    e.premiados = {k[15], k[14], k[13], k[12], k[11], k[10]};
    e.premios = EstimarPremios(modelo->datos, ProbabilidadesPublico(modelo->datos.publico, columna), e.premiados);
    c.estimacion = e;
  }
  c.porDinero = modelo.has_value() || p.importes.has_value();
  if (p.pendientes && pendiente) {
    const Valoracion valoracion{.importes = p.importes ? &*p.importes : nullptr,
                                .estimacion = modelo ? &*modelo : nullptr};
    try {
      c.pendientes = EscrutarPendientes(apuestas.tabla, columna, valoracion, p.mostrar);
    } catch (const std::bad_alloc&) {  // a long list asked for, or a small machine
      c.pendientes = std::nullopt;
      c.error = QStringLiteral("no hay memoria suficiente para los desenlaces de lo que falta");
    }
  }
  return c;
}

// The last flush: a failed output is a failure of the program.
int Terminar(int estado, Salida& salida, Salida& errores) {
  if (!salida.Vaciar()) {
    errores << kNombrePrograma << ": " << QStringLiteral("no se pudo escribir la salida: ") << salida.Error() << "\n";
    errores.Vaciar();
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
    const FicheroEscrutado f = Importar(ruta, apuestas);
    fallo = fallo || !f.error.isEmpty();
    renderizador->Fichero(f);
    if (f.error.isEmpty()) {
      for (const auto& [texto, columna] : p.columnas) {
        const ColumnaEscrutada c = EscrutarColumna(p, f, apuestas, texto, columna);
        if (!c.error.isEmpty()) {
          errores << f.nombre << ": " << c.texto << ": " << c.error << "\n";  // in either form of output
          fallo = true;
        }
        renderizador->Columna(f, c);
      }
    }
    renderizador->FinFichero();
  }
  renderizador->Fin();
  return Terminar(fallo ? 1 : 0, salida, errores);
}

}  // namespace velarion
