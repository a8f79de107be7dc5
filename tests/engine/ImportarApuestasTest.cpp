/*
 * Tests the bet importer from two sides. ImportarApuestas reads a file at a path into an
 * ApuestasCargadas, and LectorApuestas is fed raw blocks through Consumir and closed with
 * Terminar. Both are checked against referencia::Importar, which turns the same bytes into the
 * expected bets, sign counts, used plenos and invalid-character flag. The two Lineas overloads
 * render either side as the same text, so a mismatch shows as readable lines. Random files are cut
 * into many block sizes and read with one or two threads. Other tests cover progress callbacks,
 * stopping, system failures, the bet limit and files changed while they are read.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include "ImportarApuestas.h"
#include "Referencia.h"
#include "Temporal.h"

namespace velarion {
namespace {

using pruebas::DirectorioTemporal;

// The bets of a table as sign characters and pleno code, to compare readably.
std::vector<std::string> Lineas(const TablaApuestas& tabla) {
  // Each bet becomes its kPartidos sign characters, a blank and the pleno's display form, as in
  // "1X21X21X21X21X 1-2". This is the same text that the other overload and the Caso expectations
  // use.
  std::vector<std::string> lineas;
  for (std::int32_t b = 0; b < tabla.Total(); ++b) {
    std::string linea;
    for (int m = 0; m < kPartidos; ++m) linea += TextoSigno(tabla.SignoDe(b, m));
    linea += " " + HallarRESULTADOPOSICION(tabla.PlenoDe(b));
    lineas.push_back(linea);
  }
  return lineas;
}

// Renders the reference's bets in the same form as the table overload. codigos[14] holds the pleno
// code after the sign codes, so both sides compare as plain vectors of strings.
std::vector<std::string> Lineas(const referencia::Importacion& r) {
  std::vector<std::string> lineas;
  for (const auto& a : r.apuestas) {
    std::string linea;
    for (int m = 0; m < kPartidos; ++m) linea += TextoSigno(a.codigos[static_cast<std::size_t>(m)]);
    linea += " " + HallarRESULTADOPOSICION(a.codigos[14]);
    lineas.push_back(linea);
  }
  return lineas;
}

// One file case: the bytes written to disk, the bets expected in Lineas form in file order, and
// whether the import must report characters that are not signs.
struct Caso {
  const char* nombre;
  std::string contenido;
  std::vector<std::string> apuestas;  // signs, a blank, the pleno's display form
  bool invalidos;
};

// gtest prints a parameter through this overload, so a failing case shows its name rather than the
// raw file bytes, which hold control characters.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class ImportarCasos : public ::testing::TestWithParam<Caso> {};

// Every case goes the whole way: it is written to a temporary folder, imported with no progress
// callback, then checked for bets, the invalid flag and the limit, which none of these small files
// reaches.
TEST_P(ImportarCasos, LeeLasApuestasDelFichero) {
  const Caso& caso = GetParam();
  DirectorioTemporal dir;
  const auto ruta = dir.Escribir("apuestas.txt", caso.contenido);
  ApuestasCargadas cargadas;
  const auto r = ImportarApuestas(ruta, cargadas, {});
  ASSERT_TRUE(r) << r.error().descripcion;
  EXPECT_EQ(Lineas(cargadas.tabla), caso.apuestas);
  EXPECT_EQ(r->caracteresInvalidos, caso.invalidos);
  EXPECT_FALSE(r->limiteAlcanzado);
  // For n expected bets, aciertos must equal AciertosApuesta(n, 0).
  EXPECT_EQ(cargadas.aciertos, AciertosApuesta(caso.apuestas.size(), 0));
}

// A line gives a bet only from 14 characters on: 14 signs, then characters 15 and 16 as the pleno,
// with the rest ignored. In CaracteresQueNoSonSigno, "0X2 1X2\t1X21X00M" reads 0, blank and tab as
// "1", giving signs 1X211X211X21X1, the invalid flag and pleno 0-M. A line of 14 or 15 characters,
// or a pair like "M3", gives 0-0. SignoNulo splits its literal after \0 so that "00" cannot join
// an octal escape, and it passes length 16 so the NUL is kept.
INSTANTIATE_TEST_SUITE_P(
    Ficheros, ImportarCasos,
    ::testing::Values(
        Caso{"CrLf", "1X21X21X21X21X12\r\n2222222222222211\r\n", {"1X21X21X21X21X 1-2", "22222222222222 1-1"}, false},
        Caso{"XMinuscula", "1x2x1x2x1x2x1x00\r\n", {"1X2X1X2X1X2X1X 0-0"}, false},
        Caso{"CaracteresQueNoSonSigno", "0X2 1X2\t1X21X00M\r\n", {"1X211X211X21X1 0-M"}, true},
        Caso{"LineasCortasSeSaltan", "1X2\r\n\r\n1111111111111\r\n11111111111111\r\n", {"11111111111111 0-0"}, false},
        Caso{"CatorceYQuinceCaracteres",
             "1111111111111X\r\n1111111111111XM\r\n",
             {"1111111111111X 0-0", "1111111111111X 0-0"},
             false},
        Caso{"PlenoConMMinuscula", "222222222222221m\r\n", {"22222222222222 1-M"}, false},
        Caso{"PlenoQueNoEsFormaAlmacenada",
             "11111111111111M3\r\n111111111111110-\r\n",
             {"11111111111111 0-0", "11111111111111 0-0"},
             false},
        Caso{"SoloCr", "1111111111111101\r2222222222222202\r", {"11111111111111 0-1", "22222222222222 0-2"}, false},
        Caso{"SoloLf",
             "1111111111111101\n2222222222222202\nXXXXXXXXXXXXXXMM",
             {"11111111111111 0-1", "22222222222222 0-2", "XXXXXXXXXXXXXX M-M"},
             false},
        Caso{"CrCrLf",
             "1111111111111101\r\r\n2222222222222202\n\r",
             {"11111111111111 0-1", "22222222222222 0-2"},
             false},
        Caso{"SinFinDeLineaAlFinal", "1X1X1X1X1X1X1XM2", {"1X1X1X1X1X1X1X M-2"}, false},
        Caso{"LoQueSigueAlCaracter16SeIgnora", "11111111111111210000XXXX\r\n", {"11111111111111 2-1"}, false},
        Caso{"FicheroVacio", "", {}, false}, Caso{"SoloFinesDeLinea", "\r\n\r\n\n\r", {}, false},
        Caso{"SignoNulo",
             std::string("1111111111111\0"
                         "00",
                         16),
             {"11111111111111 0-0"},
             true}),
    [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

// conteoSignos[m] counts 1, X and 2 at match m over all bets; at match 0 the two lines hold 1 and
// 2, hence {1, 0, 1}. plenosUsados is indexed by pleno code minus one: "01" is code 2, so index 1,
// and "2M" is code 12, so index 11.
TEST(ImportarApuestas, CuentaLosSignosYLosPlenos) {
  DirectorioTemporal dir;
  const auto ruta = dir.Escribir("a.txt", "1X2 111111111101\r\n2X2X11111111112M\r\n");
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(ruta, cargadas, {}));
  EXPECT_EQ(cargadas.conteoSignos[0], (std::array<std::int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(cargadas.conteoSignos[1], (std::array<std::int32_t, 3>{0, 2, 0}));
  EXPECT_EQ(cargadas.conteoSignos[3], (std::array<std::int32_t, 3>{1, 1, 0}));  // the blank counts as "1"
  PlenosUsados plenos{};
  plenos[1] = true;   // 0-1
  plenos[11] = true;  // 2-M
  EXPECT_EQ(cargadas.plenosUsados, plenos);
}

// Two files in three are usual, and in those 30 lines in 31 are 14 signs, two pleno characters and
// the file's one line end. Any other line takes 0 to 80 characters one time in four, and otherwise
// 13 to 17, around the 14 and 16 boundaries. Its end is any of the six, and "" joins it to the
// next line.
std::string FicheroAlAzar(std::mt19937& azar) {
  const auto Entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  static const char* const fines[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r", ""};
  // Entre(0, 17) indexes all 18 characters; the repeated 1, X and 2 make signs likelier than the
  // tab, blank, minus and M.
  const std::string alfabeto = "1111XXXx22220 M-m\t";
  // Most files are mostly usual lines of one line end, where the fast paths
  // run; the rest have lines of every length and any line end.
  const bool usual = Entre(0, 2) != 0;
  const char* const finHabitual = fines[Entre(0, 2)];
  std::string contenido;
  const int lineas = Entre(0, 400);
  for (int l = 0; l < lineas; ++l) {
    if (usual && Entre(0, 30) != 0) {
      for (int i = 0; i < 14; ++i) contenido += "1Xx2"[Entre(0, 3)];
      contenido += "012Mm"[Entre(0, 4)];
      contenido += "012Mm"[Entre(0, 4)];
      contenido += finHabitual;
      continue;
    }
    const int largo = Entre(0, 3) == 0 ? Entre(0, 80) : Entre(13, 17);
    for (int i = 0; i < largo; ++i) contenido += alfabeto[static_cast<std::size_t>(Entre(0, 17))];
    contenido += fines[Entre(0, 5)];
  }
  if (Entre(0, 9) == 0) {
    // One file in ten has every byte replaced by generator output cut to char, so NUL and high
    // bytes appear.
    for (char& c : contenido) c = static_cast<char>(azar());  // plain noise
  }
  return contenido;
}

// Random files read in blocks of many sizes, by every build of the reader:
// the block boundary is where a line or a CR | LF pair is split.
TEST(LectorApuestas, CoincideConLaReferenciaEnFicherosAlAzar) {
  // A fixed seed draws the same 80 files on every run, so a failure reproduces.
  std::mt19937 azar(20261213);
  for (int fichero = 0; fichero < 80; ++fichero) {
    const std::string contenido = FicheroAlAzar(azar);
    const referencia::Importacion esperado = referencia::Importar(contenido);
    for (const LeerLineas build : LeerLineasDisponibles()) {
      // Sizes 1 to 3 split every CR LF pair and line; 15 to 17 and 31 to 33 sit around the 16
      // characters of a usual line; 1 << 17 takes most files whole.
      for (std::size_t bloque : {1, 2, 3, 15, 16, 17, 31, 32, 33, 64, 4093, 1 << 17}) {
        SCOPED_TRACE(testing::Message() << "fichero " << fichero << ", bloque " << bloque);
        // The capacity is estimated from the size, since a counted line with an end takes at least
        // 15 bytes. CreceMasAllaDeSuCapacidadEstimada shows the reader grows past it.
        LectorApuestas lector(contenido.size() / 15 + 2, {}, build);
        for (std::size_t i = 0; i < contenido.size(); i += bloque) {
          ASSERT_TRUE(lector.Consumir(contenido.data() + i, std::min(bloque, contenido.size() - i)));
        }
        // Terminar closes the input; a file's last line may have no line end and must still match
        // the reference.
        lector.Terminar();
        EXPECT_EQ(lector.Conteo(), esperado.conteo);
        EXPECT_EQ(lector.Plenos(), esperado.plenos);
        EXPECT_EQ(lector.CaracteresInvalidos(), esperado.invalidos);
        ASSERT_EQ(Lineas(lector.Tabla()), Lineas(esperado));
      }
    }
  }
}

// Each file is imported from disk under four sets of options, and each run must give the
// reference's bets, counts, plenos and invalid flag.
TEST(ImportarApuestas, CoincideConLaReferenciaEnFicherosAlAzar) {
  std::mt19937 azar(14);
  DirectorioTemporal dir;
  // What only the second half holds must reach the whole: an invalid
  // character, a pleno, a last line without line end.
  std::string usual;
  // Forty usual lines of 17 bytes make 680 bytes around the line that matters. In
  // "1X21X21X21X2A1M1" the invalid A is the 13th sign and the pleno is M-1.
  for (int i = 0; i < 40; ++i) usual += "1X21X21X21X21X12\n";
  std::vector<std::string> contenidos = {usual + "1X21X21X21X2A1M1\n", "1X21X21X21X2A1M1\n" + usual,
                                         usual + "22222222222222"};
  for (int fichero = 0; fichero < 20; ++fichero) contenidos.push_back(FicheroAlAzar(azar));
  for (std::size_t fichero = 0; fichero < contenidos.size(); ++fichero) {
    const std::string& contenido = contenidos[fichero];
    const auto ruta = dir.Escribir("azar.txt", contenido);
    const referencia::Importacion esperado = referencia::Importar(contenido);
    // Small blocks put the cut between the two halves into files of a few lines.
    for (const OpcionesLectura opciones :
         {OpcionesLectura{.bloque = 7}, OpcionesLectura{.bloque = 7, .enDosHilos = true},
          OpcionesLectura{.bloque = 61, .enDosHilos = true}, OpcionesLectura{}}) {
      SCOPED_TRACE(testing::Message() << "fichero " << fichero << ", bloque " << opciones.bloque << ", dos hilos "
                                      << opciones.enDosHilos);
      ApuestasCargadas cargadas;
      const auto r = ImportarApuestas(ruta, cargadas, {}, opciones);
      ASSERT_TRUE(r) << r.error().descripcion;
      ASSERT_EQ(Lineas(cargadas.tabla), Lineas(esperado));
      EXPECT_EQ(cargadas.conteoSignos, esperado.conteo);
      EXPECT_EQ(cargadas.plenosUsados, esperado.plenos);
      EXPECT_EQ(r->caracteresInvalidos, esperado.invalidos);
    }
  }
}

// With 2500 bets the callback hears 1000 and 2000 only: the count is reported at each full
// thousand, not at the end.
TEST(ImportarApuestas, AvisaDelProgresoCadaMilApuestas) {
  std::string contenido;
  for (int i = 0; i < 2500; ++i) contenido += "1X21X21X21X21X12\r\n";
  DirectorioTemporal dir;
  const auto ruta = dir.Escribir("a.txt", contenido);
  std::vector<std::int32_t> avisos;
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(ruta, cargadas, [&](std::int32_t n) {
    avisos.push_back(n);
    return true;
  }));
  EXPECT_EQ(avisos, (std::vector<std::int32_t>{1000, 2000}));
  EXPECT_EQ(cargadas.TotalApuestas(), 2500);
}

// The callback returns false at 2000, which stops the import. The bet loaded earlier from
// previo.txt is gone as well, so a stopped import leaves cargadas empty rather than as it was.
TEST(ImportarApuestas, DetenerNoDejaApuestasCargadas) {
  std::string contenido;
  for (int i = 0; i < 2500; ++i) contenido += "1X21X21X21X21X12\r\n";
  DirectorioTemporal dir;
  const auto ruta = dir.Escribir("a.txt", contenido);
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(dir.Escribir("previo.txt", "11111111111111\r\n"), cargadas, {}));
  ASSERT_EQ(cargadas.TotalApuestas(), 1);
  const auto r = ImportarApuestas(ruta, cargadas, [](std::int32_t n) { return n < 2000; });
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().detenida);
  EXPECT_EQ(cargadas.TotalApuestas(), 0);
  EXPECT_TRUE(cargadas.aciertos.empty());
  EXPECT_EQ(cargadas.conteoSignos, ConteoSignos{});
}

// Each failing path is tried after a one-bet load, so the check covers both the system's
// description in the error and the dropping of the earlier bet.
TEST(ImportarApuestas, LosFallosLlevanLaDescripcionDelSistemaYNoDejanApuestas) {
  DirectorioTemporal dir;
  struct Fallo {
    std::filesystem::path ruta;
    std::string descripcion;
  };
  std::vector<Fallo> fallos = {
      {dir.Ruta() / "no-existe.txt", "no existe el fichero o la carpeta"},
      {dir.Ruta(), "es una carpeta"},
      {"", "no existe el fichero o la carpeta"},
  };
#ifndef _WIN32
  const auto fifo = dir.Ruta() / "fifo";
  // mkfifo makes a named pipe that only its owner may read and write (0600); nothing ever writes
  // to it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fallos.push_back({fifo, "no es un fichero de datos"});  // opening a FIFO without writer must not wait
  // /dev/zero is a character device that never ends, so it must be refused rather than read.
  fallos.push_back({"/dev/zero", "no es un fichero de datos"});
#endif
  for (const Fallo& fallo : fallos) {
    SCOPED_TRACE(fallo.ruta.string());
    ApuestasCargadas cargadas;
    ASSERT_TRUE(ImportarApuestas(dir.Escribir("previo.txt", "11111111111111\r\n"), cargadas, {}));
    const auto r = ImportarApuestas(fallo.ruta, cargadas, {});
    ASSERT_FALSE(r) << "la importación no falló";
    EXPECT_EQ(r.error().descripcion, fallo.descripcion);
    EXPECT_FALSE(r.error().detenida);
    EXPECT_EQ(cargadas.TotalApuestas(), 0);
    EXPECT_TRUE(cargadas.aciertos.empty());
  }
}

// 20u << 20 adds 20,971,520 "2"s after the first 16 characters, and only those 16 form the bet.
// The 14-sign line after the newline has no line end and still gets pleno 0-0.
TEST(ImportarApuestas, UnaLineaEnormeSinFinSoloCuentaSusPrimeros16Caracteres) {
  std::string contenido = "1X21X21X21X21X1M";
  contenido.append(20u << 20, '2');
  contenido += "\n22222222222222";
  DirectorioTemporal dir;
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(dir.Escribir("a.txt", contenido), cargadas, {}));
  EXPECT_EQ(Lineas(cargadas.tabla), (std::vector<std::string>{"1X21X21X21X21X 1-M", "22222222222222 0-0"}));
}

// A capacity of 1 forces growth. The 13-sign lines end in LF and add nothing. The 14-sign lines
// end in CR alone, and each gives a bet with "1" at match 0, hence 5000 in both checks.
TEST(LectorApuestas, CreceMasAllaDeSuCapacidadEstimada) {
  LectorApuestas lector(1, {});
  std::string bloque;
  for (int i = 0; i < 5000; ++i) bloque += "1111111111111\n";  // 13 signs: no bets
  for (int i = 0; i < 5000; ++i) bloque += "11111111111111\r";
  ASSERT_TRUE(lector.Consumir(bloque.data(), bloque.size()));
  lector.Terminar();
  EXPECT_EQ(lector.Total(), 5000);
  EXPECT_EQ(lector.Conteo()[0][kSigno1], 5000);
}

// A file at the limit, and one past it: reading stops at 3^14 bets and says so.
TEST(ImportarApuestas, ElLimiteDe4782969Apuestas) {
  DirectorioTemporal dir;
  const auto ruta = dir.Ruta() / "grande.txt";
  {
    // Lines of 18 bytes are written 4096 at a time while a whole block still fits, then one by one
    // up to kMaxApuestas - 1. With the last bet that makes 4,782,969 bets in 86,093,442 bytes. The
    // stream closes at the end of this block, before any import reads the file.
    std::string linea = "1X21X21X21X21X12\r\n";
    std::string bloque;
    for (int i = 0; i < 4096; ++i) bloque += linea;
    std::ofstream f(ruta, std::ios::binary);
    std::int64_t escritas = 0;
    while (escritas + 4096 <= kMaxApuestas) {
      f << bloque;
      escritas += 4096;
    }
    for (; escritas < kMaxApuestas - 1; ++escritas) f << linea;
    f << "2222222222222222\r\n";  // the last bet, number 4,782,969
  }
  // Read in two halves, the limit falls on the join: one bet more and the
  // halves cannot say which bets come first.
  for (const auto& [sobra, enDosHilos] :
       {std::pair{false, false}, std::pair{false, true}, std::pair{true, false}, std::pair{true, true}}) {
    SCOPED_TRACE(testing::Message() << "sobra " << sobra << ", dos hilos " << enDosHilos);
    // Only the third pair appends the extra X bet; the fourth reads the same longer file with two
    // threads. Every run must end on the all-2 bet, whose pleno "22" is code 11. The limit is
    // flagged even when the file holds exactly kMaxApuestas bets.
    if (sobra && !enDosHilos) std::ofstream(ruta, std::ios::binary | std::ios::app) << "XXXXXXXXXXXXXXXX\r\n";
    ApuestasCargadas cargadas;
    const auto r = ImportarApuestas(ruta, cargadas, {}, {.enDosHilos = enDosHilos});
    ASSERT_TRUE(r) << r.error().descripcion;
    EXPECT_TRUE(r->limiteAlcanzado);
    ASSERT_EQ(cargadas.TotalApuestas(), kMaxApuestas);
    EXPECT_EQ(cargadas.aciertos.size(), static_cast<std::size_t>(kMaxApuestas));
    EXPECT_EQ(cargadas.tabla.SignoDe(kMaxApuestas - 1, 0), kSigno2);
    EXPECT_EQ(cargadas.tabla.PlenoDe(kMaxApuestas - 1), 11);
    // Every bet but the last has X at match 1.
    EXPECT_EQ(cargadas.conteoSignos[1][kSignoX], kMaxApuestas - 1);
    EXPECT_EQ(cargadas.conteoSignos[1][kSigno2], 1);
  }
}

}  // namespace
}  // namespace velarion

namespace velarion {
namespace {

// A file cut short while it is read takes the failure path: the count would
// not be the file's.
TEST(ImportarApuestas, UnFicheroAcortadoMientrasSeLeeFalla) {
  // 20000 lines of 18 bytes make 360,000 bytes. When the 1000th bet is reported, the file is cut
  // to 18 × 5000 = 90,000 bytes. The import, reading 4096-byte blocks, must then fail with that
  // description and keep no bets.
  pruebas::DirectorioTemporal dir;
  std::string contenido;
  for (int i = 0; i < 20000; ++i) contenido += "1X21X21X21X21X12\r\n";
  const auto ruta = dir.Escribir("a.txt", contenido);
  ApuestasCargadas cargadas;
  const auto r = ImportarApuestas(ruta, cargadas,
                                  [&](std::int32_t n) {
                                    if (n == 1000) std::filesystem::resize_file(ruta, std::uintmax_t{18} * 5000);
                                    return true;
                                  },
                                  {.bloque = 4096});
  ASSERT_FALSE(r) << "la importación no falló";
  EXPECT_EQ(r.error().descripcion, "el fichero se ha acortado mientras se leía");
  EXPECT_EQ(cargadas.TotalApuestas(), 0);
}

// A path beyond ASCII: the wide path on Windows, its UTF-8 bytes on Linux.
TEST(ImportarApuestas, UnaRutaQueNoEsAscii) {
  pruebas::DirectorioTemporal dir;
  // The u8 literal gives the name as UTF-8 text, and std::filesystem::path converts it to each
  // platform's native form.
  const std::filesystem::path ruta = dir.Ruta() / std::filesystem::path(u8"quiniela ñandú € 日本.txt");
  std::ofstream(ruta, std::ios::binary) << "1X21X21X21X21X12\r\n2222222222222200\r\n";
  ApuestasCargadas cargadas;
  const auto r = ImportarApuestas(ruta, cargadas, {});
  ASSERT_TRUE(r) << r.error().descripcion;
  EXPECT_EQ(cargadas.TotalApuestas(), 2);
}

#ifndef _WIN32
// Deleting a file that is open does not change what it holds on Linux: the
// import reads it whole and counts every bet. (Windows refuses to delete it.)
TEST(ImportarApuestas, UnFicheroBorradoMientrasSeLeeSeLeeEntero) {
  pruebas::DirectorioTemporal dir;
  std::string contenido;
  for (int i = 0; i < 20000; ++i) contenido += "1X21X21X21X21X12\r\n";
  const auto ruta = dir.Escribir("a.txt", contenido);
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(ruta, cargadas,
                               [&](std::int32_t n) {
                                 // The name is unlinked at the 1000th bet, but the open file keeps
                                 // its data, so all 20000 bets are read.
                                 if (n == 1000) std::filesystem::remove(ruta);
                                 return true;
                               },
                               {.bloque = 4096}));
  EXPECT_EQ(cargadas.TotalApuestas(), 20000);
}
#endif

}  // namespace
}  // namespace velarion
