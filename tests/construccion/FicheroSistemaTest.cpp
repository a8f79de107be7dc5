/*
 * Tests the text form of a system definition. AplicarOpcion sets one named option on a
 * DefinicionSistema, and EscribirSistema writes the definition as text. LeerSistema parses text
 * back into a definition, and LeerFicheroSistema does the same from a file; both return either the
 * definition or an error message. The tests check that writing and then reading gives an equal
 * definition, and that reading tolerates hand-written variations and encodings. They also check
 * that each error names its line and option, and that a rejected option leaves the definition
 * untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "FicheroSistema.h"
#include "Temporal.h"

namespace velarion {
namespace {

// Sets every option, some in a form the writer normalizes: "m0" comes back as "M0", "9,1-5" as
// "1-5,9", and decimal commas as points. Each option must be accepted, and a rejected one is
// reported by its name.
DefinicionSistema Completa() {
  DefinicionSistema d;
  const std::pair<const char*, const char*> opciones[] = {
      {"base", "1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1"},
      {"pleno", "12"},
      {"pleno", "m0"},
      {"condicion", "X=2-5"},
      {"condicion", "9,1-5:seguidos=1-3"},
      {"condicion", "2-3:columna=1X21X21X21X21X:0-1"},
      {"condicion", "porcentajes=450.25-700,5"},
      {"condicion", "valor=0,5-40"},
      {"fallos", "1"},
      {"reducir", "12"},
      {"externas", ""},
      {"semilla", "18446744073709551615"},
      {"segundos", "90"},
      {"porcentajes", "C:\\Quinielas\\público jornada 12.txt"},
      {"probabilidades", "/home/año/mías.txt"},
  };
  for (const auto& [nombre, valor] : opciones) EXPECT_TRUE(AplicarOpcion(d, nombre, valor)) << nombre;
  return d;
}

TEST(FicheroSistema, LoEscritoSeLeeIgual) {
  const DefinicionSistema d = Completa();
  const std::string texto = EscribirSistema(d);
  // Expected text: a header comment, CRLF after every line, options in the order they were
  // applied, "externas" with no colon because it takes no value, and non-ASCII paths kept as
  // given.
  EXPECT_EQ(texto,
            "# Sistema de Velarion\r\n"
            "base: 1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1\r\n"
            "pleno: 12\r\n"
            "pleno: M0\r\n"
            "condicion: X=2-5\r\n"
            "condicion: 1-5,9:seguidos=1-3\r\n"
            "condicion: 2-3:columna=1X21X21X21X21X:0-1\r\n"
            "condicion: porcentajes=450.25-700.5\r\n"
            "condicion: valor=0.5-40\r\n"
            "fallos: 1\r\n"
            "reducir: 12\r\n"
            "externas\r\n"
            "semilla: 18446744073709551615\r\n"
            "segundos: 90\r\n"
            "porcentajes: C:\\Quinielas\\público jornada 12.txt\r\n"
            "probabilidades: /home/año/mías.txt\r\n");
  // The round trip must give back a definition equal to the one written.
  const auto leida = LeerSistema(texto);
  ASSERT_TRUE(leida) << leida.error();
  EXPECT_EQ(*leida, d);

  // Only base and fallos set: the round trip must also hold when most options are absent.
  DefinicionSistema minima;
  ASSERT_TRUE(AplicarOpcion(minima, "base", "1X2 1 1 1 1 1 1 1 1 1 1 1 1 1"));
  ASSERT_TRUE(AplicarOpcion(minima, "fallos", "0"));
  const auto minimaLeida = LeerSistema(EscribirSistema(minima));
  ASSERT_TRUE(minimaLeida) << minimaLeida.error();
  EXPECT_EQ(*minimaLeida, minima);
}

TEST(FicheroSistema, FinesDeLineaComentariosYCodificaciones) {
  const DefinicionSistema d = [] {
    DefinicionSistema e;
    EXPECT_TRUE(AplicarOpcion(e, "base", "1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1"));
    EXPECT_TRUE(AplicarOpcion(e, "condicion", "X=2-5"));
    EXPECT_TRUE(AplicarOpcion(e, "reducir", "13"));
    EXPECT_TRUE(AplicarOpcion(e, "porcentajes", "jornada ñ.txt"));
    return e;
  }();
  // Each line departs from what EscribirSistema writes. There is an indented comment, an uppercase
  // name with a space before the colon and a trailing space, and a blank line. There is also a
  // tab-indented "condición" with an accent and spaces around "=", and a colon with no space after
  // it. All of them must still read as d.
  const std::string lineas[] = {"  # un comentario",
                                "BASE :  1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1 ",
                                "",
                                "\tcondición: X = 2-5",
                                "Reducir:13",
                                "porcentajes: jornada ñ.txt"};
  // Each line ending is tried: CRLF, LF and a bare CR. Each text is also read once more with a
  // UTF-8 byte order mark in front.
  for (const std::string fin : {"\r\n", "\n", "\r"}) {
    std::string texto;
    for (const std::string& l : lineas) texto += l + fin;
    SCOPED_TRACE(texto);
    const auto leida = LeerSistema(texto);
    ASSERT_TRUE(leida) << leida.error();
    EXPECT_EQ(*leida, d);
    const auto conMarca = LeerSistema("\xEF\xBB\xBF" + texto);
    ASSERT_TRUE(conMarca) << conMarca.error();
    EXPECT_EQ(*conMarca, d);
  }
  // The same in Windows-1252: "ó" and "ñ" one byte each.
  const auto windows = LeerSistema(
      "base: 1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1\r\ncondici\xF3n: X=2-5\r\nreducir: 13\r\nporcentajes: jornada "
      "\xF1.txt");
  ASSERT_TRUE(windows) << windows.error();
  EXPECT_EQ(*windows, d);
}

TEST(FicheroSistema, ErroresNombranLaLineaYLaOpcion) {
  const std::string base = "base: 1X 1 1X2 2 X2 1 1 1X2 1 2 X 1X 1 1\n";
  struct Caso {
    std::string texto;
    std::string mensaje;
  };
  // A condition on "valor" needs the probabilidades file and one on "porcentajes" needs the
  // porcentajes file, even when the other file is given. The NUL inside "pleno: 1\0002" makes the
  // text be rejected as a whole. kMaxFicheroSistema bytes of '#' after the base push the text over
  // the limit.
  const Caso casos[] = {
      {"# sistema\nbase: 1X 1\n",
       "línea 2 (base): «1X 1»: la base tiene 2 grupos de signos y debe tener 14, uno por partido"},
      {base + "\ncondicion: X=5-2\n", "línea 3 (condicion): «X=5-2»: el rango va al revés"},
      {base + "condicion: 15:X=1\n", "línea 2 (condicion): «15:X=1»: no hay partido 15: van del 1 al 14"},
      {base + "condicion: columna=1X2:3-14\n",
       "línea 2 (condicion): «columna=1X2:3-14»: la columna de referencia tiene 3 signos y debe tener 14"},
      {base + "pleno: 3-1\n",
       "línea 2 (pleno): «3-1»: el pleno son dos caracteres, los goles de casa y de fuera, cada uno 0, 1, 2 o M (de "
       "00 a MM)"},
      {base + "pleno: 12\npleno: 12\n", "línea 3 (pleno): «12»: ese pleno ya está en el sistema"},
      {base + "pleno 12\n", "línea 2: falta «:» entre la opción y su valor, como en «base: 1X 1 1X2 ...»"},
      {base + "plenos: 12\n",
       "línea 2 (plenos): no hay opción «plenos»; las hay base, pleno, condicion, fallos, reducir, externas, "
       "semilla, segundos, porcentajes y probabilidades"},
      {base + base, "línea 2 (base): «base» ya se ha dado: va una vez como mucho"},
      {base + "reducir: 10\n", "línea 2 (reducir): «10»: se esperaba 13, 12 u 11"},
      {base + "reducir:\n", "línea 2 (reducir): «reducir» necesita un valor: 13|12|11"},
      {base + "externas: sí\n", "línea 2 (externas): «externas» no lleva valor"},
      {base + "segundos: 0\n", "línea 2 (segundos): «0»: se esperaba un número de segundos de 1 a 86400"},
      {base + "fallos: -1\n",
       "línea 2 (fallos): «-1»: se esperaba el número de condiciones que una columna puede fallar, de 0 a 1000"},
      {base + "semilla: 18446744073709551616\n",
       "línea 2 (semilla): «18446744073709551616»: se esperaba un número entero de 0 a 18446744073709551615"},
      {base + "porcentajes: a\x01.txt\n", "línea 2 (porcentajes): el nombre del fichero lleva caracteres de control"},
      {base + "porcentajes: p.txt\n# fin\ncondicion: valor=1.5-40\n",
       "línea 4 (condicion): «valor=1.5-40» necesita el fichero de probabilidades propias (probabilidades: FICHERO)"},
      {base + "condicion: porcentajes=400-800\nprobabilidades: p.txt\n",
       "línea 2 (condicion): «porcentajes=400-800» necesita el fichero de porcentajes del público (porcentajes: "
       "FICHERO)"},
      {"pleno: 12\n", "el fichero no tiene base (base: 1X 1 1X2 ...)"},
      {"", "el fichero no tiene base (base: 1X 1 1X2 ...)"},
      {base + std::string("pleno: 1\0002\n", 11), "no es un fichero de sistema: no es texto"},
      {base + std::string(kMaxFicheroSistema, '#'), "no es un fichero de sistema: pasa de 1 MiB"},
  };
  for (const Caso& c : casos) {
    // Only the first 200 characters are traced, because the last case is over 1 MiB long.
    SCOPED_TRACE(c.texto.substr(0, 200));
    const auto leida = LeerSistema(c.texto);
    ASSERT_FALSE(leida);
    EXPECT_EQ(leida.error(), c.mensaje);
  }
}

// Each option fails for its own reason: "X=1-" has an incomplete range, pleno 12 is already in
// Completa, the base has already been given, and "x" is not a number. After each failure the
// definition must equal what it was before.
TEST(FicheroSistema, UnaOpcionQueFallaNoCambiaNada) {
  DefinicionSistema d = Completa();
  const DefinicionSistema antes = d;
  for (const auto& [nombre, valor] : {std::pair("condicion", "X=1-"), std::pair("pleno", "12"),
                                      std::pair("base", "1 1 1 1 1 1 1 1 1 1 1 1 1 1"), std::pair("fallos", "x")}) {
    EXPECT_FALSE(AplicarOpcion(d, nombre, valor)) << nombre;
    EXPECT_EQ(d, antes) << nombre;
  }
}

// Reading from disk gives the same round trip and the same size message: kMaxFicheroSistema + 1
// newlines are one byte too many. A file that does not exist must give some non-empty error.
TEST(FicheroSistema, DesdeUnFichero) {
  pruebas::DirectorioTemporal dir;
  const DefinicionSistema d = Completa();
  const auto leida = LeerFicheroSistema(dir.Escribir("sistema.txt", EscribirSistema(d)));
  ASSERT_TRUE(leida) << leida.error();
  EXPECT_EQ(*leida, d);
  const auto grande = LeerFicheroSistema(dir.Escribir("grande.txt", std::string(kMaxFicheroSistema + 1, '\n')));
  ASSERT_FALSE(grande);
  EXPECT_EQ(grande.error(), "no es un fichero de sistema: pasa de 1 MiB");
  const auto falta = LeerFicheroSistema(dir.Ruta() / "no-existe.txt");
  ASSERT_FALSE(falta);
  EXPECT_FALSE(falta.error().empty());
}

}  // namespace
}  // namespace velarion
