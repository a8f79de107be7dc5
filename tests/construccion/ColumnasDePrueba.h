#pragma once

#include <string_view>

#include "Columnas.h"

namespace velarion::pruebas {

// "1X21X21X21X21X" as a column number.
inline NumeroColumna Columna(std::string_view signos) {
  NumeroColumna n = 0;
  for (int m = 0; m < kPartidos; ++m) n += LeerSigno(signos[static_cast<std::size_t>(m)]) * ValorPartido(m);
  return n;
}

}  // namespace velarion::pruebas
