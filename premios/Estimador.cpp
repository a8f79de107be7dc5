#include "Estimador.h"

#include <algorithm>
#include <bit>

namespace velarion {

Estimador::Estimador(const ModeloEstimacion& modelo)
    : modelo_(modelo), datos_(modelo.datos), otras_(OtrasApuestas(modelo.datos)) {
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) fondo_[r] = Fondo(datos_, r);
  // The public's share of each pleno result: its winners of a 15.
  if (const auto& pleno = datos_.publico.pleno) {
    for (unsigned c = 0; c < kPlenos; ++c) acertarPleno_[c] = ChancePleno(*pleno, c);
  }
}

// The tree of pending matches j = desde down to hasta, the most weighty
// first, each level one trial: `hoja` gets each outcome's index (pending
// match j weighing 3^(j - hasta)), its distribution and its chance.
template <typename Hoja>
void Estimador::Arbol(const DistribucionAciertos& d, double prob, int j, int hasta, std::size_t indice,
                      const Hoja& hoja) const {
  if (j < hasta) {
    hoja(indice, d, prob);
    return;
  }
  const auto m = static_cast<std::size_t>(p_->pendientes[static_cast<std::size_t>(j)]);
  for (std::size_t s = 0; s < 3; ++s) {
    DistribucionAciertos siguiente = d;
    siguiente.Anadir(datos_.publico.signos[m][s]);
    Arbol(siguiente, prob * modelo_.probabilidades.signos[m][s], j - 1, hasta, indice * 3 + s, hoja);
  }
}

void Estimador::Empezar(const Planteamiento& p, const Nucleos& nucleos) {
  p_ = &p;
  nucleos_ = &nucleos;
  sumas_ = {};
  probabilidadQuince_ = 0;
  const auto internos = static_cast<std::size_t>(p.internos);
  const std::size_t tramos = p.combinaciones / p.tramo;
  // Decided matches, then the runs' tree.
  const auto& q = datos_.publico.signos;  // the public's shares: its winners
  DistribucionAciertos decididos;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    if (p.ganadora[m] <= kSigno2) decididos.Anadir(q[m][p.ganadora[m]]);
  }
  alto_.resize(tramos);
  probabilidadAlto_.resize(tramos);
  Arbol(decididos, 1.0, static_cast<int>(p.pendientes.size()) - 1, static_cast<int>(internos), 0,
        [&](std::size_t t, const DistribucionAciertos& d, double prob) {
          alto_[t] = d;
          probabilidadAlto_[t] = prob;
        });
  // The places' tree: the low matches alone, stored a level of hits at a time.
  bajo_.assign((internos + 1) * p.tramo, 0.0);
  probabilidadBajo_.assign(p.tramo, 0.0);
  Arbol(DistribucionAciertos{}, 1.0, static_cast<int>(internos) - 1, 0, 0,
        [&](std::size_t l, const DistribucionAciertos& d, double prob) {
          for (std::size_t a = 0; a <= internos; ++a) bajo_[a * p.tramo + l] = d.p[a];
          probabilidadBajo_[l] = prob;
        });
  // The pleno's chances: one result when it is known.
  const auto& plenoProbable = modelo_.probabilidades.pleno;
  for (unsigned c = 0; c < kPlenos; ++c) {
    probabilidadPleno_[c] = plenoProbable ? ChancePleno(*plenoProbable, c) : 1.0 / kPlenos;
  }
  if (!p.plenoPendiente) {
    probabilidadPleno_.fill(0);
    probabilidadPleno_[static_cast<std::size_t>(p.ganadora[kEntradaPleno] - 1)] = 1;
  }
}

// The tile's every outcome's chances of 10 to 14 hits, what its bets of 14
// to 10 hits win, what its bets of 15 add, and the tile's share of the
// expected value.
void Estimador::Valorar(const TeselaDesenlaces& tesela, std::span<double> base, std::span<double> tope) {
  const Nucleos& nucleos = *nucleos_;
  const std::size_t w = tesela.ancho;
  nucleos.SumarColas(alto_[tesela.tramo].p.data(), bajo_.data() + tesela.lugar0, p_->tramo,
                     static_cast<std::size_t>(p_->internos), w,
                     {cola_[0].data(), cola_[1].data(), cola_[2].data(), cola_[3].data(), cola_[4].data()});
  nucleos.ValorarTesela(tesela.cuentas,
                        {cola_[4].data(), cola_[3].data(), cola_[2].data(), cola_[1].data(), cola_[0].data()},
                        {fondo_[1], fondo_[2], fondo_[3], fondo_[4], fondo_[5]}, otras_, w, base_.data());
  nucleos.AcumularTesela(base_.data(), tesela.cuentas, probabilidadAlto_[tesela.tramo],
                         probabilidadBajo_.data() + tesela.lugar0, w, sumas_);
  TeselaDeQuinces(tesela, tope);
  for (std::size_t x = 0; x < w; ++x) base[x] = base_[x] / 100;
}

