#include "Garantia.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "construccion/Ayudas.h"

namespace velarion {
namespace {

using pruebas::MejorAcierto;

// Random bets, either anywhere or only changing the last matches (where the
// transform's short passes work), checked column by column: all of the
// columns that differ from column 0 in the last 7 matches only, and a
// random sample of the rest.
TEST(MejoresAciertosTest, IgualQueLaDistanciaUnaAUna) {
  struct Caso {
    int apuestas;
    NumeroColumna rango;
  };
  const Caso casos[] = {{1, kTotalColumnas}, {3, kTotalColumnas}, {40, kTotalColumnas}, {2, 27}, {5, 2187}, {0, 1}};
  std::mt19937 azar(7);
  for (const Caso& caso : casos) {
    std::uniform_int_distribution<NumeroColumna> columna(0, caso.rango - 1);
    std::vector<NumeroColumna> apuestas(static_cast<std::size_t>(caso.apuestas));
    for (NumeroColumna& a : apuestas) a = columna(azar);
    const CuboAciertos cubo = MejoresAciertos(apuestas);
    ASSERT_EQ(cubo.size(), kTotalColumnas);
    for (NumeroColumna c = 0; c < 2187; ++c) {
      ASSERT_EQ(cubo[c], MejorAcierto(c, apuestas)) << caso.apuestas << " apuestas, columna " << c;
    }
    std::uniform_int_distribution<NumeroColumna> cualquiera(0, kTotalColumnas - 1);
    for (int i = 0; i < 20000; ++i) {
      const NumeroColumna c = cualquiera(azar);
      ASSERT_EQ(cubo[c], MejorAcierto(c, apuestas)) << caso.apuestas << " apuestas, columna " << c;
    }
    for (NumeroColumna c = kTotalColumnas - 2187; c < kTotalColumnas; ++c) {
      ASSERT_EQ(cubo[c], MejorAcierto(c, apuestas)) << caso.apuestas << " apuestas, columna " << c;
    }
  }
}

TEST(ColumnaDeApuestaTest, DeshaceApuestaDeColumna) {
  std::mt19937 azar(3);
  std::uniform_int_distribution<NumeroColumna> columna(0, kTotalColumnas - 1);
  std::vector<NumeroColumna> columnas = {0, kTotalColumnas - 1, 1, 3, 2187, 1594323};
  for (int i = 0; i < 1000; ++i) columnas.push_back(columna(azar));
  std::vector<TablaApuestas::Apuesta> apuestas;
  apuestas.reserve(columnas.size());
  for (const NumeroColumna c : columnas) apuestas.push_back(ApuestaDeColumna(c, static_cast<CodigoPleno>(1 + c % 16)));
  for (std::size_t i = 0; i < columnas.size(); ++i) EXPECT_EQ(ColumnaDeApuesta(apuestas[i]), columnas[i]);
  EXPECT_EQ(ColumnasDeApuestas(apuestas), columnas);
}

// Two bets against the columns that differ from the first in the last two
// matches: the counts, the guarantee and the chances at known shares.
TEST(ComprobarTest, CuentaYPesaCadaAcierto) {
  const NumeroColumna primera = 999999;  // its last two matches "1" "1"; with 8 more, "2" "2"
  const std::vector<NumeroColumna> apuestas = {primera, primera + 8};
  std::vector<NumeroColumna> filtrado;
  for (NumeroColumna c = 0; c < 9; ++c) filtrado.push_back(primera - primera % 9 + c);
  PorcentajesJornada p;
  for (auto& partido : p.signos) partido = {0.5, 0.3, 0.2};
  const Comprobacion r = Comprobar(filtrado, apuestas, &p);
  std::array<std::int64_t, kPartidos + 1> esperado{};
  for (const NumeroColumna f : filtrado) ++esperado[static_cast<std::size_t>(MejorAcierto(f, apuestas))];
  EXPECT_EQ(r.columnas, esperado);
  EXPECT_EQ(r.garantia, 12);  // "X" "X" is two signs away from both
  ASSERT_TRUE(r.probabilidadFiltrado && r.probabilidadTotal);
  // The chance of the filtered set is that of its first 12 signs.
  double filtro = 1;
  for (const Signo s : pruebas::Signos(primera)) filtro *= p.signos[0][s];
  filtro /= p.signos[0][0] * p.signos[0][0];
  EXPECT_NEAR(std::accumulate(r.probabilidadFiltrado->begin(), r.probabilidadFiltrado->end(), 0.0), filtro, 1e-15);
  // 14 hits only where a bet is the result.
  double catorce = 0;
  for (const NumeroColumna a : apuestas) {
    double q = 1;
    for (const Signo s : pruebas::Signos(a)) q *= p.signos[0][s];
    catorce += q;
  }
  EXPECT_NEAR((*r.probabilidadFiltrado)[14], catorce, 1e-15);
  EXPECT_NEAR((*r.probabilidadTotal)[14], catorce, 1e-15);
  EXPECT_NEAR(std::accumulate(r.probabilidadTotal->begin(), r.probabilidadTotal->end(), 0.0), 1.0, 1e-12);

  EXPECT_FALSE(Comprobar({}, apuestas).garantia.has_value());
}

}  // namespace
}  // namespace velarion
