// The winning-column line: every byte has a reading, the entries stay in
// range, and what is written reads back the same.

#include <cstdint>
#include <string_view>

#include "ColumnaGanadora.h"
#include "Comprobar.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);
  const std::optional<ColumnaGanadora> columna = LeerLineaColumnaGanadora(contenido);
  COMPROBAR(columna.has_value() == !contenido.empty());
  if (!columna) return 0;

  const std::string_view linea = contenido.substr(0, contenido.find_first_of("\r\n"));
  for (std::size_t m = 0; m < kPartidos; ++m) {
    const char c = m < linea.size() ? linea[m] : '\0';
    const std::uint8_t esperado = c == '1' ? 0 : (c == 'X' || c == 'x') ? 1 : c == '2' ? 2 : kSinResultado;
    COMPROBAR((*columna)[m] == esperado);
  }
  // "--" alone is a pleno without result; anything else reads as one of its 16 results.
  const bool plenoPendiente = linea.size() >= kPartidos + 2 && linea.substr(kPartidos, 2) == kPlenoSinResultado;
  const std::uint8_t pleno = (*columna)[kEntradaPleno];
  COMPROBAR(plenoPendiente ? pleno == kSinResultado : pleno >= 1 && pleno <= 16);

  const std::string escrita = EscribirLineaColumnaGanadora(*columna);
  COMPROBAR(escrita.size() == 18 && escrita.substr(16) == "\r\n");
  COMPROBAR(LeerLineaColumnaGanadora(escrita) == columna);
  return 0;
}
