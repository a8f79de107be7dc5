#pragma once

#include <string_view>
#include <vector>

#include "Columnas.h"

namespace velarion::pruebas {

// "1X21X21X21X21X" as a column number.
inline NumeroColumna Columna(std::string_view signos) {
  NumeroColumna n = 0;
  for (int m = 0; m < kPartidos; ++m) n += LeerSigno(signos[static_cast<std::size_t>(m)]) * ValorPartido(m);
  return n;
}

// Every column of a base, ascending: match by match, each column so far
// with each sign of the next match.
inline std::vector<NumeroColumna> TodasLasColumnas(const SignosBase& base) {
  std::vector<NumeroColumna> columnas{0};
  for (int m = 0; m < kPartidos; ++m) {
    std::vector<NumeroColumna> siguientes;
    for (const NumeroColumna c : columnas) {
      for (Signo s = kSigno1; s <= kSigno2; ++s) {
        if ((base[static_cast<std::size_t>(m)] >> s) & 1u) siguientes.push_back(c + s * ValorPartido(m));
      }
    }
    columnas = std::move(siguientes);
  }
  return columnas;
}

}  // namespace velarion::pruebas