// The tile's bets of 15, a few an outcome at random: listed a pleno at a
// time without branching on how many (two are taken in any case; a third
// is rare), priced together as one more category, then each pleno's prize
// over its chance. An outcome that wins nothing else wins with them when
// they are paid. Each outcome's best (`tope`) is known then.
void Estimador::TeselaDeQuinces(const TeselaDesenlaces& tesela, std::span<double> tope) {
  const Quinces& quinces = *tesela.quinces;
  const std::size_t w = tesela.ancho;
  const std::size_t primero = tesela.Primero(*p_);
  std::size_t n = 0;
  for (std::size_t x = 0; x < w; ++x) {
    std::uint32_t resto = quinces.Mascara(primero + x);
    for (int dos = 0; dos < 2; ++dos) {
      quincesTesela_[n] = {static_cast<std::uint16_t>(x),
                           static_cast<std::uint16_t>(std::countr_zero(resto | 0x10000u))};
      n += resto != 0 ? 1 : 0;
      resto &= resto - 1;
    }
    for (; resto != 0; resto &= resto - 1) {
      quincesTesela_[n++] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(std::countr_zero(resto))};
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    const auto [x, pl] = quincesTesela_[k];
    cuantasQuince_[k] = static_cast<std::uint32_t>(quinces.Cuantas(primero + x, pl));
    chanceQuince_[k] = ChanceQuince(x, pl);
  }
  if (datos_.publico.pleno) {
    for (std::size_t k = 0; k < n; k += kAnchoTeselaMaximo) {
      nucleos_->ValorarTesela({cuantasQuince_.data() + k, nullptr, nullptr, nullptr, nullptr},
                              {chanceQuince_.data() + k, nullptr, nullptr, nullptr, nullptr}, {fondo_[0], 0, 0, 0, 0},
                              otras_, std::min(kAnchoTeselaMaximo, n - k), centimosQuince_.data() + k);
    }
  } else {
    std::fill_n(centimosQuince_.begin(), n, 0.0);
  }
  std::copy_n(base_.begin(), w, tope.begin());
  const double alto = probabilidadAlto_[tesela.tramo];
  const double* bajo = probabilidadBajo_.data() + tesela.lugar0;
  double centimos = 0;
  double premiado = 0;
  double algunQuince = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const auto [x, pl] = quincesTesela_[k];
    const double chance = alto * bajo[x] * probabilidadPleno_[pl];
    const double c = centimosQuince_[k];
    centimos += chance * c;
    premiado += base_[x] == 0 && c > 0 ? chance : 0.0;
    algunQuince += chance;
    tope[x] = std::max(tope[x], base_[x] + c);
  }
  sumas_[0] += centimos;
  sumas_[1] += premiado;
  probabilidadQuince_ += algunQuince;
  for (std::size_t x = 0; x < w; ++x) tope[x] /= 100;
}

double Estimador::ConQuince(std::size_t x, unsigned pleno, std::int32_t quince) const {
  return (base_[x] + CentimosQuince(x, pleno, quince)) / 100;
}

// What `quince` bets of 15 add with pleno code - 1 `pleno`, cents; nothing
// without the public's shares of the pleno.
double Estimador::CentimosQuince(std::size_t x, unsigned pleno, std::int32_t quince) const {
  if (!datos_.publico.pleno || quince == 0) return 0;
  return quince * CentimosEstimados(fondo_[0], otras_ * ChanceQuince(x, pleno), quince);
}

Esperanza Estimador::Resultado() const {
  Esperanza e;
  e.valor = sumas_[0] / 100;
  e.probabilidadPremio = sumas_[1];
  e.probabilidadCategoria[0] = probabilidadQuince_;
  for (std::size_t r = 1; r < kCategoriasDePremio; ++r) e.probabilidadCategoria[r] = sumas_[1 + r];
  return e;
}

}  // namespace velarion
