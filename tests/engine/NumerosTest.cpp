/*
 * Checks number formatting and parsing against fixed tables of values and texts. Each table uses a
 * Separadores pair whose first member is the decimal mark and second the grouping mark.
 * FormatoFijo works on scaled integers, FormatoDosDecimales and FormatoGeneral work on doubles,
 * LeerNumero and LeerEntero parse text, and RedondearPar rounds ties to the even digit.
 */
#include <gtest/gtest.h>

#include "Numeros.h"

namespace velarion {
namespace {

// unidades counts the smallest unit: 358722675 with 2 decimals is 3587226.75, and 5 with 2
// decimals pads to 0.05.
TEST(Numeros, FormatoFijo) {
  const Separadores es{",", "."};
  const Separadores en{".", ","};
  struct Caso {
    std::int64_t unidades;
    int decimales;
    bool agrupar;
    Separadores separadores;
    const char* texto;
  };
  const Caso casos[] = {
      {0, 0, true, es, "0"},
      {999, 0, true, es, "999"},
      {1000, 0, true, es, "1.000"},  // four digits are grouped too
      {4782969, 0, true, es, "4.782.969"},
      {4782969, 0, false, es, "4782969"},
      {358722675, 2, true, es, "3.587.226,75"},
      {358722675, 2, true, en, "3,587,226.75"},
      {0, 2, true, es, "0,00"},
      {5, 2, false, en, "0.05"},
      {623948, 3, true, es, "623,948"},
      {123456789012345, 3, true, en, "123,456,789,012.345"},
      {-150050, 2, true, es, "-1.500,50"},
      {-5, 2, false, en, "-0.05"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FormatoFijo(c.unidades, c.decimales, c.agrupar, c.separadores), c.texto) << c.unidades;
  }
}

}  // namespace
}  // namespace velarion

namespace velarion {
namespace {

const Separadores kEs{",", "."};
const Separadores kEn{".", ","};

TEST(Numeros, DosDecimales) {
  // As doubles, 0.745, 1.005 and 2.675 lie just below the half, yet the expected texts round them
  // up. -0.001 rounds to zero and loses its sign, and no grouping is applied.
  const std::pair<double, const char*> casos[] = {
      {0, "0,00"},
      {1500, "1500,00"},
      {0.744, "0,74"},
      {0.745, "0,75"},
      {1.005, "1,01"},
      {2.675, "2,68"},
      {0.994, "0,99"},
      {9.995, "10,00"},
      {-1500.5, "-1500,50"},
      {-0.001, "0,00"},
      {1234567.891, "1234567,89"},
  };
  for (const auto& [valor, texto] : casos) EXPECT_EQ(FormatoDosDecimales(valor, kEs), texto) << valor;
  EXPECT_EQ(FormatoDosDecimales(1500, kEn), "1500.00");
}

TEST(Numeros, FormaGeneral) {
  // The expectations fit fifteen significant digits: 0.1 + 0.2 prints as 0,3 and 123456789012345.6
  // as 123456789012346. 1e20 switches to an exponent with a capital E.
  const std::pair<double, const char*> casos[] = {
      {0, "0"},
      {200, "200"},
      {12.5, "12,5"},
      {98.67, "98,67"},
      {187184.25, "187184,25"},
      {0.1 + 0.2, "0,3"},
      {1e20, "1E+20"},
      {-3.5, "-3,5"},
      {1500 * 124.7895, "187184,25"},
      {123456789012345.6, "123456789012346"},
  };
  for (const auto& [valor, texto] : casos) EXPECT_EQ(FormatoGeneral(valor, kEs), texto) << valor;
  EXPECT_EQ(FormatoGeneral(12.5, kEn), "12.5");
}

TEST(Numeros, LeerNumero) {
  struct Caso {
    const char* texto;
    Separadores separadores;
    std::optional<double> valor;
  };
  // Grouping marks must split the integer part into exact threes, so 1.500 passes but 1.5000, .500
  // and 1..500 do not. The other locale's mark is rejected. One sign and outer blanks are allowed;
  // exponents and inner blanks are not.
  const Caso casos[] = {
      {"1.500,50", kEs, 1500.5},
      {"1500,5", kEs, 1500.5},
      {" 1500 ", kEs, 1500},
      {"-3", kEs, -3},
      {"+3,25", kEs, 3.25},
      {",5", kEs, 0.5},
      {"5,", kEs, 5},
      {"1.234.567", kEs, 1234567},
      {"0.75", kEs, {}},
      {"1500.5", kEs, {}},
      {"1,500.50", kEn, 1500.5},
      {"1500,5", kEn, {}},
      {"", kEs, {}},
      {" ", kEs, {}},
      {"abc", kEs, {}},
      {"1,2,3", kEs, {}},
      {"12.34", kEs, {}},
      {".500", kEs, {}},
      {"1..500", kEs, {}},
      {"1.5000", kEs, {}},
      {"-", kEs, {}},
      {",", kEs, {}},
      {"1e5", kEs, {}},
      {"1 500", kEs, {}},
      {"1.500,5,0", kEs, {}},
      {"--1", kEs, {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(LeerNumero(c.texto, c.separadores), c.valor) << c.texto;
  EXPECT_EQ(LeerNumero(std::string(400, '9'), kEs), std::nullopt);  // too large for a double
}

TEST(Numeros, LeerEntero) {
  // Ties round to even: 12,5 gives 12, 13,5 gives 14 and -2,5 gives -2. The minimum is written
  // -2147483647 - 1 because the literal 2147483648 is not an int.
  const std::pair<const char*, std::optional<std::int32_t>> casos[] = {
      {"7", 7},
      {"12,5", 12},
      {"13,5", 14},
      {"-2,5", -2},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", -2147483647 - 1},
      {"abc", {}},
  };
  for (const auto& [texto, valor] : casos) EXPECT_EQ(LeerEntero(texto, kEs), valor) << texto;
}

TEST(Numeros, RedondeoAlPar) {
  EXPECT_DOUBLE_EQ(RedondearPar(98.66666, 2), 98.67);
  EXPECT_DOUBLE_EQ(RedondearPar(0.125, 2), 0.12);  // exactly a tie: to the even digit
  EXPECT_DOUBLE_EQ(RedondearPar(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(RedondearPar(200, 2), 200);
}

}  // namespace
}  // namespace velarion
