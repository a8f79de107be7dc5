#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Columnas.h"

namespace velarion {

// The columns of a base as numbers 0 .. Tamano() - 1 in mixed radix: one
// digit for each match with two or three signs (the fixed matches never
// differ), in match order, so that the order of the numbers is that of the
// columns. Two columns of the base differ in as many matches as their
// digits do.
class EspacioBase {
 public:
  static constexpr std::uint32_t kFuera = 0xFFFFFFFFu;

  explicit EspacioBase(const SignosBase& base);

  std::uint32_t Tamano() const { return tamano_; }
  int Posiciones() const { return posiciones_; }
  const SignosBase& Base() const { return base_; }
  // 2 or 3 for the position's match.
  std::uint32_t Radix(int posicion) const { return radix_[static_cast<std::size_t>(posicion)]; }
  std::uint32_t Peso(int posicion) const { return peso_[static_cast<std::size_t>(posicion)]; }
  // The match of a position, and the sign of one of its digits.
  int Partido(int posicion) const { return partido_[static_cast<std::size_t>(posicion)]; }
  Signo SignoDe(int posicion, std::uint32_t digito) const { return signos_[static_cast<std::size_t>(posicion)][digito]; }

  // The number of a column, kFuera when some sign of it is not in the base.
  std::uint32_t Indice(NumeroColumna columna) const {
    const std::uint32_t alta = alta_[columna / 2187];
    const std::uint32_t baja = baja_[columna % 2187];
    return (alta | baja) == kFuera ? kFuera : alta + baja;
  }
  NumeroColumna Columna(std::uint32_t indice) const;

  // f(y) for every y within `radio` (0 .. 3) changes of x: x itself first.
  template <class F>
  void RecorrerBola(std::uint32_t x, int radio, F&& f) const {
    std::array<const Cambios*, kPartidos> c{};
    std::uint32_t resto = x;
    for (int p = posiciones_ - 1; p >= 0; --p) {
      const std::size_t i = static_cast<std::size_t>(p);
      c[i] = &cambios_[i][resto % radix_[i]];
      resto /= radix_[i];
    }
    f(x);
    if (radio <= 0) return;
    const std::size_t n = static_cast<std::size_t>(posiciones_);
    for (std::size_t i = 0; i < n; ++i) {
      for (std::uint32_t a = 0; a + 1 < radix_[i]; ++a) {
        const std::uint32_t y1 = x + (*c[i])[a];
        f(y1);
        if (radio < 2) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
          for (std::uint32_t b = 0; b + 1 < radix_[j]; ++b) {
            const std::uint32_t y2 = y1 + (*c[j])[b];
            f(y2);
            if (radio < 3) continue;
            for (std::size_t k = j + 1; k < n; ++k) {
              for (std::uint32_t e = 0; e + 1 < radix_[k]; ++e) f(y2 + (*c[k])[e]);
            }
          }
        }
      }
    }
  }

 private:
  // The amounts (modulo 2^32) that move a digit to each of the others.
  using Cambios = std::array<std::uint32_t, 2>;

  SignosBase base_{};
  int posiciones_ = 0;
  std::uint32_t tamano_ = 1;
  std::array<int, kPartidos> partido_{};  // the match of each position
  std::array<std::uint32_t, kPartidos> radix_{};
  std::array<std::uint32_t, kPartidos> peso_{};
  // [position][digit]: the moves to the other digits (a pair's second unused).
  std::array<std::array<Cambios, 3>, kPartidos> cambios_{};
  std::array<std::array<Signo, 3>, kPartidos> signos_{};  // [position][digit]
  std::vector<std::uint32_t> alta_;                       // matches 1..7 of a column to its part of the number
  std::vector<std::uint32_t> baja_;                       // matches 8..14
};

}  // namespace velarion
