/*
 * Tests the velarion-escrutinio command line. Most cases call Escrutar in-process through the Cli
 * fixture, which writes input files into a per-test temporary directory and keeps standard output
 * and standard error in memory. Ejecutar instead forks and execs the built program when a case
 * needs real file descriptors, an address-space limit or raw argument bytes. Expected results are
 * often rebuilt with the engine's own functions (LineaAciertos, EstimarPremios, EstimarPendientes,
 * EscrutarPendientes) and compared with the text or JSON the program prints. Across the cases,
 * exit status 0 is success, 1 is a failure with some file, column or output, and 2 is a usage
 * error.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "Columna.h"
#include "DesenlacesEstimados.h"
#include "Escrutinio.h"
#include "ImportarApuestas.h"
#include "InformeColumna.h"
#include "ModeloEstimacion.h"
#include "Porcentajes.h"
#include "Programa.h"
#include "Rutas.h"
#include "Saneadores.h"
#include "TextosImportacion.h"

// Lets googletest show QString values in failure messages as quoted UTF-8 text.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion {
namespace {

// Fixture for in-process runs: each test gets a fresh temporary directory and the outputs of its
// last run.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default locale is fixed for every test, so output that follows it does not vary with the
    // machine running the tests.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // ASSERT stops the test here when the directory could not be made, because every file helper
    // writes into it.
    ASSERT_TRUE(dir_.isValid());
  }
  // Writes contenido into the test's directory and returns the full path, which then becomes a
  // program argument. A failed open is reported, but the path is still returned.
  QString Escribir(const QString& nombre, const QByteArray& contenido) {
    QFile f(QDir(dir_.path()).filePath(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return f.fileName();
  }
  // Runs the program's entry point in this process with fresh in-memory outputs, with the program
  // name prepended as argument zero. Both texts go into salida_ and errores_, and each call
  // replaces what the previous one left there.
  int Correr(QStringList argumentos) {
    SalidaMemoria salida;
    SalidaMemoria errores;
    argumentos.prepend("velarion-escrutinio");
    const int estado = Escrutar(argumentos, salida, errores);
    salida_ = salida.Texto();
    errores_ = errores.Texto();
    return estado;
  }
  // Removed with its files when the fixture is destroyed after each test.
  QTemporaryDir dir_;
  QString salida_;
  QString errores_;
};

// The installed program itself, started with these exact argument bytes;
// what it writes and how it ends.
struct Salida {
  int estado = -1;  // exit status, or 128 + signal
  std::string salida;
  std::string errores;
};

// The defaults leave the child untouched: null keeps the temporary output file and zero sets no
// limit.
struct Condiciones {
  const char* salidaEstandar = nullptr;  // a file in place of standard output
  rlim_t memoria = 0;                    // an address-space limit, in bytes
};

// Output and errors go to two mkstemp files rather than pipes, so the parent can simply wait for
// the child and read both afterwards. If either file cannot be made, the result keeps status -1
// and empty texts.
Salida Ejecutar(const std::vector<std::string>& argumentos, const Condiciones& condiciones = {}) {
  char plantilla[] = "/tmp/velarion-salidaXXXXXX";
  char plantillaErrores[] = "/tmp/velarion-erroresXXXXXX";
  const int fdSalida = mkstemp(plantilla);
  const int fdErrores = mkstemp(plantillaErrores);
  Salida r;
  if (fdSalida < 0 || fdErrores < 0) return r;
  const pid_t hijo = fork();
  // Child side: argv is built from copies because execv takes non-const char pointers. The program
  // path comes first and a null pointer last.
  if (hijo == 0) {
    std::vector<char*> argv;
    std::string programa = VELARION_ESCRUTINIO;
    argv.push_back(programa.data());
    std::vector<std::string> copia = argumentos;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    // With salidaEstandar set, descriptor 1 points at that file instead, for example /dev/full to
    // make writes fail or /dev/null to discard a large output.
    const int destino = condiciones.salidaEstandar != nullptr ? ::open(condiciones.salidaEstandar, O_WRONLY) : fdSalida;
    dup2(destino, 1);
    dup2(fdErrores, 2);
    // The limit is set in the child before exec, so the program starts under it. Status 126 marks
    // a limit that could not be set and 127 an exec that failed.
    if (condiciones.memoria > 0) {
      const rlimit limite{condiciones.memoria, condiciones.memoria};
      if (setrlimit(RLIMIT_AS, &limite) != 0) _exit(126);
    }
    execv(programa.c_str(), argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  // A signal becomes 128 plus its number, so an abort by SIGABRT (6) shows as 134. It can never
  // pass for the 0, 1 or 2 the tests expect.
  r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
  const auto Leer = [](int fd) {
    std::string texto;
    char trozo[4096];
    // The child's writes moved the shared file offset to the end, so the file is rewound before it
    // is read.
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, trozo, sizeof trozo)) > 0;) texto.append(trozo, static_cast<std::size_t>(n));
    close(fd);
    return texto;
  };
  r.salida = Leer(fdSalida);
  r.errores = Leer(fdErrores);
  unlink(plantilla);
  unlink(plantillaErrores);
  return r;
}

#ifdef VELARION_CON_ASAN
// Tests that set an address-space limit skip themselves with this reason under the address
// sanitizer.
#define VELARION_SIN_LIMITES_DE_MEMORIA "the address sanitizer reserves terabytes of address space"
#endif

// Four bets shared by most tests, each ending in CR LF: one equal to the column 1X21X21X21X21X12,
// one that differs only in the pleno, one that differs in the first match, and one of all 2s with
// pleno MM.
const QByteArray kApuestas = "1X21X21X21X21X12\r\n1X21X21X21X21X00\r\n2X21X21X21X21X12\r\n22222222222222MM\r\n";

// LeerColumna takes fourteen signs and two pleno characters in either case. A 0 sign and a --
// pleno give kSinResultado; other lengths or characters give no column.
TEST(Columna, Formas) {
  constexpr std::uint8_t S = kSinResultado;
  EXPECT_EQ(LeerColumna("1X21X21X21X21X12"), (ColumnaGanadora{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 7}));
  EXPECT_EQ(LeerColumna("1x20000000000000"), (ColumnaGanadora{0, 1, 2, S, S, S, S, S, S, S, S, S, S, S, 1}));
  EXPECT_EQ(LeerColumna("11111111111111m2")->at(kEntradaPleno), 15);
  EXPECT_EQ(LeerColumna("11111111111111--")->at(kEntradaPleno), S);
  // Refused in turn: an empty string, fifteen and seventeen characters, a space, pleno digit 3, a
  // dash beside a digit, and a non-ASCII letter.
  for (const char* mala : {"", "1X21X21X21X21X1", "1X21X21X21X21X123", "1X21X21X21X2 X12", "1X21X21X21X21X3M",
                           "1X21X21X21X21X-1", "1X21X21X21X21X1-", "1X21X21X21X21Xñ1"}) {
    EXPECT_FALSE(LeerColumna(QString::fromUtf8(mala)).has_value()) << mala;
  }
  // TextoColumna writes signs and pleno in upper case and keeps unknown results as 0 and --.
  EXPECT_EQ(TextoColumna(*LeerColumna("1x2111111111110m")), "1X2111111111110M");
  EXPECT_EQ(TextoColumna(*LeerColumna("0000000000000X--")), "0000000000000X--");
}

// Each column's block is a header with file and column, then one LineaAciertos line for every hit
// count from 15 down to 0, then a blank line. For 2222222222222200 only the all-2s bet reaches
// fourteen hits.
TEST_F(Cli, LasLineasDeAciertosDeLaVentana) {
  const QString fichero = Escribir("mis apuestas.txt", kApuestas);
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--columna", "2222222222222200"}), 0);
  QString esperado = "Fichero: " + fichero + "  Columna: 1X21X21X21X21X12\n";
  // Counts indexed by hits for 1X21X21X21X21X12: one at 15, two at 14, one at 13 and one at 4. The
  // 4 is the all-2s bet, which matches only the four 2s of the column.
  const ContadorAciertos primera{0, 0, 0, 0, 4 - 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1};
  for (int k = 15; k >= 0; --k)
    esperado += QString::fromStdString(LineaAciertos(k, primera[static_cast<std::size_t>(k)])) + "\n";
  esperado += "\n";
  EXPECT_TRUE(salida_.startsWith(esperado)) << salida_.toStdString();
  EXPECT_TRUE(salida_.contains("Columna: 2222222222222200\nDe 15 : 0\nDe 14 : 1\n"));
  EXPECT_TRUE(errores_.isEmpty());
}

// The calculator report uses CR LF endings and decimal commas, and categories without a --premio
// show 0,00. Total Cobrado is traced as 100000 + 2 × 1500,50 = 103001,00, and 103001 / 3 × 100
// gives 3433366,67%.
TEST_F(Cli, ElInformeDePremiosDeLaCalculadora) {
  const QString fichero = Escribir("apuestas.txt", kApuestas);
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--premio", "14=1500.50", "--premio", "15=100000"}), 0);
  const QString esperado = QString::fromUtf8(
      "Combinación Escrutada : apuestas.txt\r\n"
      "Total Apuestas        : 4\r\n"
      "Total Boletos         : 1\r\n"
      "Combinación Ganadora  : 1X21X21X21X21X12\r\n"
      "\r\n"
      "Resultados\r\n"
      "----------\r\n"
      "Categoría NºPremios Euros\r\n"
      "15        1         100000,00\r\n"
      "14        2         1500,50\r\n"
      "13        1         0,00\r\n"
      "12        0         0,00\r\n"
      "11        0         0,00\r\n"
      "10        0         0,00\r\n"
      "\r\n"
      "Invertido             : 3,00 Euros\r\n"
      "Total Cobrado         : 103001,00 Euros\r\n"
      "Porcentaje Recuperado : 3433366,67%\r\n");
  EXPECT_TRUE(salida_.contains(esperado)) << salida_.toStdString();
}

// Three files in one run: one that imports cleanly, one with a space in its line that draws the
// kAvisoCaracteres warning, and one that does not exist. The run ends with status 1, yet the
// missing file still gets its own entry with an error, 0 bets and no columns.
TEST_F(Cli, Json) {
  const QString buenas = Escribir("a.txt", kApuestas);
  const QString raras = Escribir("b.txt", "1X2 1X21X21X21X12\r\n");
  const QString falta = QDir(dir_.path()).filePath("no.txt");
  EXPECT_EQ(Correr({buenas, raras, falta, "--columna", "1X21X21X21X21X12", "--json"}), 1);
  const QJsonObject documento = QJsonDocument::fromJson(salida_.toUtf8()).object();
  const QJsonArray ficheros = documento["ficheros"].toArray();
  ASSERT_EQ(ficheros.size(), 3);
  const QJsonObject a = ficheros[0].toObject();
  EXPECT_EQ(a["fichero"].toString(), buenas);
  EXPECT_EQ(a["apuestas"].toInt(), 4);
  EXPECT_TRUE(a["avisos"].toArray().isEmpty());
  EXPECT_FALSE(a.contains("error"));
  // aciertos is indexed by number of hits, so positions 15, 14 and 13 hold the counts traced for
  // the text output.
  const QJsonArray aciertos = a["columnas"].toArray()[0].toObject()["aciertos"].toArray();
  ASSERT_EQ(aciertos.size(), 16);
  EXPECT_EQ(aciertos[15].toInt(), 1);
  EXPECT_EQ(aciertos[14].toInt(), 2);
  EXPECT_EQ(aciertos[13].toInt(), 1);
  EXPECT_EQ(ficheros[1].toObject()["avisos"].toArray()[0].toString(), kAvisoCaracteres);
  const QJsonObject c = ficheros[2].toObject();
  EXPECT_TRUE(c["error"].toString().startsWith(kErrorImportar));
  EXPECT_EQ(c["apuestas"].toInt(), 0);
  EXPECT_TRUE(c["columnas"].toArray().isEmpty());
}

// The first column has seventeen characters and is refused with status 1. The second leaves the
// fourteenth match and the pleno open, and --mostrar 2 keeps the two best outcomes, each with its
// bets from 15 down to 10.
TEST_F(Cli, LoQueFaltaPorJugar) {
  const QString fichero = Escribir("a.txt", kApuestas);
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X0--", "--pendientes", "--mostrar", "2"}), 1);  // 17 characters
  EXPECT_TRUE(errores_.contains("columna mal formada: 1X21X21X21X21X0--"));
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X210--", "--pendientes", "--mostrar", "2"}), 0);
  EXPECT_TRUE(
      salida_.contains("Los mejores desenlaces de lo que falta:\n"
                       "1X21X21X21X21X00  15: 1  14: 2  13: 1  12: 0  11: 0  10: 0\n"
                       "1X21X21X21X21X12  15: 1  14: 2  13: 1  12: 0  11: 0  10: 0\n"))
      << salida_.toStdString();
  // Complete columns have nothing pending.
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--pendientes"}), 0);
  EXPECT_FALSE(salida_.contains("desenlaces"));
}

// Every outcome of all fourteen matches and the pleno, all asked for: with
// too little memory for the list, a message and status 1, not an abort.
TEST_F(Cli, LoQueFaltaSinMemoriaSuficiente) {
#ifdef VELARION_SIN_LIMITES_DE_MEMORIA
  GTEST_SKIP() << VELARION_SIN_LIMITES_DE_MEMORIA;
#else
  const QString fichero = Escribir("a.txt", kApuestas);
  // Forked so the limit binds only this child, which still runs Escrutar in-process. The test
  // process keeps its full address space.
  const pid_t hijo = fork();
  ASSERT_NE(hijo, -1);
  if (hijo == 0) {
    long paginas = 0;  // the address space in use, in pages
    if (!(std::ifstream("/proc/self/statm") >> paginas)) _exit(3);
    // The limit is the address space already in use plus 768 MiB. For example, 100,000 pages of
    // 4096 bytes are 409,600,000 bytes, plus 805,306,368.
    const rlim_t limite =
        static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{768} << 20);
    const rlimit memoria{limite, limite};
    if (setrlimit(RLIMIT_AS, &memoria) != 0) _exit(3);
    // Every match and the pleno unknown gives 3^14 × 16 = 76,527,504 outcomes. A --mostrar of two
    // billion asks for all of them, which the test expects not to fit.
    const int estado = Correr({fichero, "--columna", "00000000000000--", "--pendientes", "--mostrar", "2000000000"});
    const bool mensaje = errores_.contains("no hay memoria suficiente para los desenlaces de lo que falta");
    // Exit code 3 marks a failed setup and 4 a wrong status or a missing message; the parent
    // accepts only 0.
    _exit(estado == 1 && mensaje ? 0 : 4);
  }
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
#endif
}

// The columns file mixes CR LF, LF and a lone CR. Two columns are scanned, while mala and the
// thirteen-character line are reported and make the status 1.
TEST_F(Cli, ColumnasDeUnFichero) {
  const QString fichero = Escribir("a.txt", kApuestas);
  const QString columnas = Escribir("columnas.txt", "1X21X21X21X21X12\r\n\r\n2222222222222200\nmala\r0000000000000\n");
  EXPECT_EQ(Correr({fichero, "--columnas", columnas}), 1);
  EXPECT_EQ(salida_.count("Fichero: "), 2);
  EXPECT_TRUE(errores_.contains("columna mal formada: mala\n"));
  EXPECT_TRUE(errores_.contains("columna mal formada: 0000000000000\n"));
  // A columns file that cannot be read is reported and gives status 1.
  EXPECT_EQ(Correr({fichero, "--columnas", QDir(dir_.path()).filePath("no-hay.txt")}), 1);
  EXPECT_TRUE(errores_.contains("no se puede leer el fichero de columnas"));
  // A line of any length costs no more than a column: it is kept cut.
  EXPECT_EQ(Correr({fichero, "--columnas", Escribir("larga.txt", QByteArray(1 << 20, 'X') + "\n")}), 1);
  EXPECT_LT(errores_.size(), 200);
}

// Every column of a file of any size, CR LF and all: none dropped at a
// block's edge.
TEST_F(Cli, SetentaMilColumnas) {
  const QString fichero = Escribir("a.txt", kApuestas);
  QByteArray columnas;
  for (int c = 0; c < 70000; ++c)
    columnas += (c % 2 == 0 ? "1X21X21X21X21X12" : "2222222222222200") + QByteArray("\r\n");
  columnas += "1111111111111111\r\n";
  // 70,001 lines of 18 bytes each make 1,260,018 bytes. The final all-1s line is checked so that
  // the end of the file is known to be read.
  ASSERT_EQ(Correr({fichero, "--columnas", Escribir("columnas.txt", columnas), "--json"}), 0) << errores_.toStdString();
  const QJsonArray hechas =
      QJsonDocument::fromJson(salida_.toUtf8()).object()["ficheros"].toArray()[0].toObject()["columnas"].toArray();
  ASSERT_EQ(hechas.size(), 70001);
  EXPECT_EQ(hechas[70000].toObject()["columna"].toString(), "1111111111111111");
  EXPECT_TRUE(errores_.isEmpty());
}

// An output that cannot be written is a failure, said on standard error.
TEST_F(Cli, UnaSalidaQueNoSePuedeEscribirFalla) {
  // /dev/full accepts the open but fails every write. Both the text path and the JSON path must
  // notice this and end with status 1.
  const std::string fichero = Escribir("a.txt", kApuestas).toStdString();
  for (const bool json : {false, true}) {
    std::vector<std::string> argumentos{fichero, "--columna", "1X21X21X21X21X12"};
    if (json) argumentos.emplace_back("--json");
    const Salida r = Ejecutar(argumentos, {.salidaEstandar = "/dev/full"});
    EXPECT_EQ(r.estado, 1) << json;
    EXPECT_NE(r.errores.find("velarion-escrutinio: no se pudo escribir la salida: "), std::string::npos) << r.errores;
  }
}

// Every outcome asked for, and there are 1,594,323: the list takes a few
// dozen bytes each and goes out as it is written, well within 256 MiB.
TEST_F(Cli, LoQueFaltaConMuchosDesenlacesCabeEnPocaMemoria) {
#ifdef VELARION_SIN_LIMITES_DE_MEMORIA
  GTEST_SKIP() << VELARION_SIN_LIMITES_DE_MEMORIA;
#else
  const std::string fichero = Escribir("a.txt", kApuestas).toStdString();
  // Thirteen matches pending with the pleno known gives 3^13 = 1,594,323 outcomes. --mostrar at
  // the int maximum asks for all of them, the output is discarded, and the address space is capped
  // at 256 MiB.
  const Salida r =
      Ejecutar({fichero, "--columna", "1000000000000012", "--pendientes", "--mostrar", "2147483647", "--json"},
               {.salidaEstandar = "/dev/null", .memoria = rlim_t{256} << 20});
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_TRUE(r.errores.empty()) << r.errores;
#endif
}

// So little memory that the import fails and its message may not find any:
// a message and status 1 all the same, never an abort.
TEST_F(Cli, SinMemoriaNuncaAborta) {
#ifdef VELARION_SIN_LIMITES_DE_MEMORIA
  GTEST_SKIP() << VELARION_SIN_LIMITES_DE_MEMORIA;
#else
  // A million bets of 18 bytes make an 18,000,000-byte file, run under 50, 56 and 64 MiB. Limits
  // at which the run succeeds are skipped, but at least one must fail, and every failure must give
  // status 1 with the out-of-memory message.
  QByteArray grande;
  for (int i = 0; i < 1000000; ++i) grande += "1X21X21X21X21X12\r\n";
  const std::string fichero = Escribir("grande.txt", grande).toStdString();
  int sinMemoria = 0;
  for (const rlim_t mib : {50, 56, 64}) {
    const Salida r = Ejecutar({fichero, "--columna", "1X21X21X21X21X12"}, {.memoria = mib << 20});
    if (r.estado == 0) continue;  // enough after all
    ++sinMemoria;
    EXPECT_EQ(r.estado, 1) << mib << " MiB: " << r.errores;
    EXPECT_NE(r.errores.find("no hay memoria suficiente"), std::string::npos) << mib << " MiB: " << r.errores;
  }
  EXPECT_GT(sinMemoria, 0);
#endif
}

// A bets file named in Latin-1, passed as the shell passes it: bytes.
TEST_F(Cli, UnNombreQueNoEsUtf8) {
  // The name holds byte 0xF1, which is ñ in Latin-1 and invalid as UTF-8. Ejecutar passes it
  // unchanged, and the header must show it as U+FFFD, encoded EF BF BD.
  const std::string ruta = QFile::encodeName(dir_.path()).toStdString() +
                           "/espa\xF1"
                           "a.txt";
  std::ofstream(ruta, std::ios::binary) << kApuestas.constData();
  const Salida r = Ejecutar({ruta, "--columna", "1X21X21X21X21X12"});
  EXPECT_EQ(r.estado, 0) << r.errores;
  EXPECT_NE(r.salida.find("espa\xEF\xBF\xBD"
                          "a.txt  Columna: 1X21X21X21X21X12\nDe 15 : 1\n"),
            std::string::npos)
      << r.salida;
  unlink(ruta.c_str());
}

// The estimate of a complete column: the engine's figures, in the shape of the
// text; 15 without data when the shares have no pleno.
TEST_F(Cli, EstimacionDePremios) {
  // The shares file opens with a comment line and has fourteen rows of three shares for the
  // matches. conPleno adds two rows of four for the pleno; sinPleno does not.
  const QString fichero = Escribir("a.txt", kApuestas);
  QByteArray porcentajes = "# ejemplo\n";
  for (int m = 0; m < kPartidos; ++m) porcentajes += "50% 30% 20%\r\n";
  const QString sinPleno = Escribir("sin-pleno.txt", porcentajes);
  const QString conPleno = Escribir("porcentajes.txt", porcentajes + "40 30 20 10\n25 25 25 25\n");
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--porcentajes", conPleno, "--recaudacion", "1234567.50",
                    "--bote", "15=100000"}),
            0)
      << errores_.toStdString();
  // The same inputs rebuilt for the engine: bote[0] is the jackpot for 15, and the user's bets are
  // the four of kApuestas.
  DatosEstimacion datos;
  datos.publico = *LeerFicheroPorcentajes(conPleno);
  datos.recaudacion = 1234567.5;
  datos.bote[0] = 100000;
  datos.apuestasUsuario = 4;
  const ColumnaGanadora columna = *LeerColumna("1X21X21X21X21X12");
  // Winners per category from 15 down to 10, as counted for this column in the text test.
  const PorCategoria<std::int32_t> premiados{1, 2, 1, 0, 0, 0};
  const EstimacionPremios e = EstimarPremios(datos, ProbabilidadesPublico(datos.publico, columna), premiados);
  QString esperado = "\nEstimación de premios (recaudación 1234567.50 Euros):\n";
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    esperado += QStringLiteral("%1 : %2 acertantes (otros %3)  premio estimado %4 Euros\n")
                    .arg(AciertosDeCategoria(r))
                    .arg(premiados[r])
                    .arg(QString::fromLatin1(Importe(*e.otros[r])), QString::fromLatin1(Importe(*e.premio[r])));
  }
  esperado += "Ganancia estimada : " + QString::fromLatin1(Importe(e.ganancia)) + " Euros\n";
  EXPECT_TRUE(salida_.contains(esperado)) << salida_.toStdString() << "\n---\n" << esperado.toStdString();
  EXPECT_GT(e.ganancia, 100000);  // the 15 takes the jackpot

  // Without pleno rows the 15 has no estimate. The text says sin datos and the JSON puts null in
  // the first category's premio, while the 14 still counts its two winners.
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--porcentajes", sinPleno, "--recaudacion", "1000"}), 0);
  EXPECT_TRUE(salida_.contains("15 : 1 acertantes (otros sin datos)  premio estimado sin datos\n"));
  ASSERT_EQ(
      Correr({fichero, "--columna", "1X21X21X21X21X12", "--porcentajes", sinPleno, "--recaudacion", "1000", "--json"}),
      0);
  const QJsonObject estimacion = QJsonDocument::fromJson(salida_.toUtf8())
                                     .object()["ficheros"]
                                     .toArray()[0]
                                     .toObject()["columnas"]
                                     .toArray()[0]
                                     .toObject()["estimacion"]
                                     .toObject();
  EXPECT_EQ(estimacion["recaudacion"].toDouble(), 1000);
  EXPECT_TRUE(estimacion["categorias"].toArray()[0].toObject()["premio"].isNull());
  EXPECT_EQ(estimacion["categorias"].toArray()[1].toObject()["acertantes"].toInt(), 2);
}

// What the pending matches can bring: ranked by estimated winnings, with the
// expected value and the chance of a prize, as the engine gives them.
TEST_F(Cli, EsperanzaDeLoQueFalta) {
  // Shares written with a decimal comma. The same fourteen rows also serve as the user's own
  // probabilities through --probabilidades.
  const QString fichero = Escribir("a.txt", kApuestas);
  QByteArray porcentajes;
  for (int m = 0; m < kPartidos; ++m) porcentajes += "45,5 30 24,5\n";
  const QString ruta = Escribir("porcentajes.txt", porcentajes + "40 30 20 10\n25 25 25 25\n");
  const QString propias = Escribir("propias.txt", porcentajes);
  // Three matches and the pleno are left pending.
  ASSERT_EQ(Correr({fichero, "--columna", "1X21X21X21X000--", "--pendientes", "--porcentajes", ruta, "--recaudacion",
                    "500000", "--probabilidades", propias}),
            0)
      << errores_.toStdString();
  ModeloEstimacion modelo;
  modelo.datos.publico = *LeerFicheroPorcentajes(ruta);
  modelo.datos.recaudacion = 500000;
  modelo.datos.apuestasUsuario = 4;
  modelo.probabilidades = *LeerFicheroPorcentajes(propias);
  ApuestasCargadas apuestas;
  ASSERT_TRUE(ImportarApuestas(RutaDelSistema(fichero), apuestas, {}));
  // The engine is asked for 10 outcomes; only the first one and the system's expectation are
  // compared with the program's text.
  const DesenlacesEstimados d = EstimarPendientes(apuestas.tabla, *LeerColumna("1X21X21X21X000--"), modelo, 10);
  ASSERT_TRUE(d.EsperanzaDelSistema());
  const Esperanza& e = *d.EsperanzaDelSistema();
  EXPECT_TRUE(salida_.contains("Esperanza : " + QString::fromLatin1(Importe(e.valor)) +
                               " Euros (invertido 3.00 Euros)\n"
                               "Probabilidad de premio : " +
                               QString::fromLatin1(Importe(e.probabilidadPremio * 100)) + " %\n"))
      << salida_.toStdString();
  EXPECT_TRUE(salida_.contains(QString::fromLatin1(TextoColumna(d[0].columna).toLatin1()) + "  15: "));
  EXPECT_TRUE(salida_.contains("  Euros: " + QString::fromLatin1(Importe(d[0].euros)) + "\n"));
  EXPECT_GT(e.probabilidadPremio, 0);
}

// The outcomes of what is left as JSON: each with its column and its bets
// of 15 down to 10, its euros when they are worth money, and what they bring
// together when the prizes are estimated; the engine's own figures, in the
// engine's order.
TEST_F(Cli, LoQueFaltaEnJson) {
  // Seven bets, one of them repeated, imported from the same file the program reads.
  QByteArray apuestas;
  for (const char* linea : {"1X21X21X21X21X12", "1X21X21X21X2XX00", "1X21X21X21X21201", "1X21X21X21X11112",
                            "2X21X21X21X2221M", "1X21X21X21X21X12", "1121X21X21X2XX0M"}) {
    apuestas += QByteArray(linea) + "\r\n";
  }
  const QString fichero = Escribir("a.txt", apuestas);
  QByteArray filas;
  // The first share of each row runs from 40 to 53, so no two match rows are alike.
  for (int m = 0; m < kPartidos; ++m) filas += QByteArray::number(40 + m) + " 35 25\n";
  const QString porcentajes = Escribir("porcentajes.txt", filas + "40 30 20 10\n25 35 25 15\n");
  const QString texto = "1X21X21X21X000--";
  const ColumnaGanadora columna = *LeerColumna(texto);
  ApuestasCargadas cargadas;
  ASSERT_TRUE(ImportarApuestas(RutaDelSistema(fichero), cargadas, {}));
  const PorCategoria<double> importes{100000, 1500.5, 40, 0, 0, 0};
  const Resultado<FilasPorcentajes> leidas = LeerFicheroFilasPorcentajes(porcentajes);
  ASSERT_TRUE(leidas);
  // ConstruirModelo builds the model from the rows with revenue 750,000. The user's bet count is
  // then set from the import, as the program does with its own file.
  Esperado<ModeloEstimacion, FalloModelo> modelo = ConstruirModelo({.recaudacion = 750000}, *leidas);
  ASSERT_TRUE(modelo);
  modelo->datos.apuestasUsuario = cargadas.TotalApuestas();
  constexpr int kMostrar = 40;

  struct Caso {
    const char* nombre;
    QStringList opciones;
    DesenlacesEstimados motor;
    bool conEuros;
  };
  // Three ways to list the pending outcomes, each paired with the engine call the program should
  // agree with: plain counts, fixed prizes per category, and prizes estimated from shares. Only
  // the last two carry euros.
  const Caso casos[] = {
      {"aciertos", {}, DesenlacesEstimados(EscrutarPendientes(cargadas.tabla, columna, nullptr, kMostrar)), false},
      {"importes",
       {"--premio", "15=100000", "--premio", "14=1500.50", "--premio", "13=40"},
       DesenlacesEstimados(EscrutarPendientes(cargadas.tabla, columna, &importes, kMostrar)),
       true},
      {"estimación",
       {"--porcentajes", porcentajes, "--recaudacion", "750000"},
       EstimarPendientes(cargadas.tabla, columna, *modelo, kMostrar),
       true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ASSERT_EQ(Correr(QStringList{fichero, "--columna", texto, "--pendientes", "--mostrar", QString::number(kMostrar),
                                 "--json"} +
                     caso.opciones),
              0)
        << errores_.toStdString();
    const QJsonObject hecha = QJsonDocument::fromJson(salida_.toUtf8())
                                  .object()["ficheros"]
                                  .toArray()[0]
                                  .toObject()["columnas"]
                                  .toArray()[0]
                                  .toObject();
    EXPECT_EQ(hecha["columna"].toString(), texto);
    const QJsonArray pendientes = hecha["pendientes"].toArray();
    ASSERT_EQ(static_cast<std::size_t>(pendientes.size()), caso.motor.size());
    ASSERT_EQ(pendientes.size(), kMostrar);  // 3^3 x 16 outcomes: as many as asked for
    for (qsizetype i = 0; i < pendientes.size(); ++i) {
      const QJsonObject d = pendientes[i].toObject();
      const DesenlacePendiente esperado = caso.motor[static_cast<std::size_t>(i)];
      EXPECT_EQ(d["columna"].toString(), TextoColumna(esperado.columna)) << i;
      const QJsonArray premiados = d["premiados"].toArray();
      ASSERT_EQ(static_cast<std::size_t>(premiados.size()), kCategoriasDePremio) << i;
      for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
        EXPECT_EQ(premiados[static_cast<qsizetype>(r)].toInt(), esperado.premiados[r]) << i << ", " << r;
      }
      ASSERT_EQ(d.contains("euros"), caso.conEuros) << i;
      if (caso.conEuros) {
        // Euros are compared as two-decimal text, so doubles that round to the same cents pass.
        EXPECT_EQ(QByteArray::number(d["euros"].toDouble(), 'f', 2), Importe(esperado.euros)) << i;
      }
    }
    // The JSON has an esperanza object exactly when the engine gives a system expectation.
    const auto& esperanza = caso.motor.EsperanzaDelSistema();
    ASSERT_EQ(hecha.contains("esperanza"), esperanza.has_value());
    if (esperanza) {
      const QJsonObject e = hecha["esperanza"].toObject();
      EXPECT_EQ(QByteArray::number(e["euros"].toDouble(), 'f', 2), Importe(esperanza->valor));
      // The amount invested is the bet count times kEurosApuesta.
      EXPECT_EQ(QByteArray::number(e["invertido"].toDouble(), 'f', 2),
                Importe(cargadas.TotalApuestas() * kEurosApuesta));
      EXPECT_EQ(QByteArray::number(e["probabilidadPremio"].toDouble(), 'f', 2),
                Importe(esperanza->probabilidadPremio * 100));
      EXPECT_GT(esperanza->valor, 0);
    }
  }
}

TEST_F(Cli, EstimacionConEntradasMalas) {
  const QString fichero = Escribir("a.txt", kApuestas);
  const QString malo = Escribir("porcentajes.txt", "50 30 20\n50 30\n");
  EXPECT_EQ(Correr({fichero, "--columna", "1X21X21X21X21X12", "--porcentajes", malo, "--recaudacion", "1000"}), 1);
  EXPECT_TRUE(errores_.contains("porcentajes.txt, línea 2: se esperaban 3 números")) << errores_.toStdString();
  EXPECT_FALSE(salida_.contains("Estimación"));  // nothing from half a file
  EXPECT_TRUE(salida_.contains("De 15 : 1"));    // the rest is done
  const QString bueno = Escribir("bueno.txt", QByteArray("1 1 1\n").repeated(kPartidos));
  // Each set is refused as a usage error with status 2. The sets are shares without revenue,
  // revenue without shares, zero or Spanish-formatted revenue, a jackpot for 13, a share for
  // category 16 or below zero, and a share given alone.
  const QList<QStringList> malos = {
      {"--porcentajes", bueno},
      {"--recaudacion", "1000"},
      {"--porcentajes", bueno, "--recaudacion", "0"},
      {"--porcentajes", bueno, "--recaudacion", "1.000,5"},
      {"--porcentajes", bueno, "--recaudacion", "1000", "--bote", "13=5"},
      {"--porcentajes", bueno, "--recaudacion", "1000", "--reparto", "16=5"},
      {"--porcentajes", bueno, "--recaudacion", "1000", "--reparto", "14=-1"},
      {"--reparto", "14=20"},
  };
  for (const QStringList& extra : malos) {
    EXPECT_EQ(Correr(QStringList{fichero, "--columna", "1X21X21X21X21X12"} + extra), 2)
        << extra.join(' ').toStdString();
  }
}

// Amounts beyond any matchday and shares beyond the revenue are refused,
// naming the input; the largest allowed ones give finite figures only.
TEST_F(Cli, ImportesYRepartosAbsurdos) {
  const QString fichero = Escribir("a.txt", kApuestas);
  const QString bueno = Escribir("bueno.txt", QByteArray("1 1 1\n").repeated(kPartidos));
  // A 1 followed by 308 zeros is 10^308, still a finite double but far beyond the 10^12-euro cap.
  const QString enorme = "1" + QString(308, '0');
  const QStringList base{fichero, "--columna", "1X21X21X21X21X12", "--porcentajes", bueno};
  struct Caso {
    QStringList extra;
    QString error;
  };
  const Caso casos[] = {
      {{"--recaudacion", enorme}, "--recaudacion " + enorme + ": el importe pasa de 1.000.000.000.000 euros"},
      {{"--recaudacion", "1000", "--bote", "14=" + enorme},
       "--bote 14=" + enorme + ": el importe pasa de 1.000.000.000.000 euros"},
      {{"--recaudacion", "1500000", "--reparto", "14=1000"},
       "--reparto: el porcentaje de la categoría 14 debe ir de 0 a 100"},
      {{"--recaudacion", "1500000", "--reparto", "15=100", "--reparto", "14=100", "--reparto", "13=100"},
       "--reparto: los porcentajes del reparto suman 324, más de 100"},
      {{"--recaudacion", "1000", "--premio", "14=1000000000000.01"},
       "--premio 14=1000000000000.01: el importe pasa de 1.000.000.000.000 euros"},
  };
  // Each refusal gives status 2, names the option and its value, and prints nothing to standard
  // output.
  for (const Caso& caso : casos) {
    EXPECT_EQ(Correr(base + caso.extra), 2) << caso.extra.join(' ').toStdString();
    EXPECT_TRUE(errores_.contains(caso.error)) << errores_.toStdString();
    EXPECT_TRUE(salida_.isEmpty());
  }
  // At the cap of 10^12 for the revenue and both jackpots, the JSON with pending outcomes must
  // parse and hold no inf or nan after a colon, comma or bracket.
  ASSERT_EQ(Correr(base + QStringList{"--recaudacion", "1000000000000", "--bote", "15=1000000000000", "--bote",
                                      "14=1000000000000", "--json", "--pendientes"}),
            0)
      << errores_.toStdString();
  EXPECT_FALSE(salida_.contains(QRegularExpression("[:,\\[]-?(inf|nan)"))) << salida_.toStdString();
  EXPECT_FALSE(QJsonDocument::fromJson(salida_.toUtf8()).isNull());
}

// Each list is a usage error: status 2, a pointer to --ayuda on standard error, and nothing on
// standard output. The cases include a decimal comma in --premio, a prize without =, --mostrar 0
// and --columna without its value.
TEST_F(Cli, UsoIncorrecto) {
  const QString fichero = Escribir("a.txt", kApuestas);
  const QList<QStringList> malos = {
      {},
      {fichero},
      {"--columna", "1X21X21X21X21X12"},
      {fichero, "--columna", "1X21X21X21X21X12", "--premio", "16=5"},
      {fichero, "--columna", "1X21X21X21X21X12", "--premio", "14=1,5"},
      {fichero, "--columna", "1X21X21X21X21X12", "--premio", "14"},
      {fichero, "--columna", "1X21X21X21X21X12", "--mostrar", "0"},
      {fichero, "--columna", "1X21X21X21X21X12", "--desconocida"},
      {fichero, "--columna"},
  };
  for (const QStringList& argumentos : malos) {
    EXPECT_EQ(Correr(argumentos), 2) << argumentos.join(' ').toStdString();
    EXPECT_TRUE(errores_.contains("velarion-escrutinio --ayuda")) << argumentos.join(' ').toStdString();
    EXPECT_TRUE(salida_.isEmpty());
  }
}

TEST_F(Cli, AyudaEnEspanol) {
  // After the loop, salida_ holds the text printed for --help, which must mention --version.
  for (const char* opcion : {"-h", "--ayuda", "--help"}) {
    EXPECT_EQ(Correr({opcion}), 0);
    EXPECT_TRUE(salida_.startsWith("Uso: velarion-escrutinio APUESTAS...")) << opcion;
    EXPECT_TRUE(salida_.contains("Estado de salida"));
  }
  EXPECT_TRUE(salida_.contains("--version"));
}

TEST_F(Cli, Version) {
  EXPECT_EQ(Correr({"--version"}), 0);
  // The output is exactly the program name, the version macro and a newline.
  EXPECT_EQ(salida_, QStringLiteral("velarion-escrutinio %1\n").arg(VELARION_VERSION));
  EXPECT_TRUE(errores_.isEmpty());
}

}  // namespace
}  // namespace velarion
