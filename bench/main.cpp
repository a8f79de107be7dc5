// velarion_bench: runs the benchmarks, then prints each target as a ratio of
// medians measured in this same run, and the peak memory of a process that
// only imports and recounts the largest file.
//
//   velarion_bench [benchmark options]
//   velarion_bench --importar-y-recontar FICHERO   (the measured child process)

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FicheroApuestasGrande.h"

namespace velarion::bench {

void ImportarYRecontarUnaVez(const std::filesystem::path& ruta);

namespace {

// Keeps the median of every benchmark while printing as usual.
class Medianas : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medianas_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& Valores() const { return medianas_; }

 private:
  std::map<std::string, double> medianas_;
};

void Razon(const std::map<std::string, double>& m, const char* a, const char* b, double objetivo) {
  if (!m.count(a) || !m.count(b)) return;
  const double r = m.at(a) / m.at(b);
  std::printf("%-18s / %-18s = %6.2f", a, b, r);
  if (objetivo > 0) std::printf("   (objetivo <= %.1f: %s)", objetivo, r <= objetivo ? "cumple" : "NO CUMPLE");
  std::printf("\n");
}

// Peak resident memory, in MB, of a fresh process that imports and recounts
// the file. The child reports its own VmHWM: the ru_maxrss that wait4 gives
// still counts the parent's pages from before the exec.
double MemoriaMaxima(const std::filesystem::path& ruta) {
  int tubo[2];
  if (pipe(tubo) != 0) return -1;
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&acciones, tubo[0]);
  std::string exe = "/proc/self/exe";
  std::string opcion = "--importar-y-recontar";
  std::string fichero = ruta.string();
  char* argv[] = {exe.data(), opcion.data(), fichero.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, exe.c_str(), &acciones, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&acciones);
  close(tubo[1]);
  char texto[64] = {};
  const ssize_t leidos = error == 0 ? read(tubo[0], texto, sizeof texto - 1) : -1;
  close(tubo[0]);
  int estado = 0;
  if (error != 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
  return leidos > 0 ? std::strtod(texto, nullptr) / 1024.0 : -1;
}

// VmHWM of this process, in kB.
long PicoMemoriaPropia() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea)) {
    if (linea.rfind("VmHWM:", 0) == 0) return std::strtol(linea.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace
}  // namespace velarion::bench

int main(int argc, char** argv) {
  using namespace velarion::bench;
  if (argc == 3 && std::strcmp(argv[1], "--importar-y-recontar") == 0) {
    ImportarYRecontarUnaVez(argv[2]);
    std::printf("%ld\n", PicoMemoriaPropia());
    return 0;
  }
  // Repetitions of different benchmarks run interleaved at random, so that a
  // slow spell of the machine weighs on a target and its floor alike.
  std::vector<char*> argumentos(argv, argv + argc);
  std::string intercalar = "--benchmark_enable_random_interleaving=true";
  argumentos.insert(argumentos.begin() + 1, intercalar.data());
  int cuantos = static_cast<int>(argumentos.size());
  argumentos.push_back(nullptr);
  argc = cuantos;
  argv = argumentos.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Medianas informe;
  benchmark::RunSpecifiedBenchmarks(&informe);

  const auto& m = informe.Valores();
  std::printf("\nRazones entre medianas:\n");
  Razon(m, "Importar_Motor", "Importar_Lectura", 3.0);
  Razon(m, "Importar_Ingenuo", "Importar_Motor", 0);
  Razon(m, "Recuento_Motor", "Recuento_Pasada", 3.0);
  Razon(m, "Recuento_Ingenuo", "Recuento_Motor", 0);
  if (m.count("Importar_Motor") != 0) {
    const double mb = MemoriaMaxima(FicheroApuestasGrande());
    std::printf("Memoria máxima de importar y recontar: %.1f MB (objetivo <= 48 MB: %s)\n", mb,
                mb > 0 && mb <= 48 ? "cumple" : "NO CUMPLE");
  }
  BorrarFicheroApuestasGrande();
  benchmark::Shutdown();
  return 0;
}
