#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FicheroLectura.h"
#include "LectorApuestas.h"
#include "TablaApuestas.h"

namespace velarion {

// The bets of the last import with what was counted while reading them.
struct ApuestasCargadas {
  TablaApuestas tabla;
  ConteoSignos conteoSignos{};
  PlenosUsados plenosUsados{};
  AciertosApuesta aciertos;  // one zero per bet until the scrutiny fills it

  std::int32_t TotalApuestas() const { return tabla.Total(); }
  void Vaciar() { *this = ApuestasCargadas{}; }
};

struct ResultadoImportacion {
  bool caracteresInvalidos = false;  // some sign character was none of 1, X, x, 2
  bool limiteAlcanzado = false;      // reading stopped at kMaxApuestas bets
};

// Why an import failed; no bets stay loaded.
struct FalloImportacion {
  std::string descripcion;  // the system's description, or "no hay memoria suficiente"
  bool detenida = false;    // the progress callback asked to stop: there is nothing to tell
};

inline constexpr std::size_t kBloqueLectura = std::size_t{128} * 1024;

struct OpcionesLectura {
  std::size_t bloque = kBloqueLectura;
  // Read the two halves of a large file on two threads at once. Only without
  // a progress callback: the halves cannot count the bets in file order.
  bool enDosHilos = false;
};

// Replaces `destino` with the bets of the file at `ruta`. On any failure
// `destino` is left empty: no bets stay loaded.
Esperado<ResultadoImportacion, FalloImportacion> ImportarApuestas(const std::filesystem::path& ruta, ApuestasCargadas& destino,
                                      const ProgresoImportacion& progreso, const OpcionesLectura& opciones = {});

}  // namespace velarion
