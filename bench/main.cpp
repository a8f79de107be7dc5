// velarion_bench: runs the benchmarks, then prints each target as a ratio of
// medians measured in this same run, and the peak memory of a process that
// only imports and recounts the largest file.
//
//   velarion_bench [benchmark options]

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FicheroApuestasGrande.h"
#include "Sistemas.h"
#include "Ventana.h"

namespace velarion::bench {

namespace {

// Keeps the median of every benchmark while printing as usual.
class Medianas : public benchmark::ConsoleReporter {
 public:
  // Each run set includes the aggregates when repetitions are asked for, and only the "median" one
  // is kept. A benchmark run without repetitions therefore leaves no entry, and every ratio or
  // limit below that needs it is skipped. The value is in the benchmark's own time unit, so the
  // "ms" printed below holds only for benchmarks that report in milliseconds.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medianas_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    // Forwarding keeps the usual console table alongside the medians.
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& Valores() const { return medianas_; }

 private:
  // Keyed by function_name, which leaves out the arguments, so runs of one function with different
  // arguments share a slot and the last one written wins.
  std::map<std::string, double> medianas_;
};

// Prints a over b, and skips silently if either median is missing. An objetivo of 0 or less prints
// the ratio with no verdict. For example, 30 over 12 gives 2.50, which meets an objetivo of 3.0.
void Razon(const std::map<std::string, double>& m, const char* a, const char* b, double objetivo) {
  if (!m.count(a) || !m.count(b)) return;
  const double r = m.at(a) / m.at(b);
  std::printf("%-18s / %-18s = %6.2f", a, b, r);
  if (objetivo > 0) std::printf("   (objetivo <= %.1f: %s)", objetivo, r <= objetivo ? "cumple" : "NO CUMPLE");
  std::printf("\n");
}

// Peak resident memory, in MB, of a fresh process that only imports and
// recounts the file (or does what `modo` says): the small drivers beside
// this program, which report their own VmHWM; the engine's alone links
// nothing else.
double MemoriaMaxima(const std::filesystem::path& ruta, const char* modo = nullptr) {
  // The child's stdout is sent into this pipe, and the parent reads the one number the driver
  // prints.
  int tubo[2];
  if (pipe(tubo) != 0) return -1;
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  // The child writes through the pipe's write end as its stdout and drops the read end, so only
  // the parent reads.
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  // Only "esperanza" picks the other driver. Any other modo goes to the memory driver as its third
  // argument.
  const bool esperanza = modo != nullptr && std::strcmp(modo, "esperanza") == 0;
  // The drivers are found beside the running executable through /proc/self/exe, which ties this to
  // Linux.
  std::string exe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                     (esperanza ? "velarion_medir_esperanza" : "velarion_medir_memoria"))
                        .string();
  std::string fichero = ruta.string();
  std::string argumento = modo != nullptr ? modo : "";
  // With no modo, the third slot is the terminator, so the child sees only the file.
  char* argv[] = {exe.data(), fichero.data(), modo != nullptr ? argumento.data() : nullptr, nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, exe.c_str(), &acciones, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&acciones);
  // The parent closes its copy of the write end, so the read sees end-of-file instead of blocking
  // if the child exits without writing.
  close(tubo[1]);
  char texto[64] = {};
  // A single read of up to 63 bytes; the last byte of texto stays zero, so strtod always finds an
  // end.
  const ssize_t leidos = error == 0 ? read(tubo[0], texto, sizeof texto - 1) : -1;
  close(tubo[0]);
  int estado = 0;
  // A failed spawn, a failed wait, a death by signal or a non-zero exit all give -1, which the
  // callers print as "NO CUMPLE".
  if (error != 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
  // The number is taken as kB, the unit VmHWM is given in, so "40960" becomes 40.0 MB.
  return leidos > 0 ? std::strtod(texto, nullptr) / 1024.0 : -1;
}

}  // namespace
}  // namespace velarion::bench

