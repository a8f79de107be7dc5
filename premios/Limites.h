#pragma once

#include <QString>
#include <optional>

#include "Categorias.h"

namespace velarion {

// The largest amount any input of a matchday can hold (a revenue, a jackpot,
// a prize per bet): far above any real one, and small enough that no sum or
// share of such amounts leaves the numbers a double holds exactly enough.
inline constexpr double kImporteMaximo = 1e12;

// Why an amount in euros cannot be taken, or nothing when it can: it must be
// a finite number from 0 to kImporteMaximo.
std::optional<QString> ProblemaImporte(double euros);

// Why the shares of the revenue (percent, 15 hits first) cannot be taken:
// each from 0 to 100, and all together at most 100.
std::optional<QString> ProblemaReparto(const PorCategoria<double>& reparto);

}  // namespace velarion
