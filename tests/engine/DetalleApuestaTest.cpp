/*
 * Tests TextoDetalleApuesta. Given hit counts per bet and a target k, it writes the first bet with
 * exactly k hits, one line per match. Each line has the number right-aligned in two characters,
 * the name, the bet's sign, and "-> FALLO (Es x)" when the result differs. It returns no value
 * when no bet has k hits.
 */
#include <gtest/gtest.h>

#include "DetalleApuesta.h"

#include "Tablas.h"

namespace velarion {
namespace {

NombresPartidos Nombres() {
  NombresPartidos nombres;
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = "Partido" + std::to_string(i + 1);
  return nombres;
}

// The shared helper that builds a bet table from sign strings and pleno codes.
const auto Tabla = pruebas::TablaDe;

TEST(DetalleApuesta, ElEjemploConFallosDeSignoYDePleno) {
  const TablaApuestas tabla = Tabla({{"11111111111111", 9}});
  const ColumnaGanadora columna{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
  // With aciertos {13} and k 13, the only bet is the one shown. It misses match 2 (X against 1)
  // and the pleno (1-2 against 2-0).
  const auto texto = TextoDetalleApuesta(tabla, {13}, columna, Nombres(), 13);
  ASSERT_TRUE(texto.has_value());
  std::string esperado =
      " 1. Partido1   1  \r\n"
      " 2. Partido2   X   -> FALLO (Es 1)\r\n";
  for (int m = 3; m <= 9; ++m) esperado += " " + std::to_string(m) + ". Partido" + std::to_string(m) + "   1  \r\n";
  for (int m = 10; m <= 14; ++m) esperado += std::to_string(m) + ". Partido" + std::to_string(m) + "   1  \r\n";
  esperado += "15. Partido15 1-2 -> FALLO (Es 2-0)\r\n";
  EXPECT_EQ(*texto, esperado);
}

TEST(DetalleApuesta, LaPrimeraApuestaConExactamenteKAciertos) {
  const TablaApuestas tabla = Tabla({{"1111111111111X", 1}, {"2X21X21X21X21X", 7}, {"1X21X21X21X21X", 7}});
  const ColumnaGanadora columna{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};
  const AciertosApuesta aciertos{5, 13, 15};
  // No bet has 14 hits, so there is no text.
  EXPECT_EQ(TextoDetalleApuesta(tabla, aciertos, columna, Nombres(), 14), std::nullopt);
  const std::string quince = *TextoDetalleApuesta(tabla, aciertos, columna, Nombres(), 15);
  EXPECT_EQ(quince.find("FALLO"), std::string::npos);
  const std::string trece = *TextoDetalleApuesta(tabla, aciertos, columna, Nombres(), 13);
  // The first bet has 5 hits, so the first with 13 is the third. Its first sign 2 misses the
  // winning 1.
  EXPECT_EQ(trece.substr(0, trece.find("\r\n")), " 1. Partido1   1   -> FALLO (Es 2)");
}

TEST(DetalleApuesta, SinResultadosSoloQuedaLaLineaDelPleno) {
  const TablaApuestas tabla = Tabla({{"11111111111111", 1}, {"22222222222222", 4}});
  // With k 0 the first bet is shown. Matches without a result produce no line at all.
  const auto texto = TextoDetalleApuesta(tabla, {0, 0}, ColumnaSinResultado(), Nombres(), 0);
  // The pleno never set shows as "0-0", and every bet misses it, "0-0" included.
  EXPECT_EQ(texto, "15. Partido15 0-0 -> FALLO (Es 0-0)\r\n");
}

TEST(DetalleApuesta, LosNombresSeUsanTalCual) {
  NombresPartidos nombres = Nombres();
  nombres[0] = "  Cádiz-<b>Alavés</b> ";
  const TablaApuestas tabla = Tabla({{"X1111111111111", 1}});
  ColumnaGanadora columna = ColumnaSinResultado();
  columna[0] = 2;
  columna[kEntradaPleno] = 1;
  // The name is printed as given. The pleno line shows no FALLO because the bet's code 1 equals
  // the winning code.
  EXPECT_EQ(TextoDetalleApuesta(tabla, {0}, columna, nombres, 0),
            " 1.   Cádiz-<b>Alavés</b>    2   -> FALLO (Es X)\r\n15. Partido15 0-0\r\n");
}

}  // namespace
}  // namespace velarion
