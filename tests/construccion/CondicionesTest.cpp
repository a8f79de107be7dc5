/*
 * Tests the conditions that filter columns. LeerCondicion reads text into a Condicion with its
 * kind, a bit mask of matches and a range, and TextoCondicion writes it back in one canonical
 * form. Filtro::Preparar builds a filter from a list of conditions, an allowed number of failures
 * and optional public and player shares. The helper Cumple runs one condition alone over one
 * column built with pruebas::Columna. Counts, runs and changes are checked against columns counted
 * by hand; porcentajes and valor use the shares from Datos, whose sums and products can be
 * followed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ColumnasDePrueba.h"
#include "Condiciones.h"
#include "Filtro.h"

namespace velarion {
namespace {

using pruebas::Columna;

TEST(Condiciones, LeeCadaTipoYLoEscribeIgual) {
  struct Caso {
    const char* texto;
    TipoCondicion tipo;
    MascaraPartidos partidos;
    double desde;
    double hasta;
    const char* escrito;
  };
  // In the canonical text, kind names are lower case except X, and a single number is written when
  // both ends match. Matches are sorted and joined into ranges, there is no prefix when all 14 are
  // chosen, and decimals are written with a point though a comma is read. Mask bit m-1 stands for
  // match m: "1-5,9" is 0x11F and "1,13-14" is 0x3001.
  const Caso casos[] = {
      {"1=4-9", TipoCondicion::Unos, kTodosLosPartidos, 4, 9, "1=4-9"},
      {"x=2", TipoCondicion::Equis, kTodosLosPartidos, 2, 2, "X=2"},
      {" 2 = 1 - 5 ", TipoCondicion::Doses, kTodosLosPartidos, 1, 5, "2=1-5"},
      {"Variantes=3-3", TipoCondicion::Variantes, kTodosLosPartidos, 3, 3, "variantes=3"},
      {"interrupciones=0-13", TipoCondicion::Interrupciones, kTodosLosPartidos, 0, 13, "interrupciones=0-13"},
      {"seguidos=1-5", TipoCondicion::Seguidos, kTodosLosPartidos, 1, 5, "seguidos=1-5"},
      {"1-5,9:X=0-2", TipoCondicion::Equis, 0x11F, 0, 2, "1-5,9:X=0-2"},
      {"9,1-5:X=0-2", TipoCondicion::Equis, 0x11F, 0, 2, "1-5,9:X=0-2"},
      {" 1-5, 9 : X = 0 - 2\t", TipoCondicion::Equis, 0x11F, 0, 2, "1-5,9:X=0-2"},
      {"1-14:X=2", TipoCondicion::Equis, kTodosLosPartidos, 2, 2, "X=2"},
      {"14,13,1:seguidos=1-2", TipoCondicion::Seguidos, 0x3001, 1, 2, "1,13-14:seguidos=1-2"},
      {"porcentajes=600,5-850.25", TipoCondicion::Porcentajes, kTodosLosPartidos, 600.5, 850.25,
       "porcentajes=600.5-850.25"},
      {"valor=1.5-40", TipoCondicion::Valor, kTodosLosPartidos, 1.5, 40, "valor=1.5-40"},
      {"valor=0,000000000001-1000000000000", TipoCondicion::Valor, kTodosLosPartidos, 1e-12, 1e12,
       "valor=0.000000000001-1000000000000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto leida = LeerCondicion(c.texto);
    ASSERT_TRUE(leida) << leida.error();
    EXPECT_EQ(leida->tipo, c.tipo);
    EXPECT_EQ(leida->partidos, c.partidos);
    EXPECT_EQ(leida->desde, c.desde);
    EXPECT_EQ(leida->hasta, c.hasta);
    EXPECT_EQ(TextoCondicion(*leida), c.escrito);
    // Reading the written text gives the same condition back.
    EXPECT_EQ(*LeerCondicion(TextoCondicion(*leida)), *leida);
  }
  // The reference column is read regardless of case, and its range follows the second colon.
  const auto columna = LeerCondicion("2-3:columna=1x21X21X21X21X:0-1");
  ASSERT_TRUE(columna) << columna.error();
  EXPECT_EQ(columna->referencia[0], kSigno1);
  EXPECT_EQ(columna->referencia[1], kSignoX);
  EXPECT_EQ(columna->referencia[13], kSignoX);
  EXPECT_EQ(TextoCondicion(*columna), "2-3:columna=1X21X21X21X21X:0-1");
}

TEST(Condiciones, ErroresCitanLaCondicionYDicenQueSeEsperaba) {
  struct Caso {
    const char* texto;
    const char* mensaje;
  };
  // Each error quotes the condition with outer blanks trimmed and says what was expected. Integer
  // kinds refuse decimals, porcentajes takes at most 4 decimals, and upper bounds depend on how
  // many matches are chosen.
  const Caso casos[] = {
      {"", "la condición está vacía: se esperaba TIPO=DESDE-HASTA, como X=2-5"},
      {"X2-5", "«X2-5»: falta «=»: se esperaba TIPO=DESDE-HASTA, como X=2-5"},
      {"Y=1-2",
       "«Y=1-2»: no hay condición «Y»; las hay 1, X, 2, variantes, interrupciones, seguidos, columna, "
       "porcentajes y valor"},
      {"X=5-2", "«X=5-2»: el rango va al revés"},
      {"X=", "«X=»: el rango «» no es un número ni dos separados por «-» (números enteros)"},
      {"X=2.5-4", "«X=2.5-4»: el rango «2.5-4» no es un número ni dos separados por «-» (números enteros)"},
      {"X=-1-3", "«X=-1-3»: el rango «-1-3» no es un número ni dos separados por «-» (números enteros)"},
      {"porcentajes=1.23456-900",
       "«porcentajes=1.23456-900»: el rango «1.23456-900» no es un número ni dos separados por «-» (números con 4 "
       "decimales como mucho)"},
      {"X=0-15", "«X=0-15»: en 14 partidos las equis van de 0 a 14"},
      {"1-5:X=0-6", "«1-5:X=0-6»: en 5 partidos las equis van de 0 a 5"},
      {"3:variantes=2", "«3:variantes=2»: en 1 partido las variantes van de 0 a 1"},
      {"interrupciones=14", "«interrupciones=14»: en 14 partidos las interrupciones van de 0 a 13"},
      {"seguidos=0-3", "«seguidos=0-3»: en 14 partidos los seguidos van de 1 a 14"},
      {"porcentajes=0-1400.5", "«porcentajes=0-1400.5»: en 14 partidos los porcentajes van de 0 a 1400"},
      {"valor=1-2000000000000", "«valor=1-2000000000000»: el valor va de 0 a 1000000000000"},
      {"15:X=1", "«15:X=1»: no hay partido 15: van del 1 al 14"},
      {"0,3:X=1", "«0,3:X=1»: no hay partido 0: van del 1 al 14"},
      {"5-1:X=1", "«5-1:X=1»: el tramo de partidos «5-1» va al revés"},
      {"1-5,3:X=1", "«1-5,3:X=1»: el partido 3 está dos veces en la lista"},
      {"1,,3:X=1", "«1,,3:X=1»: la lista de partidos «1,,3» no es de números o tramos como 1-5,9"},
      {":X=1", "«:X=1»: falta la lista de partidos antes de «:»"},
      {"columna=1X2:3-14", "«columna=1X2:3-14»: la columna de referencia tiene 3 signos y debe tener 14"},
      {"columna=1X21X21X21X21X1:3-14",
       "«columna=1X21X21X21X21X1:3-14»: la columna de referencia tiene 15 signos y debe tener 14"},
      {"columna=1X21X21X21X21Y:3",
       "«columna=1X21X21X21X21Y:3»: la columna de referencia «1X21X21X21X21Y» lleva algo "
       "que no es 1, X ni 2"},
      {"columna=3-14", "«columna=3-14»: se esperaba columna=COLUMNA:DESDE-HASTA, como columna=1X21X21X21X21X:10-14"},
      // Blanks go around the signs, never inside a number: no other condition is read.
      {"X=1 2", "«X=1 2»: sobra un espacio entre «1» y «2»: se esperaba TIPO=DESDE-HASTA, como X=2-5"},
      {" 1 0:X=0-1", "«1 0:X=0-1»: sobra un espacio entre «1» y «0»: se esperaba TIPO=DESDE-HASTA, como X=2-5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto leida = LeerCondicion(c.texto);
    ASSERT_FALSE(leida);
    EXPECT_EQ(leida.error(), c.mensaje);
  }
}

// Shares that make sums easy to follow: in every match the public plays
// "1" 50 %, "X" 30 %, "2" 20 %, except match 14: 40.25 %, 0 %, 59.75 %.
// The player sees 60 %, 30 %, 10 %, and in match 14 0 %, 50 %, 50 %.
DatosCondiciones Datos() {
  // Shares are fractions of 1, though the conditions speak in percent.
  DatosCondiciones d;
  d.publico.emplace();
  d.probabilidades.emplace();
  for (int m = 0; m < kPartidos; ++m) {
    d.publico->signos[static_cast<std::size_t>(m)] = {0.5, 0.3, 0.2};
    d.probabilidades->signos[static_cast<std::size_t>(m)] = {0.6, 0.3, 0.1};
  }
  // A public share of 0 for "X" in match 14 gives the infinite value, and a player share of 0 for
  // "1" there gives value 0.
  d.publico->signos[13] = {0.4025, 0, 0.5975};
  d.probabilidades->signos[13] = {0, 0.5, 0.5};
  return d;
}

// Builds a filter of this one condition with no failures allowed and the shares from Datos, and
// asks whether the column meets it.
bool Cumple(const std::string& condicion, NumeroColumna columna) {
  const auto leida = LeerCondicion(condicion);
  EXPECT_TRUE(leida) << condicion << ": " << leida.error();
  const auto filtro = Filtro::Preparar({*leida}, 0, Datos());
  EXPECT_TRUE(filtro) << filtro.error();
  return filtro->Cumple(0, columna);
}

TEST(Condiciones, CadaTipoCuentaLoQueDice) {
  // The number each kind gives the column, counted by hand: it passes that
  // number alone and a range around it, and neither neighbour alone.
  struct Caso {
    const char* columna;
    const char* tipo;  // the condition without its range
    int numero;
  };
  // "1X21X21X21X21X" has five 1, five X, four 2, nine signs other than 1, thirteen changes between
  // neighbours and no run longer than 1. "11122X11111XX2" has six runs, so five changes, the
  // longest being five.
  const Caso casos[] = {
      {"1X21X21X21X21X", "1", 5},
      {"1X21X21X21X21X", "X", 5},
      {"1X21X21X21X21X", "2", 4},
      {"1X21X21X21X21X", "variantes", 9},
      {"1X21X21X21X21X", "interrupciones", 13},
      {"1X21X21X21X21X", "seguidos", 1},
      {"11122X11111XX2", "interrupciones", 5},
      {"11122X11111XX2", "seguidos", 5},
      {"11122X11111XX2", "1-4:seguidos", 3},
      // Matches 3, 4, 7, 8 in a row: 1 2 1 1; matches 1, 2, 6, 7: 1 1 X 1.
      {"11122X11111XX2", "3-4,7-8:interrupciones", 2},
      {"11122X11111XX2", "3-4,7-8:seguidos", 2},
      {"11122X11111XX2", "1-2,6-7:seguidos", 2},
      {"11122X11111XX2", "1-2,6-7:interrupciones", 2},
      // A run across the halves (matches 7 and 8) counts whole.
      {"X2X2X2111111X2", "seguidos", 6},
      {"X2X2X2111111X2", "6-9:seguidos", 3},
      {"X2X2X2111111X2", "6,8:interrupciones", 1},
      {"22222222222222", "seguidos", 14},
      {"22222222222222", "interrupciones", 0},
      {"22222222222222", "13:seguidos", 1},
      {"X2X2X2111111X2", "1-7:X", 3},
      {"X2X2X2111111X2", "8-14:variantes", 2},
      {"1X21X21X21X21X", "columna=1X21X21X21X21X:", 14},
      {"1X21X21X21X21X", "columna=X21X21X21X21X1:", 0},
      {"11111111111111", "columna=1X21X21X21X21X:", 5},
      {"11111111111111", "1-3,14:columna=1X21X21X21X21X:", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " " + c.tipo);
    const std::string tipo = c.tipo;
    // Column conditions end in ':' and take their number right after it; the others need '='.
    const std::string prefijo = tipo.back() == ':' ? tipo : tipo + "=";
    const NumeroColumna columna = Columna(c.columna);
    const auto n = [](int v) { return std::to_string(v); };
    EXPECT_TRUE(Cumple(prefijo + n(c.numero), columna));
    // A run has at least one sign, so seguidos never goes below 1.
    const int minimo = tipo.find("seguidos") != std::string::npos ? 1 : 0;
    // For example, with five "1": 1=5 passes, 1=4 fails and 1=4-5 passes.
    if (c.numero > minimo) {
      EXPECT_FALSE(Cumple(prefijo + n(c.numero - 1), columna));
      EXPECT_TRUE(Cumple(prefijo + n(c.numero - 1) + "-" + n(c.numero), columna));
    }
    // When numero + 1 is beyond the kind's range the condition is refused and the upper neighbour
    // is not tried, as for seguidos=15 on fourteen "2".
    const auto mas = LeerCondicion(prefijo + n(c.numero + 1));
    if (mas) {
      EXPECT_FALSE(Cumple(prefijo + n(c.numero + 1), columna));
      EXPECT_TRUE(Cumple(prefijo + n(c.numero) + "-" + n(c.numero + 1), columna));
    }
  }
}

TEST(Condiciones, PorcentajesSumanLosDelPublicoSinErrorDeRedondeo) {
  // 1X21X21X21X21X: "1" 5 x 50, "X" 4 x 30 + 0 (match 14), "2" 4 x 20: 450.
  const NumeroColumna columna = Columna("1X21X21X21X21X");
  // 450 is met alone, but a range just below it and one just above it both fail.
  EXPECT_TRUE(Cumple("porcentajes=450", columna));
  EXPECT_FALSE(Cumple("porcentajes=449.9999-449.9999", columna));
  EXPECT_FALSE(Cumple("porcentajes=450.0001-451", columna));
  // 13 x 50 + 40.25 and 13 x 50 + 59.75: the decimals meet the bound exactly.
  EXPECT_TRUE(Cumple("porcentajes=690.25", Columna("11111111111111")));
  EXPECT_TRUE(Cumple("porcentajes=709,75-709,75", Columna("11111111111112")));
  EXPECT_FALSE(Cumple("porcentajes=709.7501-800", Columna("11111111111112")));
  // "1" and "X" in matches 1 and 2: 50 + 30 = 80.
  EXPECT_TRUE(Cumple("1-2:porcentajes=80", Columna("1X111111111112")));
}

TEST(Condiciones, ValorMultiplicaPropiaEntrePublico) {
  // "1" 0.6 / 0.5 = 1.2, "X" 1, "2" 0.5; match 14: "1" 0 (value 0), "X" 0.5 / 0 (infinite), "2" 0.5 / 0.5975.
  const NumeroColumna unos = Columna("11111111111112");  // 1.2^13 x 0.5 / 0.5975 = 8.9534...
  EXPECT_TRUE(Cumple("valor=8.95-8.96", unos));
  EXPECT_FALSE(Cumple("valor=8.96-9", unos));
  EXPECT_FALSE(Cumple("valor=8-8.95", unos));
  // Exactly 0.5 x 0.5 (matches 1 and 2) at both ends of the range.
  EXPECT_TRUE(Cumple("1-2:valor=0.25", Columna("22111111111112")));
  // The X in match 3 multiplies by 0.3 / 0.3 = 1, so the value stays 0.25; the bound is written
  // with a comma here.
  EXPECT_TRUE(Cumple("1-3:valor=0,25", Columna("22X11111111112")));
  // A lower bound just above 0.25 already excludes it.
  EXPECT_FALSE(Cumple("1-3:valor=0.2500000001-1", Columna("22X11111111112")));
  // A sign the player gives no chance: the value is 0.
  const NumeroColumna cero = Columna("11111111111111");
  EXPECT_TRUE(Cumple("valor=0", cero));
  EXPECT_TRUE(Cumple("valor=0-1", cero));
  // The smallest positive bound already excludes a value of 0.
  EXPECT_FALSE(Cumple("valor=0.000000000001-1000000000000", cero));
  // A sign nobody else plays and the player does: above any range.
  const NumeroColumna infinito = Columna("1111111111111X");
  // Even the widest range excludes an infinite value.
  EXPECT_FALSE(Cumple("valor=0-1000000000000", infinito));
  EXPECT_FALSE(Cumple("valor=0", infinito));
  // With match 14 left out, the value is finite again.
  EXPECT_TRUE(Cumple("1-13:valor=10.69-10.7", infinito));  // 1.2^13 = 10.699...
}

// Each kind that uses shares needs its own data: valor the player's, porcentajes the public's.
// Shares that are given are checked even for a condition that does not use them, and with no data
// at all a count condition is still prepared.
TEST(Condiciones, SinLosDatosQueNecesitaElTipoNoSePrepara) {
  DatosCondiciones soloPublico;
  soloPublico.publico = Datos().publico;
  const auto valor = Filtro::Preparar({*LeerCondicion("valor=1.5-40")}, 0, soloPublico);
  ASSERT_FALSE(valor);
  EXPECT_EQ(valor.error(), "«valor=1.5-40» necesita las probabilidades propias");
  const auto porcentajes = Filtro::Preparar({*LeerCondicion("porcentajes=400-900")}, 0, {});
  ASSERT_FALSE(porcentajes);
  EXPECT_EQ(porcentajes.error(), "«porcentajes=400-900» necesita los porcentajes del público");
  DatosCondiciones malos = Datos();
  // A negative public share.
  malos.publico->signos[3][1] = -0.1;
  const auto negativos = Filtro::Preparar({*LeerCondicion("X=2")}, 0, malos);
  ASSERT_FALSE(negativos);
  EXPECT_EQ(negativos.error(), "los porcentajes del público no son cuotas de 0 a 1");
  EXPECT_TRUE(Filtro::Preparar({*LeerCondicion("X=2")}, 0, {}));
}

TEST(Condiciones, FallosCuentaLasCondicionesQueNoCumple) {
  std::vector<Condicion> condiciones;
  for (const char* t : {"1=5", "X=0-4", "2=4", "seguidos=2-14"}) condiciones.push_back(*LeerCondicion(t));
  // Five X and no run longer than 1 are why it fails X=0-4 and seguidos=2-14.
  const NumeroColumna columna = Columna("1X21X21X21X21X");  // fails the second and the fourth
  for (int fallos = 0; fallos <= 3; ++fallos) {
    const auto filtro = Filtro::Preparar(condiciones, fallos, {});
    ASSERT_TRUE(filtro);
    // Fallos counts failed conditions whatever the allowance; Pasa is true only when that count is
    // within the allowance.
    EXPECT_EQ(filtro->Fallos(columna), 2);
    EXPECT_EQ(filtro->Pasa(columna), fallos >= 2) << fallos;
  }
}

}  // namespace
}  // namespace velarion
