/*
 * Tests the column-reduction routines. A greedy cover is compared against a literal
 * re-implementation, and the full search result is checked to be a sorted cover that never exceeds
 * the greedy one, never falls below its own lower bound, and draws only from the allowed columns.
 * Other tests check that a time-limited greedy cover still covers everything, that a fixed seed
 * and step count give repeatable results, the known result on a base of four matches, and that bad
 * inputs are rejected. Inputs come from FiltroAlAzar or are built by hand, and covers are checked
 * with the helpers Cubre and Distancia.
 */
#include "Reduccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "BusquedaCobertura.h"
#include "EspacioBase.h"
#include "Garantia.h"
#include "GrafoCobertura.h"
#include "construccion/Ayudas.h"

namespace velarion {
namespace {

using pruebas::ColumnasBase;
using pruebas::Cubre;
using pruebas::Distancia;

// The greedy cover as plainly as it can be written.
std::vector<NumeroColumna> VorazLiteral(const std::vector<NumeroColumna>& filtrado,
                                        const std::vector<NumeroColumna>& candidatos, int radio) {
  // falta holds the elements not yet covered. Each round adds the candidate within radio of the
  // most of them, then drops what it covers.
  std::vector<NumeroColumna> falta = filtrado;
  std::vector<NumeroColumna> elegidas;
  while (!falta.empty()) {
    NumeroColumna mejor = 0;
    std::size_t mas = 0;
    for (const NumeroColumna c : candidatos) {
      const auto cubre = static_cast<std::size_t>(
          std::count_if(falta.begin(), falta.end(), [&](NumeroColumna f) { return Distancia(c, f) <= radio; }));
      // The strict comparison keeps the earliest candidate on ties, in the order of candidatos, so
      // ReducirVoraz must break ties the same way for the equality checks to hold.
      if (cubre > mas) {
        mas = cubre;
        mejor = c;
      }
    }
    // When no candidate reaches any remaining element, the loop stops with a partial cover instead
    // of adding column 0 and spinning forever.
    if (mas == 0) break;
    elegidas.push_back(mejor);
    std::erase_if(falta, [&](NumeroColumna f) { return Distancia(mejor, f) <= radio; });
  }
  // Sorted so that the result compares element by element with ReducirVoraz's output.
  std::sort(elegidas.begin(), elegidas.end());
  return elegidas;
}

// A base of triples, doubles and fixed matches, and a random part of it.
struct Filtro {
  SignosBase base{};
  std::vector<NumeroColumna> columnas;
  std::vector<NumeroColumna> filtrado;
};

// Each column of the base enters filtrado with probability parte, drawn from an mt19937 seeded
// with semilla. The same seed always gives the same subset, and filtrado keeps the order of
// columnas.
Filtro FiltroAlAzar(unsigned semilla, double parte) {
  Filtro f;
  f.base = {7, 1, 3, 7, 7, 1, 5, 7, 2, 6, 7, 1, 1, 4};
  f.columnas = ColumnasBase(f.base);
  std::mt19937 azar(semilla);
  std::bernoulli_distribution entra(parte);
  for (const NumeroColumna c : f.columnas) {
    if (entra(azar)) f.filtrado.push_back(c);
  }
  return f;
}

TEST(ReduccionTest, VorazComoElLiteralYBusquedaNuncaMayor) {
  for (int radio = 1; radio <= 3; ++radio) {
    // The seed is the radius, so each radius gets its own repeatable subset of about 40% of the
    // columns.
    const Filtro f = FiltroAlAzar(static_cast<unsigned>(radio), 0.4);
    // The filtered set is both the elements to cover and the candidates.
    const auto voraz = ReducirVoraz(f.base, f.filtrado, f.filtrado, radio);
    ASSERT_TRUE(voraz);
    EXPECT_EQ(*voraz, VorazLiteral(f.filtrado, f.filtrado, radio)) << "radio " << radio;
    for (const bool externas : {false, true}) {
      OpcionesReduccion o;
      o.radio = radio;
      o.externas = externas;
      o.pasos = 20000;
      const auto r = Reducir(f.base, f.filtrado, {}, o);
      ASSERT_TRUE(r);
      const std::vector<NumeroColumna>& c = r->columnas;
      EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
      EXPECT_TRUE(Cubre(f.filtrado, c, radio)) << "radio " << radio;
      EXPECT_LE(c.size(), voraz->size()) << "radio " << radio;
      EXPECT_GE(c.size(), r->cotaInferior);
      const std::vector<NumeroColumna>& podian = externas ? f.columnas : f.filtrado;
      // std::includes needs both ranges sorted. It proves each chosen column came from the allowed
      // pool.
      EXPECT_TRUE(std::includes(podian.begin(), podian.end(), c.begin(), c.end()));
    }
  }
  // Greedy from other candidates than the filtered set.
  const Filtro f = FiltroAlAzar(9, 0.3);
  // Candidates here are all base columns, not just the filtered ones.
  const auto voraz = ReducirVoraz(f.base, f.filtrado, f.columnas, 2);
  ASSERT_TRUE(voraz);
  EXPECT_EQ(*voraz, VorazLiteral(f.filtrado, f.columnas, 2));
}

// Out of time, the greedy cover hurries through what is left and still
// covers every element: a reduction of millions of columns answers in its
// time with a cover, if a larger one.
TEST(ReduccionTest, UnVorazSinTiempoCubreIgual) {
  for (int radio = 1; radio <= 3; ++radio) {
    const Filtro f = FiltroAlAzar(static_cast<unsigned>(radio) + 20, 0.6);
    const EspacioBase e(f.base);
    std::vector<std::uint8_t> marca(e.Tamano(), 0);
    std::vector<std::uint32_t> elementos;
    for (const NumeroColumna c : f.filtrado) {
      elementos.push_back(e.Indice(c));
      marca[elementos.back()] = 1;
    }
    const GrafoHamming g(e, radio, marca, marca);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
    // Each element is paired with how many entries Cubiertas reports for it, as the greedy cover's
    // starting score.
    for (const std::uint32_t x : elementos) {
      std::uint32_t cubre = 0;
      g.Cubiertas(x, [&](std::uint32_t) { ++cubre; });
      inicial.emplace_back(cubre, x);
    }
    const std::vector<std::uint32_t> entero = CubrirVoraz(g, elementos, inicial);
    const std::vector<std::uint32_t> deprisa =
        CubrirVoraz(g, elementos, inicial, std::chrono::steady_clock::now() - std::chrono::seconds(1));
    // A full cover of more than eight columns leaves room for the hurried one to differ, which
    // makes the inequality below meaningful.
    ASSERT_GT(entero.size(), 8u) << "radio " << radio;
    EXPECT_NE(deprisa, entero) << "radio " << radio;
    std::vector<NumeroColumna> columnas;
    columnas.reserve(deprisa.size());
    for (const std::uint32_t x : deprisa) columnas.push_back(e.Columna(x));
    EXPECT_TRUE(Cubre(f.filtrado, columnas, radio)) << "radio " << radio;
  }
}

TEST(ReduccionTest, MismaSemillaYPasosMismoResultado) {
  const Filtro f = FiltroAlAzar(5, 0.5);
  OpcionesReduccion o;
  o.semilla = 77;
  // A huge time limit leaves the step count as the only limit, which is what makes two runs
  // comparable.
  o.segundos = 1e9;
  // 11 hits: the tabu search.
  for (const int radio : {3, 1}) {
    o.radio = radio;
    o.pasos = radio == 1 ? 30000 : 3000;
    const auto a = Reducir(f.base, f.filtrado, {}, o);
    const auto b = Reducir(f.base, f.filtrado, {}, o);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->columnas, b->columnas) << "radio " << radio;
    EXPECT_EQ(a->pasos, b->pasos) << "radio " << radio;
    EXPECT_TRUE(Cubre(f.filtrado, a->columnas, radio)) << "radio " << radio;
  }
  // Stopped at its first report: the smallest cover found by then, whole.
  int avisos = 0;
  o.progreso = [&](const ProgresoReduccion& p) {
    ++avisos;
    EXPECT_GT(p.pasos, 0u);
    // Returning false stops the search at this first report, which is why exactly one report and
    // detenida are expected.
    return false;
  };
  const auto c = Reducir(f.base, f.filtrado, {}, o);
  ASSERT_TRUE(c);
  EXPECT_EQ(avisos, 1);
  EXPECT_TRUE(c->detenida);
  EXPECT_TRUE(Cubre(f.filtrado, c->columnas, 1));
}

// A whole base of triples: the known code, and what it guarantees.
TEST(ReduccionTest, BaseEnteraDaElCodigoConocido) {
  SignosBase base{};
  base.fill(1);
  // Only the last four matches get 7, the first ten get 1.
  for (std::size_t m = 10; m < base.size(); ++m) base[m] = 7;
  const std::vector<NumeroColumna> columnas = ColumnasBase(base);
  OpcionesReduccion o;
  const auto r = Reducir(base, columnas, {}, o);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->columnas.size(), 9u);
  const Comprobacion c = Comprobar(columnas, r->columnas);
  // 9 columns with 14 hits plus 72 with 13 makes 81. Every base column lies within one sign of a
  // chosen column, hence a guarantee of 13.
  EXPECT_EQ(c.columnas[14], 9);
  EXPECT_EQ(c.columnas[13], 72);
  EXPECT_EQ(c.garantia, 13);
}

