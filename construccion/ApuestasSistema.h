#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "Columnas.h"
#include "ImportarApuestas.h"

namespace velarion {

// A system's bets as the main window holds them: each column written once
// with every pleno in turn (column then pleno), loaded as an import of that
// file would load them, at most kMaxApuestas bets.
struct ApuestasSistema {
  ApuestasCargadas cargadas;
  std::int64_t lineas = 0;  // the system's lines, those beyond the limit too

  bool Recortadas() const { return lineas > cargadas.TotalApuestas(); }
  // What the import reports: the table is full.
  bool LimiteAlcanzado() const { return cargadas.TotalApuestas() == kMaxApuestas; }
};

// The bets of `columnas`, in their order, with the plenos given (none: "00").
ApuestasSistema ApuestasDeColumnas(std::span<const NumeroColumna> columnas, std::span<const CodigoPleno> plenos);

// The same bets as the lines of their file (14 signs, the pleno's two
// characters, CR LF), handed to `escribir` a large piece at a time until it
// says to stop.
void LineasDeApuestas(std::span<const NumeroColumna> columnas, std::span<const CodigoPleno> plenos,
                      const std::function<bool(std::string_view)>& escribir);

}  // namespace velarion
