/*
 * Converts pleno results between the stored two-character form, the code 1 to 16 and the dashed
 * display form. Unreadable text and out-of-range codes both fall back to code 1, "0-0".
 */
#include "Signos.h"

#include <array>

namespace velarion {

namespace {

constexpr std::array<char, 4> kGoles{'0', '1', '2', 'M'};

}  // namespace

std::int16_t HallarPOSICIONRESULTADO(std::string_view almacenado) {
  if (almacenado.size() != 2) return 1;
  const int local = RangoGoles(almacenado[0]);
  const int visitante = RangoGoles(almacenado[1]);
  if (local < 0 || visitante < 0) return 1;
  // The home rank picks a block of four and the away rank a place within it: "2M" gives 4 × 2 + 3
  // + 1 = 12, and decoding 12 gives 11 / 4 = 2 ("2") and 11 % 4 = 3 ("M").
  return static_cast<std::int16_t>(4 * local + visitante + 1);
}

std::string HallarRESULTADOPOSICION(std::uint8_t codigo) {
  if (codigo < 1 || codigo > kPlenos) codigo = 1;
  const int rango = codigo - 1;
  return {kGoles[static_cast<std::size_t>(rango / 4)], '-', kGoles[static_cast<std::size_t>(rango % 4)]};
}

std::string FormaAlmacenada(std::uint8_t codigo) {
  std::string texto = HallarRESULTADOPOSICION(codigo);
  texto.erase(1, 1);
  return texto;
}

}  // namespace velarion
