/*
 * Checks the prize calculator and its printed report. CalcularTotales turns six rows, each a
 * winner count and a per-prize amount read with the given separators, into a total, a figure in
 * Pts, the percentage recovered of the stake, and a flag. SumarPremios must give 0 whenever any
 * row fails to convert. TextoInformePremios lays out a fixed-width report with CRLF line endings
 * from the same rows and totals.
 */
#include <gtest/gtest.h>

#include "Calculadora.h"
#include "InformePremios.h"

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion {
namespace {

// The first string is the decimal separator and the second the thousands one, so with kEs
// "1.500,5" reads as 1500.5.
const Separadores kEs{",", "."};
const Separadores kEn{".", ","};

// Fills rows from the first, in category order 15 down to 10; rows not given keep their defaults.
FilasPremios Filas(std::initializer_list<std::pair<const char*, const char*>> filas) {
  FilasPremios resultado;
  std::size_t k = 0;
  for (const auto& [cuenta, importe] : filas) resultado[k++] = {cuenta, importe};
  return resultado;
}

TEST(Calculadora, EjemplosTrabajados) {
  struct Caso {
    const char* nombre;
    FilasPremios filas;
    std::int32_t apuestas;
    Separadores sep;
    const char *total, *ayuda, *porcentaje;
    bool verde;
  };
  const auto Ceros = [] { return Filas({{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}); };
  FilasPremios catorce = Ceros();
  catorce[1] = {"1", "1500"};
  FilasPremios catorceEn = catorce;
  FilasPremios casiUno = Ceros();
  casiUno[3] = {"1", "0,744"};
  FilasPremios justo = Ceros();
  justo[5] = {"1", "750"};
  FilasPremios vacia = catorce;
  vacia[4].cuenta = "";
  FilasPremios negativa = Ceros();
  negativa[0] = {"-2", "10"};
  // With 1000 bets the stake is 750, so 1500 recovers 200% and 750 exactly 100%, and only those
  // two cases set verde. One bet stakes 0.75: 0,744 shows as 0,74, and the percentage comes from
  // that rounded total, 0.74 / 0.75 = 98,67%, not 99,2%. A count of -2 at 10 gives -20 and -2,67%.
  // An empty count in one row voids the 1500 of another, so every total is zero.
  const Caso casos[] = {
      {"PrimeraApertura", Ceros(), 1000, kEs, "0,00", "0 Pts", "0%", false},
      {"Catorce", catorce, 1000, kEs, "1500,00", "187184,25 Pts", "200%", true},
      {"CatorceEnIngles", catorceEn, 1000, kEn, "1500.00", "187184.25 Pts", "200%", true},
      {"DelTotalRedondeado", casiUno, 1, kEs, "0,74", "92,843388 Pts", "98,67%", false},
      {"Cien", justo, 1000, kEs, "750,00", "93592,125 Pts", "100%", true},
      {"CajaVacia", vacia, 1000, kEs, "0,00", "0 Pts", "0%", false},
      {"Negativo", negativa, 1000, kEs, "-20,00", "-2495,79 Pts", "-2,67%", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Totales t = CalcularTotales(c.filas, c.apuestas, c.sep);
    EXPECT_EQ(t.total, c.total);
    EXPECT_EQ(t.ayudaTotal, c.ayuda);
    EXPECT_EQ(t.porcentaje, c.porcentaje);
    EXPECT_EQ(t.verde, c.verde);
  }
}

TEST(Calculadora, CualquierFilaQueNoConviertaAnulaLaSuma) {
  // Placed in row 2, each of these makes the whole sum 0: an empty cell, letters, a count past the
  // int32 range, two decimal commas, a point where kEs takes it as the thousands separator, or an
  // amount too large for a double.
  const char* malos[][2] = {{"", "5"},
                            {"abc", "5"},
                            {"2147483648", "5"},
                            {"1", "1,2,3"},
                            {"1", ""},
                            {"1", "0.75"},
                            {"1", "1e400"},
                            {"1",
                             "999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                             "999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                             "999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                             "9999999999999999999999999999999999999999999999999999999999999999999"}};
  for (const auto& [cuenta, importe] : malos) {
    FilasPremios filas = Filas({{"1", "1500"}, {"1", "5"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
    filas[2] = {cuenta, importe};
    EXPECT_EQ(SumarPremios(filas, kEs), 0) << cuenta << " / " << importe;
  }
  // Each row adds its count times its amount: 1 x 1500.5 + 2 x 5 = 1510.5.
  const FilasPremios buenas = Filas({{"1", "1.500,5"}, {"2", "5"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
  EXPECT_EQ(SumarPremios(buenas, kEs), 1510.5);
  // A sum beyond a double is out of range too.
  const FilasPremios enorme = Filas({{"9", std::string(308, '9').c_str()},
                                     {"9", std::string(308, '9').c_str()},
                                     {"0", "0"},
                                     {"0", "0"},
                                     {"0", "0"},
                                     {"0", "0"}});
  EXPECT_EQ(SumarPremios(enorme, kEs), 0);
}

// A report from 1000 bets whose total and percentage come from CalcularTotales, using the same
// separators the report is later printed with.
DatosInformePremios Ejemplo(const Separadores& sep) {
  DatosInformePremios d;
  d.fichero = "apuestas.txt";
  d.totalApuestas = 1000;
  d.columna = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7};
  const QString punto = QString::fromStdString(sep.decimal);
  d.filas = {FilaPremio{"0", "0" + punto + "00"}, {"1", "1500" + punto + "00"}, {"12", "40" + punto + "00"},
             {"80", "5" + punto + "00"},          {"0", "0" + punto + "00"},    {"0", "0" + punto + "00"}};
  const Totales t = CalcularTotales(d.filas, d.totalApuestas, sep);
  d.total = t.total;
  d.porcentaje = t.porcentaje;
  return d;
}

TEST(InformePremios, ElEjemplo) {
  // Boletos is 1000 / 8 = 125, and the pleno code 7 prints as 12. The collected total is 1500 + 12
  // x 40 + 80 x 5 = 2380, and 2380 / 750 gives 317.33%. Labels and columns are padded to fixed
  // widths, and each line ends in CRLF.
  const QString esperado = QString::fromUtf8(
      "Combinación Escrutada : apuestas.txt\r\n"
      "Total Apuestas        : 1000\r\n"
      "Total Boletos         : 125\r\n"
      "Combinación Ganadora  : 1X21X21X21X21X12\r\n"
      "\r\n"
      "Resultados\r\n"
      "----------\r\n"
      "Categoría NºPremios Euros\r\n"
      "15        0         0.00\r\n"
      "14        1         1500.00\r\n"
      "13        12        40.00\r\n"
      "12        80        5.00\r\n"
      "11        0         0.00\r\n"
      "10        0         0.00\r\n"
      "\r\n"
      "Invertido             : 750.00 Euros\r\n"
      "Total Cobrado         : 2380.00 Euros\r\n"
      "Porcentaje Recuperado : 317.33%\r\n");
  EXPECT_EQ(TextoInformePremios(Ejemplo(kEn), kEn), esperado);
  QString espanol = esperado;
  // Only the decimal separator changes between the two reports; every other character of the
  // Spanish text must match.
  espanol.replace(".00", ",00").replace("317.33", "317,33");
  EXPECT_EQ(TextoInformePremios(Ejemplo(kEs), kEs), espanol);
}

TEST(InformePremios, BoletosCombinacionYRelleno) {
  // Boletos is the number of bets over 8, rounded up: 9 gives 2, 17 gives 3, and 4782969 / 8 =
  // 597871.125 gives 597872.
  const std::pair<std::int32_t, int> boletos[] = {{8, 1}, {9, 2}, {16, 2}, {17, 3}, {1, 1}, {4782969, 597872}};
  for (const auto& [apuestas, esperado] : boletos) {
    DatosInformePremios d;
    d.totalApuestas = apuestas;
    EXPECT_TRUE(TextoInformePremios(d, kEs).contains(QStringLiteral("Total Boletos         : %1\r\n").arg(esperado)))
        << apuestas;
  }
  DatosInformePremios d;
  // A default column prints only 00; below, entries with a sign appear and those without print
  // nothing.
  EXPECT_TRUE(TextoInformePremios(d, kEs).contains("Combinación Ganadora  : 00\r\n"));
  d.columna[0] = kSigno1;
  d.columna[2] = kSigno2;
  d.columna[kEntradaPleno] = 13;  // M-0
  d.filas[0] = {"12345", "1"};
  d.filas[1] = {"0", ""};
  d.filas[2] = {"12345678901", "7"};  // pasted past the box's limit: no padding left
  const QString texto = TextoInformePremios(d, kEs);
  // The pleno prints as two characters from (code - 1) / 4 and (code - 1) % 4, so 13 gives M0 just
  // as 7 gives 12.
  EXPECT_TRUE(texto.contains("Combinación Ganadora  : 12M0\r\n"));
  EXPECT_TRUE(texto.contains("15        12345     1\r\n"));
  // An empty amount leaves the Euros column blank, while the count still gets its padding.
  EXPECT_TRUE(texto.contains("14        0         \r\n"));
  EXPECT_TRUE(texto.contains("13        123456789017\r\n"));
  // A second call gives the same text, so the report carries nothing from one call to the next.
  EXPECT_EQ(texto, TextoInformePremios(d, kEs));
}

}  // namespace
}  // namespace velarion
