#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Columnas.h"
#include "Esperado.h"

namespace velarion {

// How far a reduction has gone.
struct ProgresoReduccion {
  std::uint64_t pasos = 0;  // search steps done
  double segundos = 0;      // since it started
  std::size_t mejor = 0;    // columns of the smallest cover found so far
};

struct OpcionesReduccion {
  int radio = 1;  // 1, 2 or 3: a reduction to 13, 12 or 11 hits
  // Without a list of candidates: any column of the base may be played
  // ("externas"), not only those of the filtered set.
  bool externas = false;
  std::uint64_t semilla = 1;
  double segundos = 10;     // the search stops when this is spent
  std::uint64_t pasos = 0;  // at most this many search steps; 0, the search's own plan
  // Told now and then how far it has gone; false stops the search, which
  // then gives the smallest cover found so far.
  std::function<bool(const ProgresoReduccion&)> progreso;
};

struct ResultadoReduccion {
  std::vector<NumeroColumna> columnas;  // ascending
  std::size_t inicial = 0;              // columns of the cover the search started from
  std::size_t cotaInferior = 0;         // no cover has fewer columns
  std::uint64_t pasos = 0;              // search steps done
  bool detenida = false;                // stopped by `progreso`
};

// The plain greedy cover: again and again the candidate that covers the most
// columns of `filtrado` still uncovered (within `radio` signs), the lowest
// column among equals. `filtrado` and `candidatos` ascending, without
// repeats, columns of `base`.
Esperado<std::vector<NumeroColumna>, std::string> ReducirVoraz(const SignosBase& base,
                                                               std::span<const NumeroColumna> filtrado,
                                                               std::span<const NumeroColumna> candidatos, int radio);

// The smallest cover this program finds within the options' steps and
// time: a known code when `filtrado` is the whole base, otherwise the
// smaller of the greedy cover and of the known code of the base, its signs
// exchanged so that its columns that may be played cover the most, with what
// they leave covered greedily; at 13 and 12 hits, where exchanges of
// matches or of signs keep the filtered set, a cover of whole orbits under
// them when smaller; then a local search (BusquedaTabu at 11 hits,
// BusquedaCobertura otherwise). The same inputs, seed and number of steps
// give the same columns; the search ends sooner at a size no cover can beat,
// at the known code's size, or when it has gone long without a smaller
// cover, and leaves time within `segundos` for the final check. `candidatos`
// empty: the filtered set itself, or the whole base with `externas`. Every
// cover returned has been checked against every column of `filtrado`.
Esperado<ResultadoReduccion, std::string> Reducir(const SignosBase& base, std::span<const NumeroColumna> filtrado,
                                                  std::span<const NumeroColumna> candidatos,
                                                  const OpcionesReduccion& opciones);

}  // namespace velarion
