/*
 * Tests Filtro and the functions that turn a base into bets. FiltrarColumnas must return exactly
 * the columns for which Filtro::Pasa holds, tested one at a time in ascending order.
 * FiltrarApuestas and ApuestasDeColumnas must load the same bets that ImportarApuestas reads from
 * a file listing those columns, cut at kMaxApuestas in the same place. Random bases, shares and
 * conditions all come from one seeded mt19937, so every run checks the same cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ApuestasSistema.h"
#include "Base.h"
#include "ColumnasDePrueba.h"
#include "Filtrado.h"
#include "ImportarApuestas.h"
#include "Temporal.h"

namespace velarion {
namespace {

// The base's columns that pass, one by one, in ascending order.
std::vector<NumeroColumna> UnaAUna(const SignosBase& base, const Filtro& filtro) {
  std::vector<NumeroColumna> columnas;
  for (const NumeroColumna c : pruebas::TodasLasColumnas(base)) {
    if (filtro.Pasa(c)) columnas.push_back(c);
  }
  return columnas;
}

// Shares with a zero now and then, so that "valor" meets 0 and infinity.
PorcentajesJornada CuotasAlAzar(std::mt19937& azar) {
  // Each row gets three weights: one draw in eight is zero, the rest are 1 to 100. The row is then
  // divided by its sum so it adds up to 1. If all three weights are zero, the first is set to 1 so
  // the division is never by zero.
  PorcentajesJornada p;
  for (auto& fila : p.signos) {
    double suma = 0;
    for (double& v : fila) {
      v = azar() % 8 == 0 ? 0 : static_cast<double>(1 + azar() % 100);
      suma += v;
    }
    if (suma == 0) fila[0] = suma = 1;
    for (double& v : fila) v /= suma;
  }
  return p;
}

// A random condition over random matches, with a range within its reach.
Condicion CandidataAlAzar(std::mt19937& azar) {
  static const char* const kTipos[] = {"1",        "X",       "2",           "variantes", "interrupciones",
                                       "seguidos", "columna", "porcentajes", "valor"};
  for (;;) {
    // The modulus 9 matches the nine names in kTipos.
    const std::string tipo = kTipos[azar() % 9];
    std::string texto;
    int n = kPartidos;
    // Half of the draws restrict the condition to a random non-empty set of matches, written
    // 1-based with commas. The mask is redrawn while it is zero, and n counts the chosen matches
    // so that the ranges below scale with them.
    if (azar() % 2 == 0) {
      MascaraPartidos mascara = 0;
      while (mascara == 0) mascara = static_cast<MascaraPartidos>(azar() & kTodosLosPartidos);
      std::string lista;
      n = 0;
      for (int m = 0; m < kPartidos; ++m) {
        if ((mascara >> m) & 1u) {
          lista += (lista.empty() ? "" : ",") + std::to_string(m + 1);
          ++n;
        }
      }
      texto = lista + ":";
    }
    texto += tipo + "=";
    // A "columna" condition carries a reference column of kPartidos random signs before its range.
    if (tipo == "columna") {
      for (int m = 0; m < kPartidos; ++m) texto += "1X2"[azar() % 3];
      texto += ":";
    }
    std::string rango;
    if (tipo == "porcentajes") {
      // The centre is about 33 per match, plus 0 to 19.99, minus 10. For n = 14 that gives 452 to
      // 471.99, with a half-width of 0 to 29.99. The lower end is clamped at 0, and both ends are
      // cut to 7 characters of to_string.
      const double centro = 33.0 * n + static_cast<double>(azar() % 2000) / 100.0 - 10;
      const double ancho = static_cast<double>(azar() % 3000) / 100.0;
      rango = std::to_string(std::max(0.0, centro - ancho)).substr(0, 7) + "-" +
              std::to_string(centro + ancho).substr(0, 7);
    } else if (tipo == "valor") {
      // The start is e^(k/10) with k from -40 to 39, about 0.018 to 49.4. The end is the start
      // times e^(0 to 5.9). One range in five starts at "0" instead.
      const double desde = std::exp(static_cast<double>(static_cast<int>(azar() % 80) - 40) / 10.0);
      const double hasta = desde * std::exp(static_cast<double>(azar() % 60) / 10.0);
      rango = (azar() % 5 == 0 ? std::string("0") : std::to_string(desde)) + "-" + std::to_string(hasta);
    } else {
      // For counts, a is 0 to n and b is a plus 0 to n/2+1; with n = 14, a is up to 14 and b up to
      // a+8. Candidates that LeerCondicion rejects are drawn again by the endless loop.
      const int a = static_cast<int>(azar() % static_cast<unsigned>(n + 1));
      const int b = a + static_cast<int>(azar() % static_cast<unsigned>(n / 2 + 2));
      rango = std::to_string(a) + "-" + std::to_string(b);
    }
    const auto leida = LeerCondicion(texto + rango);
    if (leida) return *leida;
  }
}

// Half of the groups are 7, all three signs. Three in ten are a random mask from 1 to 7, and two
// in ten a single sign (1, 2 or 4). No group is zero, which ColumnaAlAzar relies on. The whole
// base is redrawn until it has at most `maximo` columns.
SignosBase BaseAlAzar(std::mt19937& azar, std::int64_t maximo) {
  for (;;) {
    SignosBase base{};
    for (auto& grupo : base) {
      const unsigned r = azar() % 10;
      grupo = static_cast<std::uint8_t>(r < 5 ? 7 : r < 8 ? 1 + azar() % 7 : 1u << (azar() % 3));
    }
    if (ColumnasDeBase(base) <= maximo) return base;
  }
}

// Each match draws signs until one is allowed by the base's group for that match, then adds that
// sign times ValorPartido(m). The loop would never end on a group with no signs.
NumeroColumna ColumnaAlAzar(std::mt19937& azar, const SignosBase& base) {
  NumeroColumna c = 0;
  for (int m = 0; m < kPartidos; ++m) {
    Signo s = 0;
    do {
      s = static_cast<Signo>(azar() % 3);
    } while (((base[static_cast<std::size_t>(m)] >> s) & 1u) == 0);
    c += s * ValorPartido(m);
  }
  return c;
}

// A condition that some of the base's columns pass and others fail, as far
// as a sample of them tells, so that each condition weighs in the outcome.
Condicion CondicionAlAzar(std::mt19937& azar, const SignosBase& base, const DatosCondiciones& datos) {
  Condicion c;
  // Up to 50 candidates are tried. One is kept when 4 to 60 of 64 sampled base columns meet it;
  // after 50 misses the last candidate is returned anyway.
  for (int intento = 0; intento < 50; ++intento) {
    c = CandidataAlAzar(azar);
    const auto filtro = Filtro::Preparar({c}, 0, datos);
    int pasan = 0;
    for (int k = 0; k < 64; ++k) pasan += filtro->Cumple(0, ColumnaAlAzar(azar, base));
    if (pasan >= 4 && pasan <= 60) break;
  }
  return c;
}

TEST(Filtrado, DaLasMismasColumnasQueUnaAUna) {
  // Sixty cases on bases of up to 60000 columns, with 0 to 6 conditions and 0 to 2 allowed
  // failures. The traced description is enough to rebuild a failing case.
  std::mt19937 azar(20240611);
  for (int caso = 0; caso < 60; ++caso) {
    const SignosBase base = BaseAlAzar(azar, 60000);
    const DatosCondiciones datos{CuotasAlAzar(azar), CuotasAlAzar(azar)};
    std::vector<Condicion> condiciones;
    const unsigned cuantas = azar() % 7;
    for (unsigned k = 0; k < cuantas; ++k) condiciones.push_back(CondicionAlAzar(azar, base, datos));
    const int fallos = static_cast<int>(azar() % 3);
    const auto filtro = Filtro::Preparar(condiciones, fallos, datos);
    ASSERT_TRUE(filtro) << filtro.error();
    std::string descripcion = TextoBase(base) + " fallos " + std::to_string(fallos) + ":";
    for (const Condicion& c : condiciones) descripcion += " " + TextoCondicion(c);
    SCOPED_TRACE(descripcion);
    const std::vector<NumeroColumna> esperadas = UnaAUna(base, *filtro);
    EXPECT_EQ(FiltrarColumnas(base, *filtro), esperadas);
  }
}

// The full base with six conditions: the result must be non-empty and smaller than kTotalColumnas,
// so the filter really cuts.
TEST(Filtrado, LaBaseEnteraConSeisCondiciones) {
  std::vector<Condicion> condiciones;
  for (const char* t : {"1=4-9", "X=2-6", "2=1-5", "interrupciones=5-11", "seguidos=1-5", "1-7:X=0-3"}) {
    condiciones.push_back(*LeerCondicion(t));
  }
  for (const int fallos : {0, 1}) {
    SCOPED_TRACE(fallos);
    const auto filtro = Filtro::Preparar(condiciones, fallos, {});
    ASSERT_TRUE(filtro);
    const std::vector<NumeroColumna> columnas = FiltrarColumnas(kBaseCompleta, *filtro);
    EXPECT_EQ(columnas, UnaAUna(kBaseCompleta, *filtro));
    EXPECT_GT(columnas.size(), 0u);
    EXPECT_LT(columnas.size(), kTotalColumnas);
  }
}

// What importing the lines of `columnas` with `plenos` loads, counted plainly.
ApuestasCargadas Esperadas(const std::vector<NumeroColumna>& columnas, const std::vector<CodigoPleno>& plenos,
                           std::size_t limite = kMaxApuestas) {
  // Bets are added column by column and, within a column, pleno by pleno, stopping at `limite`.
  // Each bet adds one to the count of its sign in every match and marks its pleno in plenosUsados
  // at p-1. Every bet starts with zero hits.
  std::vector<TablaApuestas::Apuesta> apuestas;
  ApuestasCargadas e;
  for (const NumeroColumna c : columnas) {
    for (const CodigoPleno p : PlenosDeLineas(plenos)) {
      if (apuestas.size() == limite) break;
      apuestas.push_back(ApuestaDeColumna(c, p));
      for (int m = 0; m < kPartidos; ++m) ++e.conteoSignos[static_cast<std::size_t>(m)][SignoDeColumna(c, m)];
      e.plenosUsados[p - 1u] = true;
    }
  }
  e.tabla = TablaApuestas(apuestas);
  e.aciertos.assign(apuestas.size(), 0);
  return e;
}

void ExpectIguales(const ApuestasCargadas& a, const ApuestasCargadas& b) {
  ASSERT_EQ(a.TotalApuestas(), b.TotalApuestas());
  const auto pa = a.tabla.Empaquetadas();
  const auto pb = b.tabla.Empaquetadas();
  EXPECT_TRUE(std::equal(pa.begin(), pa.end(), pb.begin()));
  EXPECT_EQ(a.conteoSignos, b.conteoSignos);
  EXPECT_EQ(a.plenosUsados, b.plenosUsados);
  EXPECT_EQ(a.aciertos, b.aciertos);
}

TEST(Filtrado, LasApuestasSonLasDeImportarSuFichero) {
  const SignosBase base = *LeerBase("1X2 1 1X2 X2 1X2 1 1X 1X2 2 1X2 1X 1X2 X 1X2");
  std::vector<Condicion> condiciones;
  for (const char* t : {"X=3-6", "1-4,8:seguidos=1-2", "interrupciones=6-10"}) condiciones.push_back(*LeerCondicion(t));
  const auto filtro = Filtro::Preparar(condiciones, 1, {});
  ASSERT_TRUE(filtro);
  const std::vector<NumeroColumna> columnas = FiltrarColumnas(base, *filtro);
  pruebas::DirectorioTemporal dir;
  for (const std::vector<CodigoPleno>& plenos : {std::vector<CodigoPleno>{}, std::vector<CodigoPleno>{7, 16, 2}}) {
    SCOPED_TRACE(plenos.size());
    std::string fichero;
    // One file line per column and pleno: the 14 signs followed by FormaAlmacenada of the pleno,
    // ending in CRLF.
    for (const NumeroColumna c : columnas) {
      for (const CodigoPleno p : PlenosDeLineas(plenos)) {
        for (int m = 0; m < kPartidos; ++m) fichero += TextoSigno(SignoDeColumna(c, m));
        fichero += FormaAlmacenada(p) + "\r\n";
      }
    }
    ApuestasCargadas importadas;
    ASSERT_TRUE(ImportarApuestas(dir.Escribir("sistema.txt", fichero), importadas, {}));

    const ApuestasSistema filtradas = FiltrarApuestas(base, *filtro, plenos);
    // The line count must be columns times the lines per column that PlenosDeLineas gives, none
    // cut at this size.
    EXPECT_EQ(filtradas.lineas, static_cast<std::int64_t>(columnas.size() * PlenosDeLineas(plenos).size()));
    EXPECT_FALSE(filtradas.Recortadas());
    EXPECT_FALSE(filtradas.LimiteAlcanzado());
    ExpectIguales(filtradas.cargadas, importadas);
    ExpectIguales(ApuestasDeColumnas(columnas, plenos).cargadas, importadas);
  }
}

TEST(Filtrado, MasLineasQueElLimiteSeCortanComoAlImportar) {
  // Every column with two plenos: twice the limit. The table holds the first
  // kMaxApuestas lines, an odd number: the last column with its first pleno only.
  const std::vector<CodigoPleno> plenos{16, 6};
  const auto todas = Filtro::Preparar({}, 0, {});
  ASSERT_TRUE(todas);
  std::vector<NumeroColumna> columnas(kTotalColumnas);
  for (NumeroColumna c = 0; c < kTotalColumnas; ++c) columnas[c] = c;
  const ApuestasCargadas esperadas = Esperadas(columnas, plenos);
  for (const bool filtradas : {true, false}) {
    SCOPED_TRACE(filtradas);
    const ApuestasSistema s =
        filtradas ? FiltrarApuestas(kBaseCompleta, *todas, plenos) : ApuestasDeColumnas(columnas, plenos);
    // lineas counts every line, including those past the limit, so here it is twice kTotalColumnas
    // even though the table holds fewer.
    EXPECT_EQ(s.lineas, 2 * std::int64_t{kTotalColumnas});
    EXPECT_TRUE(s.Recortadas());
    EXPECT_TRUE(s.LimiteAlcanzado());
    ExpectIguales(s.cargadas, esperadas);
  }
  // Exactly the limit: the import reports it reached, nothing is left out.
  const ApuestasSistema justas = FiltrarApuestas(kBaseCompleta, *todas, {});
  EXPECT_TRUE(justas.LimiteAlcanzado());
  EXPECT_FALSE(justas.Recortadas());
  ExpectIguales(justas.cargadas, Esperadas(columnas, {}));
}

TEST(Filtrado, ListaVaciaNiBaseNiCondicionesQueNadiePasa) {
  // No column can have both exactly 3 and exactly 4 X's, so with no failures allowed, none passes.
  const auto nadie = Filtro::Preparar({*LeerCondicion("X=3"), *LeerCondicion("X=4")}, 0, {});
  ASSERT_TRUE(nadie);
  EXPECT_TRUE(FiltrarColumnas(kBaseCompleta, *nadie).empty());
  // An empty filter result gives zero lines and no pleno marked as used, even with pleno 5
  // requested.
  const ApuestasSistema vacias = FiltrarApuestas(kBaseCompleta, *nadie, std::vector<CodigoPleno>{5});
  EXPECT_EQ(vacias.lineas, 0);
  ExpectIguales(vacias.cargadas, Esperadas({}, {5}));
}

}  // namespace
}  // namespace velarion
