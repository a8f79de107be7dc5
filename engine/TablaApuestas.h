#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ColumnaGanadora.h"
#include "Signos.h"

namespace velarion {

// The loaded bets, in file order, one 32-bit word each:
//   bits  0..13  1 where the sign of match m + 1 is "X"
//   bits 14..27  1 where the sign of match m + 1 is "2"  (neither bit: "1")
//   bits 28..31  pleno code - 1
// Two bit planes instead of 2-bit fields let the import pack a bet straight
// from byte-compare masks and let the scrutiny compare 14 signs with one XOR.
// The bets never change once read: copies share them, so that work on
// another thread keeps them alive while a new file is loaded.
class TablaApuestas {
 public:
  using Apuesta = std::uint32_t;

  // Memory for bets. A large table goes in huge pages where the system has
  // them: a fresh 19 MB table would otherwise take thousands of page faults.
  struct Liberar {
    void operator()(Apuesta* p) const noexcept;
  };
  using Memoria = std::unique_ptr<Apuesta[], Liberar>;
  static Memoria Reservar(std::size_t apuestas);

  static constexpr int kDesplazamiento2 = kPartidos;
  static constexpr int kDesplazamientoPleno = 2 * kPartidos;
  static constexpr Apuesta kMascaraPartidos = (1u << kPartidos) - 1;

  // A bet from its two planes (bit m for match m + 1) and its pleno code - 1.
  static constexpr Apuesta Empaquetar(std::uint32_t planoX, std::uint32_t plano2, unsigned plenoMenos1) {
    return (planoX & kMascaraPartidos) | ((plano2 & kMascaraPartidos) << kDesplazamiento2) |
           (static_cast<Apuesta>(plenoMenos1) << kDesplazamientoPleno);
  }

  static constexpr Apuesta Empaquetar(const std::array<Signo, kPartidos>& signos, CodigoPleno pleno) {
    std::uint32_t planoX = 0;
    std::uint32_t plano2 = 0;
    for (int m = 0; m < kPartidos; ++m) {
      planoX |= static_cast<std::uint32_t>(signos[static_cast<std::size_t>(m)] == kSignoX) << m;
      plano2 |= static_cast<std::uint32_t>(signos[static_cast<std::size_t>(m)] == kSigno2) << m;
    }
    return Empaquetar(planoX, plano2, pleno - 1u);
  }

  TablaApuestas() = default;
  TablaApuestas(Memoria apuestas, std::int32_t total) : apuestas_(std::move(apuestas)), total_(total) {}
  explicit TablaApuestas(std::span<const Apuesta> apuestas)
      : TablaApuestas(Copia(apuestas), static_cast<std::int32_t>(apuestas.size())) {}

  std::int32_t Total() const { return total_; }

  // Bet index 0 .. Total() - 1 (file order), match index 0 .. 13.
  Signo SignoDe(std::int32_t apuesta, int partido) const {
    const Apuesta a = apuestas_[static_cast<std::size_t>(apuesta)];
    return static_cast<Signo>(((a >> partido) & 1u) | (((a >> (kDesplazamiento2 + partido)) & 1u) << 1));
  }
  CodigoPleno PlenoDe(std::int32_t apuesta) const {
    return static_cast<CodigoPleno>((apuestas_[static_cast<std::size_t>(apuesta)] >> kDesplazamientoPleno) + 1);
  }

  std::span<const Apuesta> Empaquetadas() const { return {apuestas_.get(), static_cast<std::size_t>(total_)}; }

 private:
  static Memoria Copia(std::span<const Apuesta> apuestas) {
    Memoria copia = Reservar(apuestas.size());
    std::copy(apuestas.begin(), apuestas.end(), copia.get());
    return copia;
  }

  std::shared_ptr<const Apuesta[]> apuestas_;
  std::int32_t total_ = 0;
};

// The winning column as the bets are packed, so that a bet meets it with one
// XOR: the matches with a result, their signs' planes, the pleno.
struct ColumnaEmpaquetada {
  TablaApuestas::Apuesta signos = 0;        // the winning signs' planes
  TablaApuestas::Apuesta conResultado = 0;  // bit m set when match m + 1 has a result
  TablaApuestas::Apuesta pleno = 16;        // pleno code - 1; 16, which no bet's 4 bits equal, without result
  int partidosConResultado = 0;

  // Bit m set where bet `a` has match m + 1's result.
  constexpr TablaApuestas::Apuesta Coincidencias(TablaApuestas::Apuesta a) const {
    const TablaApuestas::Apuesta distintos = a ^ signos;
    return ~(distintos | (distintos >> TablaApuestas::kDesplazamiento2)) & conResultado;
  }
};

ColumnaEmpaquetada EmpaquetarColumna(const ColumnaGanadora& columna);

// Per match, the number of bets with "1", "X" and "2": [match 0..13][sign].
using ConteoSignos = std::array<std::array<std::int32_t, 3>, kPartidos>;

// Per pleno code 1..16 at index code - 1: whether any bet has it.
using PlenosUsados = std::array<bool, kPlenos>;

// Large arrays in huge pages where the system has them (see TablaApuestas::Reservar).
void* ReservarGrande(std::size_t bytes);
void LiberarGrande(void* p) noexcept;

template <typename T>
struct AsignadorGrande {
  using value_type = T;
  AsignadorGrande() = default;
  template <typename U>
  explicit AsignadorGrande(const AsignadorGrande<U>& /*otro*/) {}
  T* allocate(std::size_t n) { return static_cast<T*>(ReservarGrande(n * sizeof(T))); }
  void deallocate(T* p, std::size_t /*n*/) noexcept { LiberarGrande(p); }
  template <typename U>
  bool operator==(const AsignadorGrande<U>& /*otro*/) const noexcept {
    return true;
  }
};

// Hits of each bet, 0 to 15, in file order.
using AciertosApuesta = std::vector<std::uint8_t, AsignadorGrande<std::uint8_t>>;

// Bets with exactly k hits for k = 0..13; [14] every bet with 14 hits, the 15s
// included; [15] those that also hit the pleno.
using ContadorAciertos = std::array<std::int32_t, 16>;

// The most bets a file can load: 3 to the 14th, every distinct column.
inline constexpr std::int32_t kMaxApuestas = 4782969;

}  // namespace velarion
