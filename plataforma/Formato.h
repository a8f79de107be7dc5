#pragma once

#include <QString>
#include <cstdint>

#include "Numeros.h"

namespace velarion {

// The separators of the user's locale (QLocale's default).
Separadores SeparadoresDelUsuario();

// unidades / 10^decimales with exactly `decimales` decimals and the user's
// separators; grouped every three digits when `agrupar`.
QString Numero(std::int64_t unidades, int decimales, bool agrupar);

// Euros as the user reads them in a window: rounded to the cent as the
// "0.00" pattern rounds, with the user's separators and the thousands
// grouped ("1.500.000,00").
QString ImporteDelUsuario(double euros);

}  // namespace velarion
