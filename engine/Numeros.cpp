#include "Numeros.h"

#include <cstdlib>

namespace velarion {

std::string FormatoFijo(std::int64_t unidades, int decimales, bool agrupar, const Separadores& separadores) {
  const bool negativo = unidades < 0;
  // Digits of the absolute value, with at least one integer digit.
  std::string digitos = std::to_string(unidades);
  if (negativo) digitos.erase(0, 1);
  if (digitos.size() < static_cast<std::size_t>(decimales) + 1) {
    digitos.insert(0, static_cast<std::size_t>(decimales) + 1 - digitos.size(), '0');
  }
  const std::size_t enteros = digitos.size() - static_cast<std::size_t>(decimales);

  std::string texto = negativo ? "-" : "";
  for (std::size_t i = 0; i < enteros; ++i) {
    if (agrupar && i > 0 && (enteros - i) % 3 == 0) texto += separadores.miles;
    texto += digitos[i];
  }
  if (decimales > 0) texto += separadores.decimal + digitos.substr(enteros);
  return texto;
}

}  // namespace velarion
