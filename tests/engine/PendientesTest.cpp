#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Pendientes.h"
#include "Referencia.h"

namespace velarion {
namespace {

// Bets drawn from the first `variedad` signs (1 to 3; 0 draws that too),
// the pleno from the first three results.
std::vector<referencia::Apuesta> ApuestasAlAzar(std::mt19937& azar, int n, int variedad = 0) {
  if (variedad == 0) variedad = std::uniform_int_distribution<int>(1, 3)(azar);
  std::vector<referencia::Apuesta> apuestas(static_cast<std::size_t>(n));
  for (referencia::Apuesta& a : apuestas) {
    for (std::size_t m = 0; m < kPartidos; ++m) {
      a.codigos[m] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, variedad - 1)(azar));
    }
    a.codigos[kEntradaPleno] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 3)(azar));
  }
  return apuestas;
}

TablaApuestas Tabla(const std::vector<referencia::Apuesta>& apuestas) {
  std::vector<TablaApuestas::Apuesta> empaquetadas;
  for (const referencia::Apuesta& a : apuestas) {
    std::array<Signo, kPartidos> s{};
    for (std::size_t m = 0; m < kPartidos; ++m) s[m] = static_cast<Signo>(a.codigos[m]);
    empaquetadas.push_back(TablaApuestas::Empaquetar(s, a.codigos[kEntradaPleno]));
  }
  return TablaApuestas(std::span<const TablaApuestas::Apuesta>(empaquetadas));
}

TablaApuestas TablaAlAzar(std::mt19937& azar, int n, int variedad = 0) {
  return Tabla(ApuestasAlAzar(azar, n, variedad));
}

// The ranked outcomes against every outcome recounted from scratch, ranked
// as the engine ranks them: by money at fixed amounts, when there are any,
// otherwise by the bets of 15, then 14, ... then 10; ties in outcome order.
// The best `mostrar` of each case are compared (all of them when it asks
// for more than there are), with every build of the kernels or only the
// one this processor runs.
TEST(Pendientes, CoincideConRecontarCadaDesenlace) {
  struct Caso {
    std::string nombre;
    std::vector<referencia::Apuesta> apuestas;
    ColumnaGanadora columna;
    bool conImportes;
    std::vector<int> mostrar;
    bool cadaNucleo = true;
  };
  std::vector<Caso> casos;
  // A few matches and the pleno at random over tables of every size.
  std::mt19937 azar(2026);
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    std::vector<referencia::Apuesta> apuestas = ApuestasAlAzar(azar, std::uniform_int_distribution<int>(0, 400)(azar));
    ColumnaGanadora columna{};
    for (std::size_t m = 0; m < kPartidos; ++m) columna[m] = static_cast<std::uint8_t>(azar() % 2);  // mostly "1"
    const int k = std::uniform_int_distribution<int>(0, 6)(azar);
    for (int j = 0; j < k; ++j) columna[azar() % kPartidos] = kSinResultado;
    columna[kEntradaPleno] = vuelta % 3 == 0 ? kSinResultado : static_cast<std::uint8_t>(1 + azar() % 3);
    for (const bool conImportes : {false, true}) {
      casos.push_back({"vuelta " + std::to_string(vuelta) + (conImportes ? ", con importes" : ""),
                       apuestas,
                       columna,
                       conImportes,
                       {std::numeric_limits<int>::max(), 3}});
    }
  }
  // Ten or more pending matches are spread in two passes of tiles; every
  // outcome is checked, a few matches decided and the pleno known or not.
  // Eleven and the pleno: several runs, and every pleno result.
  for (const auto& [pendientes, plenoPendiente, n] : {std::tuple{10, true, 300}, {11, true, 40}, {12, false, 300}}) {
    std::mt19937 semilla(static_cast<unsigned>(pendientes));
    ColumnaGanadora columna = ColumnaSinResultado();
    for (int m = 0; m < kPartidos - pendientes; ++m) columna[3 * static_cast<std::size_t>(m) + 1] = 0;
    columna[kEntradaPleno] = plenoPendiente ? kSinResultado : 3;
    casos.push_back({std::to_string(pendientes) + " pendientes",
                     ApuestasAlAzar(semilla, n, 3),
                     columna,
                     false,
                     {std::numeric_limits<int>::max()}});
  }
  // A table large enough to be counted in two halves, one a thread.
  std::mt19937 grande(70);
  ColumnaGanadora seis = ColumnaSinResultado();
  for (std::size_t m = 0; m < kPartidos; m += 2) seis[m] = 0;
  seis[1] = 1;
  casos.push_back({"70000 apuestas, 6 pendientes",
                   ApuestasAlAzar(grande, 70000, 2),
                   seis,
                   true,
                   {std::numeric_limits<int>::max()}});
  // All fourteen: the best only, with the processor's own kernels.
  std::mt19937 catorce(14);
  ColumnaGanadora todos = ColumnaSinResultado();
  todos[kEntradaPleno] = 2;
  casos.push_back({"14 pendientes", ApuestasAlAzar(catorce, 60), todos, false, {25}, false});

  const PorCategoria<double> importes{100000, 5000, 300, 20, 4, 1};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const PorCategoria<double>* i = caso.conImportes ? &importes : nullptr;
    std::vector<referencia::Desenlace> esperado = referencia::Desenlaces(caso.apuestas, caso.columna, i);
    std::stable_sort(esperado.begin(), esperado.end(), [&](const auto& a, const auto& b) {
      return i != nullptr ? a.euros > b.euros : a.premiados > b.premiados;
    });
    const TablaApuestas tabla = Tabla(caso.apuestas);
    const std::vector<const Nucleos*> nucleos =
        caso.cadaNucleo ? NucleosDisponibles() : std::vector<const Nucleos*>{&NucleosParaEsteProcesador()};
    for (const Nucleos* n : nucleos) {
      SCOPED_TRACE(n->nombre);
      for (const int mostrar : caso.mostrar) {
        const DesenlacesPendientes hechos = EscrutarPendientes(tabla, caso.columna, i, mostrar, *n);
        ASSERT_EQ(hechos.size(), std::min(esperado.size(), static_cast<std::size_t>(mostrar)));
        for (std::size_t r = 0; r < hechos.size(); ++r) {
          ASSERT_EQ(hechos[r].columna, esperado[r].columna) << "puesto " << r;
          ASSERT_EQ(hechos[r].premiados, esperado[r].premiados) << "puesto " << r;
          ASSERT_EQ(hechos[r].euros, esperado[r].euros) << "puesto " << r;
        }
      }
    }
  }
}

