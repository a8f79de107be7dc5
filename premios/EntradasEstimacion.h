#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "Categorias.h"
#include "FicherosPrograma.h"
#include "ModeloEstimacion.h"
#include "Porcentajes.h"
#include "Resultado.h"

namespace velarion {

// What the user typed for the estimate: the public's percentages as written
// (a row of zeros is a row left empty), the matchday's revenue (0: none),
// the share of each category (15 hits first), the jackpots added to the
// funds of 15 and 14, and the user's own chances of the signs, when given,
// in the same form as the public's.
struct EntradasEstimacion {
  FilasPorcentajes porcentajes;
  double recaudacion = 0;
  PorCategoria<double> reparto = kRepartoPorDefecto;
  std::array<double, 2> bote{};  // 15, 14
  std::optional<FilasPorcentajes> probabilidades;

  bool operator==(const EntradasEstimacion&) const = default;
};

// A percentages file, with the revenue, the shares, the jackpots and the
// own chances in comment lines ("# recaudación: 1500000", "# reparto: 7.5
// 16 7.5 7.5 7.5 9", "# bote: 0 0", "# probabilidad: 50 30 20") that any
// percentages reader skips, and empty rows written as zeros. Numbers are
// written as they are held, never rounded.
QByteArray EscribirEntradas(const EntradasEstimacion& entradas);

// Such a file read back; a fault gives a message naming `nombre` and the line.
Resultado<EntradasEstimacion> LeerEntradas(const QByteArray& contenido, const QString& nombre);

// The file at `ruta` read whole, as a percentages file is (no larger than
// one), and taken.
Resultado<EntradasEstimacion> LeerFicheroEntradas(const QString& ruta);

// What the prizes are estimated from, once every match has its percentages
// and the revenue is more than 0: the user's own chances of the outcomes,
// or the public's shares for them. Otherwise why not, in a sentence.
Esperado<ModeloEstimacion, QString> ModeloDeEntradas(const EntradasEstimacion& entradas);

// Whether nothing was typed at all: no percentage and no revenue.
bool SinEntradas(const EntradasEstimacion& entradas);

}  // namespace velarion
