#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TablaApuestas.h"

namespace velarion {

// What the bets reader counts while it reads.
struct AcumuladoLectura {
  TablaApuestas::Apuesta* apuestas = nullptr;
  std::size_t total = 0;
  // Bit m clear once some bet had a character that is no sign in match m + 1.
  std::uint32_t signosValidos = TablaApuestas::kMascaraPartidos;
  std::array<std::uint8_t, kPlenos> plenos{};
  std::array<std::int64_t, kPartidos> totalX{};
  std::array<std::int64_t, kPartidos> total2{};
  // Inside a line whose bet is already stored: skip to its end.
  bool enCola = false;
};

// Reads the lines that start at least 32 bytes before `fin`, from a line
// start, until `tope` bets are stored or a line runs past its 16th byte.
// Returns where it stopped. Built for any x86-64 and for AVX2.
using LeerLineas = const unsigned char* (*)(AcumuladoLectura& a, const unsigned char* p, const unsigned char* fin,
                                            std::size_t tope);

// The build for this processor.
LeerLineas LeerLineasParaEsteProcesador();

// Every build this processor can run, the plain one first.
std::vector<LeerLineas> LeerLineasDisponibles();

}  // namespace velarion
