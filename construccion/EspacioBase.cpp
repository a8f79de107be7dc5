/*
 * Numbers a base's columns compactly so the reduction can walk neighbourhoods with plain integer
 * arithmetic. The constructor finds the matches that have two or three signs and gives each one a
 * mixed-radix digit. It then builds tables of the amounts that change one digit, and two
 * 2187-entry tables that map each seven-match half of a column to its share of the index. Indice
 * adds those two shares, RecorrerBola adds the change amounts, and Columna undoes Indice.
 */
#include "EspacioBase.h"

#include <cassert>

namespace velarion {

EspacioBase::EspacioBase(const SignosBase& base) : base_(base) {
  for (int m = 0; m < kPartidos; ++m) {
    const std::uint8_t s = base[static_cast<std::size_t>(m)];
    assert(s >= 1 && s <= 7);
    // Counts the bits of the match's signs. Fewer than two means a fixed match, which gets no
    // position.
    const std::uint32_t cuantos = (s & 1u) + ((s >> 1) & 1u) + ((s >> 2) & 1u);
    if (cuantos < 2) continue;
    const std::size_t p = static_cast<std::size_t>(posiciones_++);
    partido_[p] = m;
    radix_[p] = cuantos;
    std::uint32_t d = 0;
    for (Signo signo = 0; signo < 3; ++signo) {
      if ((s >> signo) & 1u) signos_[p][d++] = signo;
    }
  }
  // Weights are given from the last position backwards, so the last position weighs 1. With
  // radices 3 and 2, the weights are 2 and 1 and the size is 6, so the index order follows match
  // order.
  for (int p = posiciones_ - 1; p >= 0; --p) {
    const std::size_t i = static_cast<std::size_t>(p);
    peso_[i] = tamano_;
    tamano_ *= radix_[i];
    for (std::uint32_t d = 0; d < radix_[i]; ++d) {
      for (std::uint32_t a = 1; a < radix_[i]; ++a) {
        // With radix 3, digit 2 and a = 1, the other digit is 0, so the change is (0 − 2)·peso.
        // This wraps modulo 2^32, and adding it subtracts 2·peso.
        const std::uint32_t otro = (d + a) % radix_[i];
        cambios_[i][d][a - 1] = (otro - d) * peso_[i];  // modulo 2^32 where it goes down
      }
    }
  }
  // A column's number, one half of its matches at a time.
  alta_.assign(2187, 0);
  baja_.assign(2187, 0);
  std::array<std::uint32_t, kPartidos> pesoPartido{};
  std::array<std::array<std::uint32_t, 3>, kPartidos> digito{};
  for (int m = 0; m < kPartidos; ++m) {
    const std::uint8_t s = base[static_cast<std::size_t>(m)];
    auto& dm = digito[static_cast<std::size_t>(m)];
    // Signs outside the base mark the column as out of the space. A fixed match's only sign adds
    // 0.
    dm.fill(kFuera);
    // A fixed match adds nothing; the others' digits are set below.
    for (Signo signo = 0; signo < 3; ++signo) {
      if ((s >> signo) & 1u) dm[signo] = 0;
    }
  }
  for (int p = 0; p < posiciones_; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    const std::size_t m = static_cast<std::size_t>(partido_[i]);
    pesoPartido[m] = peso_[i];
    for (std::uint32_t d = 0; d < radix_[i]; ++d) digito[m][signos_[i][d]] = d;
  }
  for (std::uint32_t mitad = 0; mitad < 2; ++mitad) {
    std::vector<std::uint32_t>& tabla = mitad == 0 ? alta_ : baja_;
    // v holds the half's seven matches in base 3 with its last match lowest, so the loop from k =
    // 6 down reads digits least significant first. A sign outside the base makes the whole entry
    // kFuera.
    for (std::uint32_t v = 0; v < 2187; ++v) {
      std::uint32_t resto = v;
      std::uint32_t indice = 0;
      for (int k = 6; k >= 0; --k) {
        const std::size_t m = static_cast<std::size_t>(7 * mitad) + static_cast<std::size_t>(k);
        const std::uint32_t d = digito[m][resto % 3];
        resto /= 3;
        if (d == kFuera) {
          indice = kFuera;
          break;
        }
        indice += d * pesoPartido[m];
      }
      tabla[v] = indice;
    }
  }
}

NumeroColumna EspacioBase::Columna(std::uint32_t indice) const {
  std::array<Signo, kPartidos> signos{};
  for (int m = 0; m < kPartidos; ++m) {
    const std::uint8_t s = base_[static_cast<std::size_t>(m)];
    // Fixed matches take their single sign. Matches with several signs are overwritten by their
    // digit below.
    signos[static_cast<std::size_t>(m)] = (s & 1u) ? kSigno1 : ((s & 2u) ? kSignoX : kSigno2);
  }
  // Digits are peeled least significant first, which is the last position first.
  for (int p = posiciones_ - 1; p >= 0; --p) {
    const std::size_t i = static_cast<std::size_t>(p);
    signos[static_cast<std::size_t>(partido_[i])] = signos_[i][indice % radix_[i]];
    indice /= radix_[i];
  }
  NumeroColumna c = 0;
  // Match 0 becomes the most significant base-3 digit, which is what Indice's split by 2187 relies
  // on.
  for (const Signo s : signos) c = c * 3 + s;
  return c;
}

}  // namespace velarion
