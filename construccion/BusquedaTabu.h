#pragma once

// A tabu search for covering codes in the manner of Östergård's: an
// uncovered element is picked at random and a codeword R + 1 signs from it is
// moved one sign nearer (or, now and then, the least useful codeword is moved
// onto a candidate that covers it), the move that leaves the fewest elements
// uncovered; the word a codeword leaves may not be taken again for a few
// steps. Each full cover found is kept and the search goes on one codeword
// smaller. A move by one sign keeps most of what a codeword covered, which
// the swaps of BusquedaCobertura lack where balls are large (11 hits). Every
// move is weighed in time proportional to a ball, with no list of balls.

#include <cstdint>
#include <span>
#include <vector>

#include "BusquedaCobertura.h"
#include "EspacioBase.h"

namespace velarion {

class BusquedaTabu {
 public:
  // Elements and candidates are numbers of the base, marked in the vectors
  // (which must outlive the search).
  BusquedaTabu(const EspacioBase& espacio, int radio, const std::vector<std::uint8_t>& esElemento,
               const std::vector<std::uint8_t>& esCandidato, std::uint64_t semilla);

  // The search from this code (candidates, which need not cover every element).
  void Empezar(std::span<const std::uint32_t> elementos, std::span<const std::uint32_t> codigo);

  // Up to `pasos` steps, fewer once a cover of at most `objetivo` codewords
  // is found; the steps done.
  std::uint64_t Avanzar(std::uint64_t pasos, std::size_t objetivo);

  // The smallest full cover found, in no order; empty before the first.
  const std::vector<std::uint32_t>& Mejor() const { return mejor_; }

 private:
  static constexpr std::uint32_t kNinguno = 0xFFFFFFFFu;

  void Anadir(std::uint32_t c);
  void Quitar(std::uint32_t c);
  void Paso();
  // Signs in which two numbers of the base differ.
  int Distancia(std::uint32_t a, std::uint32_t b) const {
    const std::uint32_t t = digitos_[a] ^ digitos_[b];
    // One bit per differing digit, counted in halves (no popcount instruction assumed).
    std::uint32_t m = (t | (t >> 1)) & 0x55555555u;
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
  }
  // Uncovered elements that c would cover.
  std::uint32_t Ganancia(std::uint32_t c) const;
  // The elements only codeword `viejo` covers that `nuevo` would not.
  std::uint32_t Perdida(std::uint32_t viejo, std::uint32_t nuevo) const;
  std::size_t Unicos(std::uint32_t c) const { return solos_[lugarCodigo_[c]].size(); }
  // y into or out of the list of what codeword c alone covers.
  void Apuntar(std::uint32_t y, std::uint32_t c);
  void Borrar(std::uint32_t y, std::uint32_t c);
  // The codeword that alone covers the fewest elements, in a sample of the code.
  std::uint32_t MenosUtil();

  const EspacioBase& e_;
  int radio_;
  const std::vector<std::uint8_t>& esElemento_;
  const std::vector<std::uint8_t>& esCandidato_;
  Azar azar_;
  // Per number of the base: its digits two bits apiece (the first position
  // highest), the codewords covering it and the XOR of them, its place among
  // the uncovered or in the code, the step until which it may not enter the
  // code.
  std::vector<std::uint32_t> digitos_;
  std::vector<std::uint16_t> cuenta_;
  std::vector<std::uint32_t> xor_;
  std::vector<std::uint32_t> lugarDescubierto_;
  std::vector<std::uint32_t> lugarCodigo_;
  std::vector<std::uint64_t> vedado_;
  std::vector<std::uint32_t> lugarSolo_;  // for an element only one codeword covers: its place in its list
  std::vector<std::uint32_t> codigo_;
  std::vector<std::uint32_t> descubiertos_;
  std::vector<std::uint32_t> mejor_;
  std::vector<std::vector<std::uint32_t>> solos_;  // by place in the code: the elements it alone covers
  std::size_t bola_ = 0;                           // numbers within the radius of one
  std::size_t bolaMas_ = 0;                        // within the radius plus one (up to 3)
  std::uint64_t reloj_ = 0;
};

}  // namespace velarion