int main(int argc, char** argv) {
  using namespace velarion::bench;
  // Repetitions of different benchmarks run interleaved at random, so that a
  // slow spell of the machine weighs on a target and its floor alike.
  std::vector<char*> argumentos(argv, argv + argc);
  // The flag goes right after the program name. Both `intercalar` and `argumentos` must live until
  // main ends, because argv points into them.
  std::string intercalar = "--benchmark_enable_random_interleaving=true";
  argumentos.insert(argumentos.begin() + 1, intercalar.data());
  int cuantos = static_cast<int>(argumentos.size());
  // The trailing null keeps argv terminated the way argv always is, and is not counted in argc.
  argumentos.push_back(nullptr);
  argc = cuantos;
  argv = argumentos.data();
  // Initialize removes the flags it recognises and lowers argc, so Qt and the check below see only
  // the rest.
  benchmark::Initialize(&argc, argv);
  // The window benchmarks run on the offscreen platform unless a display is given.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    // This must happen before QApplication is built, because the platform plugin is chosen in its
    // constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication aplicacion(argc, argv);
  // Runs after both Google Benchmark and Qt have taken their own options, so only leftovers count
  // as unknown; any leftover ends the program with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Medianas informe;
  benchmark::RunSpecifiedBenchmarks(&informe);

  const auto& m = informe.Valores();
  std::printf("\nRazones entre medianas:\n");
  Razon(m, "Importar_Motor", "Importar_Lectura", 3.0);
  Razon(m, "Importar_Ingenuo", "Importar_Motor", 0);
  Razon(m, "Recuento_Motor", "Recuento_Pasada", 3.0);
  Razon(m, "Recuento_Ingenuo", "Recuento_Motor", 0);
  Razon(m, "Construir_Condiciones", "Importar_Motor", 1.0);
  // For example, Importar_Motor 20 and Recuento_Motor 10 give a limit of 1.5 × 30 + 16 = 61 ms.
  if (m.count("Ventana_Importar") && m.count("Importar_Motor") && m.count("Recuento_Motor")) {
    const double limite = 1.5 * (m.at("Importar_Motor") + m.at("Recuento_Motor")) + 16;
    std::printf("Ventana_Importar = %.1f ms; objetivo <= 1.5 x (Importar_Motor + Recuento_Motor) + 16 = %.1f ms: %s\n",
                m.at("Ventana_Importar"), limite, m.at("Ventana_Importar") <= limite ? "cumple" : "NO CUMPLE");
  }
  if (m.count("Ventana_Clic")) {
    std::printf("Ventana_Clic = %.2f ms; objetivo < 16 ms: %s\n", m.at("Ventana_Clic"),
                m.at("Ventana_Clic") < 16 ? "cumple" : "NO CUMPLE");
  }
  // The memory child is spawned only when the import benchmark ran, so a filter that excludes it
  // also skips the extra process.
  if (m.count("Importar_Motor") != 0) {
    const double mb = MemoriaMaxima(FicheroApuestasGrande());
    std::printf("Memoria máxima de importar y recontar: %.1f MB (objetivo <= 48 MB: %s)\n", mb,
                mb > 0 && mb <= 48 ? "cumple" : "NO CUMPLE");
  }
  // Razon checks Pendientes_14 by itself, so its line drops out silently if only Pendientes_10
  // ran.
  if (m.count("Pendientes_10") != 0 && m.count("Importar_Motor") != 0) {
    Razon(m, "Pendientes_10", "Importar_Motor", 1.0);
    Razon(m, "Pendientes_14", "Importar_Motor", 15.0);
    const double mb = MemoriaMaxima(FicheroApuestasGrande(), "pendientes");
    std::printf("Memoria máxima de importar y Pendientes_14: %.1f MB (objetivo <= 1024 MB: %s)\n", mb,
                mb > 0 && mb <= 1024 ? "cumple" : "NO CUMPLE");
  }
  if (m.count("Esperanza_14") != 0) {
    Razon(m, "Esperanza_14", "Pendientes_14", 2.0);
    const double mb = MemoriaMaxima(FicheroApuestasGrande(), "esperanza");
    std::printf("Memoria máxima de importar y Esperanza_14: %.1f MB (objetivo <= 1024 MB: %s)\n", mb,
                mb > 0 && mb <= 1024 ? "cumple" : "NO CUMPLE");
  }
  if (m.count("Ventana_LoQueFalta_10") && m.count("Pendientes_10")) {
    const double limite = 1.5 * m.at("Pendientes_10") + 16;
    std::printf("Ventana_LoQueFalta_10 = %.1f ms; objetivo <= 1.5 x Pendientes_10 + 16 = %.1f ms: %s\n",
                m.at("Ventana_LoQueFalta_10"), limite,
                m.at("Ventana_LoQueFalta_10") <= limite ? "cumple" : "NO CUMPLE");
  }
  // -1 means the window benchmark did not run, and then the line is left out.
  if (const double hueco = HuecoMaximoLoQueFalta(); hueco >= 0) {
    std::printf("Ventana_LoQueFalta_14_Pleno: espera máxima del bucle de eventos = %.1f ms; objetivo <= 16 ms: %s\n",
                hueco, hueco <= 16 ? "cumple" : "NO CUMPLE");
  }
  if (m.count("Escrutinio_Proceso") && m.count("Importar_Motor") && m.count("Recuento_Motor")) {
    // For example, 20 + 10 ms give 1.3 × 30 + 10 = 49 ms.
    const double limite = 1.3 * (m.at("Importar_Motor") + m.at("Recuento_Motor")) + 10;
    std::printf(
        "Escrutinio_Proceso = %.1f ms; objetivo <= 1.3 x (Importar_Motor + Recuento_Motor) + 10 = %.1f ms: %s\n",
        m.at("Escrutinio_Proceso"), limite, m.at("Escrutinio_Proceso") <= limite ? "cumple" : "NO CUMPLE");
  }
  Razon(m, "Comprobar_14", "Pendientes_14", 1.5);
  if (m.count("Ventana_Construir_14") && m.count("Construir_Condiciones")) {
    const double limite = 1.5 * m.at("Construir_Condiciones") + 16;
    std::printf("Ventana_Construir_14 = %.1f ms; objetivo <= 1.5 x Construir_Condiciones + 16 = %.1f ms: %s\n",
                m.at("Ventana_Construir_14"), limite, m.at("Ventana_Construir_14") <= limite ? "cumple" : "NO CUMPLE");
  }
  if (const double hueco = HuecoMaximoConstruir(); hueco >= 0) {
    std::printf("Ventana_Construir: espera máxima del bucle de eventos = %.1f ms; objetivo <= 16 ms: %s\n", hueco,
                hueco <= 16 ? "cumple" : "NO CUMPLE");
  }
  ImprimirReducciones();
  // The large file is deleted only after every child process that reads it has finished.
  BorrarFicheroApuestasGrande();
  benchmark::Shutdown();
  return 0;
}
