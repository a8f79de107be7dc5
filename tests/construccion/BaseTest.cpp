/*
 * Checks how a base, fourteen groups of signs with one group per match, and a pleno are read and
 * written. LeerBase and LeerPleno return either the value or an error text, and the tests compare
 * the exact messages. A base is stored as one bit mask per match: 1 for "1", 2 for "X" and 4 for
 * "2", so "1X" is 3 and "1X2" is 7. ResumirBase derives counts, bets and price from such a base,
 * and ColumnaEnBase tells whether every sign of a column number is allowed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base.h"

namespace velarion {
namespace {

TEST(Base, LeeCadaGrupoEnCualquierOrdenYCaso) {
  // Blanks and tabs in any amount separate groups, letters may be lower case, and signs come in
  // any order: "x21" is read as 1X2 and "2x" as X2.
  const auto base = LeerBase("  1X 1\tx21  2 X2 1 1 1X2 1 2 x 1X 1 2x ");
  ASSERT_TRUE(base) << base.error();
  const SignosBase esperada{3, 1, 7, 4, 6, 1, 1, 7, 1, 4, 2, 3, 1, 6};
  EXPECT_EQ(*base, esperada);
  // Written back in 1, X, 2 order with single spaces and an upper-case X, which reads back to the
  // same base.
  EXPECT_EQ(TextoBase(*base), "1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 X2");
  EXPECT_EQ(*LeerBase(TextoBase(*base)), *base);
}

TEST(Base, ErroresDicenQueGrupoYQueSeEsperaba) {
  struct Caso {
    const char* texto;
    const char* mensaje;
  };
  // Covers empty and blank text, wrong group counts and a foreign sign. A non-ASCII character is
  // reported without being quoted, and a repeated sign is caught even when only the case differs,
  // as in "xX".
  const Caso casos[] = {
      {"", "la base está vacía: debe tener 14 grupos de signos, como 1X 1 1X2 ..."},
      {"  \t ", "la base está vacía: debe tener 14 grupos de signos, como 1X 1 1X2 ..."},
      {"1 1 1 1 1 1 1 1 1 1 1 1 1",
       "«1 1 1 1 1 1 1 1 1 1 1 1 1»: la base tiene 13 grupos de signos y debe tener 14, uno por partido"},
      {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
       "«1 1 1 1 1 1 1 1 1 1 1 1 1 1 1»: la base tiene 15 grupos de signos y debe tener 14, uno por partido"},
      {"1X2", "«1X2»: la base tiene 1 grupo de signos y debe tener 14, uno por partido"},
      {"1 1Y 1 1 1 1 1 1 1 1 1 1 1 1", "«1Y»: el partido 2 lleva «Y», que no es 1, X ni 2"},
      {"1 1 1 1 1 1 1 1 1 1 1 1 1 1ñ", "«1ñ»: el partido 14 lleva un carácter, que no es 1, X ni 2"},
      {"1 1 1X1 1 1 1 1 1 1 1 1 1 1 1", "«1X1»: el partido 3 repite el signo 1"},
      {"1 1 1 1 1 xX 1 1 1 1 1 1 1 1", "«xX»: el partido 6 repite el signo X"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto base = LeerBase(c.texto);
    ASSERT_FALSE(base);
    EXPECT_EQ(base.error(), c.mensaje);
  }
}

// Stored codes run from 1 for "00" to 16 for "MM"; "m0" shows that a lower-case m is read as M.
TEST(Base, PlenosEnSuFormaAlmacenada) {
  EXPECT_EQ(*LeerPleno("00"), 1);
  EXPECT_EQ(*LeerPleno("12"), 7);
  EXPECT_EQ(*LeerPleno("m0"), 13);
  EXPECT_EQ(*LeerPleno("MM"), 16);
  // Wrong length, a digit above 2, separators, trailing blanks and sign letters all fail with the
  // same message quoting the input.
  for (const char* malo : {"", "0", "3-1", "21 ", "1-2", "03", "MMM", "X1"}) {
    SCOPED_TRACE(malo);
    const auto pleno = LeerPleno(malo);
    ASSERT_FALSE(pleno);
    EXPECT_EQ(pleno.error(), "«" + std::string(malo) +
                                 "»: el pleno son dos caracteres, los goles de casa y de fuera, cada uno 0, 1, 2 o M "
                                 "(de 00 a MM)");
  }
}

TEST(Base, ResumenCuentaGruposColumnasLineasYCoste) {
  // Two triples, three doubles and nine fixed signs: 3^2 × 2^3 = 72 columns.
  const SignosBase base = *LeerBase("1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1");
  const ResumenBase sinPleno = ResumirBase(base, {});
  EXPECT_EQ(sinPleno.triples, 2);
  EXPECT_EQ(sinPleno.dobles, 3);
  EXPECT_EQ(sinPleno.fijos, 9);
  EXPECT_EQ(sinPleno.columnas, 72);
  // Without plenos one default pleno is counted, so bets equal columns; 72 bets cost 54 euros,
  // 0.75 each.
  EXPECT_TRUE(sinPleno.plenoPorDefecto);
  EXPECT_EQ(sinPleno.apuestas, 72);
  EXPECT_DOUBLE_EQ(sinPleno.euros, 54);

  const std::vector<CodigoPleno> plenos{7, 2, 16};
  const ResumenBase conPlenos = ResumirBase(base, plenos);
  EXPECT_FALSE(conPlenos.plenoPorDefecto);
  EXPECT_EQ(conPlenos.plenos, 3);
  // Three plenos triple the lines: 216 bets, 162 euros.
  EXPECT_EQ(conPlenos.apuestas, 216);
  EXPECT_DOUBLE_EQ(conPlenos.euros, 162);
  EXPECT_EQ(PlenosDeLineas(plenos), plenos);
  // With no plenos given every line carries code 1, the code LeerPleno gives for "00".
  EXPECT_EQ(PlenosDeLineas({}), std::vector<CodigoPleno>{1});

  // Fourteen triples allow every column.
  EXPECT_EQ(ColumnasDeBase(*LeerBase("1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2 1X2")), kTotalColumnas);
}

TEST(Base, ColumnaEnBaseMiraCadaPartido) {
  const SignosBase base = *LeerBase("1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1");
  // 1 1 1 2 X 1 1 1 1 2 X 1 1 1
  NumeroColumna dentro = 0;
  // 0, 1, 2 stand for 1, X, 2, as in the column written above.
  const Signo signos[] = {0, 0, 0, 2, 1, 0, 0, 0, 0, 2, 1, 0, 0, 0};
  for (int m = 0; m < kPartidos; ++m) dentro += signos[m] * ValorPartido(m);
  EXPECT_TRUE(ColumnaEnBase(base, dentro));
  EXPECT_FALSE(ColumnaEnBase(base, dentro + ValorPartido(13)));     // match 14 "X"
  EXPECT_FALSE(ColumnaEnBase(base, dentro + 2 * ValorPartido(0)));  // match 1 "2"
  // kTotalColumnas is one past the last column number, so it lies outside any base.
  EXPECT_FALSE(ColumnaEnBase(base, kTotalColumnas));
}

}  // namespace
}  // namespace velarion
