#pragma once

// Plain versions of what the systems library computes, for its tests.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Columnas.h"

namespace velarion::pruebas {

inline std::array<Signo, kPartidos> Signos(NumeroColumna c) {
  std::array<Signo, kPartidos> s{};
  for (int m = kPartidos - 1; m >= 0; --m) {
    s[static_cast<std::size_t>(m)] = static_cast<Signo>(c % 3);
    c /= 3;
  }
  return s;
}

inline int Distancia(NumeroColumna a, NumeroColumna b) {
  const auto x = Signos(a);
  const auto y = Signos(b);
  int d = 0;
  for (std::size_t m = 0; m < x.size(); ++m) d += x[m] != y[m] ? 1 : 0;
  return d;
}

// 14 minus the distance to the nearest bet, 0 without bets.
inline int MejorAcierto(NumeroColumna c, std::span<const NumeroColumna> apuestas) {
  int mejor = 0;
  for (const NumeroColumna a : apuestas) mejor = std::max(mejor, kPartidos - Distancia(c, a));
  return mejor;
}

// Every column of a base, ascending.
inline std::vector<NumeroColumna> ColumnasBase(const SignosBase& base) {
  std::vector<NumeroColumna> columnas{0};
  for (int m = 0; m < kPartidos; ++m) {
    std::vector<NumeroColumna> siguientes;
    for (const NumeroColumna c : columnas) {
      for (unsigned s = 0; s < 3; ++s) {
        if ((base[static_cast<std::size_t>(m)] >> s) & 1u) siguientes.push_back(c * 3 + s);
      }
    }
    columnas.swap(siguientes);
  }
  return columnas;
}

// Whether every column of `filtrado` has a bet within `radio` changes.
inline bool Cubre(std::span<const NumeroColumna> filtrado, std::span<const NumeroColumna> apuestas, int radio) {
  for (const NumeroColumna f : filtrado) {
    if (MejorAcierto(f, apuestas) < kPartidos - radio) return false;
  }
  return true;
}

}  // namespace velarion::pruebas
