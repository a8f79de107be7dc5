#pragma once

#include <array>

#include "TablaApuestas.h"

namespace velarion {

// Which signs and pleno goal values the loaded bets use, from the import's counts.
struct ResumenColumnaBase {
  std::array<std::array<bool, 3>, kPartidos> signosUsados{};  // [match][sign]
  int dobles = 0;
  int triples = 0;
  // [row][goal value "0", "1", "2", "M"]: row 0 the goals before the dash, row 1 after it.
  std::array<std::array<bool, 4>, 2> golesUsados{};
};

ResumenColumnaBase CalcularColumnaBase(const ConteoSignos& conteo, const PlenosUsados& plenos);

}  // namespace velarion
