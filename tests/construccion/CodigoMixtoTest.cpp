/*
 * Tests CodigoMixto, which searches for a covering code of a base that mixes triples and doubles,
 * and its use from Reducir. Codes come back as sorted indices of an EspacioBase; they are turned
 * into column numbers with Columna and checked with Comprobar against every column of the base.
 * The helper Codigo passes a step limit of ten million, a deadline an hour away and a callback
 * that answers whether to go on, so only its last argument can stop the search early.
 */
#include "CodigoMixto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "CodigosConocidos.h"
#include "Garantia.h"
#include "Reduccion.h"
#include "construccion/Ayudas.h"

namespace velarion {
namespace {

// With seguir false the callback asks to stop at its first call.
std::vector<std::uint32_t> Codigo(const EspacioBase& e, int radio, bool seguir = true) {
  return CodigoMixto(e, radio, 10'000'000, std::chrono::steady_clock::now() + std::chrono::hours(1),
                     [seguir] { return seguir; });
}

// Triples and doubles in any order: the code covers the base, checked over
// every column of it, and is smaller than the direct sums.
TEST(CodigoMixtoTest, CubreLaBaseConMenosColumnasQueLasSumasDirectas) {
  struct Caso {
    SignosBase base;
    int radio;
  };
  const Caso casos[] = {
      {{7, 3, 7, 6, 7, 5, 7, 1, 7, 3, 1, 2, 1, 1}, 1},  // 5 triples, 3 doubles
      {{3, 7, 3, 7, 3, 7, 3, 7, 3, 5, 1, 1, 1, 1}, 1},  // 4 triples, 6 doubles
      {{7, 7, 3, 3, 7, 7, 3, 3, 7, 7, 6, 6, 1, 1}, 2},  // 6 triples, 6 doubles
  };
  // Each result is compared with CodigoDeBase, the direct sums, which it must beat in size at the
  // same guarantee.
  for (const Caso& c : casos) {
    const EspacioBase e(c.base);
    const std::vector<std::uint32_t> codigo = Codigo(e, c.radio);
    EXPECT_TRUE(std::is_sorted(codigo.begin(), codigo.end()));
    std::vector<NumeroColumna> columnas;
    columnas.reserve(codigo.size());
    for (const std::uint32_t x : codigo) columnas.push_back(e.Columna(x));
    std::sort(columnas.begin(), columnas.end());
    const Comprobacion r = Comprobar(pruebas::ColumnasBase(c.base), columnas);
    // The guarantee must be exactly 14 minus the radius.
    EXPECT_EQ(r.garantia.value_or(0), kPartidos - c.radio) << "radio " << c.radio;
    EXPECT_LT(codigo.size(), CodigoDeBase(c.base, c.radio).size()) << "radio " << c.radio;
  }
}

// An empty result means CodigoMixto takes no part: bases of only triples or only doubles, or a
// radius above 2.
TEST(CodigoMixtoTest, SoloConTriplesYDoblesYHastaDosCambios) {
  const SignosBase soloTriples = {7, 7, 7, 7, 7, 7, 1, 1, 1, 1, 1, 1, 1, 1};
  const SignosBase soloDobles = {3, 5, 6, 3, 5, 6, 3, 1, 1, 1, 1, 1, 1, 1};
  const SignosBase mezcla = {7, 7, 7, 7, 7, 3, 3, 3, 3, 3, 1, 1, 1, 1};
  EXPECT_TRUE(Codigo(EspacioBase(soloTriples), 1).empty());
  EXPECT_TRUE(Codigo(EspacioBase(soloDobles), 1).empty());
  EXPECT_TRUE(Codigo(EspacioBase(mezcla), 3).empty());
  EXPECT_FALSE(Codigo(EspacioBase(mezcla), 1).empty());
}

// Stopped while it looks for the code: the reduction ends at once, with the
// direct sums, whole.
TEST(CodigoMixtoTest, UnaReduccionDetenidaMientrasLoBusca) {
  const SignosBase base = {7, 7, 7, 7, 7, 7, 7, 7, 3, 3, 3, 3, 1, 1};
  const std::vector<NumeroColumna> columnas = pruebas::ColumnasBase(base);
  OpcionesReduccion o;
  // A time limit far off, so only the callback's false can stop the run.
  o.segundos = 1e9;
  int avisos = 0;
  o.progreso = [&](const ProgresoReduccion&) {
    ++avisos;
    return false;
  };
  const auto r = Reducir(base, columnas, {}, o);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->detenida);
  // The first progress notice already stops it, and the result is then the whole direct-sum code
  // for radius 1.
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(r->columnas, CodigoDeBase(base, 1));
  // When told to stop, CodigoMixto itself returns nothing.
  EXPECT_TRUE(Codigo(EspacioBase(base), 1, false).empty());
}

}  // namespace
}  // namespace velarion
