// velarion_medir_memoria FICHERO [pendientes|esperanza]: imports and
// recounts the file (or, with "pendientes", imports it and runs the what-if
// over all 14 matches; with "esperanza", over the 14 matches and the pleno
// with the prizes estimated), nothing else, and prints its own peak resident
// memory (VmHWM) in kB. velarion_bench runs it.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Escrutinio.h"
#include "ImportarApuestas.h"
#include "ModeloDeEjemplo.h"
#include "Pendientes.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  velarion::ApuestasCargadas cargadas;
  if (!velarion::ImportarApuestas(argv[1], cargadas, [](std::int32_t) { return true; })) return 1;
  if (argc == 3 && std::string(argv[2]) == "pendientes") {
    velarion::ColumnaGanadora columna = velarion::ColumnaSinResultado();
    columna[velarion::kEntradaPleno] = 7;
    if (velarion::EscrutarPendientes(cargadas.tabla, columna, nullptr, 10).empty()) return 1;
  } else if (argc == 3 && std::string(argv[2]) == "esperanza") {
    const velarion::ModeloEstimacion modelo = velarion::bench::ModeloDeEjemplo();
    const velarion::ColumnaGanadora columna = velarion::ColumnaSinResultado();
    if (velarion::EscrutarPendientes(cargadas.tabla, columna, velarion::Valoracion{.estimacion = &modelo}, 10)
            .empty()) {
      return 1;
    }
  } else {
    velarion::ContadorAciertos contador{};
    const velarion::ColumnaGanadora columna{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};
    velarion::ContarAciertos(cargadas.tabla, columna, cargadas.aciertos, contador);
    if (contador[0] + contador[1] < 0) return 1;  // keeps the count from being optimised away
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
