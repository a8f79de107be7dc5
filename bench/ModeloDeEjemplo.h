#pragma once

#include "ModeloEstimacion.h"
#include "TablaApuestas.h"

namespace velarion::bench {

// The public's shares of a matchday, made up but of a real shape, for the
// estimate of prizes at the largest load.
inline ModeloEstimacion ModeloDeEjemplo() {
  ModeloEstimacion modelo;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    const double uno = 0.3 + 0.03 * static_cast<double>(m);
    modelo.datos.publico.signos[m] = {uno, (1 - uno) * 0.6, (1 - uno) * 0.4};
  }
  modelo.datos.publico.pleno = std::array<std::array<double, 4>, 2>{{{0.3, 0.35, 0.2, 0.15}, {0.35, 0.35, 0.2, 0.1}}};
  modelo.datos.recaudacion = 1.2e7;
  modelo.datos.apuestasUsuario = kMaxApuestas;
  modelo.probabilidades = modelo.datos.publico;
  return modelo;
}

}  // namespace velarion::bench
