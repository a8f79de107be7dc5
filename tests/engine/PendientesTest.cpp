#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Escrutinio.h"
#include "Pendientes.h"

namespace velarion {
namespace {

struct Esperado {
  ColumnaGanadora columna;
  std::array<std::int32_t, 6> premiados;
  double euros;
};

// Every outcome recounted from scratch, in outcome order.
std::vector<Esperado> Recontar(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                               const std::array<double, 6>* importes) {
  std::vector<std::size_t> pendientes;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    if (columna[m] == kSinResultado) pendientes.push_back(m);
  }
  const bool plenoPendiente = columna[kEntradaPleno] == kSinResultado;
  std::size_t total = 1;
  for (std::size_t j = 0; j < pendientes.size(); ++j) total *= 3;
  std::vector<Esperado> todos;
  AciertosApuesta aciertos;
  for (std::size_t o = 0; o < total; ++o) {
    ColumnaGanadora c = columna;
    std::size_t resto = o;
    for (std::size_t j = pendientes.size(); j-- > 0;) {  // the first pending match most significant
      c[pendientes[j]] = static_cast<std::uint8_t>(resto % 3);
      resto /= 3;
    }
    for (int pleno = plenoPendiente ? 1 : c[kEntradaPleno]; pleno <= (plenoPendiente ? 16 : c[kEntradaPleno]);
         ++pleno) {
      c[kEntradaPleno] = static_cast<std::uint8_t>(pleno);
      ContadorAciertos contador{};
      ContarAciertos(tabla, c, aciertos, contador);
      Esperado e{c, {contador[15], contador[14], contador[13], contador[12], contador[11], contador[10]}, 0};
      if (importes != nullptr) {
        for (std::size_t r = 0; r < 6; ++r) e.euros += (*importes)[r] * e.premiados[r];
      }
      todos.push_back(e);
    }
  }
  std::stable_sort(todos.begin(), todos.end(), [&](const Esperado& a, const Esperado& b) {
    return importes != nullptr ? a.euros > b.euros : a.premiados > b.premiados;
  });
  return todos;
}

// Bets drawn from the first `variedad` signs (1 to 3; 0 draws that too).
TablaApuestas TablaAlAzar(std::mt19937& azar, int n, int variedad = 0) {
  std::vector<TablaApuestas::Apuesta> apuestas;
  if (variedad == 0) variedad = std::uniform_int_distribution<int>(1, 3)(azar);
  for (int b = 0; b < n; ++b) {
    std::array<Signo, kPartidos> s{};
    for (auto& x : s) x = static_cast<Signo>(std::uniform_int_distribution<int>(0, variedad - 1)(azar));
    apuestas.push_back(
        TablaApuestas::Empaquetar(s, static_cast<CodigoPleno>(std::uniform_int_distribution<int>(1, 3)(azar))));
  }
  return TablaApuestas(std::span<const TablaApuestas::Apuesta>(apuestas));
}

TEST(Pendientes, CoincideConRecontarCadaDesenlace) {
  std::mt19937 azar(2026);
  const std::array<double, 6> importes{100000, 5000, 300, 20, 4, 1};
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    const TablaApuestas tabla = TablaAlAzar(azar, std::uniform_int_distribution<int>(0, 400)(azar));
    ColumnaGanadora columna{};
    for (std::size_t m = 0; m < kPartidos; ++m) columna[m] = static_cast<std::uint8_t>(azar() % 2);  // mostly "1"
    const int k = std::uniform_int_distribution<int>(0, 6)(azar);
    for (int j = 0; j < k; ++j) columna[azar() % kPartidos] = kSinResultado;
    columna[kEntradaPleno] = vuelta % 3 == 0 ? kSinResultado : static_cast<std::uint8_t>(1 + azar() % 3);
    for (const bool conImportes : {false, true}) {
      SCOPED_TRACE(testing::Message() << "vuelta " << vuelta << (conImportes ? ", con importes" : ""));
      const std::array<double, 6>* i = conImportes ? &importes : nullptr;
      const std::vector<Esperado> esperado = Recontar(tabla, columna, i);
      for (const Nucleos* nucleos : NucleosDisponibles()) {
        SCOPED_TRACE(nucleos->nombre);
        const int mostrar = static_cast<int>(esperado.size()) + 3;  // all of them
        const DesenlacesPendientes hechos = EscrutarPendientes(tabla, columna, i, mostrar, *nucleos);
        ASSERT_EQ(hechos.size(), esperado.size());
        for (std::size_t r = 0; r < hechos.size(); ++r) {
          ASSERT_EQ(hechos[r].columna, esperado[r].columna) << "puesto " << r;
          ASSERT_EQ(hechos[r].premiados, esperado[r].premiados) << "puesto " << r;
          ASSERT_EQ(hechos[r].euros, esperado[r].euros) << "puesto " << r;
        }
        // The best few are the same when fewer are asked for.
        const DesenlacesPendientes pocos = EscrutarPendientes(tabla, columna, i, 3, *nucleos);
        ASSERT_EQ(pocos.size(), std::min<std::size_t>(3, esperado.size()));
        for (std::size_t r = 0; r < pocos.size(); ++r) EXPECT_EQ(pocos[r].columna, esperado[r].columna);
      }
    }
  }
}

