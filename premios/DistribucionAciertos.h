#pragma once

#include <array>
#include <cstddef>

#include "Signos.h"

namespace velarion {

// The chance of each number of hits of a public bet, one trial a match
// added at a time: the usual recurrence, which the estimate of a complete
// result and the what-if's trees of outcomes share.
struct DistribucionAciertos {
  std::array<double, kPartidos + 1> p{1};  // p[h]: the chance of h hits so far
  int ensayos = 0;

  // One more match, whose result the bet has with chance q.
  void Anadir(double q) {
    ++ensayos;
    for (int h = ensayos; h > 0; --h) {
      const auto i = static_cast<std::size_t>(h);
      p[i] = p[i] * (1 - q) + p[i - 1] * q;
    }
    p[0] *= 1 - q;
  }
};

// The share of a pleno result (its code - 1) among the shares of each team's
// goals, home then away (0, 1, 2, M).
inline double ChancePleno(const std::array<std::array<double, 4>, 2>& goles, unsigned codigo) {
  return goles[0][codigo / 4] * goles[1][codigo % 4];
}

}  // namespace velarion
