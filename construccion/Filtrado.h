#pragma once

#include <span>
#include <vector>

#include "ApuestasSistema.h"
#include "Columnas.h"
#include "Filtro.h"

namespace velarion {

// The columns of the base that fail at most the filter's allowance of its
// conditions, in ascending order: the answers of Filtro::Pasa, column by
// column, found a whole half of the matches at a time.
std::vector<NumeroColumna> FiltrarColumnas(const SignosBase& base, const Filtro& filtro);

// The same columns as a system's bets, with the plenos given (none: "00"),
// without the list of columns in between.
ApuestasSistema FiltrarApuestas(const SignosBase& base, const Filtro& filtro, std::span<const CodigoPleno> plenos);

}  // namespace velarion
