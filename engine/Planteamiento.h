#pragma once

// The what-if's plan for a winning column with matches (or the pleno) still
// to play, shared by its driver and its processor builds.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Categorias.h"
#include "ColumnaGanadora.h"
#include "TablaApuestas.h"

namespace velarion {

// The first pending matches, up to 10, are spread over runs of 3^10
// outcomes in a row, whose levels of hits stay in the cache; the rest over
// tiles that take a few hundred neighbouring places of every run.
inline constexpr int kInternos = 10;
inline constexpr std::size_t kAnchoTeselaMaximo = 256;  // places of every run spread together

// A bet grouped by run: its place in the run, then its decided hits, then
// its pleno, then its run (below 3^4).
inline constexpr unsigned kBitsLugar = 16;
inline constexpr unsigned kBitsLugarNivel = kBitsLugar + 4;
inline constexpr std::uint32_t kMascaraLugar = (1u << kBitsLugar) - 1;
inline constexpr unsigned kBitsTramo = kBitsLugarNivel + 4;

// A bet with every decided match right, as the 15s are counted: its outcome
// (below 3^14) and its pleno code - 1.
inline constexpr std::uint32_t Quince(std::uint32_t desenlace, unsigned pleno) { return desenlace << 4 | pleno; }

struct Planteamiento {
  ColumnaGanadora ganadora{};   // the column as given
  ColumnaEmpaquetada columna;   // the decided matches and pleno
  std::vector<int> pendientes;  // matches without result, in order
  bool plenoPendiente = false;
  std::size_t combinaciones = 1;  // 3^k
  int internos = 0;               // pending matches spread within a run
  std::size_t tramo = 1;          // outcomes in a run: 3^internos
  // For a 14-bit plane restricted to the pending matches: the base-3 index
  // its set bits make, pending match j weighing 3^j, as the place within
  // its run (low 16 bits) and the run (high bits); looked up by the plane's
  // low 7 bits and high 7 bits, two tables small enough for the first cache.
  std::array<std::uint32_t, 128> indiceBajo{};
  std::array<std::uint32_t, 128> indiceAlto{};

  int Decididos() const { return columna.partidosConResultado; }
};

Planteamiento Plantear(const ColumnaGanadora& columna);

}  // namespace velarion
