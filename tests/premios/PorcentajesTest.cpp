/*
 * Feeds text to LeerPorcentajes together with a file name and checks what it accepts and what it
 * rejects. Accepted inputs include blanks, tabs or semicolons between numbers, percent signs, a
 * decimal comma or point, three kinds of line ending, comment and blank lines, an optional
 * two-line pleno, and text in either of two encodings. Every accepted row must come back
 * normalised by its own sum. Each rejected input must return exactly one error message, naming the
 * file and, where one line is at fault, that line's number.
 */
#include <gtest/gtest.h>

#include <QString>

#include "Porcentajes.h"

// Lets googletest show a QString in a failure message, quoted and passed through toStdString,
// rather than as raw bytes.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion {
namespace {

// Fourteen lines of "a b c" for the matches.
QByteArray Partidos(const QByteArray& linea = "50 30 20", const QByteArray& fin = "\n") {
  QByteArray texto;
  for (int m = 0; m < kPartidos; ++m) texto += linea + fin;
  return texto;
}

TEST(Porcentajes, FormasQueSeLeen) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    std::array<double, 3> partido1;  // normalised
    bool pleno;
  };
  // Each row is divided by its own sum, so "2 1 1" over 4 gives 0.5, 0.25 and 0.25, and "45,5 30,5
  // 24" over 100 gives 0.455. The two encoding cases carry the same comment line, once as a byte
  // that is not valid UTF-8 and once as a valid UTF-8 sequence, and both must be read.
  const Caso casos[] = {
      {"Blancos", Partidos(), {0.5, 0.3, 0.2}, false},
      {"Tabuladores", Partidos("50\t30\t20"), {0.5, 0.3, 0.2}, false},
      {"PuntoYComa", Partidos("50;30;20"), {0.5, 0.3, 0.2}, false},
      {"PuntoYComaConBlancos", Partidos(" 50 ; 30 ;20 "), {0.5, 0.3, 0.2}, false},
      {"Porcentaje", Partidos("50% 30% 20%"), {0.5, 0.3, 0.2}, false},
      {"ComaDecimal", Partidos("45,5 30,5 24"), {0.455, 0.305, 0.24}, false},
      {"PuntoDecimal", Partidos("45.5 30.5 24"), {0.455, 0.305, 0.24}, false},
      {"SeNormaliza", Partidos("2 1 1"), {0.5, 0.25, 0.25}, false},
      {"CrLf", Partidos("50 30 20", "\r\n"), {0.5, 0.3, 0.2}, false},
      {"SoloCr", Partidos("50 30 20", "\r"), {0.5, 0.3, 0.2}, false},
      {"ComentariosYVacias", "# jornada 7\r\n\r\n   # otra\r\n  \t\r\n" + Partidos(), {0.5, 0.3, 0.2}, false},
      {"ConPleno", Partidos() + "40 30 20 10\n25 25 25 25\n", {0.5, 0.3, 0.2}, true},
      {"Windows1252",
       "# Jornada de C\xE1"
       "diz\n" +
           Partidos(),
       {0.5, 0.3, 0.2},
       false},
      {"Utf8",
       "# Jornada de C\xC3\xA1"
       "diz\n" +
           Partidos(),
       {0.5, 0.3, 0.2},
       false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Resultado<PorcentajesJornada> leido = LeerPorcentajes(caso.contenido, "porcentajes.txt");
    ASSERT_TRUE(leido) << leido.error().toStdString();
    // Every line of Partidos is the same, so the first and the last match must both hold the
    // normalised row.
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_NEAR(leido->signos[0][s], caso.partido1[s], 1e-12);
      EXPECT_NEAR(leido->signos[13][s], caso.partido1[s], 1e-12);
    }
    EXPECT_EQ(leido->pleno.has_value(), caso.pleno);
  }
  // The pleno's rows are normalised one by one as well: 40 30 20 10 sums to 100, so 0.4 comes
  // first, and 1 1 1 1 gives 0.25 each.
  const auto conPleno = LeerPorcentajes(Partidos() + "40 30 20 10\n1 1 1 1\n", "p.txt");
  ASSERT_TRUE(conPleno && conPleno->pleno);
  EXPECT_DOUBLE_EQ((*conPleno->pleno)[0][0], 0.4);
  EXPECT_DOUBLE_EQ((*conPleno->pleno)[1][3], 0.25);
}

TEST(Porcentajes, CadaErrorNombraLaLineaYNoSeTomaNada) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    QString mensaje;
  };
  const Caso casos[] = {
      {"DosNumeros", "# cabecera\n50 30 20\n50 30 20\n50 30 20\n50 30 20\n50 30 20\n50 30\n" + Partidos(),
       "porcentajes.txt, línea 7: se esperaban 3 números"},
      {"CuatroNumeros", "50 30 20 0\n" + Partidos(), "porcentajes.txt, línea 1: se esperaban 3 números"},
      {"Negativo", "50 -30 20\n" + Partidos(), "porcentajes.txt, línea 1: un porcentaje no puede ser negativo"},
      {"Letras", "50 treinta 20\n" + Partidos(), "porcentajes.txt, línea 1: «treinta» no es un número"},
      {"PuntoYComa", "1.234,5 30 20\n" + Partidos(), "porcentajes.txt, línea 1: «1.234,5» no es un número"},
      {"DosPuntos", "1.2.3 30 20\n" + Partidos(), "porcentajes.txt, línea 1: «1.2.3» no es un número"},
      {"SoloPorcentaje", "% 30 20\n" + Partidos(), "porcentajes.txt, línea 1: «%» no es un número"},
      {"SumaCero", "0 0 0\n" + Partidos(), "porcentajes.txt, línea 1: los números suman 0"},
      {"SumaQueDesborda", "1" + QByteArray(308, '0') + " 1" + QByteArray(308, '0') + " 0\n" + Partidos(),
       "porcentajes.txt, línea 1: los números son demasiado grandes"},
      {"Utf16ConMarca", QByteArray("\xFF\xFE" "6\0" "2\0", 6) + Partidos(),
       "porcentajes.txt: no es un texto en UTF-8 ni en Windows-1252"},
      {"BytesNulos", QByteArray("62 24 14\n\0", 10) + Partidos(),
       "porcentajes.txt: no es un texto en UTF-8 ni en Windows-1252"},
      {"CaracterDeControl", "50 3\x01 20\n" + Partidos(), "porcentajes.txt, línea 1: «3\uFFFD» no es un número"},
      {"PlenoDeTres", Partidos() + "40 30 30\n25 25 25 25\n", "porcentajes.txt, línea 15: se esperaban 4 números"},
      {"SobraUnaLinea", Partidos() + "1 1 1 1\n1 1 1 1\n1 1 1 1\n",
       "porcentajes.txt, línea 17: sobra esta línea: solo caben 14 partidos y las 2 líneas del pleno"},
      {"FaltanPartidos", Partidos().left(qsizetype{13} * 9), "porcentajes.txt: faltan partidos: hay 13 líneas de 14"},
      {"Vacio", "", "porcentajes.txt: faltan partidos: hay 0 líneas de 14"},
      {"UnaLineaDePleno", Partidos() + "1 1 1 1\n",
       "porcentajes.txt: falta la segunda línea del pleno, la del equipo visitante"},
  };
  // Errors about the encoding or about a count of lines name only the file, with no line number.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const Resultado<PorcentajesJornada> leido = LeerPorcentajes(caso.contenido, "porcentajes.txt");
    ASSERT_FALSE(leido);
    EXPECT_EQ(leido.error(), caso.mensaje);
  }
}

}  // namespace
}  // namespace velarion
