#pragma once

#include <QString>
#include <cstddef>
#include <optional>

#include "Categorias.h"
#include "EstimacionPremios.h"
#include "Porcentajes.h"
#include "Resultado.h"

namespace velarion {

// The prizes estimated from the public's shares, and the chances of the
// outcomes: the public's shares too, or the user's own.
struct ModeloEstimacion {
  DatosEstimacion datos;
  PorcentajesJornada probabilidades;
};

// The amounts of a matchday the estimate takes, as given.
struct ImportesJornada {
  double recaudacion = 0;  // euros
  PorCategoria<double> reparto = kRepartoPorDefecto;
  PorCategoria<double> bote{};  // euros, 15 hits first
};

// The input of the estimate that is wrong, and what is wrong with it.
struct FalloModelo {
  enum class Entrada { Recaudacion, Reparto, Bote, Publico, Propias };
  Entrada entrada;
  std::size_t categoria = 0;  // of the jackpot, 15 hits first
  QString problema;           // of an amount "el importe ..."; of a row of shares, the reader's own message
};

// The message of such a fault, naming the input: "la recaudación: el
// importe pasa de ...".
QString TextoFallo(const FalloModelo& fallo);

// What the prizes are estimated from, made from the amounts and the rows of
// shares as they were read (or why they could not be): the amounts checked
// first (Limites.h; the revenue more than 0), then the public's rows and the
// user's own chances, if any, each row by its sum (a row that sums 0 is a
// fault). Without own chances, the public's stand for the chances of the
// outcomes.
Esperado<ModeloEstimacion, FalloModelo> ConstruirModelo(const ImportesJornada& importes,
                                                        const Resultado<FilasPorcentajes>& publico,
                                                        const std::optional<Resultado<FilasPorcentajes>>& propias = {});

}  // namespace velarion
