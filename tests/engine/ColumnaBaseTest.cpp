/*
 * Tests CalcularColumnaBase. From per-match counts of bets on 1, X and 2, it marks which signs
 * each match uses and counts doubles and triples. From the set of pleno codes used, it marks which
 * goal values appear on each side of the pleno.
 */
#include <gtest/gtest.h>

#include "ColumnaBase.h"

namespace velarion {
namespace {

using Usados = std::array<bool, 3>;
using Goles = std::array<bool, 4>;

TEST(ColumnaBase, SencillosDoblesYTriples) {
  ConteoSignos conteo{};
  // Each entry counts the bets on 1, X and 2 for one match. A sign counts as used when its count
  // is nonzero.
  for (auto& partido : conteo) partido = {10, 0, 0};
  conteo[4] = {10, 0, 0};  // only "1": neither double nor triple
  // Counts of 4 and 6 mark 1 and 2 as used, which counts as one double even though X is skipped.
  conteo[5] = {4, 0, 6};   // "1" and "2": a double without "X"
  conteo[6] = {1, 1, 8};   // a triple
  conteo[7] = {0, 10, 0};
  const ResumenColumnaBase r = CalcularColumnaBase(conteo, PlenosUsados{});
  EXPECT_EQ(r.signosUsados[4], (Usados{true, false, false}));
  EXPECT_EQ(r.signosUsados[5], (Usados{true, false, true}));
  EXPECT_EQ(r.signosUsados[6], (Usados{true, true, true}));
  EXPECT_EQ(r.signosUsados[7], (Usados{false, true, false}));
  EXPECT_EQ(r.dobles, 1);
  EXPECT_EQ(r.triples, 1);
}

TEST(ColumnaBase, TodoTriples) {
  ConteoSignos conteo{};
  for (auto& partido : conteo) partido = {1, 1, 1};
  const ResumenColumnaBase r = CalcularColumnaBase(conteo, PlenosUsados{});
  EXPECT_EQ(r.dobles, 0);
  EXPECT_EQ(r.triples, 14);
}

TEST(ColumnaBase, SinApuestasNadaEstaUsado) {
  const ResumenColumnaBase r = CalcularColumnaBase(ConteoSignos{}, PlenosUsados{});
  EXPECT_EQ(r.dobles, 0);
  EXPECT_EQ(r.triples, 0);
  for (const auto& partido : r.signosUsados) EXPECT_EQ(partido, (Usados{false, false, false}));
  for (const auto& fila : r.golesUsados) EXPECT_EQ(fila, (Goles{false, false, false, false}));
}

// The marks tell which goal values occur before and after the dash, not their pairing.
TEST(ColumnaBase, GolesDelPleno) {
  const auto Marcas = [](std::initializer_list<int> codigos) {
    PlenosUsados plenos{};
    // Pleno codes are 1-based, so code c sets entry c - 1.
    for (int c : codigos) plenos[static_cast<std::size_t>(c - 1)] = true;
    return CalcularColumnaBase(ConteoSignos{}, plenos).golesUsados;
  };
  // Codes 5 and 3 give goals 1 and 0 before the dash and 0 and 2 after. Adding codes 1 and 7 only
  // reuses those values, so the marks stay equal.
  const auto unoCero_ceroDos = Marcas({5, 3});  // "1-0" and "0-2"
  EXPECT_EQ(unoCero_ceroDos[0], (Goles{true, true, false, false}));
  EXPECT_EQ(unoCero_ceroDos[1], (Goles{true, false, true, false}));
  EXPECT_EQ(unoCero_ceroDos, Marcas({1, 3, 5, 7}));  // "0-0", "0-2", "1-0", "1-2"
  // Code 16 marks only the last goal slot on both sides.
  const auto mm = Marcas({16});
  EXPECT_EQ(mm[0], (Goles{false, false, false, true}));
  EXPECT_EQ(mm[1], (Goles{false, false, false, true}));
}

}  // namespace
}  // namespace velarion
