#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velarion {

// The user's decimal and group separators (UTF-8).
struct Separadores {
  std::string decimal = ".";
  std::string miles = ",";
};

// The exact value unidades / 10^decimales with exactly `decimales` decimals
// ("0.00", "#,#,0.000"); with `agrupar`, a group separator between every
// three integer digits, always, 1000 included.
std::string FormatoFijo(std::int64_t unidades, int decimales, bool agrupar, const Separadores& separadores);

// The pattern "0.00": two decimals, no grouping, rounded half away from zero
// on the number's shortest decimal form (1.005 gives "1.01", as one reads it).
std::string FormatoDosDecimales(double valor, const Separadores& separadores);

// The general number form: up to 15 significant digits, no trailing zeros,
// an exponent only when the number needs one ("200", "12.5", "1E+20").
std::string FormatoGeneral(double valor, const Separadores& separadores);

// The shortest plain decimal form ("." and no exponent, no grouping) that
// reads back as the same double: what a program's own file keeps of a
// number, so that reading and writing it again changes nothing.
std::string FormatoExacto(double valor);

// A number as the user writes it: blanks around it, an optional sign, digits
// with the group separator only between proper groups of three, the decimal
// separator once. Nothing for anything else or a value too large.
std::optional<double> LeerNumero(std::string_view texto, const Separadores& separadores);

// The same, as a 32-bit integer: rounded half to even, nothing out of range.
std::optional<std::int32_t> LeerEntero(std::string_view texto, const Separadores& separadores);

// Rounded to `decimales` decimals, a tie to the even digit.
double RedondearPar(double valor, int decimales);

}  // namespace velarion
