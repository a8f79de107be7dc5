#pragma once

#include <array>
#include <optional>
#include <string>

#include "ColumnaGanadora.h"
#include "TablaApuestas.h"

namespace velarion {

// The names of matches 1 to 15 as the window shows them.
using NombresPartidos = std::array<std::string, kPartidos + 1>;

// The detail of the first bet with exactly k hits: a line per match with a
// result, then the pleno line, each ended by CR LF; nothing when no bet has k hits.
std::optional<std::string> TextoDetalleApuesta(const TablaApuestas& tabla, const AciertosApuesta& aciertos,
                                               const ColumnaGanadora& columna, const NombresPartidos& nombres, int k);

}  // namespace velarion
