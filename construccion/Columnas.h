#pragma once

#include <array>
#include <cstdint>

#include "Signos.h"
#include "TablaApuestas.h"

namespace velarion {

// A column of the 14 matches as a number from 0 to 3^14 - 1: the sign of
// match 1 is its most significant base-3 digit (0 "1", 1 "X", 2 "2"), so
// that numeric order is the order in which a system's columns are written.
using NumeroColumna = std::uint32_t;

inline constexpr NumeroColumna kTotalColumnas = 4782969;  // 3^14

// 3^k for k = 0 .. 14.
inline constexpr std::array<NumeroColumna, kPartidos + 1> kPotencias3 = [] {
  std::array<NumeroColumna, kPartidos + 1> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 3;
  return p;
}();

// The place value of match `partido` (0 for match 1 .. 13 for match 14).
constexpr NumeroColumna ValorPartido(int partido) {
  return kPotencias3[static_cast<std::size_t>(kPartidos - 1 - partido)];
}

constexpr Signo SignoDeColumna(NumeroColumna columna, int partido) {
  return static_cast<Signo>((columna / ValorPartido(partido)) % 3);
}

// The bet of a column with a pleno, as the bets table holds it.
constexpr TablaApuestas::Apuesta ApuestaDeColumna(NumeroColumna columna, CodigoPleno pleno) {
  std::uint32_t planoX = 0;
  std::uint32_t plano2 = 0;
  for (int m = kPartidos - 1; m >= 0; --m) {
    const std::uint32_t s = columna % 3;
    columna /= 3;
    planoX |= static_cast<std::uint32_t>(s == kSignoX) << m;
    plano2 |= static_cast<std::uint32_t>(s == kSigno2) << m;
  }
  return TablaApuestas::Empaquetar(planoX, plano2, pleno - 1u);
}

// The signs a base plays in each match: bit s set when sign s is played
// (1 "1", 2 "X", 4 "2"); never 0 in a valid base.
using SignosBase = std::array<std::uint8_t, kPartidos>;

}  // namespace velarion
