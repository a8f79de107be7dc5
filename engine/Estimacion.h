#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "Signos.h"

// What the engine's kernels share with the estimate of prizes (premios/):
// the shares of a matchday, the price of a bet and the rounding of euros.

namespace velarion {

// The price of one bet, euros.
inline constexpr double kEurosApuesta = 0.75;

// How the public (or the user) sees a matchday: for each match the share of
// bets (or the chance) of "1", "X" and "2", and optionally for each team of
// the pleno, home then away, of 0, 1, 2 and M goals. Each row sums to 1.
struct PorcentajesJornada {
  std::array<std::array<double, 3>, kPartidos> signos{};
  std::optional<std::array<std::array<double, 4>, 2>> pleno;
};

// Euros as whole cents, rounded down; a millionth of a millionth keeps a
// quotient that is a whole number of cents in exact arithmetic from losing
// one to rounding. Winnings are summed in cents, whole numbers that a double
// adds exactly in any order, and made euros once.
inline double CentimosAbajo(double euros) {
  const double centimos = euros * 100;
  return std::floor(centimos + centimos * 1e-12);
}

}  // namespace velarion
