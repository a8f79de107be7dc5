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
// (a row of zeros is a row left empty), the matchday's revenue (0: none)
// and the share of each category, 15 hits first.
struct EntradasEstimacion {
  FilasPorcentajes porcentajes;
  double recaudacion = 0;
  PorCategoria<double> reparto = kRepartoPorDefecto;

  bool operator==(const EntradasEstimacion&) const = default;
};

// A percentages file, with the revenue and the shares in comment lines
// ("# recaudación: 1500000.00", "# reparto: 7.5 16 7.5 7.5 7.5 9") that any
// percentages reader skips, and empty rows written as zeros.
QByteArray EscribirEntradas(const EntradasEstimacion& entradas);

// Such a file read back; a fault gives a message naming `nombre` and the line.
Resultado<EntradasEstimacion> LeerEntradas(const QByteArray& contenido, const QString& nombre);

// What the prizes are estimated from (ConstruirModelo), once every match has
// its percentages and the revenue is more than 0: the public's shares stand
// for the chances of the outcomes too. Nothing for inputs it refuses.
std::optional<ModeloEstimacion> ModeloDeEntradas(const EntradasEstimacion& entradas);

}  // namespace velarion
