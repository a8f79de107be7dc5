#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Columnas.h"

namespace velarion {

// Matches 1 to 7 are the first half of a column, 8 to 14 the second: a
// column is the sum of its halves' numbers and the OR of their packed
// signs, and a half of a base has at most 3^7 half-columns.
inline constexpr int kPartidosPrimeraMitad = 7;
inline constexpr NumeroColumna kColumnasMitad = 2187;  // 3^7

// The half-columns of a base over matches primero .. primero + partidos - 1,
// in ascending order of their numbers.
struct MitadBase {
  int primero = 0;
  int partidos = 0;
  std::size_t total = 0;
  std::vector<Signo> signos;                         // `partidos` signs a half-column, in match order
  std::vector<NumeroColumna> numeros;                // its part of the column's number
  std::vector<TablaApuestas::Apuesta> empaquetadas;  // its signs as a packed bet holds them, pleno bits 0

  const Signo* SignosDe(std::size_t t) const { return signos.data() + t * static_cast<std::size_t>(partidos); }
};

MitadBase EnumerarMitad(const SignosBase& base, int primero, int partidos);

}  // namespace velarion
