#pragma once

#include <cstdint>
#include <string>

#include "ColumnaGanadora.h"
#include "Nucleos.h"
#include "TablaApuestas.h"

namespace velarion {

// Counts the hits of every bet against the winning column: a match without
// result is a miss for every bet, and the pleno (only looked at for 14 hits)
// is never hit while it has no result. `aciertos` takes one value per bet.
void ContarAciertos(const TablaApuestas& tabla, const ColumnaGanadora& columna, AciertosApuesta& aciertos,
                    ContadorAciertos& contador, const Nucleos& nucleos = NucleosParaEsteProcesador());

// The hit line for k hits: "De  7 : 1234", "De 12 : 3".
std::string LineaAciertos(int k, std::int32_t apuestas);

// Whether the detail button of hit line k shows: only lines 10 to 15 holding
// exactly one bet, and line 14 not when line 15 holds exactly one (that bet is
// reached through line 15).
bool BotonDetalleVisible(const ContadorAciertos& contador, int k);

}  // namespace velarion
