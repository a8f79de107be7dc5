#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TablaApuestas.h"

namespace velarion::pruebas {

// A bets table from bets written as 14 sign characters and a pleno code.
inline TablaApuestas TablaDe(const std::vector<std::pair<std::string, CodigoPleno>>& apuestas) {
  std::vector<TablaApuestas::Apuesta> empaquetadas;
  for (const auto& [signos, pleno] : apuestas) {
    std::array<Signo, kPartidos> s{};
    for (std::size_t m = 0; m < kPartidos; ++m) s[m] = LeerSigno(signos[m]);
    empaquetadas.push_back(TablaApuestas::Empaquetar(s, pleno));
  }
  return TablaApuestas(std::span<const TablaApuestas::Apuesta>(empaquetadas));
}

}  // namespace velarion::pruebas
