#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Esperado.h"
#include "Signos.h"

namespace velarion {

// What a condition looks at in a column; its range bounds that number.
enum class TipoCondicion : std::uint8_t {
  Unos,            // "1=a-b": how many signs are "1"
  Equis,           // "X=a-b"
  Doses,           // "2=a-b"
  Variantes,       // "variantes=a-b": how many are "X" or "2"
  Interrupciones,  // "interrupciones=a-b": how many times a sign differs from the one before
  Seguidos,        // "seguidos=a-b": the longest run of one sign
  Columna,         // "columna=1X2...:a-b": hits against a reference column
  Porcentajes,     // "porcentajes=a-b": the public's percentages of the column's signs, summed
  Valor,           // "valor=a-b": own probability over public share, multiplied
};

// The most conditions a system takes.
inline constexpr std::size_t kMaxCondiciones = 1000;

// Bit m set when match m + 1 counts.
using MascaraPartidos = std::uint16_t;
inline constexpr MascaraPartidos kTodosLosPartidos = (1u << kPartidos) - 1;

// A condition on the signs of a column, over some of its matches taken in
// their order (runs and interruptions join the matches listed, as if they
// stood side by side). The range is inclusive; whole numbers but for
// "porcentajes" (up to 4 decimals) and "valor" (up to 12).
struct Condicion {
  TipoCondicion tipo = TipoCondicion::Unos;
  MascaraPartidos partidos = kTodosLosPartidos;
  double desde = 0;
  double hasta = 0;
  std::array<Signo, kPartidos> referencia{};  // "columna" only; all "1" for the others

  bool operator==(const Condicion&) const = default;
};

// The text of a condition, blanks anywhere ignored:
//   [MATCHES:]KIND=RANGE    KIND 1, X, 2, variantes, interrupciones, seguidos,
//                           porcentajes or valor
//   [MATCHES:]columna=COLUMN:RANGE
// MATCHES is a list such as "1-5,9" (matches 1 to 14, none twice); RANGE is
// "a-b" or one number, "." or "," as decimal separator. A range must lie
// within what the kind can reach over those matches (X=0-15 is refused: no
// column has 15 X). A fault gives a Spanish message that quotes the text.
Esperado<Condicion, std::string> LeerCondicion(std::string_view texto);

// The text LeerCondicion reads back to the same condition: the matches as
// ranges in ascending order and left out when they are all 14.
std::string TextoCondicion(const Condicion& condicion);

// The kinds that need the public's percentages, and those that need the player's own probabilities too.
constexpr bool NecesitaPublico(TipoCondicion t) { return t == TipoCondicion::Porcentajes || t == TipoCondicion::Valor; }
constexpr bool NecesitaProbabilidades(TipoCondicion t) { return t == TipoCondicion::Valor; }

}  // namespace velarion
