/*
 * Reads and writes the one-line text form of the winning column, with signs going through
 * LeerSigno and TextoSigno and the pleno through its stored two-character form.
 */
#include "ColumnaGanadora.h"

namespace velarion {

std::optional<ColumnaGanadora> LeerLineaColumnaGanadora(std::string_view contenido) {
  if (contenido.empty()) return std::nullopt;
  // find_first_of gives npos when there is no CR or LF, and substr then keeps the whole content as
  // the line.
  const std::string_view linea = contenido.substr(0, contenido.find_first_of("\r\n"));

  ColumnaGanadora columna = ColumnaSinResultado();
  for (std::size_t m = 0; m < kPartidos && m < linea.size(); ++m) columna[m] = LeerSigno(linea[m]);
  // substr takes at most two characters, so a line of exactly 15 gives a one-character pleno.
  const std::string_view pleno = linea.size() > kPartidos ? linea.substr(kPartidos, 2) : std::string_view{};
  // "--" is a pleno still without result; "00" is the result 0-0, as files
  // written before "--" existed hold it for both.
  columna[kEntradaPleno] =
      pleno == kPlenoSinResultado ? kSinResultado : static_cast<std::uint8_t>(HallarPOSICIONRESULTADO(pleno));
  return columna;
}

std::string EscribirLineaColumnaGanadora(const ColumnaGanadora& columna) {
  std::string linea(kPartidos, ' ');
  for (std::size_t m = 0; m < kPartidos; ++m) {
    // Any entry above kSigno2, kSinResultado among them, is written as '0'.
    linea[m] = columna[m] <= kSigno2 ? TextoSigno(columna[m]) : '0';
  }
  const std::uint8_t pleno = columna[kEntradaPleno];
  return linea + (pleno == kSinResultado ? std::string(kPlenoSinResultado) : FormaAlmacenada(pleno)) + "\r\n";
}

}  // namespace velarion
