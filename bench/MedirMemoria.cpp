// velarion_medir_memoria FICHERO [pendientes]: imports and recounts the
// file (or, with "pendientes", imports it and runs the what-if over all 14
// matches), nothing else, and prints its own peak resident memory (VmHWM)
// in kB; linked with the engine alone. velarion_medir_esperanza FICHERO
// esperanza, the same program linked with the estimate of prizes too,
// imports it and runs the what-if over the 14 matches and the pleno with the
// prizes estimated. velarion_bench runs both.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Escrutinio.h"
#include "ImportarApuestas.h"
#include "Pendientes.h"
#ifdef VELARION_MEDIR_ESPERANZA
#include "DesenlacesEstimados.h"
#include "ModeloDeEjemplo.h"
#endif

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  velarion::ApuestasCargadas cargadas;
  if (!velarion::ImportarApuestas(argv[1], cargadas, [](std::int32_t) { return true; })) return 1;
  if (argc == 3 && std::string(argv[2]) == "pendientes") {
    velarion::ColumnaGanadora columna = velarion::ColumnaSinResultado();
    columna[velarion::kEntradaPleno] = 7;
    if (velarion::EscrutarPendientes(cargadas.tabla, columna, nullptr, 10).empty()) return 1;
#ifdef VELARION_MEDIR_ESPERANZA
  } else if (argc == 3 && std::string(argv[2]) == "esperanza") {
    const velarion::ModeloEstimacion modelo = velarion::bench::ModeloDeEjemplo();
    const velarion::ColumnaGanadora columna = velarion::ColumnaSinResultado();
    if (velarion::EstimarPendientes(cargadas.tabla, columna, modelo, 10).empty()) return 1;
#endif
  } else if (argc == 2) {
    velarion::ContadorAciertos contador{};
    const velarion::ColumnaGanadora columna{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};
    velarion::ContarAciertos(cargadas.tabla, columna, cargadas.aciertos, contador);
    if (contador[0] + contador[1] < 0) return 1;  // keeps the count from being optimised away
  } else {
    return 2;
  }

  std::ifstream estado("/proc/self/status");
  std::string linea;
  while (std::getline(estado, linea)) {
    if (linea.rfind("VmHWM:", 0) == 0) {
      std::printf("%ld\n", std::strtol(linea.c_str() + 6, nullptr, 10));
      return 0;
    }
  }
  return 1;
}