// Progress only goes forward, stays below 1 and a stop is heard at once,
// whether one run or several are counted.
TEST(Pendientes, AvisaDelProgresoYSeDetiene) {
  std::mt19937 azar(5);
  const TablaApuestas tabla = TablaAlAzar(azar, 200, 3);
  for (const int pendientes : {8, 14}) {
    SCOPED_TRACE(testing::Message() << pendientes << " pendientes");
    ColumnaGanadora columna = ColumnaSinResultado();
    for (int m = 0; m < kPartidos - pendientes; ++m) columna[static_cast<std::size_t>(m)] = 0;
    columna[kEntradaPleno] = kSinResultado;
    std::vector<double> avisos;
    const auto anotar = [&avisos](double hecho) {
      avisos.push_back(hecho);
      return true;
    };
    const std::optional<DesenlacesPendientes> entero = EscrutarPendientes(tabla, columna, Valoracion{}, 5, anotar);
    ASSERT_TRUE(entero.has_value());
    EXPECT_EQ(entero->size(), 5u);
    ASSERT_GE(avisos.size(), 2u);
    EXPECT_TRUE(std::is_sorted(avisos.begin(), avisos.end()));
    EXPECT_GE(avisos.front(), 0.0);
    EXPECT_LT(avisos.back(), 1.0);

    for (const std::size_t parar : {std::size_t{0}, avisos.size() - 1}) {
      std::size_t oidos = 0;
      const auto hastaAqui = [&](double) { return oidos++ < parar; };
      EXPECT_FALSE(EscrutarPendientes(tabla, columna, Valoracion{}, 5, hastaAqui).has_value());
      EXPECT_EQ(oidos, parar + 1);
    }
  }
}

TEST(Pendientes, SinNadaPendienteUnSoloDesenlace) {
  std::mt19937 azar(3);
  const TablaApuestas tabla = TablaAlAzar(azar, 50);
  const ColumnaGanadora columna{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const DesenlacesPendientes hechos = EscrutarPendientes(tabla, columna, nullptr, 10);
  ASSERT_EQ(hechos.size(), 1u);
  EXPECT_EQ(hechos[0].columna, columna);
  EXPECT_TRUE(EscrutarPendientes(tabla, columna, nullptr, 0).empty());
}

}  // namespace
}  // namespace velarion
