#pragma once

// The two ways BusquedaCobertura sees which candidates cover which
// elements: balls enumerated in a base as they are needed, or lists made
// once (much faster where the elements are a small part of the base).

#include <cstdint>
#include <utility>
#include <vector>

#include "EspacioBase.h"

namespace velarion {

// Elements and candidates are numbers of the base; a candidate covers the
// elements within `radio` changes.
class GrafoHamming {
 public:
  GrafoHamming(const EspacioBase& espacio, int radio, std::vector<std::uint8_t> esElemento,
               std::vector<std::uint8_t> esCandidato)
      : e_(espacio), radio_(radio), esElemento_(std::move(esElemento)), esCandidato_(std::move(esCandidato)) {}

  std::size_t Elementos() const { return e_.Tamano(); }
  std::size_t Candidatos() const { return e_.Tamano(); }
  bool EsElemento(std::uint32_t x) const { return esElemento_[x] != 0; }
  bool EsCandidato(std::uint32_t x) const { return esCandidato_[x] != 0; }

  template <class F>
  void Cubiertas(std::uint32_t c, F&& f) const {
    e_.RecorrerBola(c, radio_, [&](std::uint32_t y) {
      if (esElemento_[y] != 0) f(y);
    });
  }
  template <class F>
  void Cubridoras(std::uint32_t x, F&& f) const {
    e_.RecorrerBola(x, radio_, [&](std::uint32_t y) {
      if (esCandidato_[y] != 0) f(y);
    });
  }

 private:
  const EspacioBase& e_;
  int radio_;
  std::vector<std::uint8_t> esElemento_;
  std::vector<std::uint8_t> esCandidato_;
};

// Lists in both directions, elements and candidates numbered from 0.
class GrafoExplicito {
 public:
  // `inicio` has one entry per candidate and one more: candidate c covers
  // cubiertas[inicio[c] .. inicio[c + 1]).
  GrafoExplicito(std::size_t elementos, std::vector<std::uint32_t> inicio, std::vector<std::uint32_t> cubiertas)
      : inicioC_(std::move(inicio)), listaC_(std::move(cubiertas)), inicioE_(elementos + 1, 0) {
    for (const std::uint32_t e : listaC_) ++inicioE_[e + 1];
    for (std::size_t e = 0; e < elementos; ++e) inicioE_[e + 1] += inicioE_[e];
    listaE_.resize(listaC_.size());
    std::vector<std::uint32_t> lleno(inicioE_.begin(), inicioE_.end() - 1);
    for (std::uint32_t c = 0; c + 1 < inicioC_.size(); ++c) {
      for (std::uint32_t i = inicioC_[c]; i < inicioC_[c + 1]; ++i) listaE_[lleno[listaC_[i]]++] = c;
    }
  }

  std::size_t Elementos() const { return inicioE_.size() - 1; }
  std::size_t Candidatos() const { return inicioC_.size() - 1; }

  template <class F>
  void Cubiertas(std::uint32_t c, F&& f) const {
    for (std::uint32_t i = inicioC_[c]; i < inicioC_[c + 1]; ++i) f(listaC_[i]);
  }
  template <class F>
  void Cubridoras(std::uint32_t x, F&& f) const {
    for (std::uint32_t i = inicioE_[x]; i < inicioE_[x + 1]; ++i) f(listaE_[i]);
  }

 private:
  std::vector<std::uint32_t> inicioC_;
  std::vector<std::uint32_t> listaC_;
  std::vector<std::uint32_t> inicioE_;
  std::vector<std::uint32_t> listaE_;
};

}  // namespace velarion

namespace velarion {

// The lists of a graph over some of its elements and candidates, numbered
// by their places in `elementos` and `candidatos`.
template <class G>
GrafoExplicito Explicitar(const G& g, const std::vector<std::uint32_t>& elementos,
                          const std::vector<std::uint32_t>& candidatos) {
  constexpr std::uint32_t kNo = 0xFFFFFFFFu;
  std::vector<std::uint32_t> lugar(g.Elementos(), kNo);
  for (std::uint32_t i = 0; i < elementos.size(); ++i) lugar[elementos[i]] = i;
  std::vector<std::uint32_t> inicio(candidatos.size() + 1, 0);
  std::vector<std::uint32_t> lista;
  for (std::size_t c = 0; c < candidatos.size(); ++c) {
    g.Cubiertas(candidatos[c], [&](std::uint32_t e) {
      if (lugar[e] != kNo) lista.push_back(lugar[e]);
    });
    inicio[c + 1] = static_cast<std::uint32_t>(lista.size());
  }
  return GrafoExplicito(elementos.size(), std::move(inicio), std::move(lista));
}

}  // namespace velarion
