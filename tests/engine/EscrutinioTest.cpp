/*
 * Tests the hit count of a bet table against a winning column. It checks hits per bet and the
 * number of bets per hit count, including the 14 and 15 cases and unplayed matches. It compares
 * each available kernel build with a reference double loop on random tables, and checks the "De k"
 * text lines and which lines offer a detail button.
 */
#include <gtest/gtest.h>

#include <random>

#include "Escrutinio.h"
#include "Referencia.h"

#include "Tablas.h"

namespace velarion {
namespace {

const auto Tabla = pruebas::TablaDe;

// signos gives one character per match. A "-" leaves that match with no result.
ColumnaGanadora Columna(const std::string& signos, std::uint8_t pleno) {
  ColumnaGanadora c = ColumnaSinResultado();
  for (std::size_t m = 0; m < kPartidos; ++m) c[m] = LeerSigno(signos[m]);  // "-" leaves no result
  c[kEntradaPleno] = pleno;
  return c;
}

struct Escrutado {
  AciertosApuesta aciertos;
  ContadorAciertos contador{};
};

// ContarAciertos fills both the hits per bet and the count of bets per number of hits.
Escrutado Contar(const TablaApuestas& tabla, const ColumnaGanadora& columna) {
  Escrutado e;
  ContarAciertos(tabla, columna, e.aciertos, e.contador);
  return e;
}

TEST(Escrutinio, SinResultadosTodasLasApuestasTienenCeroAciertos) {
  const TablaApuestas tabla = Tabla({{"11111111111111", 1}, {"XXXXXXXXXXXXXX", 16}, {"22222222222222", 7}});
  const Escrutado e = Contar(tabla, ColumnaSinResultado());
  EXPECT_EQ(e.aciertos, (AciertosApuesta{0, 0, 0}));
  // All three bets score 0, so only contador[0] is 3.
  EXPECT_EQ(e.contador, (ContadorAciertos{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Escrutinio, CatorceYQuince) {
  const std::string ganadora = "1X21X21X21X21X";
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, CodigoPleno>> apuestas;
    std::uint8_t plenoGanador;
    AciertosApuesta aciertos;
    std::int32_t catorce, quince;
  };
  // A 15 also counts in contador[14]. For example, UnaDe15 expects catorce 1 and quince 1.
  const Caso casos[] = {
      {"UnaDe15", {{ganadora, 7}}, 7, {15}, 1, 1},
      {"UnaDe14ConOtroPleno", {{ganadora, 8}}, 7, {14}, 1, 0},
      {"DosDe14UnaConPleno", {{ganadora, 8}, {ganadora, 7}}, 7, {14, 15}, 2, 1},
      {"PlenoSinResultadoNuncaLlegaA15", {{ganadora, 1}, {ganadora, 16}}, kSinResultado, {14, 14}, 2, 0},
      {"ElPlenoDeUna13NoCuenta", {{"2X21X21X21X21X", 7}}, 7, {13}, 0, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Escrutado e = Contar(Tabla(caso.apuestas), Columna(ganadora, caso.plenoGanador));
    EXPECT_EQ(e.aciertos, caso.aciertos);
    EXPECT_EQ(e.contador[14], caso.catorce);
    EXPECT_EQ(e.contador[15], caso.quince);
  }
}

TEST(Escrutinio, UnPartidoSinResultadoEsFalloParaTodas) {
  const TablaApuestas tabla = Tabla({{"11111111111111", 1}, {"1111111111111X", 1}});
  // Match 14 has no result, so it misses for both bets, even the one betting X there.
  const Escrutado e = Contar(tabla, Columna("1111111111111-", 1));
  EXPECT_EQ(e.aciertos, (AciertosApuesta{13, 13}));
  EXPECT_EQ(e.contador[13], 2);
}

TEST(Escrutinio, CoincideConElDobleBucleEnTablasAlAzar) {
  std::mt19937 azar(7);
  for (int vuelta = 0; vuelta < 200; ++vuelta) {
    const int n = std::uniform_int_distribution<int>(0, 9000)(azar);
    std::vector<referencia::Apuesta> ref(static_cast<std::size_t>(n));
    std::vector<TablaApuestas::Apuesta> empaquetadas;
    // Few distinct signs per match, so that 13, 14 and 15 hits occur.
    const int variedad = std::uniform_int_distribution<int>(0, 2)(azar);
    for (auto& a : ref) {
      std::array<Signo, kPartidos> s{};
      for (std::size_t m = 0; m < kPartidos; ++m) {
        // 97 draws in 100 give sign 0, and the rest give variedad. With variedad 0, every bet is
        // all zeros, which makes high hit counts common.
        s[m] = static_cast<Signo>(std::uniform_int_distribution<int>(0, 99)(azar) < 97 ? 0 : variedad);
        a.codigos[m] = s[m];
      }
      // Pleno codes 1 or 2 only, matching the winning pleno drawn below so that 15s occur.
      a.codigos[14] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 2)(azar));
      empaquetadas.push_back(TablaApuestas::Empaquetar(s, a.codigos[14]));
    }
    ColumnaGanadora columna = ColumnaSinResultado();
    for (std::size_t m = 0; m <= kPartidos; ++m) {
      const int r = std::uniform_int_distribution<int>(0, 19)(azar);
      if (m < kPartidos) {
        // r = 0 leaves no result. r from 1 to 16 gives sign 0, and 17, 18 and 19 give 2, 0 and 1
        // by r % 3.
        columna[m] = r == 0 ? kSinResultado : static_cast<std::uint8_t>(r < 17 ? 0 : r % 3);
      } else {
        columna[m] = r == 0 ? kSinResultado : static_cast<std::uint8_t>(1 + r % 2);
      }
    }
    std::vector<std::int32_t> esperados(ref.size());
    const auto contador = referencia::Contar(ref, columna, esperados);
    const TablaApuestas tabla{std::span<const TablaApuestas::Apuesta>(empaquetadas)};
    // Every build of the kernels this processor can run.
    for (const Nucleos* nucleos : NucleosDisponibles()) {
      SCOPED_TRACE(nucleos->nombre);
      AciertosApuesta aciertos;
      ContadorAciertos hecho{};
      ContarAciertos(tabla, columna, aciertos, hecho, *nucleos);
      ASSERT_EQ(hecho, contador) << "vuelta " << vuelta;
      ASSERT_EQ(std::vector<std::int32_t>(aciertos.begin(), aciertos.end()), esperados);
    }
  }
}

TEST(Escrutinio, LineasDeAciertos) {
  // The hit number is padded to two characters, and the count is printed unpadded.
  EXPECT_EQ(LineaAciertos(7, 1234), "De  7 : 1234");
  EXPECT_EQ(LineaAciertos(12, 3), "De 12 : 3");
  EXPECT_EQ(LineaAciertos(0, 4782969), "De  0 : 4782969");
  EXPECT_EQ(LineaAciertos(15, 0), "De 15 : 0");
}

TEST(Escrutinio, BotonesDeDetalle) {
  struct Caso {
    std::int32_t diez, catorce, quince;
    std::array<bool, 16> visibles;
  };
  const auto Visibles = [](std::initializer_list<int> k) {
    std::array<bool, 16> v{};
    for (int i : k) v[static_cast<std::size_t>(i)] = true;
    return v;
  };
  const Caso casos[] = {
      {1, 1, 1, Visibles({10, 15})},  // the one 15 is reached through line 15, not 14
      {1, 1, 0, Visibles({10, 14})}, {2, 2, 1, Visibles({15})}, {0, 1, 2, Visibles({14})}, {0, 0, 0, Visibles({})},
  };
  for (const Caso& caso : casos) {
    ContadorAciertos c{};
    c.fill(1);  // lines 0 to 9 never show a button, even with one bet
    c[10] = caso.diez;
    c[11] = c[12] = c[13] = 5;
    c[14] = caso.catorce;
    c[15] = caso.quince;
    for (int k = 0; k < 16; ++k) {
      EXPECT_EQ(BotonDetalleVisible(c, k), caso.visibles[static_cast<std::size_t>(k)]) << "línea " << k;
    }
  }
}

}  // namespace
}  // namespace velarion
