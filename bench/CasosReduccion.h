/*
 * Supplies the reduction cases for the benchmarks: each pairs a per-match mask of allowed signs
 * with a radius and a predicate over a column's 14 signs. Columns are numbered in base 3 with
 * match 0 as the most significant digit, and SignosDe turns a number back into signs. The counting
 * helpers exist for the predicates. Filtrar walks every column number, keeps those the mask
 * allows, and keeps them only if the predicate also accepts them.
 */
#pragma once

// Filtered sets a player would reduce: a base of triples and doubles with
// the usual conditions, each a small test of the 14 signs.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Columnas.h"

namespace velarion::bench {

using SignosColumna = std::array<Signo, kPartidos>;

// Takes the base-3 digits from the last match backwards. For example, c = 5 gives s[13] = 2 and
// s[12] = 1 as Signo values, with every other match 0.
inline SignosColumna SignosDe(NumeroColumna c) {
  SignosColumna s{};
  for (int m = kPartidos - 1; m >= 0; --m) {
    s[static_cast<std::size_t>(m)] = static_cast<Signo>(c % 3);
    c /= 3;
  }
  return s;
}

// Counts within [desde, hasta), so Cuantos(s, kSigno2, 0, 7) covers the first seven matches.
inline int Cuantos(const SignosColumna& s, Signo signo, int desde = 0, int hasta = kPartidos) {
  int n = 0;
  for (int m = desde; m < hasta; ++m) n += s[static_cast<std::size_t>(m)] == signo ? 1 : 0;
  return n;
}

// Changes of sign from one match to the next.
inline int Interrupciones(const SignosColumna& s) {
  int n = 0;
  for (std::size_t m = 1; m < s.size(); ++m) n += s[m] != s[m - 1] ? 1 : 0;
  return n;
}

// The longest run of one sign in consecutive matches.
inline int RachaMaxima(const SignosColumna& s) {
  // Starts at 1 because any non-empty column has a run of at least one.
  int mayor = 1;
  int actual = 1;
  for (std::size_t m = 1; m < s.size(); ++m) {
    actual = s[m] == s[m - 1] ? actual + 1 : 1;
    mayor = std::max(mayor, actual);
  }
  return mayor;
}

struct CasoReduccion {
  const char* nombre;
  // Bit v of each mask allows the sign with value v, as Filtrar tests it. So 7 allows all three
  // signs, and 1, 2 or 4 allow exactly one.
  SignosBase base;  // 7 triple, 3 "1X", 5 "12", 6 "X2", 1 / 2 / 4 fixed
  // The number after "a" in each case's name is kPartidos minus this radius; for example, radius 2
  // reads "a 12".
  int radio;
  std::function<bool(const SignosColumna&)> condiciones;
};

inline std::vector<CasoReduccion> CasosReduccion() {
  return {
      {"8T+4D, X de 2 a 5, a 13",
       {7, 7, 3, 7, 7, 5, 7, 7, 3, 7, 6, 7, 1, 2},
       1,
       [](const SignosColumna& s) { return Cuantos(s, kSignoX) >= 2 && Cuantos(s, kSignoX) <= 5; }},
      {"7T+3D, variantes 3-6, a 13",
       {7, 3, 7, 7, 1, 7, 5, 7, 1, 7, 3, 1, 7, 1},
       1,
       [](const SignosColumna& s) {
         // v is the number of matches whose sign is not 1.
         const int v = kPartidos - Cuantos(s, kSigno1);
         return v >= 3 && v <= 6;
       }},
      {"10T, interrupciones 5-9, a 12",
       {7, 7, 7, 1, 7, 7, 7, 2, 7, 7, 7, 1, 7, 4},
       2,
       [](const SignosColumna& s) { return Interrupciones(s) >= 5 && Interrupciones(s) <= 9; }},
      {"9T+3D, doses 1-7 <= 3, X 2-5, a 13",
       {7, 7, 7, 3, 7, 7, 5, 7, 7, 7, 6, 7, 1, 1},
       1,
       [](const SignosColumna& s) {
         return Cuantos(s, kSigno2, 0, 7) <= 3 && Cuantos(s, kSignoX) >= 2 && Cuantos(s, kSignoX) <= 5;
       }},
      {"6T+8D, racha <= 4, unos 5-9, a 12",
       {7, 3, 3, 7, 5, 3, 7, 3, 6, 7, 3, 7, 3, 7},
       2,
       [](const SignosColumna& s) {
         return RachaMaxima(s) <= 4 && Cuantos(s, kSigno1) >= 5 && Cuantos(s, kSigno1) <= 9;
       }},
      {"11T, unos 4-8, X 2-5, a 11",
       {7, 7, 7, 7, 1, 7, 7, 7, 7, 1, 7, 7, 7, 1},
       3,
       [](const SignosColumna& s) {
         return Cuantos(s, kSigno1) >= 4 && Cuantos(s, kSigno1) <= 8 && Cuantos(s, kSignoX) >= 2 &&
                Cuantos(s, kSignoX) <= 5;
       }},
  };
}

// The columns of the base that meet the case's conditions, ascending.
inline std::vector<NumeroColumna> Filtrar(const CasoReduccion& caso) {
  std::vector<NumeroColumna> columnas;
  // The predicate is evaluated only for columns already inside the base, because the &&
  // short-circuits.
  for (NumeroColumna c = 0; c < kTotalColumnas; ++c) {
    const SignosColumna s = SignosDe(c);
    bool enBase = true;
    // The loop stops at the first disallowed match. For example, mask 5 (binary 101) with a sign
    // of value 1 gives (5 >> 1) & 1 = 0, so the column is rejected.
    for (std::size_t m = 0; m < s.size() && enBase; ++m) enBase = ((caso.base[m] >> s[m]) & 1u) != 0;
    if (enBase && caso.condiciones(s)) columnas.push_back(c);
  }
  return columnas;
}

}  // namespace velarion::bench
