// The import and the recount of the largest file against their floors (what
// reading the file and one pass over the table cost at least) and against
// naive, literal versions of the same algorithms.

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Escrutinio.h"
#include "FicheroApuestasGrande.h"
#include "ImportarApuestas.h"
#include "Referencia.h"

namespace velarion::bench {

namespace {

const ColumnaGanadora kColumnaCompleta{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};

void Importar_Motor(benchmark::State& state) {
  const auto& ruta = FicheroApuestasGrande();
  for (auto _ : state) {
    ApuestasCargadas cargadas;
    if (!ImportarApuestas(ruta, cargadas, [](std::int32_t) { return true; }))
      state.SkipWithError("importación fallida");
    benchmark::DoNotOptimize(cargadas.tabla.Empaquetadas().data());
  }
}

// The import of velarion-escrutinio: the halves of the file on two threads.
void Importar_DosHilos(benchmark::State& state) {
  const auto& ruta = FicheroApuestasGrande();
  for (auto _ : state) {
    ApuestasCargadas cargadas;
    if (!ImportarApuestas(ruta, cargadas, {}, {.enDosHilos = true})) state.SkipWithError("importación fallida");
    benchmark::DoNotOptimize(cargadas.tabla.Empaquetadas().data());
  }
}

void Importar_Lectura(benchmark::State& state) {
  const auto& ruta = FicheroApuestasGrande();
  const auto buffer = std::make_unique<char[]>(kBloqueLectura);
  for (auto _ : state) {
    const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(ruta);
    if (!fichero) {
      state.SkipWithError(fichero.error().c_str());
      break;
    }
    std::uint64_t leidos = 0;
    for (;;) {
      const Lectura<std::size_t> n = fichero->Leer(leidos, buffer.get(), kBloqueLectura);
      if (!n || *n == 0) break;
      leidos += *n;
      benchmark::ClobberMemory();
    }
    // The whole file, or the floor of the import is no floor.
    if (leidos != fichero->Longitud()) {
      state.SkipWithError("short read");
      break;
    }
  }
}

// One bet as the literal algorithm keeps it: 14 signs and the pleno code.
using Fila = referencia::Apuesta;

std::uint8_t PlenoIngenuo(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static const char* const kFormas[16] = {"00", "01", "02", "0M", "10", "11", "12", "1M",
                                          "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
  for (int i = 0; i < 16; ++i) {
    if (texto == kFormas[i]) return static_cast<std::uint8_t>(i + 1);
  }
  return 1;
}

std::vector<Fila> ImportarIngenuo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::vector<Fila> filas;
  std::array<std::array<std::int32_t, 3>, 14> conteo{};
  std::array<int, 17> plenos{};
  std::string linea;
  while (std::getline(f, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.size() < 14) continue;
    Fila fila{};
    for (std::size_t m = 0; m < 14; ++m) {
      const char c = linea[m];
      const std::uint8_t s = c == 'X' || c == 'x' ? 1 : (c == '2' ? 2 : 0);
      fila.codigos[m] = s;
      ++conteo[m][s];
    }
    fila.codigos[14] = PlenoIngenuo(linea.substr(14, 2));
    plenos[fila.codigos[14]] = 1;
    filas.push_back(fila);
  }
  benchmark::DoNotOptimize(conteo);
  benchmark::DoNotOptimize(plenos);
  return filas;
}

void Importar_Ingenuo(benchmark::State& state) {
  const auto& ruta = FicheroApuestasGrande();
  for (auto _ : state) {
    auto filas = ImportarIngenuo(ruta);
    benchmark::DoNotOptimize(filas.data());
  }
}

void Recuento_Motor(benchmark::State& state) {
  ApuestasCargadas cargadas;
  if (!ImportarApuestas(FicheroApuestasGrande(), cargadas, {})) state.SkipWithError("importación fallida");
  ContadorAciertos contador{};
  for (auto _ : state) {
    ContarAciertos(cargadas.tabla, kColumnaCompleta, cargadas.aciertos, contador);
    benchmark::DoNotOptimize(contador);
  }
}

// The least any recount does: the packed table read once and a byte a bet
// written, here each bet's low byte. Through pointers that nothing else
// reaches, as the engine's kernels read and write: a byte written through
// the vector would make the compiler fetch its place again every time.
void Pasada(const TablaApuestas::Apuesta* __restrict apuestas, std::size_t n, std::uint8_t* __restrict salida) {
  for (std::size_t i = 0; i < n; ++i) salida[i] = static_cast<std::uint8_t>(apuestas[i]);
}

void Recuento_Pasada(benchmark::State& state) {
  ApuestasCargadas cargadas;
  if (!ImportarApuestas(FicheroApuestasGrande(), cargadas, {})) state.SkipWithError("importación fallida");
  const std::span<const TablaApuestas::Apuesta> apuestas = cargadas.tabla.Empaquetadas();
  for (auto _ : state) {
    Pasada(apuestas.data(), apuestas.size(), cargadas.aciertos.data());
    benchmark::ClobberMemory();
  }
}

// The double loop of the tests' reference.
void Recuento_Ingenuo(benchmark::State& state) {
  const std::vector<Fila> filas = ImportarIngenuo(FicheroApuestasGrande());
  std::vector<std::int32_t> aciertos(filas.size());
  for (auto _ : state) {
    const std::array<std::int32_t, 16> contador = referencia::Contar(filas, kColumnaCompleta, aciertos);
    benchmark::DoNotOptimize(contador);
    benchmark::ClobberMemory();
  }
}

}  // namespace

#define VELARION_BENCHMARK(nombre) BENCHMARK(nombre)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime()

VELARION_BENCHMARK(Importar_Motor);
VELARION_BENCHMARK(Importar_DosHilos);
VELARION_BENCHMARK(Importar_Lectura);
VELARION_BENCHMARK(Importar_Ingenuo);
VELARION_BENCHMARK(Recuento_Motor);
VELARION_BENCHMARK(Recuento_Pasada);
VELARION_BENCHMARK(Recuento_Ingenuo);

}  // namespace velarion::bench
