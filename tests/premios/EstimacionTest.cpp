#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "DesenlacesEstimados.h"
#include "Escrutinio.h"
#include "EstimacionPremios.h"
#include "ImportarApuestas.h"
#include "Referencia.h"
#include "Tablas.h"
#include "Temporal.h"

namespace velarion {
namespace {

PorcentajesJornada Uniformes(std::array<double, 3> fila) {
  PorcentajesJornada p;
  p.signos.fill(fila);
  return p;
}

// Two cases worked by hand.
//
// A: every match's result has half the public's bets, so that P(H = k) is
// C(14, k) / 2^14; the pleno's results a quarter each side. Revenue 49,164
// euros: 65,552 bets, 16 of them the user's, 65,536 others. Others
// expected: 14 hits 4, 13 4 x 14 = 56, 12 4 x 91 = 364, 11 4 x 364 = 1456,
// 10 4 x 1001 = 4004, 15 4 / 16 = 0.25. Funds: 15, 13, 12, 11 7.5 % =
// 3687.30; 14 16 % = 7866.24; 10 9 % = 4424.76. The user's bets: one 15 (also
// a 14), three 13s, two 10s. Prizes: 3687.30 / 1.25 = 2949.84;
// 7866.24 / 5 = 1573.248 -> 1573.24; 3687.30 / 59 = 62.496... -> 62.49;
// 3687.30 / 365 = 10.102... -> 10.10; 3687.30 / 1457 = 2.5307... -> 2.53;
// 4424.76 / 4006 = 1.1045... -> 1.10. Winnings 2949.84 + 1573.24 + 3 x 62.49
// + 2 x 1.10 = 4712.75.
//
// B: match 1's result has half the bets, every other match all of them: H is
// 13 or 14, half and half. Revenue 7,500 euros, 10,000 others; no pleno
// shares (15: no data); a jackpot of 1,000 to 15 and 500 to 14. Others
// expected 5000 at 14 and at 13, none below. Prizes with no bet of the
// user's: 14 (1200 + 500) / 5001 = 0.3399... -> 0.33; 13 562.50 / 5001 =
// 0.1124... -> 0.11; 12 and 11 562.50 / 1; 10 675.00 / 1.
TEST(Estimacion, DosCasosHechosAMano) {
  struct Caso {
    const char* nombre;
    DatosEstimacion datos;
    ColumnaGanadora columna;
    PorCategoria<std::int32_t> premiados;
    PorCategoria<std::optional<double>> otros;
    PorCategoria<std::optional<double>> premio;
    double ganancia;
  };
  DatosEstimacion a;
  a.publico = Uniformes({0.5, 0.5, 0});
  a.publico.pleno = std::array<std::array<double, 4>, 2>{{{0.25, 0.25, 0.25, 0.25}, {0.25, 0.25, 0.25, 0.25}}};
  a.recaudacion = 49164;
  a.apuestasUsuario = 16;
  DatosEstimacion b;
  b.publico = Uniformes({1, 0, 0});
  b.publico.signos[0] = {0.5, 0.5, 0};
  b.recaudacion = 7500;
  b.bote = {1000, 500, 0, 0, 0, 0};
  const Caso casos[] = {
      {"A",
       a,
       {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 7},
       {1, 1, 3, 0, 0, 2},
       {0.25, 4, 56, 364, 1456, 4004},
       {2949.84, 1573.24, 62.49, 10.10, 2.53, 1.10},
       4712.75},
      {"B",
       b,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {0, 0, 0, 0, 0, 0},
       {std::nullopt, 5000, 5000, 0, 0, 0},
       {std::nullopt, 0.33, 0.11, 562.50, 562.50, 675.00},
       0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const EstimacionPremios e =
        EstimarPremios(caso.datos, ProbabilidadesPublico(caso.datos.publico, caso.columna), caso.premiados);
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
      ASSERT_EQ(e.otros[r].has_value(), caso.otros[r].has_value()) << r;
      ASSERT_EQ(e.premio[r].has_value(), caso.premio[r].has_value()) << r;
      if (caso.otros[r]) {
        EXPECT_NEAR(*e.otros[r], *caso.otros[r], 1e-9) << r;
      }
      if (caso.premio[r]) {
        EXPECT_DOUBLE_EQ(*e.premio[r], *caso.premio[r]) << r;
      }
    }
    EXPECT_NEAR(e.ganancia, caso.ganancia, 1e-9);
  }
  // All q = 1/2: P(H = 14) = 2^-14.
  EXPECT_DOUBLE_EQ(ProbabilidadesPublico(a.publico, casos[0].columna).aciertos[4], 1.0 / 16384);
}

// Every outcome of a few pending matches and the pleno priced afresh, one by
// one: the engine's ranked list and its expected value must agree.
TEST(Estimacion, LaEsperanzaComoSumaDeTodosLosDesenlaces) {
  std::mt19937 azar(16);
  const auto Porcentajes = [&](bool conPleno) {
    PorcentajesJornada p;
    for (auto& fila : p.signos) {
      double suma = 0;
      for (double& v : fila) suma += v = std::uniform_real_distribution<double>(0.05, 1)(azar);
      for (double& v : fila) v /= suma;
    }
    if (conPleno) {
      std::array<std::array<double, 4>, 2> pleno{};
      for (auto& fila : pleno) {
        double suma = 0;
        for (double& v : fila) suma += v = std::uniform_real_distribution<double>(0.05, 1)(azar);
        for (double& v : fila) v /= suma;
      }
      p.pleno = pleno;
    }
    return p;
  };
  for (int vuelta = 0; vuelta < 24; ++vuelta) {
    const int pendientes = 1 + vuelta % 4;
    SCOPED_TRACE(testing::Message() << "vuelta " << vuelta << ", " << pendientes << " pendientes");
    // Bets close to one column, so that every category holds some.
    std::vector<std::pair<std::string, CodigoPleno>> apuestas;
    const std::string base = "1X21X21X21X21X";
    const int n = std::uniform_int_distribution<int>(1, 200)(azar);
    for (int b = 0; b < n; ++b) {
      std::string s = base;
      for (int cambios = std::uniform_int_distribution<int>(0, 5)(azar); cambios > 0; --cambios) {
        s[azar() % kPartidos] = "1X2"[azar() % 3];
      }
      apuestas.emplace_back(s, static_cast<CodigoPleno>(1 + azar() % 4));
    }
    const TablaApuestas tabla = pruebas::TablaDe(apuestas);
    ColumnaGanadora columna{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, kSinResultado};
    std::vector<std::size_t> sinResultado;
    while (static_cast<int>(sinResultado.size()) < pendientes) {
      const std::size_t m = azar() % kPartidos;
      if (columna[m] == kSinResultado) continue;
      columna[m] = kSinResultado;
      sinResultado.push_back(m);
    }
    std::sort(sinResultado.begin(), sinResultado.end());
    ModeloEstimacion modelo;
    modelo.datos.publico = Porcentajes(vuelta % 3 != 0);
    modelo.datos.recaudacion = std::uniform_real_distribution<double>(1000, 3e6)(azar);
    modelo.datos.apuestasUsuario = n;
    if (vuelta % 5 == 0) modelo.datos.bote = {5e5, 1e5, 0, 0, 0, 0};
    modelo.probabilidades = vuelta % 2 == 0 ? modelo.datos.publico : Porcentajes(vuelta % 4 == 1);

    // Brute force, outcome by outcome, in outcome order.
    struct Precio {
      ColumnaGanadora columna;
      PorCategoria<std::int32_t> premiados;
      double euros;
    };
    std::vector<Precio> precios;
    Esperanza esperada;
    std::size_t total = 1;
    for (int j = 0; j < pendientes; ++j) total *= 3;
    AciertosApuesta aciertos;
    for (std::size_t o = 0; o < total; ++o) {
      ColumnaGanadora c = columna;
      double chance = 1;
      std::size_t resto = o;
      for (std::size_t j = sinResultado.size(); j-- > 0;) {
        c[sinResultado[j]] = static_cast<std::uint8_t>(resto % 3);
        resto /= 3;
        chance *= modelo.probabilidades.signos[sinResultado[j]][c[sinResultado[j]]];
      }
      for (int pleno = 1; pleno <= kPlenos; ++pleno) {
        c[kEntradaPleno] = static_cast<std::uint8_t>(pleno);
        const auto& pp = modelo.probabilidades.pleno;
        const double chancePleno = pp ? (*pp)[0][(pleno - 1) / 4] * (*pp)[1][(pleno - 1) % 4] : 1.0 / 16;
        ContadorAciertos contador{};
        ContarAciertos(tabla, c, aciertos, contador);
        PorCategoria<std::int32_t> cuenta{};
        for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
          cuenta[r] = contador[static_cast<std::size_t>(AciertosDeCategoria(r))];
        }
        const double euros =
            EstimarPremios(modelo.datos, ProbabilidadesPublico(modelo.datos.publico, c), cuenta).ganancia;
        precios.push_back({c, cuenta, euros});
        const double p = chance * chancePleno;
        esperada.valor += p * euros;
        if (euros > 0) esperada.probabilidadPremio += p;
        for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
          if (cuenta[r] > 0) esperada.probabilidadCategoria[r] += p;
        }
      }
    }
    std::stable_sort(precios.begin(), precios.end(),
                     [](const Precio& x, const Precio& y) { return x.euros > y.euros; });

