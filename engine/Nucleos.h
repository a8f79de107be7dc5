#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Planteamiento.h"
#include "TablaApuestas.h"

namespace velarion {

// The hot loops of the scrutiny and of the what-if, built once for any
// x86-64 and once more for processors with AVX2 (with a scrutiny of its own
// for those with AVX-512), and picked at run time as the bets reader is
// (LecturaRapida.h). Tests run every build the machine can.
struct Nucleos {
  using Apuesta = TablaApuestas::Apuesta;

  const char* nombre;

  // Hits of each of `n` bets against the column, and how many bets have
  // each number of hits (added to `exactos`).
  void (*AciertosTramo)(const Apuesta* apuestas, std::size_t n, const ColumnaEmpaquetada& columna,
                        std::uint8_t* aciertos, std::array<std::int32_t, 16>& exactos);

  // One pending match spread over `n` entries of a level of hits, in
  // triples `paso` apart, the level below (or none) giving those that rise.
  void (*Extender)(std::uint32_t* nivel, const std::uint32_t* inferior, std::size_t n, std::size_t paso);

  // The keys of the bets that can still reach 10 (at least `bajo` decided
  // hits), in file order; how many fall in each run are added at
  // porTramo[run + 1]. Returns how many.
  std::size_t (*CalcularClaves)(const Planteamiento& p, int bajo, std::span<const Apuesta> apuestas,
                                std::uint32_t* claves, std::size_t* porTramo);

  // A run's bets counted at their level and place in `niveles` (a run's
  // length a level); those with every decided match right that can make a
  // 15 appended to `quince` (see Quince) from `*hechos` on. `base` is the
  // run's first outcome. From keys, or straight from the bets with one run:
  // then every bet, those that cannot reach 10 in levels nobody reads.
  void (*ContarClaves)(const Planteamiento& p, std::span<const std::uint32_t> claves, std::uint32_t base,
                       std::uint32_t* niveles, std::uint32_t* quince, std::size_t* hechos);
  void (*ContarApuestas)(const Planteamiento& p, std::span<const Apuesta> apuestas, std::uint32_t* niveles,
                         std::uint32_t* quince, std::size_t* hechos);

  // The chance of a public bet having exactly 10 to 14 hits (`colas`, 10
  // first, each w long) in `w` neighbouring outcomes: the distribution of
  // the hits of the matches outside the places (`alto`, by hits) against
  // that of the places' own `internos` matches (`bajo`, a level of hits
  // every `paso` entries, from the tile's first place).
  void (*SumarColas)(const double* alto, const double* bajo, std::size_t paso, std::size_t internos, std::size_t w,
                     const std::array<double*, kCategoriasDeSignos>& colas);

  // What the user's bets of 14 down to 10 hits win in each of `w`
  // outcomes, in cents, at the prize estimated for each
  // (CentimosEstimados): `cuentas` the bets of each category (none where
  // the category cannot be reached), `chances` the chance of a public bet
  // hitting it, `fondos` its fund, and `otras` the public's other bets.
  void (*ValorarTesela)(const std::array<const std::uint32_t*, kCategoriasDeSignos>& cuentas,
                        const std::array<const double*, kCategoriasDeSignos>& chances,
                        const std::array<double, kCategoriasDeSignos>& fondos, double otras, std::size_t w,
                        double* centimos);

  // The share of `w` outcomes in what a system can bring, each outcome's
  // chance being `alto` times `bajo[x]`: added to `sumas`, the winnings
  // (`centimos`, as ValorarTesela gives them), the chance of winning
  // anything, and of some bet of 14, 13, 12, 11 and 10 hits (`cuentas`).
  void (*AcumularTesela)(const double* centimos, const std::array<const std::uint32_t*, kCategoriasDeSignos>& cuentas,
                         double alto, const double* bajo, std::size_t w,
                         std::array<double, kCategoriasDePremio + 1>& sumas);
};

// Every build this processor can run, the plain one first.
std::vector<const Nucleos*> NucleosDisponibles();

// The best of them, picked once.
const Nucleos& NucleosParaEsteProcesador();

}  // namespace velarion
