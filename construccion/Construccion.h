#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Columnas.h"
#include "DefinicionSistema.h"
#include "Esperado.h"
#include "Filtro.h"
#include "Garantia.h"
#include "Reduccion.h"

namespace velarion {

// A system built from its definition, and what it was checked to guarantee.
struct SistemaConstruido {
  std::vector<NumeroColumna> filtrado;  // the base's columns that pass the conditions, ascending
  std::vector<NumeroColumna> columnas;  // the columns played, ascending
  Comprobacion comprobacion;            // of `columnas` over every column of `filtrado`
  std::optional<ResultadoReduccion> reduccion;  // how the reduction went, its columns left out
};

// Builds the system a definition describes: the columns of its base that
// pass its conditions, reduced when it asks so (`progreso` as the
// reduction's own, which may stop it); and, before it is handed back, the
// guarantee of what is played checked over every column of the filtered
// set, with `chances` (when given) for the chance of each number of hits.
// A fault in Spanish: no column passes, the reduction failed or was stopped,
// the guarantee asked for is not reached.
Esperado<SistemaConstruido, std::string> ConstruirSistema(
    const DefinicionSistema& definicion, const DatosCondiciones& datos, const PorcentajesJornada* chances = nullptr,
    const std::function<bool(const ProgresoReduccion&)>& progreso = {});

}  // namespace velarion
