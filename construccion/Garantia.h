#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Columnas.h"
#include "Estimacion.h"
#include "TablaApuestas.h"

namespace velarion {

// Best hits of every column of the 3^14 space against a set of bets, indexed
// by NumeroColumna: 14 minus the Hamming distance to the nearest bet (0 for
// every column when there is no bet).
using CuboAciertos = std::vector<std::uint8_t, AsignadorGrande<std::uint8_t>>;

CuboAciertos MejoresAciertos(std::span<const NumeroColumna> apuestas);

// The same over an existing cube in which each bet's column holds 14 and
// every other column 0 (or a lower bound of its best hits); done in place.
void TransformarAciertos(std::span<std::uint8_t> cubo);

// The column of the signs of a packed bet (its pleno ignored).
NumeroColumna ColumnaDeApuesta(TablaApuestas::Apuesta apuesta);

// Every bet's column, in table order.
std::vector<NumeroColumna> ColumnasDeApuestas(std::span<const TablaApuestas::Apuesta> apuestas);

// What a set of bets guarantees over a filtered set of columns.
struct Comprobacion {
  // [h]: columns of the filtered set whose best hits are h (0 .. 14).
  std::array<std::int64_t, kPartidos + 1> columnas{};
  // The least best hits over the filtered set; nothing when it is empty.
  std::optional<int> garantia;
  // With the chances of each sign: [h] the chance that the result is a
  // column of the filtered set and its best hits are h (these sum to the
  // chance of the filtered set itself), and the chance of best hits h over
  // every result.
  std::optional<std::array<double, kPartidos + 1>> probabilidadFiltrado;
  std::optional<std::array<double, kPartidos + 1>> probabilidadTotal;
};

// `filtrado` ascending, without repeats; `apuestas` in any order, repeats allowed.
Comprobacion Comprobar(std::span<const NumeroColumna> filtrado, std::span<const NumeroColumna> apuestas,
                       const PorcentajesJornada* probabilidades = nullptr);

// The same from a cube already made by MejoresAciertos.
Comprobacion Comprobar(std::span<const NumeroColumna> filtrado, const CuboAciertos& cubo,
                       const PorcentajesJornada* probabilidades = nullptr);

}  // namespace velarion
