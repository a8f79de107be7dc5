#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Planteamiento.h"
#include "Signos.h"

namespace velarion {

// The bets that make a 15 for some outcome: those with every decided match
// right (and the pleno's result, when it has one), by the outcome their
// signs make and their pleno. For each outcome two masks of the pleno codes
// - 1, in four bytes: those that some such bet has (low half), and those
// that a second has (high half), which a random file of every outcome has
// now and then; the rare third and later bets of the same outcome and
// pleno counted apart.
class Quinces {
 public:
  explicit Quinces(std::size_t desenlaces)
      : mascaras_(std::make_unique<std::uint32_t[]>(desenlaces)), conTerceras_((desenlaces + 63) / 64) {}

  // Bets noted as Quince() gives them.
  void Anotar(std::span<const std::uint32_t> anotadas) {
    for (const std::uint32_t q : anotadas) {
      const std::uint32_t desenlace = q >> 4;
      std::uint32_t& mascaras = mascaras_[desenlace];
      const std::uint32_t bit = 1u << (q & 0xFu);
      if ((mascaras & bit) == 0) {
        mascaras |= bit;
      } else if ((mascaras & bit << kPlenos) == 0) {
        mascaras |= bit << kPlenos;
      } else {
        terceras_.push_back(q);
        conTerceras_[desenlace / 64] |= std::uint64_t{1} << (desenlace % 64);
      }
    }
  }

  // Once every bet is noted.
  void Cerrar() { std::sort(terceras_.begin(), terceras_.end()); }

  // The pleno codes - 1 that some bet of 15 of the outcome has.
  std::uint32_t Mascara(std::size_t desenlace) const { return mascaras_[desenlace] & 0xFFFFu; }

  // The bets of 15 of an outcome with the pleno of a bit of its mask.
  std::int32_t Cuantas(std::size_t desenlace, unsigned pleno) const {
    const auto dos = static_cast<std::int32_t>(1 + (mascaras_[desenlace] >> (kPlenos + pleno) & 1u));
    if ((conTerceras_[desenlace / 64] >> (desenlace % 64) & 1u) == 0) return dos;
    const auto [desde, hasta] =
        std::equal_range(terceras_.begin(), terceras_.end(), Quince(static_cast<std::uint32_t>(desenlace), pleno));
    return dos + static_cast<std::int32_t>(hasta - desde);
  }

 private:
  std::unique_ptr<std::uint32_t[]> mascaras_;
  std::vector<std::uint64_t> conTerceras_;  // a bit an outcome: some bet of 15 written a third time
  std::vector<std::uint32_t> terceras_;     // the third and later of each, sorted
};

}  // namespace velarion
