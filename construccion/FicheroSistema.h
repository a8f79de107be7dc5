#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "DefinicionSistema.h"
#include "Esperado.h"

namespace velarion {

// Larger files are no system file.
inline constexpr std::size_t kMaxFicheroSistema = std::size_t{1} << 20;

// A system file: one option a line, as on the command line without the
// dashes, the value after a colon ("base: 1X 1 1X2 ...", "pleno: 12",
// "condicion: X=2-5", "reducir: 12", "externas"). Blank lines and lines
// whose first non-blank character is "#" are skipped; lines end at CR LF,
// LF or CR; the text is UTF-8 when the bytes are UTF-8 (a byte order mark
// is skipped) and Windows-1252 otherwise. The options are applied as
// AplicarOpcion applies them, and the whole must be a system that can be
// built (ComprobarDefinicion). A fault gives a Spanish message that names
// the line and the option; the caller names the file.
Esperado<DefinicionSistema, std::string> LeerSistema(std::string_view bytes);

// The same, from the file at `ruta`; the system's description when it cannot be read.
Esperado<DefinicionSistema, std::string> LeerFicheroSistema(const std::filesystem::path& ruta);

// The file's text, which LeerSistema reads back to the same definition:
// UTF-8, lines ending CR LF, a comment first.
std::string EscribirSistema(const DefinicionSistema& definicion);

}  // namespace velarion
