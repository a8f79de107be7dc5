#include "InformeColumna.h"

#include <new>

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

}  // namespace

std::optional<ColumnaEscrutada> EscrutarColumna(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                const TablaApuestas& tabla, AciertosApuesta& aciertos,
                                                const QString& texto, const ColumnaGanadora& columna,
                                                const ProgresoPendientes& progreso) {
  ColumnaEscrutada c;
  c.fichero = fichero.nombre;
  c.texto = texto;
  c.invertido = fichero.apuestas * kEurosApuesta;
  ContarAciertos(tabla, columna, aciertos, c.contador);
  // The user's bets are part of the public.
  std::optional<ModeloEstimacion> modelo = opciones.estimacion;
  if (modelo) modelo->datos.apuestasUsuario = fichero.apuestas;
  const bool pendiente = TienePendientes(columna);
  if (modelo && !pendiente) {
    const ContadorAciertos& k = c.contador;
    EstimacionColumna e;
    e.recaudacion = modelo->datos.recaudacion;
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
      e.premiados[r] = k[static_cast<std::size_t>(AciertosDeCategoria(r))];
    }
    e.premios = EstimarPremios(modelo->datos, ProbabilidadesPublico(modelo->datos.publico, columna), e.premiados);
    c.estimacion = e;
  }
  c.porDinero = modelo.has_value() || opciones.importes.has_value();
  if (opciones.pendientes && pendiente) {
    const Valoracion valoracion{.importes = opciones.importes ? &*opciones.importes : nullptr};
    try {
      if (modelo) {
        c.pendientes = EstimarPendientes(tabla, columna, *modelo, opciones.mostrar, progreso);
      } else if (std::optional<DesenlacesPendientes> d =
                     EscrutarPendientes(tabla, columna, valoracion, opciones.mostrar, progreso)) {
        c.pendientes.emplace(std::move(*d));
      }
      if (!c.pendientes) return std::nullopt;
    } catch (const std::bad_alloc&) {  // a long list asked for, or a small machine
      c.pendientes = std::nullopt;
      c.error = QStringLiteral("no hay memoria suficiente para los desenlaces de lo que falta");
    }
  }
  return c;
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
