#pragma once

#include <cstdint>
#include <string>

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

}  // namespace velarion
