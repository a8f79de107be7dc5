#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Signos.h"

namespace velarion {

// The real result of the matchday: entries 0..13 the sign of matches 1..14,
// entry 14 the pleno code; kSinResultado where no result was entered.
using ColumnaGanadora = std::array<std::uint8_t, kPartidos + 1>;
inline constexpr std::size_t kEntradaPleno = kPartidos;

constexpr ColumnaGanadora ColumnaSinResultado() {
  ColumnaGanadora c{};
  c.fill(kSinResultado);
  return c;
}

// Whether some match, or the pleno, still has no result.
constexpr bool TienePendientes(const ColumnaGanadora& columna) {
  for (const std::uint8_t e : columna) {
    if (e == kSinResultado) return true;
  }
  return false;
}

// The winning column held in the first line of the winning-column file, which
// ends at CR, CR LF, LF or the end of the file: signs "1", "X"/"x", "2", any
// other character or a missing one meaning no result; then the stored pleno,
// "--" for none.
// An empty file has no line and gives nothing.
std::optional<ColumnaGanadora> LeerLineaColumnaGanadora(std::string_view contenido);

// How a file writes a pleno without result.
inline constexpr std::string_view kPlenoSinResultado = "--";

// The 16 characters written for a column ("0" for a match without result, the
// pleno's stored form, "--" while it has none) and CR LF.
std::string EscribirLineaColumnaGanadora(const ColumnaGanadora& columna);

}  // namespace velarion
