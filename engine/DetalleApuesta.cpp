/*
 * Builds the text detail of one bet by finding the first bet with exactly k hits, then writing a
 * line for each match that has a result and a line for the pleno, each miss followed by the sign
 * or pleno the bet held.
 */
#include "DetalleApuesta.h"

#include <algorithm>

namespace velarion {

namespace {

constexpr std::array<const char*, 3> kPiezasSigno{"   1  ", "   X  ", "   2  "};
constexpr const char* kFallo = " -> FALLO (Es ";

}  // namespace

std::optional<std::string> TextoDetalleApuesta(const TablaApuestas& tabla, const AciertosApuesta& aciertos,
                                               const ColumnaGanadora& columna, const NombresPartidos& nombres, int k) {
  // Only bets that are both in the table and in the hit list are searched, so b stays below both
  // sizes.
  const std::size_t n = std::min(aciertos.size(), static_cast<std::size_t>(tabla.Total()));
  const auto fin = aciertos.begin() + static_cast<std::ptrdiff_t>(n);
  const auto encontrada = std::find(aciertos.begin(), fin, k);
  if (encontrada == fin) return std::nullopt;
  const auto b = static_cast<std::int32_t>(encontrada - aciertos.begin());

  std::string texto;
  for (int m = 1; m <= kPartidos; ++m) {
    const std::uint8_t s = columna[static_cast<std::size_t>(m - 1)];
    // Matches without a result get no line at all.
    if (s > kSigno2) continue;
    const Signo apostado = tabla.SignoDe(b, m - 1);
    // Match numbers below 10 get a leading space so the dots line up: " 9. " and "10. ".
    if (m < 10) texto += ' ';
    texto += std::to_string(m);
    texto += ". ";
    texto += nombres[static_cast<std::size_t>(m - 1)];
    texto += kPiezasSigno[s];
    if (apostado != s) {
      texto += kFallo;
      texto += TextoSigno(apostado);
      texto += ')';
    }
    texto += "\r\n";
  }

  const std::uint8_t plenoGanador = columna[kEntradaPleno];
  const CodigoPleno plenoApostado = tabla.PlenoDe(b);
  texto += "15. ";
  texto += nombres[kPartidos];
  texto += ' ';
  // The pleno line is written even when the winning pleno has no result.
  texto += HallarRESULTADOPOSICION(plenoGanador);
  if (plenoApostado != plenoGanador) {
    texto += kFallo;
    texto += HallarRESULTADOPOSICION(plenoApostado);
    texto += ')';
  }
  texto += "\r\n";
  return texto;
}

}  // namespace velarion
