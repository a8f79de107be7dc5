/*
 * Tests reading and writing the winning-column line. Only the first line of the content counts,
 * ending at CR or LF. Each match sign (with lowercase x accepted) fills one entry, and other
 * characters leave kSinResultado. The two final characters give the pleno code. Writing and
 * reading back must return the same column.
 */
#include <gtest/gtest.h>

#include "ColumnaGanadora.h"

namespace velarion {
namespace {

// A short alias so the expected columns below stay readable.
constexpr std::uint8_t S = kSinResultado;

TEST(ColumnaGanadora, LecturaDeLaLinea) {
  struct Caso {
    const char* nombre;
    std::string contenido;
    ColumnaGanadora columna;
  };
  // The fifteenth value is the pleno code. For example, "M1" reads as 14, "--" reads as no result,
  // and "00" and a lone dash or blank read as 1.
  const Caso casos[] = {
      {"TresSignosYPlenoM1", "1X2           M1\r\n", {0, 1, 2, S, S, S, S, S, S, S, S, S, S, S, 14}},
      {"DiezCaracteres", "1X21X21X21", {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, S, S, S, S, 1}},
      {"XMinusculaYCaracteresQueNoSonSigno", "x03- 111111111m2", {1, S, S, S, S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}},
      {"SoloCuentaLaPrimeraLinea",
       "11111111111111MM\r\n22222222222222\r\n",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16}},
      {"LfAcabaLaLinea", "1X\n2222222222222201", {0, 1, S, S, S, S, S, S, S, S, S, S, S, S, 1}},
      {"CrAcabaLaLinea", "11111111111111M\r1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"LineaVacia", "\r\n11111111111111", {S, S, S, S, S, S, S, S, S, S, S, S, S, S, 1}},
      {"PlenoConBlanco", "11111111111111 1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"DosGuionesSonPlenoSinResultado", "11111111111111--\r\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, S}},
      {"CeroCeroSigueSiendo0a0", "1111111111111100", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"UnSoloGuion", "11111111111111-", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto columna = LeerLineaColumnaGanadora(caso.contenido);
    ASSERT_TRUE(columna.has_value());
    EXPECT_EQ(*columna, caso.columna);
  }
}

// An empty content has no line at all, while an empty first line still gives a column with no
// results.
TEST(ColumnaGanadora, UnFicheroVacioNoTieneLinea) { EXPECT_FALSE(LeerLineaColumnaGanadora("").has_value()); }

TEST(ColumnaGanadora, Escritura) {
  // A match with no result is written as "0", and a pleno with no result as "--". That keeps "00"
  // for pleno code 1.
  EXPECT_EQ(EscribirLineaColumnaGanadora(ColumnaSinResultado()), "00000000000000--\r\n");
  EXPECT_EQ(EscribirLineaColumnaGanadora({0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7}), "1X21X21X21X21X12\r\n");
  EXPECT_EQ(EscribirLineaColumnaGanadora({S, S, S, S, S, S, S, S, S, S, S, S, S, 2, 15}), "00000000000002M2\r\n");
  EXPECT_EQ(EscribirLineaColumnaGanadora({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), "1111111111111100\r\n");
}

// What is written comes back, a pleno without result and one of 0-0 among it:
// the two must not meet again as one after a restart.
TEST(ColumnaGanadora, IdaYVuelta) {
  // Codes 1 and S write "00" and "--". The round trip proves they read back as different plenos.
  for (const std::uint8_t pleno : {std::uint8_t{13}, std::uint8_t{1}, S}) {
    const ColumnaGanadora columna{1, S, 2, 0, S, 1, 1, 1, 2, 2, 0, S, S, 0, pleno};
    EXPECT_EQ(LeerLineaColumnaGanadora(EscribirLineaColumnaGanadora(columna)), columna) << int{pleno};
  }
}

}  // namespace
}  // namespace velarion