    for (const Nucleos* nucleos : NucleosDisponibles()) {
      SCOPED_TRACE(nucleos->nombre);
      const DesenlacesEstimados hechos =
          EstimarPendientes(tabla, columna, modelo, static_cast<int>(precios.size()), *nucleos);
      ASSERT_EQ(hechos.size(), precios.size());
      for (std::size_t r = 0; r < hechos.size(); ++r) {
        ASSERT_EQ(hechos[r].columna, precios[r].columna) << "puesto " << r;
        ASSERT_EQ(hechos[r].premiados, precios[r].premiados) << "puesto " << r;
        ASSERT_NEAR(hechos[r].euros, precios[r].euros, 1e-6) << "puesto " << r;
      }
      ASSERT_TRUE(hechos.EsperanzaDelSistema().has_value());
      const Esperanza& e = *hechos.EsperanzaDelSistema();
      EXPECT_NEAR(e.valor, esperada.valor, 1e-9 * std::max(1.0, esperada.valor));
      EXPECT_NEAR(e.probabilidadPremio, esperada.probabilidadPremio, 1e-12);
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        EXPECT_NEAR(e.probabilidadCategoria[r], esperada.probabilidadCategoria[r], 1e-12) << r;
      }
    }
  }
}

// Every outcome of 5 to 11 pending matches, the pleno pending or not,
// against the plain enumeration: its bets of 15 down to 10 (as the
// calculator counts them), its estimated winnings, and what every outcome
// brings together. The tiles of a run and the runs of 11 matches are all
// walked; the bets come from a file written here, read by the engine's
// import and by the plain one.
TEST(Estimacion, CadaDesenlaceComoLaEnumeracion) {
  struct Caso {
    int pendientes;
    bool plenoPendiente;
    int apuestas;
    double recaudacion;
    PorCategoria<double> reparto;
    PorCategoria<double> bote;
    bool plenoPublico;  // the public's shares of the pleno are known
    bool propias;       // the outcomes' chances are the user's, not the public's
  };
  const Caso casos[] = {
      {5, true, 150, 2.5e5, kRepartoPorDefecto, {}, true, false},
      {6, false, 200, 1.2e6, {10, 15, 8, 8, 8, 9}, {5e5, 0, 0, 0, 0, 0}, true, true},
      {7, true, 90, 3e4, kRepartoPorDefecto, {0, 2e5, 0, 0, 0, 0}, false, true},
      {8, false, 120, 7.5e6, {5, 20, 7, 7, 7, 10}, {}, true, false},
      {9, true, 40, 1e5, kRepartoPorDefecto, {1e6, 1e5, 0, 0, 0, 0}, true, true},
      {9, false, 100, 4e6, {7.5, 16, 7.5, 7.5, 7.5, 9}, {}, false, false},
      {11, false, 60, 9e5, kRepartoPorDefecto, {2e5, 0, 0, 0, 0, 0}, true, true},
  };
  std::mt19937 azar(59);
  const auto Reparto = [&azar](auto& fila) {
    double suma = 0;
    for (double& v : fila) suma += v = std::uniform_real_distribution<double>(0.05, 1)(azar);
    for (double& v : fila) v /= suma;
  };
  const auto Goles = [&] {
    std::array<std::array<double, 4>, 2> goles{};
    for (auto& fila : goles) Reparto(fila);
    return goles;
  };
  pruebas::DirectorioTemporal dir;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.pendientes << " pendientes" << (caso.plenoPendiente ? " y el pleno" : ""));
    // The column: its decided entries at random, then those without result.
    ColumnaGanadora columna{};
    for (std::size_t m = 0; m < kPartidos; ++m) columna[m] = static_cast<std::uint8_t>(azar() % 3);
    columna[kEntradaPleno] = static_cast<std::uint8_t>(1 + azar() % 4);
    for (int j = 0; j < caso.pendientes;) {
      const std::size_t m = azar() % kPartidos;
      if (columna[m] != kSinResultado) {
        columna[m] = kSinResultado;
        ++j;
      }
    }
    if (caso.plenoPendiente) columna[kEntradaPleno] = kSinResultado;
    // Bets a few signs away from the decided matches, any sign on the
    // pending ones, the pleno among four; now and then one written again,
    // so that an outcome and pleno has two bets of 15 or more.
    std::string texto;
    std::vector<std::string> lineas;
    for (int b = 0; b < caso.apuestas; ++b) {
      if (!lineas.empty() && azar() % 8 == 0) {
        lineas.push_back(lineas[azar() % lineas.size()]);
      } else {
        std::string linea;
        for (std::size_t m = 0; m < kPartidos; ++m) {
          const bool cambiar = columna[m] == kSinResultado || azar() % 6 == 0;
          linea += "1X2"[cambiar ? azar() % 3 : columna[m]];
        }
        const unsigned pleno = azar() % 4;  // its code - 1: 00, 01, 02 or 0M
        linea += "0";
        linea += "012M"[pleno];
        lineas.push_back(linea);
      }
      texto += lineas.back() + "\r\n";
    }
    ApuestasCargadas cargadas;
    ASSERT_TRUE(ImportarApuestas(dir.Escribir("apuestas.txt", texto), cargadas, {}));
    const std::vector<referencia::Apuesta> apuestas = referencia::Importar(texto).apuestas;
    ASSERT_EQ(static_cast<std::size_t>(cargadas.TotalApuestas()), apuestas.size());

    ModeloEstimacion modelo;
    for (auto& fila : modelo.datos.publico.signos) Reparto(fila);
    if (caso.plenoPublico) modelo.datos.publico.pleno = Goles();
    modelo.probabilidades = modelo.datos.publico;
    if (caso.propias) {
      for (auto& fila : modelo.probabilidades.signos) Reparto(fila);
      modelo.probabilidades.pleno = Goles();
    }
    modelo.datos.recaudacion = caso.recaudacion;
    modelo.datos.reparto = caso.reparto;
    modelo.datos.bote = caso.bote;
    modelo.datos.apuestasUsuario = caso.apuestas;
    const referencia::Estimacion llana{modelo.datos.publico.signos,
                                       modelo.datos.publico.pleno,
                                       modelo.probabilidades.signos,
                                       modelo.probabilidades.pleno,
                                       caso.recaudacion,
                                       caso.reparto,
                                       caso.bote,
                                       caso.apuestas};
    std::vector<referencia::Desenlace> esperados = referencia::Desenlaces(apuestas, columna);
    const referencia::Esperanza esperada = referencia::Estimar(llana, columna, esperados);

    // An outcome's place in the enumeration's order.
    const std::size_t plenos = caso.plenoPendiente ? kPlenos : 1;
    const auto Indice = [&](const ColumnaGanadora& c) {
      std::size_t i = 0;
      for (std::size_t m = 0; m < kPartidos; ++m) {
        if (columna[m] == kSinResultado) i = i * 3 + c[m];
      }
      return i * plenos + (caso.plenoPendiente ? c[kEntradaPleno] - 1u : 0);
    };
    for (const Nucleos* nucleos : NucleosDisponibles()) {
      SCOPED_TRACE(nucleos->nombre);
      const DesenlacesEstimados hechos =
          EstimarPendientes(cargadas.tabla, columna, modelo, static_cast<int>(esperados.size()), *nucleos);
      ASSERT_EQ(hechos.size(), esperados.size());
      std::vector<bool> vistos(esperados.size());
      for (std::size_t r = 0; r < hechos.size(); ++r) {
        const DesenlacePendiente d = hechos[r];
        const std::size_t i = Indice(d.columna);
        ASSERT_LT(i, esperados.size()) << "puesto " << r;
        ASSERT_FALSE(vistos[i]) << "puesto " << r;
        vistos[i] = true;
        const referencia::Desenlace& e = esperados[i];
        ASSERT_EQ(d.columna, e.columna) << "puesto " << r;
        ASSERT_EQ(d.premiados, e.premiados) << "puesto " << r;
        ASSERT_NEAR(d.euros, e.euros, 1e-6) << "puesto " << r;
        // Best first; a tie in outcome order.
        if (r > 0) {
          const DesenlacePendiente antes = hechos[r - 1];
          ASSERT_TRUE(antes.euros > d.euros || (antes.euros == d.euros && Indice(antes.columna) < i)) << "puesto " << r;
        }
      }
      ASSERT_TRUE(hechos.EsperanzaDelSistema().has_value());
      const Esperanza& e = *hechos.EsperanzaDelSistema();
      EXPECT_NEAR(e.valor, esperada.valor, 1e-9 * std::max(1.0, esperada.valor));
      EXPECT_NEAR(e.probabilidadPremio, esperada.probabilidadPremio, 1e-12);
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        EXPECT_NEAR(e.probabilidadCategoria[r], esperada.probabilidadCategoria[r], 1e-12) << r;
      }
    }
  }
}

}  // namespace
}  // namespace velarion
