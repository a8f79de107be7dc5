// velarion-sistema: what it writes, what it guarantees, how it refuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "ConstruirSistema.h"
#include "Salida.h"

// Lets gtest print a QString in failure messages as quoted UTF-8 text, so failed checks on QString
// values show readable text.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion {
namespace {

// Each test gets its own temporary directory for input and output files, removed with the fixture.
// Correr runs the whole command in process and leaves its standard output and error in salida_ and
// errores_. Every call overwrites them, so a test must check them before its next Correr.
class Sistema : public ::testing::Test {
 protected:
  // An ASSERT in SetUp stops the test before its body when the directory could not be created, so
  // no test runs with paths into a directory that is not there.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Only builds the path, and the file need not exist; tests use this for paths that must stay
  // absent, such as no-esta.txt.
  QString Ruta(const QString& nombre) const { return QDir(dir_.path()).filePath(nombre); }
  // Writes the bytes and returns the full path for use as an argument. QFile closes, and so
  // flushes, when f is destroyed at return, so the content is on disk before the command reads it.
  // A failed open is only an EXPECT, so the test carries on.
  QString Escribir(const QString& nombre, const QByteArray& contenido) const {
    QFile f(Ruta(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return f.fileName();
  }
  // A missing or unreadable file gives a marker text instead of empty bytes, so comparing it with
  // expected content fails and shows why.
  QByteArray Leer(const QString& ruta) const {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
  }
  // The list is taken by value so the program name can be put first, as argv[0] would be, without
  // touching the caller's list. Standard output is kept as bytes because the tests check CR LF
  // endings; errors are kept as text.
  int Correr(QStringList argumentos) {
    SalidaMemoria salida;
    SalidaMemoria errores;
    argumentos.prepend("velarion-sistema");
    const int estado = ConstruirSistema(argumentos, salida, errores);
    salida_ = salida.Bytes();
    errores_ = errores.Texto();
    return estado;
  }

  // The columns of a bets text, each its 14 signs as 0, 1, 2.
  static std::vector<std::array<int, 14>> Columnas(const QByteArray& texto) {
    std::vector<std::array<int, 14>> columnas;
    for (const QByteArray& linea : texto.split('\n')) {
      // Skips lines shorter than 14 bytes, such as the empty piece after the last newline. Only
      // the first 14 bytes are read, so the pleno at the end of a line is ignored.
      if (linea.size() < 14) continue;
      std::array<int, 14> c{};
      // "1" becomes 0, "X" 1 and any other byte 2, so a line starting "1X2" gives 0, 1, 2.
      for (int m = 0; m < 14; ++m) c[static_cast<std::size_t>(m)] = linea[m] == '1' ? 0 : linea[m] == 'X' ? 1 : 2;
      columnas.push_back(c);
    }
    return columnas;
  }

  // The least, over every column of `filtradas`, of the best hits among `apuestas`, counted plainly.
  static int GarantiaPlana(const std::vector<std::array<int, 14>>& filtradas,
                           const std::vector<std::array<int, 14>>& apuestas) {
    // Starts at 14, so an empty filtered set gives 14; with no bets every column's best stays 0
    // and the result is 0. Example: filtered 1111… and X111…, one bet 1111…: bests 14 and 13,
    // guarantee 13.
    int garantia = 14;
    for (const auto& f : filtradas) {
      int mejor = 0;
      for (const auto& a : apuestas) {
        int aciertos = 0;
        for (std::size_t m = 0; m < 14; ++m) aciertos += f[m] == a[m] ? 1 : 0;
        mejor = std::max(mejor, aciertos);
      }
      garantia = std::min(garantia, mejor);
    }
    return garantia;
  }

  // Fresh for each test, so files written by one test never reach another.
  QTemporaryDir dir_;
  QByteArray salida_;
  QString errores_;
};

// Four triples then ten fixed "1": 3^4 = 81 columns, the set the guarantees below are checked
// over.
const QString kCuatroTriples = "1X2 1X2 1X2 1X2 1 1 1 1 1 1 1 1 1 1";

// Radius 1 over four triples: 13 hits needs 9 columns, at 0.75 euros each 6.75, and the summary
// states the check over all 81 columns.
TEST_F(Sistema, CuatroTriplesATrece) {
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--reducir", "13", "--pleno", "12"}), 0) << errores_.toStdString();
  EXPECT_TRUE(errores_.startsWith(
      QString::fromUtf8("Columnas: 9  Importe: 6.75 Euros  Garantía: 13 aciertos (comprobada en 81 columnas)\n")))
      << errores_.toStdString();
  const QList<QByteArray> lineas = salida_.split('\n');
  ASSERT_EQ(lineas.size(), 10);  // nine lines ended in CR LF, and nothing after
  for (qsizetype i = 0; i < 9; ++i) {
    // 17 bytes are the 14 signs, the two pleno characters and the CR.
    EXPECT_EQ(lineas[i].size(), 17) << lineas[i].toStdString();
    EXPECT_TRUE(lineas[i].endsWith("12\r")) << lineas[i].toStdString();
    // Matches 5 to 14 are the fixed "1" in every column.
    EXPECT_TRUE(lineas[i].mid(4, 10) == "1111111111");
  }
  // In the order of the columns: 1 before X before 2, match by match.
  const auto columnas = Columnas(salida_);
  // Columnas maps 1, X, 2 to 0, 1, 2, so the arrays' lexicographic order is the required order of
  // the lines.
  EXPECT_TRUE(std::is_sorted(columnas.begin(), columnas.end()));
  // Every one of the 81 results meets some bet in 13 of its signs.
  std::vector<std::array<int, 14>> todas;
  // Each c from 0 to 80 gives the first four matches as its base-3 digits, most significant first,
  // and leaves the rest at 0, that is "1". For example, c = 50 gives 1, 2, 1, 2, that is X2X2
  // followed by ten "1".
  for (int c = 0; c < 81; ++c) {
    std::array<int, 14> col{};
    col[0] = c / 27;
    col[1] = c / 9 % 3;
    col[2] = c / 3 % 3;
    col[3] = c % 3;
    todas.push_back(col);
  }
  // Exactly 13, not 14, since 9 bets cannot match all 81 results fully.
  EXPECT_EQ(GarantiaPlana(todas, Columnas(salida_)), 13);
}

// Conditions, doubles and triples mixed: the reduction covers the filtered
// set within its radius, checked here column by column; without --reducir
// every filtered column is written.
TEST_F(Sistema, UnConjuntoFiltradoReducido) {
  // Five triples and three doubles give 3^5 × 2^3 = 1944 columns before the conditions. The
  // conditions keep one to four X in all, and in matches 1 to 8 no run of equal signs longer than
  // 3.
  const QStringList base{
      "--base", "1X2 1X 1X2 X2 1X2 1X2 12 1X2 1 1 1 1 1 1", "--condicion", "X=1-4", "--condicion", "1-8:seguidos=1-3"};
  // Without --reducir every column that passes is written, giving the filtered set that the
  // reductions are measured against.
  ASSERT_EQ(Correr(base), 0) << errores_.toStdString();
  const auto filtradas = Columnas(salida_);
  // More than 100 columns, so a reduction has room to shrink the set.
  ASSERT_GT(filtradas.size(), 100u);
  EXPECT_TRUE(errores_.contains(QString::fromUtf8("Sin --pleno: todas las apuestas llevan el pleno 00.")));
  // The output starts with the first sign of the lowest column, and lines end with pleno 00 and CR
  // LF.
  EXPECT_TRUE(salida_.startsWith("1") && salida_.contains("00\r\n"));
  for (const char* reducir : {"13", "12"}) {
    ASSERT_EQ(Correr(base + QStringList{"--reducir", reducir, "--segundos", "2"}), 0) << errores_.toStdString();
    const auto reducidas = Columnas(salida_);
    EXPECT_LT(reducidas.size(), filtradas.size());
    // At least the hits asked for, not exactly, since the reduction may cover the filtered set
    // closer than asked.
    EXPECT_GE(GarantiaPlana(filtradas, reducidas), QByteArray(reducir).toInt()) << reducir;
    // By default only columns that meet the conditions are played.
    for (const auto& r : reducidas) EXPECT_NE(std::find(filtradas.begin(), filtradas.end(), r), filtradas.end());
  }
}

// A reduction found elsewhere, checked: the Hamming code of four triples.
TEST_F(Sistema, ComprobarUnCodigoConocido) {
  // Without --pleno the lines end in 00; they are saved as they are and read back as bets.
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--reducir", "13"}), 0);
  const QString apuestas = Escribir("hamming.txt", salida_);
  // --comprobar reports, over the base's 81 columns, how many columns each number of hits reaches
  // with the saved bets.
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--comprobar", apuestas}), 0) << errores_.toStdString();
  const QString texto = QString::fromUtf8(salida_);
  // The perfect code: each of the 9 bets hits itself with 14 and its 8 neighbours (4 matches × 2
  // other signs) with 13. Since 9 × 9 = 81, no column is left at 12.
  EXPECT_TRUE(texto.contains("14 aciertos: 9 columnas\n")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("13 aciertos: 72 columnas\n"));
  EXPECT_TRUE(texto.contains("12 aciertos: 0 columnas\n"));
  EXPECT_TRUE(texto.contains(QString::fromUtf8("Garantía: 13 aciertos\n")));
  // With the public's shares, the chance of each.
  const QString porcentajes = Escribir("p.txt", QByteArray("50 30 20\n").repeated(14));
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--comprobar", apuestas, "--porcentajes", porcentajes, "--json"}), 0);
  const QJsonObject json = QJsonDocument::fromJson(salida_).object();
  EXPECT_EQ(json["garantia"].toInt(), 13);
  // The distribution array starts at 14 hits: index 0 is 14, index 1 is 13.
  EXPECT_EQ(json["distribucion"].toArray()[0].toInt(), 9);
  EXPECT_EQ(json["distribucion"].toArray()[1].toInt(), 72);
  double suma = 0;
  // The chances of all hit counts add up to 100 percent, within rounding.
  for (const QJsonValue p : json["probabilidadTotal"].toArray()) suma += p.toDouble();
  EXPECT_NEAR(suma, 100, 0.1);
  // A file that holds no bets is checked, but the user is told.
  const QString vacio = Escribir("vacio.txt", "");
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--comprobar", vacio}), 0);
  EXPECT_TRUE(errores_.contains("Se han importado 0 apuestas")) << errores_.toStdString();
  const QString basura = Escribir("basura.txt", "abcdefghijklmnop\r\n");
  ASSERT_EQ(Correr({"--base", kCuatroTriples, "--comprobar", basura}), 0);
  EXPECT_TRUE(errores_.contains("caracteres distintos de 1, X, 2")) << errores_.toStdString();
}

// The options, given instead as "key: value" lines with CR LF endings and a "#" comment line, must
// give byte for byte the same output.
TEST_F(Sistema, ElFicheroDeSistemaDaLoMismoQueLasOpciones) {
  const QStringList opciones{"--base",      "1X2 1X 1X2 X2 1X2 1X2 12 1 1 1 1 1 1 1",
                             "--pleno",     "M0",
                             "--pleno",     "11",
                             "--condicion", "1-7:X=0-3",
                             "--condicion", "interrupciones=2-6",
                             "--fallos",    "1"};
  // Two plenos, so each column is written twice; --fallos 1 lets a column miss one of the two
  // conditions.
  ASSERT_EQ(Correr(opciones), 0) << errores_.toStdString();
  const QByteArray conOpciones = salida_;
  const QString sistema = Escribir("s.txt",
                                   "# un sistema\r\nbase: 1X2 1X 1X2 X2 1X2 1X2 12 1 1 1 1 1 1 1\r\npleno: M0\r\n"
                                   "pleno: 11\r\ncondicion: 1-7:X=0-3\r\ncondicion: interrupciones=2-6\r\n"
                                   "fallos: 1\r\n");
  ASSERT_EQ(Correr({"--sistema", sistema}), 0) << errores_.toStdString();
  EXPECT_EQ(salida_, conOpciones);
  // Guards against both runs being empty, which would make the equality above pass trivially.
  EXPECT_FALSE(salida_.isEmpty());
}

// Bad inputs give a clear message and exit 1 or 2, and nothing half written.
TEST_F(Sistema, EntradasMalas) {
  // A file that already exists, showing that a refused run with -o leaves it untouched.
  const QString anterior = Escribir("anterior.txt", "lo que había\r\n");
  const QByteArray definicion = "base: " + kCuatroTriples.toUtf8() + "\r\n";
  const QString sistema = Escribir("sistema.txt", definicion);
  struct Caso {
    QStringList argumentos;
    int estado;
    const char* mensaje;
  };
  // Exit 2 is for arguments that are malformed, out of range or do not fit together. Exit 1 is for
  // accepted arguments where a file cannot be read or written or no column passes. "X=9" parses,
  // yet with ten fixed "1" no column has more than four X.
  const Caso casos[] = {
      {{"--base", ""}, 2, "--base"},
      {{"--base", "1X2 1X2"}, 2, "--base"},
      {{"--base", kCuatroTriples, "--condicion", "X=5-2"}, 2, "X=5-2"},
      {{"--base", kCuatroTriples, "--condicion", "15:X=1"}, 2, "15:X=1"},
      {{"--base", kCuatroTriples, "--condicion", "columna=1X21X21X21X21:3-14"}, 2, "columna"},
      {{"--base", kCuatroTriples, "--reducir", "10"}, 2, "--reducir"},
      {{"--base", kCuatroTriples, "--condicion", "porcentajes=10-500"}, 2, "porcentajes"},
      {{"--base", kCuatroTriples, "--condicion", "porcentajes=100-500", "--porcentajes", Ruta("no-esta.txt")},
       1,
       "no-esta.txt"},
      {{"--base", kCuatroTriples, "--condicion", "X=9"}, 1, "ninguna columna"},
      {{"--base", kCuatroTriples, "-o", Ruta("no/hay/carpeta.txt")}, 1, "no se pudo escribir"},
      {{"--base", kCuatroTriples, "-o", "/dev/full"}, 1, "no se pudo escribir"},
      {{"--base", kCuatroTriples, "--condicion", "1-4:X=4", "--condicion", "1-4:2=1", "--reducir", "13", "-o",
        anterior},
       1,
       "ninguna columna"},
      {{"--sistema", Ruta("no-esta.txt")}, 1, "no-esta.txt"},
      {{"--sistema", anterior, "--reducir", "12"}, 2, "--sistema"},
      {{"--sistema", sistema, "-o", sistema}, 2, "es un fichero que se lee"},
      {{"--base", kCuatroTriples, "-o"}, 2, "falta el valor de -o"},
      {{"--base", kCuatroTriples, "--externas=si"}, 2, "«--externas» no lleva valor"},
      {{"--base", kCuatroTriples, "-o", Ruta("a.txt"), "--salida", Ruta("b.txt")}, 2, "«-o» ya se ha dado"},
      {{"--base", kCuatroTriples, "--reducir", "12", "--externas", "--externas"}, 2, "«--externas» ya se ha dado"},
      {{"--base", kCuatroTriples, "--comprobar", Ruta("no-esta.txt")}, 1, "no-esta.txt"},
  };
  // Every case must name the program first and leave standard output empty, so nothing partial is
  // printed before the error.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
    EXPECT_EQ(Correr(caso.argumentos), caso.estado) << errores_.toStdString();
    EXPECT_TRUE(errores_.startsWith("velarion-sistema: ")) << errores_.toStdString();
    EXPECT_TRUE(errores_.contains(QString::fromUtf8(caso.mensaje))) << errores_.toStdString();
    EXPECT_TRUE(salida_.isEmpty());
  }
  // What the user typed comes back in the message, but never as orders to a terminal.
  EXPECT_EQ(Correr({"--base", kCuatroTriples, "--condicion", "X=\x1b]0;titulo\x07"}), 2);
  EXPECT_FALSE(errores_.contains(QChar(0x1b)) || errores_.contains(QChar(0x07))) << errores_.toStdString();
  // ESC and BEL are each replaced by U+FFFD, while the printable text around them is kept.
  EXPECT_TRUE(errores_.contains(QStringLiteral("\uFFFD]0;titulo\uFFFD"))) << errores_.toStdString();
  // The refused runs left both input files as they were and created no output file.
  EXPECT_EQ(Leer(anterior), "lo que había\r\n");
  EXPECT_EQ(Leer(sistema), definicion);
  EXPECT_FALSE(QFile::exists(Ruta("no/hay/carpeta.txt")));
  EXPECT_FALSE(QFile::exists(Ruta("a.txt")) || QFile::exists(Ruta("b.txt")));
}

TEST_F(Sistema, ConVariosPlenosElImporteCuentaCadaLinea) {
  const QString salida = Ruta("sistema.txt");
  // Radius 2 over 81 columns needs 3 columns; two plenos make 6 lines at 0.75 euros, 4.5. The JSON
  // report goes to standard output while the bets go to the -o file.
  ASSERT_EQ(
      Correr({"--base", kCuatroTriples, "--reducir", "12", "--pleno", "12", "--pleno", "m0", "-o", salida, "--json"}),
      0)
      << errores_.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(salida_).object();
  EXPECT_EQ(json["columnas"].toInt(), 3);
  EXPECT_EQ(json["apuestas"].toInt(), 6);
  EXPECT_DOUBLE_EQ(json["importe"].toDouble(), 4.5);
  EXPECT_EQ(json["garantia"].toInt(), 12);
  EXPECT_EQ(json["comprobadas"].toInt(), 81);
  const QList<QByteArray> lineas = Leer(salida).split('\n');
  // Six lines plus the empty piece after the last newline.
  ASSERT_EQ(lineas.size(), 7);
  // Each column is written once per pleno, in the order given, before the next column; the
  // lower-case m0 is written as M0.
  EXPECT_TRUE(lineas[0].endsWith("12\r"));
  EXPECT_TRUE(lineas[1].endsWith("M0\r"));
  EXPECT_EQ(lineas[0].left(14), lineas[1].left(14));
}

TEST_F(Sistema, AyudaYVersion) {
  EXPECT_EQ(Correr({"--ayuda"}), 0);
  EXPECT_TRUE(salida_.startsWith("Uso: velarion-sistema"));
  EXPECT_TRUE(salida_.contains("--reducir"));
  EXPECT_EQ(Correr({"--version"}), 0);
  // VELARION_VERSION is a string literal joined to the expected text at compile time.
  EXPECT_EQ(salida_, "velarion-sistema " VELARION_VERSION "\n");
  // No arguments at all is a usage error.
  EXPECT_EQ(Correr({}), 2);
}

}  // namespace
}  // namespace velarion
