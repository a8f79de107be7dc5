#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velarion {

// Sign of one of matches 1 to 14: 0 = "1", 1 = "X", 2 = "2".
using Signo = std::uint8_t;

// Pleno result, 1 to 16: 4 x (home goals rank) + (away goals rank) + 1, with
// the goal values "0", "1", "2", "M" ranked 0 to 3.
using CodigoPleno = std::uint8_t;

inline constexpr Signo kSigno1 = 0;
inline constexpr Signo kSignoX = 1;
inline constexpr Signo kSigno2 = 2;

// A winning-column entry (sign or pleno) for which no result was entered yet.
// It equals no value a bet can hold.
inline constexpr std::uint8_t kSinResultado = 99;

inline constexpr int kPartidos = 14;  // matches with a sign; the pleno is the 15th
inline constexpr int kPlenos = 16;

// The rank of a goal value of a stored pleno: "0" 0, "1" 1, "2" 2, "M" (or
// "m") 3; -1 for any other character.
constexpr int RangoGoles(char c) {
  switch (c) {
    case '0': return 0;
    case '1': return 1;
    case '2': return 2;
    case 'M':
    case 'm': return 3;
    default: return -1;
  }
}

// Stored form ("00" to "MM", either letter case) to its code; anything else,
// the empty text and texts with blanks included, gives 1 ("0-0").
std::int16_t HallarPOSICIONRESULTADO(std::string_view almacenado);

// Code to display form ("0-0" to "M-M"); 1 and every value outside 1..16 give "0-0".
std::string HallarRESULTADOPOSICION(std::uint8_t codigo);

// Display form of a code without its dash: the stored form that files hold.
std::string FormaAlmacenada(std::uint8_t codigo);

// The sign a character of a file stands for, or kSinResultado when it is no sign.
constexpr std::uint8_t LeerSigno(char c) {
  switch (c) {
    case '1': return kSigno1;
    case 'X':
    case 'x': return kSignoX;
    case '2': return kSigno2;
    default: return kSinResultado;
  }
}

// "1", "X" or "2" for a sign; any other value writes as "2", as bet signs do
// in the single-bet detail.
constexpr char TextoSigno(Signo s) { return s == kSigno1 ? '1' : (s == kSignoX ? 'X' : '2'); }

}  // namespace velarion
