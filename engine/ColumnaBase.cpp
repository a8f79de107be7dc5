/*
 * Turns the import's per-match sign counts and its set of used pleno codes into a summary of which
 * signs and goal values appear, and how many matches are doubles or triples.
 */
#include "ColumnaBase.h"

namespace velarion {

ResumenColumnaBase CalcularColumnaBase(const ConteoSignos& conteo, const PlenosUsados& plenos) {
  ResumenColumnaBase resumen;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    int usados = 0;
    for (std::size_t s = 0; s < 3; ++s) {
      resumen.signosUsados[m][s] = conteo[m][s] > 0;
      usados += resumen.signosUsados[m][s] ? 1 : 0;
    }
    // A match with a single sign counts as neither a double nor a triple.
    if (usados == 2) ++resumen.dobles;
    if (usados == 3) ++resumen.triples;
  }
  for (std::size_t c = 0; c < kPlenos; ++c) {
    if (!plenos[c]) continue;
    resumen.golesUsados[0][c / 4] = true;  // code - 1 = 4 x home rank + away rank
    resumen.golesUsados[1][c % 4] = true;
  }
  return resumen;
}

}  // namespace velarion
