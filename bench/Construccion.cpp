// Building a system: every column of 14 triples through six conditions, into
// the bets table that the main window would hold, against the import of as
// many bets from a file (Importar_Motor).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Base.h"
#include "Filtrado.h"

namespace velarion::bench {

namespace {

const Filtro& SeisCondiciones() {
  static const Filtro filtro = [] {
    std::vector<Condicion> condiciones;
    for (const char* texto : {"1=4-9", "X=2-6", "2=1-5", "interrupciones=5-11", "seguidos=1-5", "1-7:X=0-3"}) {
      const auto c = LeerCondicion(texto);
      if (!c) std::abort();  // the benchmarks have nothing to measure
      condiciones.push_back(*c);
    }
    auto f = Filtro::Preparar(condiciones, 0, {});
    if (!f) std::abort();
    return *f;
  }();
  return filtro;
}

void Construir_Condiciones(benchmark::State& state) {
  const Filtro& filtro = SeisCondiciones();
  std::int64_t apuestas = 0;
  for (auto _ : state) {
    const ApuestasSistema sistema = FiltrarApuestas(kBaseCompleta, filtro, {});
    apuestas = sistema.cargadas.TotalApuestas();
    benchmark::DoNotOptimize(sistema.cargadas.tabla.Empaquetadas().data());
  }
  state.counters["apuestas"] = static_cast<double>(apuestas);
}

// The same columns as the list the reduction takes.
void Construir_Columnas(benchmark::State& state) {
  const Filtro& filtro = SeisCondiciones();
  for (auto _ : state) {
    const std::vector<NumeroColumna> columnas = FiltrarColumnas(kBaseCompleta, filtro);
    benchmark::DoNotOptimize(columnas.data());
  }
}

}  // namespace

BENCHMARK(Construir_Condiciones)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Construir_Columnas)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();

}  // namespace velarion::bench
