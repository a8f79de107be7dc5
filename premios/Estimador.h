#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Categorias.h"
#include "DistribucionAciertos.h"
#include "ModeloEstimacion.h"
#include "ValoradorTeselas.h"

namespace velarion {

// What the pending matches can bring, over the chances of their outcomes.
struct Esperanza {
  double valor = 0;                              // the expected winnings
  double probabilidadPremio = 0;                 // of winning anything
  PorCategoria<double> probabilidadCategoria{};  // of some bet of each category, 15 first
};

// What the what-if's outcomes are worth when the prizes are estimated, and
// what they add up to over the chances of the outcomes.
//
// A public bet's hits are a sum of 14 trials: those of the decided matches,
// of the pending matches spread across runs (the high digits of an outcome,
// t) and of those spread within a run (its place, l). Their chances are
// walked as trees, each level adding one trial: A_t over the decided and
// high matches, one for each run, and L_l over the low matches, one for
// each place. Those of outcome t * tramo + l are then the tail of A_t * L_l,
// a few dozen products for the five numbers of hits that pay, worked out a
// tile of places at a time.
class Estimador final : public ValoradorTeselas {
 public:
  // `modelo` outlives the estimator.
  explicit Estimador(const ModeloEstimacion& modelo);

  void Empezar(const Planteamiento& p, const Nucleos& nucleos) override;
  void Valorar(const TeselaDesenlaces& tesela, std::span<double> base, std::span<double> tope) override;
  double ConQuince(std::size_t x, unsigned pleno, std::int32_t quince) const override;

  // Over every outcome valued so far.
  Esperanza Resultado() const;

 private:
  void TeselaDeQuinces(const TeselaDesenlaces& tesela, std::span<double> tope);
  double CentimosQuince(std::size_t x, unsigned pleno, std::int32_t quince) const;
  double ChanceQuince(std::size_t x, unsigned pleno) const { return cola_[4][x] * acertarPleno_[pleno]; }
  template <typename Hoja>
  void Arbol(const DistribucionAciertos& d, double prob, int j, int hasta, std::size_t indice, const Hoja& hoja) const;

  const ModeloEstimacion& modelo_;
  const DatosEstimacion& datos_;
  const Planteamiento* p_ = nullptr;
  const Nucleos* nucleos_ = nullptr;
  double otras_;
  PorCategoria<double> fondo_{};
  std::vector<DistribucionAciertos> alto_;
  std::vector<double> probabilidadAlto_;
  std::vector<double> bajo_;  // [hits * tramo + place]
  std::vector<double> probabilidadBajo_;
  std::array<double, kPlenos> acertarPleno_{};
  std::array<double, kPlenos> probabilidadPleno_{};
  // The tile's chances of 10 to 14 hits (10 first), and what its outcomes
  // win without a 15, in cents.
  std::array<std::array<double, kAnchoTeselaMaximo>, kCategoriasDeSignos> cola_{};
  std::array<double, kAnchoTeselaMaximo> base_{};
  // The tile's bets of 15, by outcome of the tile and pleno code - 1; how
  // many, the chance of a public bet hitting the same, what they win (cents).
  struct QuinceDeTesela {
    std::uint16_t desenlace;
    std::uint16_t pleno;
  };
  // Room for every pleno of every outcome, and one entry more written past the last.
  std::vector<QuinceDeTesela> quincesTesela_ = std::vector<QuinceDeTesela>(kAnchoTeselaMaximo * kPlenos + 1);
  std::vector<std::uint32_t> cuantasQuince_ = std::vector<std::uint32_t>(kAnchoTeselaMaximo * kPlenos);
  std::vector<double> chanceQuince_ = std::vector<double>(kAnchoTeselaMaximo * kPlenos);
  std::vector<double> centimosQuince_ = std::vector<double>(kAnchoTeselaMaximo * kPlenos);
  // Over the outcomes so far, by their chances: the winnings in cents, the
  // chance of winning anything, of some bet of 14, ... 10; and of a 15.
  std::array<double, kCategoriasDePremio + 1> sumas_{};
  double probabilidadQuince_ = 0;
};

}  // namespace velarion
