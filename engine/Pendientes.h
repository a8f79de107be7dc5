#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Categorias.h"
#include "ColumnaGanadora.h"
#include "Nucleos.h"
#include "TablaApuestas.h"
#include "ValoradorTeselas.h"

namespace velarion {

// One outcome of the matches (and pleno) still without result.
struct DesenlacePendiente {
  ColumnaGanadora columna;                 // the column with the outcome filled in
  PorCategoria<std::int32_t> premiados{};  // bets with 15, 14, 13, 12, 11, 10 hits, as the calculator counts them
  double euros = 0;                        // what they win at the given amounts
};

// How outcomes are ranked: by what `valorador` says they are worth when
// there is one (an estimate of the prizes), otherwise by money won at fixed
// amounts (per bet, 15 hits first), otherwise by the bets of 15, then 14,
// ... then 10.
struct Valoracion {
  const PorCategoria<double>* importes = nullptr;
  ValoradorTeselas* valorador = nullptr;
};

// Told how far the work has gone, 0 to 1, now and then; false stops it.
using ProgresoPendientes = std::function<bool(double hecho)>;

// The best outcomes of the pending matches, ranked best first. Each is kept
// in a few bytes and made whole only when it is asked for, so that a long
// list costs no more than its outcomes.
class DesenlacesPendientes {
 public:
  std::size_t size() const { return mejores_.size(); }
  bool empty() const { return mejores_.empty(); }
  DesenlacePendiente operator[](std::size_t i) const;

 private:
  friend std::optional<DesenlacesPendientes> EscrutarPendientes(const TablaApuestas&, const ColumnaGanadora&,
                                                                const Valoracion&, int, const ProgresoPendientes&,
                                                                const Nucleos&);
  struct Candidato {
    PorCategoria<std::int32_t> premiados;
    double euros;
    std::uint32_t orden;  // outcome order: match by match, the first pending match first, then the pleno
  };

  ColumnaGanadora columna_{};
  std::vector<int> pendientes_;
  bool plenoPendiente_ = false;
  std::vector<Candidato> mejores_;
};

// Every outcome of the entries of `columna` without result (3^k for k
// matches, times the 16 pleno results when the pleno has none), ranked best
// first as `valoracion` says; ties in the order of the outcomes (1 before X
// before 2, match by match, then the pleno). The first `mostrar` are kept,
// never more than the outcomes there are. The bets are read once, not once
// per outcome; a valuation is handed every outcome, a tile at a time.
DesenlacesPendientes EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                        const Valoracion& valoracion, int mostrar,
                                        const Nucleos& nucleos = NucleosParaEsteProcesador());

// The same, told to `progreso` as it goes; nothing when it was stopped.
std::optional<DesenlacesPendientes> EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                       const Valoracion& valoracion, int mostrar,
                                                       const ProgresoPendientes& progreso,
                                                       const Nucleos& nucleos = NucleosParaEsteProcesador());

// The same, ranked by money at `importes` when given.
DesenlacesPendientes EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                        const PorCategoria<double>* importes, int mostrar,
                                        const Nucleos& nucleos = NucleosParaEsteProcesador());

}  // namespace velarion
