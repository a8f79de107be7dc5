/*
 * Checks the conversions between the 16 two-character pleno forms, their codes 1 to 16 and their
 * display text, and between sign characters and sign values.
 */
#include <gtest/gtest.h>

#include "Signos.h"

namespace velarion {
namespace {

// Codes follow the table order. Counting 0, 1, 2 and M as 0 to 3, the code is 4 × first + second +
// 1, so "2M" is 4 × 2 + 3 + 1 = 12.
TEST(Signos, CadaFormaAlmacenadaDaSuCodigoYVuelve) {
  const char* const formas[16] = {"00", "01", "02", "0M", "10", "11", "12", "1M",
                                  "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
  const char* const visibles[16] = {"0-0", "0-1", "0-2", "0-M", "1-0", "1-1", "1-2", "1-M",
                                    "2-0", "2-1", "2-2", "2-M", "M-0", "M-1", "M-2", "M-M"};
  for (int codigo = 1; codigo <= 16; ++codigo) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(HallarPOSICIONRESULTADO(formas[codigo - 1]), codigo);
    EXPECT_EQ(HallarRESULTADOPOSICION(static_cast<std::uint8_t>(codigo)), visibles[codigo - 1]);
    EXPECT_EQ(FormaAlmacenada(static_cast<std::uint8_t>(codigo)), formas[codigo - 1]);
  }
}

TEST(Signos, LaMMinusculaEsM) {
  EXPECT_EQ(HallarPOSICIONRESULTADO("0m"), 4);
  EXPECT_EQ(HallarPOSICIONRESULTADO("m0"), 13);
  EXPECT_EQ(HallarPOSICIONRESULTADO("mm"), 16);
  EXPECT_EQ(HallarPOSICIONRESULTADO("1m"), 8);
}

// Anything that is not exactly two pleno characters, including a NUL as the second, gives code 1,
// the form "00".
TEST(Signos, LoQueNoEsFormaAlmacenadaDa1) {
  for (const char* texto : {"", "0", "M", "3", "0-1", "012", " 01", "01 ", "x1", "\r\n", "1\n"}) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(HallarPOSICIONRESULTADO(texto), 1);
  }
  EXPECT_EQ(HallarPOSICIONRESULTADO(std::string_view("0\0", 2)), 1);
}

// Codes outside 1 to 16 fall back to the text of code 1.
TEST(Signos, CodigosFueraDeRangoSeMuestranComo00) {
  for (int codigo : {0, 1, 17, 99, 255}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(HallarRESULTADOPOSICION(static_cast<std::uint8_t>(codigo)), "0-0");
    EXPECT_EQ(FormaAlmacenada(static_cast<std::uint8_t>(codigo)), "00");
  }
}

TEST(Signos, CaracteresDeSigno) {
  EXPECT_EQ(LeerSigno('1'), kSigno1);
  EXPECT_EQ(LeerSigno('X'), kSignoX);
  EXPECT_EQ(LeerSigno('x'), kSignoX);
  EXPECT_EQ(LeerSigno('2'), kSigno2);
  for (char c : {'0', ' ', '-', '3', '\t', 'M', '\0'}) EXPECT_EQ(LeerSigno(c), kSinResultado) << int(c);
  EXPECT_EQ(TextoSigno(kSigno1), '1');
  EXPECT_EQ(TextoSigno(kSignoX), 'X');
  EXPECT_EQ(TextoSigno(kSigno2), '2');
  EXPECT_EQ(TextoSigno(kSinResultado), '2');
}

}  // namespace
}  // namespace velarion
