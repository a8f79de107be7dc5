#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Columnas.h"
#include "Condiciones.h"
#include "Esperado.h"

namespace velarion {

// Everything that says how a system is built: what the player gives
// velarion-sistema as options, and a system file as lines. An option given
// once at most is empty until given.
struct DefinicionSistema {
  std::optional<SignosBase> base;
  std::vector<CodigoPleno> plenos;  // none: every line carries "00"
  std::vector<Condicion> condiciones;
  std::optional<int> fallos;   // conditions a column may fail; 0 when not given
  std::optional<int> reducir;  // 13, 12 or 11: the hits the reduction guarantees
  bool externas = false;
  std::optional<std::uint64_t> semilla;
  std::optional<int> segundos;                // the reduction's time, 1 to kMaxSegundos
  std::optional<std::string> porcentajes;     // the public's percentages file, UTF-8
  std::optional<std::string> probabilidades;  // the player's own probabilities file, UTF-8

  int FallosPermitidos() const { return fallos.value_or(0); }
  bool operator==(const DefinicionSistema&) const = default;
};

inline constexpr int kMaxSegundos = 86400;

// The options, named as in the system file (the command line puts "--"
// before them); those without value are flags.
struct OpcionSistema {
  std::string_view nombre;
  bool conValor;
  std::string_view valor;  // what the value looks like, for help texts
};
inline constexpr std::array<OpcionSistema, 10> kOpcionesSistema{{
    {"base", true, "\"1X 1 1X2 ...\""},
    {"pleno", true, "RR"},
    {"condicion", true, "TEXTO"},
    {"fallos", true, "N"},
    {"reducir", true, "13|12|11"},
    {"externas", false, ""},
    {"semilla", true, "N"},
    {"segundos", true, "N"},
    {"porcentajes", true, "FICHERO"},
    {"probabilidades", true, "FICHERO"},
}};

// Applies one option, by name (either case; "condición" with its accent
// too) and value (UTF-8; blanks around it ignored; empty for a flag). A
// fault leaves `definicion` as it was and gives a Spanish message about the
// value, which the caller puts after its own naming of the option.
Esperado<void, std::string> AplicarOpcion(DefinicionSistema& definicion, std::string_view nombre,
                                          std::string_view valor);

// What the definition lacks for a condition: the files its kind needs.
Esperado<void, std::string> ComprobarCondicion(const DefinicionSistema& definicion, const Condicion& condicion);

// A definition that a system can be built from: it has a base, and the
// files that its conditions need.
Esperado<void, std::string> ComprobarDefinicion(const DefinicionSistema& definicion);

}  // namespace velarion
