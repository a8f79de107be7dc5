#include "CodigosConocidos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Garantia.h"
#include "construccion/Ayudas.h"

namespace velarion {
namespace {

// The sizes shipped for 9 .. 14 triples at 13, 12 and 11 hits (the
// published ones, K3(n, R), beside them in the benchmarks).
constexpr std::array<std::array<std::size_t, 3>, 6> kTamanosPropios{{
    {1458, 243, 63},
    {3861, 648, 127},
    {10935, 729, 243},
    {30618, 2187, 729},
    {59049, 6561, 1458},
    {177147, 19683, 2187},
}};

// Every code rebuilt and its radius checked over the whole space: its words
// are the columns of n triples at the last matches and the first ones fixed
// at "1", which are the columns 0 .. 3^n - 1. Up to 8 triples the codes are
// the published ones; beyond, the sizes shipped, never larger than
// lengthening the code of n - 1.
TEST(CodigosConocidosTest, CubrenConElTamanoPublicado) {
  for (int radio = 1; radio <= 3; ++radio) {
    std::size_t anterior = 0;
    for (int n = 4; n <= kPartidos; ++n) {
      const std::vector<std::uint32_t> codigo = CodigoTernario(n, radio);
      const std::uint32_t publicado =
          kMejoresPublicados[static_cast<std::size_t>(n)][static_cast<std::size_t>(radio - 1)];
      if (n <= 8) {
        EXPECT_EQ(codigo.size(), publicado) << "n = " << n << ", radio = " << radio;
      } else {
        EXPECT_LE(codigo.size(), 3 * anterior) << "n = " << n << ", radio = " << radio;
        EXPECT_EQ(codigo.size(), kTamanosPropios[static_cast<std::size_t>(n - 9)][static_cast<std::size_t>(radio - 1)])
            << "n = " << n << ", radio = " << radio;
      }
      anterior = codigo.size();
      ASSERT_TRUE(std::is_sorted(codigo.begin(), codigo.end()));
      ASSERT_LT(codigo.back(), kPotencias3[static_cast<std::size_t>(n)]);
      const CuboAciertos cubo = MejoresAciertos(codigo);
      const auto peor = std::min_element(cubo.begin(), cubo.begin() + kPotencias3[static_cast<std::size_t>(n)]);
      EXPECT_GE(*peor, kPartidos - radio) << "n = " << n << ", radio = " << radio;
    }
  }
}

TEST(CodigosConocidosTest, Binarios) {
  struct Caso {
    int n;
    int radio;
    std::size_t tamano;
  };
  const Caso casos[] = {{7, 1, 16}, {3, 1, 2}, {4, 1, 4}, {5, 1, 7}, {6, 1, 12}, {8, 1, 32}, {6, 2, 4}, {8, 3, 4}};
  for (const Caso& c : casos) {
    const std::vector<std::uint32_t> codigo = CodigoBinario(c.n, c.radio);
    EXPECT_EQ(codigo.size(), c.tamano) << "n = " << c.n << ", radio = " << c.radio;
    for (std::uint32_t x = 0; x < (1u << c.n); ++x) {
      int cerca = c.n;
      for (const std::uint32_t w : codigo) cerca = std::min(cerca, __builtin_popcount(x ^ w));
      ASSERT_LE(cerca, c.radio) << "n = " << c.n << ", radio = " << c.radio << ", palabra " << x;
    }
  }
}

// Seven doubles to 13 hits: the Hamming code; mixed bases checked by brute force.
TEST(CodigosConocidosTest, BasesConDobles) {
  struct Caso {
    SignosBase base;
    int radio;
    std::size_t maximo;
  };
  const Caso casos[] = {
      {{1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3}, 1, 16},
      {{7, 7, 7, 7, 3, 5, 6, 1, 1, 1, 1, 1, 1, 1}, 1, 72},   // the Hamming code of length 4 times every pair
      {{7, 7, 7, 7, 7, 3, 3, 3, 6, 1, 2, 4, 1, 1}, 2, 108},  // 27 x 4: radius 1 on each side
      {{7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 1, 1, 1, 1}, 3, 81},
  };
  for (const Caso& c : casos) {
    const std::vector<NumeroColumna> codigo = CodigoDeBase(c.base, c.radio);
    EXPECT_LE(codigo.size(), c.maximo) << "radio " << c.radio;
    const std::vector<NumeroColumna> columnas = pruebas::ColumnasBase(c.base);
    EXPECT_TRUE(std::includes(columnas.begin(), columnas.end(), codigo.begin(), codigo.end()));
    const Comprobacion r = Comprobar(columnas, codigo);
    EXPECT_GE(r.garantia.value_or(0), kPartidos - c.radio);
  }
}

}  // namespace
}  // namespace velarion
