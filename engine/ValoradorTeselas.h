#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Categorias.h"
#include "Nucleos.h"
#include "Planteamiento.h"
#include "Quinces.h"

namespace velarion {

// Neighbouring outcomes of the what-if, counted: places [lugar0, lugar0 +
// ancho) of run `tramo`, i.e. outcomes Primero() + x for x below `ancho`
// (kAnchoTeselaMaximo at most).
struct TeselaDesenlaces {
  std::size_t tramo = 0;
  std::size_t lugar0 = 0;
  std::size_t ancho = 0;
  // The bets of 14 down to 10 hits of each outcome, `ancho` long; none where
  // the category cannot be reached.
  std::array<const std::uint32_t*, kCategoriasDeSignos> cuentas{};
  const Quinces* quinces = nullptr;  // the bets of 15 of every outcome

  std::size_t Primero(const Planteamiento& p) const { return tramo * p.tramo + lugar0; }
};

// What the outcomes are worth in money, worked out a tile at a time for the
// what-if's outcome loop, which reads the values a tile holds: one call a
// tile, never one an outcome.
class ValoradorTeselas {
 public:
  virtual ~ValoradorTeselas() = default;

  // Before the first tile: the plan of the outcomes, and the kernels of this
  // computation.
  virtual void Empezar(const Planteamiento& p, const Nucleos& nucleos) = 0;

  // Every outcome x of the tile, in euros: what it is worth without any bet
  // of 15 (`base[x]`), and the most it is worth with any pleno (`tope[x]`).
  virtual void Valorar(const TeselaDesenlaces& tesela, std::span<double> base, std::span<double> tope) = 0;

  // Outcome x of the tile last valued, in euros, with `quince` bets of 15 of
  // pleno code - 1 `pleno`. Called only for outcomes that may rank.
  virtual double ConQuince(std::size_t x, unsigned pleno, std::int32_t quince) const = 0;
};

}  // namespace velarion
