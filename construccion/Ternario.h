#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace velarion {

// base^e, small enough for 32 bits.
inline std::uint32_t Potencia(std::uint32_t base, int e) {
  std::uint32_t p = 1;
  for (int i = 0; i < e; ++i) p *= base;
  return p;
}

// One nonzero vector of each line through the origin of GF(3)^k, as
// base-3 numbers: those whose leading digit is 1.
inline std::vector<std::uint32_t> Rectas(int k) {
  std::vector<std::uint32_t> rectas;
  for (std::uint32_t v = 1; v < Potencia(3, k); ++v) {
    std::uint32_t alto = v;
    while (alto >= 3) alto /= 3;
    if (alto == 1) rectas.push_back(v);
  }
  return rectas;
}

// Vectors over GF(3) written as base-3 numbers: their sum digit by digit
// modulo 3, three digits at a time, for up to `digitos` digits.
inline std::uint32_t SumarTernario(std::uint32_t a, std::uint32_t b, int digitos) {
  static constexpr std::array<std::uint16_t, std::size_t{27}* 27> kTabla = [] {
    std::array<std::uint16_t, std::size_t{27} * 27> t{};
    for (std::uint32_t x = 0; x < 27; ++x) {
      for (std::uint32_t y = 0; y < 27; ++y) {
        std::uint32_t r = 0;
        for (std::uint32_t i = 0, p = 1; i < 3; ++i, p *= 3) r += ((x / p % 3 + y / p % 3) % 3) * p;
        t[x * 27 + y] = static_cast<std::uint16_t>(r);
      }
    }
    return t;
  }();
  std::uint32_t r = 0;
  for (std::uint32_t p = 1; digitos > 0; digitos -= 3, p *= 27) {
    r += kTabla[(a % 27) * 27 + b % 27] * p;
    a /= 27;
    b /= 27;
  }
  return r;
}

}  // namespace velarion
