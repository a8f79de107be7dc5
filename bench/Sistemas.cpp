// Systems: what a large set of bets guarantees, and the reductions against
// the published codes and against the greedy cover.

#include "Sistemas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CasosReduccion.h"
#include "CodigosConocidos.h"
#include "FicheroApuestasGrande.h"
#include "Garantia.h"
#include "ImportarApuestas.h"
#include "Reduccion.h"

namespace velarion::bench {

namespace {

// Filled by Reducciones and printed later by ImprimirReducciones; it stays empty if that benchmark
// did not run.
std::string& Informe() {
  static std::string informe;
  return informe;
}

// Lines longer than the 256-byte buffer are truncated by snprintf but still appended. Nothing is
// appended when snprintf returns zero or a negative error.
void Anotar(const char* formato, auto... valores) {
  char linea[256];
  if (std::snprintf(linea, sizeof linea, formato, valores...) > 0) Informe() += linea;
}

// The table is imported once on first use and shared, so the import is never part of a timing.
const TablaApuestas& Tabla() {
  static const ApuestasCargadas cargadas = [] {
    ApuestasCargadas c;
    if (!ImportarApuestas(FicheroApuestasGrande(), c, {})) std::abort();  // the benchmarks have nothing to measure
    return c;
  }();
  return cargadas.tabla;
}

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Every bet of the largest file against the 14 triples: from the imported
// table to how many columns have each best number of hits.
void Comprobar_14(benchmark::State& state) {
  const TablaApuestas& tabla = Tabla();
  std::vector<NumeroColumna> todas(kTotalColumnas);
  // Every column number below kTotalColumnas, that is, the full base of 14 triples.
  for (NumeroColumna c = 0; c < kTotalColumnas; ++c) todas[c] = c;
  for (auto _ : state) {
    const Comprobacion r = Comprobar(todas, ColumnasDeApuestas(tabla.Empaquetadas()));
    benchmark::DoNotOptimize(r.columnas.data());
  }
}

// Once: every base of n triples (the rest fixed) at each radius, then the
// filtered sets, greedy against this program's search with 10 seconds.
void Reducciones(benchmark::State& state) {
  // Runs only once because of Iterations(1). Clearing the report first means it describes this run
  // alone.
  for (auto _ : state) {
    Informe().clear();
    Informe() += "\nReducciones de n triples (10 s cada una) frente a las tablas publicadas K3(n,R):\n";
    for (int n = 4; n <= kPartidos; ++n) {
      SignosBase base{};
      // The first kPartidos − n matches get mask 1, allowing only the sign of value 0, and the
      // last n get mask 7. For example, n = 4 fixes matches 0 to 9 and leaves matches 10 to 13
      // triple.
      for (std::size_t m = 0; m < base.size(); ++m) base[m] = static_cast<int>(m) < kPartidos - n ? 1 : 7;
      std::vector<NumeroColumna> columnas;
      // With the numbering SignosDe uses, the numbers below 3^n are exactly the columns whose
      // fixed matches have sign value 0, which is the whole base.
      for (NumeroColumna c = 0; c < kPotencias3[static_cast<std::size_t>(n)]; ++c) columnas.push_back(c);
      for (int radio = 1; radio <= 3; ++radio) {
        OpcionesReduccion o;
        o.radio = radio;
        const auto inicio = std::chrono::steady_clock::now();
        const auto r = Reducir(base, columnas, {}, o);
        const double s = Segundos(inicio);
        const std::size_t publicado =
            kMejoresPublicados[static_cast<std::size_t>(n)][static_cast<std::size_t>(radio - 1)];
        const std::size_t tamano = r ? r->columnas.size() : 0;
        // A failed reduction counts as size 0 and fails the check. For n up to 8 the size must
        // equal the published one. Above that it may be up to 25% larger: with 100 published, 125
        // passes and 126 does not.
        const bool cumple = r && (n <= 8 ? tamano == publicado : tamano * 4 <= publicado * 5);
        // The "a %d" field prints kPartidos − radio, so radius 1 reads "a 13".
        Anotar("  n = %2d a %d: %7zu columnas, publicado %7zu, razón %.3f (%.2f s): %s\n", n, kPartidos - radio, tamano,
               publicado, static_cast<double>(tamano) / static_cast<double>(publicado), s,
               cumple ? "cumple" : "NO CUMPLE");
      }
    }
    Informe() += "\nConjuntos filtrados: voraz frente a Reducir (10 s); objetivo razón <= 0.80\n";
    for (const CasoReduccion& caso : CasosReduccion()) {
      const std::vector<NumeroColumna> filtrado = Filtrar(caso);
      CasoReduccion base = caso;
      // The same base with every column accepted gives all of the base's columns, which serve as
      // the outside candidates when externas is true.
      base.condiciones = [](const SignosColumna&) { return true; };
      const std::vector<NumeroColumna> todas = Filtrar(base);
      // Without externas, the greedy cover may only pick from the filtered columns; with it, it
      // may pick from the whole base, and Reducir receives the same choice through o.externas.
      for (const bool externas : {false, true}) {
        auto inicio = std::chrono::steady_clock::now();
        const auto voraz = ReducirVoraz(caso.base, filtrado, externas ? todas : filtrado, caso.radio);
        const double sv = Segundos(inicio);
        OpcionesReduccion o;
        o.radio = caso.radio;
        o.externas = externas;
        inicio = std::chrono::steady_clock::now();
        const auto r = Reducir(caso.base, filtrado, {}, o);
        const double sr = Segundos(inicio);
        if (!voraz || !r) {
          Anotar("  %s: error\n", caso.nombre);
          continue;
        }
        // Below 1 means Reducir used fewer columns than the greedy cover. For example, 800 against
        // 1000 gives 0.800, which passes the 0.80 target.
        const double razon = static_cast<double>(r->columnas.size()) / static_cast<double>(voraz->size());
        Anotar("  %-38s %-9s %7zu columnas: voraz %6zu (%.2f s), Reducir %6zu (%.2f s), razón %.3f: %s\n", caso.nombre,
               externas ? "externas" : "internas", filtrado.size(), voraz->size(), sv, r->columnas.size(), sr, razon,
               razon <= 0.80 ? "cumple" : "NO CUMPLE");
      }
    }
  }
}

}  // namespace

// Prints whatever report Reducciones left, or nothing if it never ran.
void ImprimirReducciones() { std::printf("%s", Informe().c_str()); }

BENCHMARK(Comprobar_14)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();
// Measured in seconds over a single iteration, since each run does every reduction in turn.
BENCHMARK(Reducciones)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace velarion::bench
