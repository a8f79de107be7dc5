#pragma once

#include <QString>
#include <optional>

#include "ColumnaGanadora.h"

namespace velarion {

// A winning column as the command line takes it: exactly 16 characters, 14
// of "1", "X", "x", "2" or "0" (a match without result, as the winning-column
// file writes it), then the pleno in stored form ("00" to "MM", either case)
// or "--" (a pleno without result). Nothing for anything else.
std::optional<ColumnaGanadora> LeerColumna(const QString& texto);

// A column as the command line writes it: "0" and "--" where there is no result.
QString TextoColumna(const ColumnaGanadora& columna);

}  // namespace velarion
