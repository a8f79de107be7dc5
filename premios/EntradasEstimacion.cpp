#include "EntradasEstimacion.h"

#include <QStringList>

#include "Numeros.h"
#include "Texto.h"

namespace velarion {

namespace {

// The comment lines' numbers are written the way a program writes them.
const Separadores kSeparadoresFichero{".", ""};

const QString kRecaudacion = QStringLiteral("# recaudación:");
const QString kReparto = QStringLiteral("# reparto:");

QByteArray Numeros(const auto& valores) {
  QByteArray linea;
  for (const double v : valores) {
    if (!linea.isEmpty()) linea += ' ';
    linea += QByteArray::fromStdString(FormatoGeneral(v, kSeparadoresFichero));
  }
  return linea + "\r\n";
}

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
  texto += (kRecaudacion + QLatin1Char(' ')).toUtf8() +
           QByteArray::fromStdString(FormatoDosDecimales(entradas.recaudacion, kSeparadoresFichero)) + "\r\n";
  texto += (kReparto + QLatin1Char(' ')).toUtf8() + Numeros(entradas.reparto);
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

  const QStringList lineas = DividirLineas(DecodificarTexto(contenido));
  for (qsizetype n = 0; n < lineas.size(); ++n) {
    const QString linea = lineas[n].trimmed();
    const auto Error = [&](const QString& que) {
      return Fallo{QStringLiteral("%1, línea %2: %3").arg(nombre).arg(n + 1).arg(que)};
    };
    if (linea.startsWith(kRecaudacion)) {
      const std::optional<double> valor = NumeroNoNegativo(linea.mid(kRecaudacion.size()));
      if (!valor) return Error(QStringLiteral("la recaudación no es un importe"));
      entradas.recaudacion = *valor;
    } else if (linea.startsWith(kReparto)) {
      const QStringList partes = linea.mid(kReparto.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (partes.size() != static_cast<qsizetype>(kCategoriasDePremio))
        return Error(QStringLiteral("el reparto necesita 6 porcentajes, de 15 a 10"));
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        const std::optional<double> valor = NumeroNoNegativo(partes[static_cast<qsizetype>(r)]);
        if (!valor) return Error(QStringLiteral("«%1» no es un porcentaje").arg(partes[static_cast<qsizetype>(r)]));
        entradas.reparto[r] = *valor;
      }
    }
  }
  return entradas;
}

std::optional<ModeloEstimacion> ModeloDeEntradas(const EntradasEstimacion& entradas) {
  Esperado<ModeloEstimacion, FalloModelo> modelo =
      ConstruirModelo({.recaudacion = entradas.recaudacion, .reparto = entradas.reparto}, entradas.porcentajes);
  if (!modelo) return std::nullopt;
  return *modelo;
}

}  // namespace velarion
