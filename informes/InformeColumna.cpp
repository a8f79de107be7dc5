#include "InformeColumna.h"

#include "Columna.h"
#include "Escrutinio.h"
#include "Numeros.h"
#include "ResumenAciertos.h"

namespace velarion {

namespace {

// One outcome a line; written straight as bytes, for lists of millions.
QByteArray LineaDesenlace(const DesenlacePendiente& d, bool porDinero) {
  QByteArray linea = TextoColumna(d.columna).toLatin1();
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    linea += "  " + QByteArray::number(AciertosDeCategoria(r)) + ": " + QByteArray::number(d.premiados[r]);
  }
  if (porDinero) linea += "  Euros: " + Importe(d.euros);
  return linea + '\n';
}

QByteArray Porcentaje(double p) { return Importe(p * 100); }

// The estimate's model with the file's bets counted in: they are part of
// the public.
std::optional<ModeloEstimacion> ModeloDelFichero(const OpcionesColumna& opciones, const FicheroEscrutado& fichero) {
  std::optional<ModeloEstimacion> modelo = opciones.estimacion;
  if (modelo) modelo->datos.apuestasUsuario = fichero.apuestas;
  return modelo;
}

}  // namespace

ColumnaEscrutada EscrutarAciertos(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                  const TablaApuestas& tabla, AciertosApuesta& aciertos, const QString& texto,
                                  const ColumnaGanadora& columna) {
  ColumnaEscrutada c;
  c.fichero = fichero.nombre;
  c.texto = texto;
  c.invertido = fichero.apuestas * kEurosApuesta;
  ContarAciertos(tabla, columna, aciertos, c.contador);
  const std::optional<ModeloEstimacion> modelo = ModeloDelFichero(opciones, fichero);
  if (modelo && !TienePendientes(columna)) {
    const ContadorAciertos& k = c.contador;
    EstimacionColumna e;
    e.recaudacion = modelo->datos.recaudacion;
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r)
      e.premiados[r] = k[static_cast<std::size_t>(AciertosDeCategoria(r))];
    e.premios = EstimarPremios(modelo->datos, ProbabilidadesPublico(modelo->datos.publico, columna), e.premiados);
    c.estimacion = e;
  }
  c.porDinero = modelo.has_value() || opciones.importes.has_value();
  return c;
}

std::optional<DesenlacesEstimados> EscrutarDesenlaces(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                      const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                      const ProgresoPendientes& progreso) {
  if (const std::optional<ModeloEstimacion> modelo = ModeloDelFichero(opciones, fichero)) {
    return EstimarPendientes(tabla, columna, *modelo, opciones.mostrar, progreso);
  }
  const Valoracion valoracion{.importes = opciones.importes ? &*opciones.importes : nullptr};
  std::optional<DesenlacesPendientes> d = EscrutarPendientes(tabla, columna, valoracion, opciones.mostrar, progreso);
  if (!d) return std::nullopt;
  return DesenlacesEstimados(std::move(*d));
}

std::optional<ColumnaEscrutada> EscrutarColumna(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                const TablaApuestas& tabla, AciertosApuesta& aciertos,
                                                const QString& texto, const ColumnaGanadora& columna,
                                                const ProgresoPendientes& progreso) {
  ColumnaEscrutada c = EscrutarAciertos(opciones, fichero, tabla, aciertos, texto, columna);
  if (ConDesenlaces(opciones, columna)) {
    c.pendientes = EscrutarDesenlaces(opciones, fichero, tabla, columna, progreso);
    if (!c.pendientes) return std::nullopt;
  }
  return c;
}

bool ConDesenlaces(const OpcionesColumna& opciones, const ColumnaGanadora& columna) {
  return opciones.pendientes && TienePendientes(columna);
}

QByteArray Importe(double euros) { return QByteArray::fromStdString(FormatoDosDecimales(euros, {".", ""})); }

void EscribirColumna(const ColumnaEscrutada& c, const std::function<void(QByteArrayView)>& escribir) {
  escribir(QStringLiteral("Fichero: %1  Columna: %2\n").arg(c.fichero, c.texto).toUtf8());
  for (const QString& linea : LineasAciertos(c.contador)) escribir((linea + QLatin1Char('\n')).toUtf8());
  if (c.informe) escribir(("\n" + *c.informe).toUtf8());
  if (c.estimacion) {
    const EstimacionColumna& e = *c.estimacion;
    escribir("\nEstimación de premios (recaudación " + Importe(e.recaudacion) + " Euros):\n");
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
    if (const auto& esperanza = c.pendientes->EsperanzaDelSistema()) {
      escribir("Esperanza : " + Importe(esperanza->valor) + " Euros (invertido " + Importe(c.invertido) + " Euros)\n");
      escribir("Probabilidad de premio : " + Porcentaje(esperanza->probabilidadPremio) + " %\n");
    }
  }
  escribir("\n");
}

QString TextoColumnaEscrutada(const ColumnaEscrutada& c) {
  QByteArray texto;
  EscribirColumna(c, [&](QByteArrayView trozo) { texto.append(trozo); });
  return QString::fromUtf8(texto);
}

}  // namespace velarion