TEST(Pendientes, LosCatorcePartidosPendientes) {
  std::mt19937 azar(14);
  const TablaApuestas tabla = TablaAlAzar(azar, 60);
  ColumnaGanadora columna = ColumnaSinResultado();
  columna[kEntradaPleno] = 2;
  const std::vector<Esperado> esperado = Recontar(tabla, columna, nullptr);
  ASSERT_EQ(esperado.size(), 4782969u);
  const DesenlacesPendientes hechos = EscrutarPendientes(tabla, columna, nullptr, 25);
  ASSERT_EQ(hechos.size(), 25u);
  for (std::size_t r = 0; r < hechos.size(); ++r) {
    EXPECT_EQ(hechos[r].columna, esperado[r].columna) << r;
    EXPECT_EQ(hechos[r].premiados, esperado[r].premiados) << r;
  }
}

// Ten or more pending matches are spread in two passes of tiles; every
// outcome is checked, a few matches decided and the pleno known or not.
TEST(Pendientes, DiezODocePendientesCadaDesenlace) {
  struct Caso {
    int pendientes;
    bool plenoPendiente;
    int apuestas;
  };
  // Eleven and the pleno: several runs, and every pleno result.
  for (const Caso caso : {Caso{10, true, 300}, Caso{11, true, 40}, Caso{12, false, 300}}) {
    SCOPED_TRACE(testing::Message() << caso.pendientes << " pendientes");
    std::mt19937 azar(static_cast<unsigned>(caso.pendientes));
    const TablaApuestas tabla = TablaAlAzar(azar, caso.apuestas, 3);
    ColumnaGanadora columna = ColumnaSinResultado();
    for (int m = 0; m < kPartidos - caso.pendientes; ++m) columna[3 * static_cast<std::size_t>(m) + 1] = 0;
    columna[kEntradaPleno] = caso.plenoPendiente ? kSinResultado : 3;
    const std::vector<Esperado> esperado = Recontar(tabla, columna, nullptr);
    for (const Nucleos* nucleos : NucleosDisponibles()) {
      SCOPED_TRACE(nucleos->nombre);
      const DesenlacesPendientes hechos =
          EscrutarPendientes(tabla, columna, nullptr, static_cast<int>(esperado.size()), *nucleos);
      ASSERT_EQ(hechos.size(), esperado.size());
      for (std::size_t r = 0; r < hechos.size(); ++r) {
        ASSERT_EQ(hechos[r].columna, esperado[r].columna) << "puesto " << r;
        ASSERT_EQ(hechos[r].premiados, esperado[r].premiados) << "puesto " << r;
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
