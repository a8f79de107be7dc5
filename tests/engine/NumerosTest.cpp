#include <gtest/gtest.h>

#include "Numeros.h"

namespace velarion {
namespace {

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
