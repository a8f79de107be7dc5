// The what-if over pending matches at the largest load, and the command-line
// program as a whole process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "DesenlacesEstimados.h"
#include "FicheroApuestasGrande.h"
#include "ImportarApuestas.h"
#include "ModeloDeEjemplo.h"
#include "Pendientes.h"

namespace velarion::bench {

namespace {

// The import happens once, on first use, outside any timed loop, and every benchmark in this file
// shares the resulting table.
const ApuestasCargadas& Cargadas() {
  static const ApuestasCargadas cargadas = [] {
    ApuestasCargadas c;
    if (!ImportarApuestas(FicheroApuestasGrande(), c, {})) std::abort();  // the benchmarks have nothing to measure
    return c;
  }();
  return cargadas;
}

// `pendientes` matches without result, the rest known; the pleno too, or not.
void Pendientes(benchmark::State& state, int pendientes, bool plenoPendiente = false) {
  ColumnaGanadora columna{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};
  // Only the last `pendientes` matches are cleared. With 10, the first four matches keep 0, 1, 2,
  // 0 and the remaining ten become pending.
  for (int m = kPartidos - pendientes; m < kPartidos; ++m) columna[static_cast<std::size_t>(m)] = kSinResultado;
  if (plenoPendiente) columna[kEntradaPleno] = kSinResultado;
  const ApuestasCargadas& cargadas = Cargadas();
  for (auto _ : state) {
    auto mejores = EscrutarPendientes(cargadas.tabla, columna, nullptr, 10);
    // Using the result's size stops the compiler from dropping the call.
    benchmark::DoNotOptimize(mejores.size());
  }
}

// Every outcome of the 14 matches and the pleno priced and weighed.
void Esperanza_14(benchmark::State& state) {
  // Starts with no result anywhere, so every match and the pleno are pending.
  ColumnaGanadora columna = ColumnaSinResultado();
  const ModeloEstimacion modelo = ModeloDeEjemplo();
  const ApuestasCargadas& cargadas = Cargadas();
  for (auto _ : state) {
    auto mejores = EstimarPendientes(cargadas.tabla, columna, modelo, 10);
    benchmark::DoNotOptimize(mejores.size());
  }
}

void Pendientes_10(benchmark::State& state) { Pendientes(state, 10); }
void Pendientes_14(benchmark::State& state) { Pendientes(state, 14); }
void Pendientes_14_Pleno(benchmark::State& state) { Pendientes(state, 14, true); }

// velarion-escrutinio over the largest file and one column, start to exit.
void Escrutinio_Proceso(benchmark::State& state) {
  // VELARION_ESCRUTINIO is defined by the build as the program's path.
  std::string programa = VELARION_ESCRUTINIO;
  std::string fichero = FicheroApuestasGrande().string();
  std::string opcion = "--columna";
  std::string columna = "1X21X21X21X21X12";
  // posix_spawn takes a non-const argv ending in nullptr, which is why the arguments are kept in
  // std::string objects and passed through data().
  char* argv[] = {programa.data(), fichero.data(), opcion.data(), columna.data(), nullptr};
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  // Redirecting the child's stdout to /dev/null keeps its output out of the benchmark report; the
  // same actions are reused in every iteration.
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int estado = 0;
    // Any of these counts as a failure and ends the loop: the spawn fails, waitpid returns another
    // pid, the child does not exit normally, or it exits with a non-zero status. The child
    // inherits this process's environment.
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv, environ) != 0 ||
        waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
      state.SkipWithError("velarion-escrutinio failed");
      break;
    }
  }
  // Reached after both a normal end and a break, so the actions are always destroyed.
  posix_spawn_file_actions_destroy(&acciones);
}

}  // namespace

BENCHMARK(Pendientes_10)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Pendientes_14)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(Pendientes_14_Pleno)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(Esperanza_14)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
BENCHMARK(Escrutinio_Proceso)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();

}  // namespace velarion::bench
