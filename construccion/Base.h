#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Columnas.h"
#include "Esperado.h"

namespace velarion {

// What a base costs: its groups by size, its columns (the product of the
// groups' sizes) and its lines, each column written once with every pleno.
struct ResumenBase {
  int triples = 0;
  int dobles = 0;
  int fijos = 0;
  std::int64_t columnas = 0;
  int plenos = 1;               // lines per column
  bool plenoPorDefecto = true;  // no pleno given: every line carries "00"
  std::int64_t apuestas = 0;    // columns x plenos
  double euros = 0;             // apuestas at kEurosApuesta

  bool operator==(const ResumenBase&) const = default;
};

// Every sign in every match: all 3^14 columns.
inline constexpr SignosBase kBaseCompleta{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

// 14 groups of signs separated by blanks (runs of spaces or tabs), one a
// match: each a set of "1", "X" and "2" in either case and any order, e.g.
// "1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1". A fault gives a Spanish message
// that quotes the group and says what was expected.
Esperado<SignosBase, std::string> LeerBase(std::string_view texto);

// The groups as LeerBase reads them, each in the order 1, X, 2.
std::string TextoBase(const SignosBase& base);

// A pleno in its stored form, "00" to "MM" (either case).
Esperado<CodigoPleno, std::string> LeerPleno(std::string_view texto);

// The plenos each column is written with, in order: those given, or "00" alone.
std::vector<CodigoPleno> PlenosDeLineas(std::span<const CodigoPleno> plenos);

std::int64_t ColumnasDeBase(const SignosBase& base);
bool ColumnaEnBase(const SignosBase& base, NumeroColumna columna);
ResumenBase ResumirBase(const SignosBase& base, std::span<const CodigoPleno> plenos);

}  // namespace velarion