TEST(ReduccionTest, EntradasNoValidas) {
  const Filtro f = FiltroAlAzar(3, 0.5);
  OpcionesReduccion o;
  // Radius 4 lies outside the 1 to 3 used everywhere else and must be refused.
  o.radio = 4;
  EXPECT_FALSE(Reducir(f.base, f.filtrado, {}, o));
  o.radio = 1;
  std::vector<NumeroColumna> desordenado = f.filtrado;
  // Swapping the first two elements makes the input unsorted, which must be refused.
  std::swap(desordenado[0], desordenado[1]);
  EXPECT_FALSE(Reducir(f.base, desordenado, {}, o));
  std::vector<NumeroColumna> fuera = f.filtrado;
  fuera.push_back(kTotalColumnas - 1);  // "2" in every match: not in the base
  EXPECT_FALSE(ReducirVoraz(f.base, fuera, fuera, 1));
  // A candidate two signs away from the one column to cover.
  const std::vector<NumeroColumna> columna = {f.filtrado.front()};
  const auto lejos = std::find_if(f.columnas.begin(), f.columnas.end(),
                                  [&](NumeroColumna c) { return Distancia(c, columna.front()) == 2; });
  ASSERT_NE(lejos, f.columnas.end());
  const std::vector<NumeroColumna> candidata = {*lejos};
  // A candidate two signs away cannot cover the column at radius 1, so no cover exists and an
  // error text is expected.
  const auto r = Reducir(f.base, columna, candidata, o);
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.error().empty());
  EXPECT_FALSE(ReducirVoraz(f.base, columna, candidata, 1));
}

}  // namespace
}  // namespace velarion
