// The session without windows: its jobs (progress, stop, a change while one
// runs, lack of memory) and its files.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "Escrutinio.h"
#include "FicherosPrograma.h"
#include "Referencia.h"
#include "Saneadores.h"
#include "Sesion.h"

#ifndef VELARION_CON_ASAN
// Allocations above this size fail, on any thread, while it is not 0: the
// way a job meets a machine without memory. The address sanitizer keeps
// allocation to itself, so there the test that uses it is skipped.
std::atomic<std::size_t> gLimiteAsignacion{0};

void* operator new(std::size_t n) {
  const std::size_t limite = gLimiteAsignacion.load(std::memory_order_relaxed);
  if (limite != 0 && n > limite) throw std::bad_alloc();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*n*/) noexcept { std::free(p); }
#endif

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion::pruebas {
namespace {

// The plain double loop over the bets the session holds.
ContadorAciertos ContadorReferencia(const TablaApuestas& tabla, const ColumnaGanadora& columna) {
  std::vector<referencia::Apuesta> apuestas(static_cast<std::size_t>(tabla.Total()));
  for (std::int32_t b = 0; b < tabla.Total(); ++b) {
    auto& codigos = apuestas[static_cast<std::size_t>(b)].codigos;
    for (int m = 0; m < kPartidos; ++m) codigos[static_cast<std::size_t>(m)] = tabla.SignoDe(b, m);
    codigos[kEntradaPleno] = tabla.PlenoDe(b);
  }
  return referencia::Contar(apuestas, columna);
}

class EnSesion : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Escribir(const QString& nombre, const QByteArray& contenido) const {
    QFile f(QDir(dir_.path()).filePath(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return f.fileName();
  }
  QByteArray Leer(const QString& nombre) const {
    QFile f(QDir(dir_.path()).filePath(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
  }

  // `n` bets drawn at random, one seed a file.
  QString Apuestas(int n, unsigned semilla = 5) const {
    std::mt19937 azar(semilla);
    QByteArray contenido;
    for (int b = 0; b < n; ++b) {
      for (int m = 0; m < kPartidos; ++m) contenido += "1X2"[azar() % 3];
      contenido += "0120M"[azar() % 5];
      contenido += "0120M"[azar() % 5];
      contenido += "\r\n";
    }
    return Escribir("apuestas.txt", contenido);
  }

  static void Esperar(const Sesion& s) {
    QElapsedTimer reloj;
    reloj.start();
    while (s.Trabajando() && reloj.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(s.Trabajando());
  }

  QTemporaryDir dir_;
};

TEST_F(EnSesion, ImportaConSuProgresoYCuentaLosAciertos) {
  Sesion s(dir_.path());
  const QString ruta = Apuestas(30000);
  s.PonerEntrada(0, kSignoX);
  QList<std::int32_t> avances;
  int terminadas = 0;
  QObject::connect(&s, &Sesion::ImportacionAvanza, [&](std::int32_t n) { avances << n; });
  QObject::connect(&s, &Sesion::ImportacionTerminada, [&](const auto& r) {
    ++terminadas;
    EXPECT_TRUE(r.has_value());
    EXPECT_FALSE(s.Importando());
    EXPECT_EQ(s.TotalApuestas(), 30000);  // in place when the end is told
  });
  s.Importar(ruta);
  EXPECT_TRUE(s.Importando());
  EXPECT_EQ(s.TotalApuestas(), 0);  // the old bets go at once
  Esperar(s);
  EXPECT_EQ(terminadas, 1);
  ASSERT_FALSE(avances.isEmpty());
  EXPECT_EQ(avances.front(), 1000);
  for (const std::int32_t n : avances) EXPECT_EQ(n % 1000, 0) << n;
  EXPECT_EQ(s.RutaApuestas(), ruta);
  // Counted in the same job, against the column as it was.
  ASSERT_TRUE(s.ConteoAlDia());
  EXPECT_EQ(s.Contador(), ContadorReferencia(s.Apuestas().tabla, s.Columna()));
}

TEST_F(EnSesion, UnaImportacionDetenidaNoDejaApuestas) {
  Sesion s(dir_.path());
  const QString ruta = Apuestas(50000);
  std::optional<FalloImportacion> fallo;
  QObject::connect(&s, &Sesion::ImportacionTerminada, [&](const auto& r) {
    if (!r) fallo = r.error();
  });
  s.Importar(ruta);
  s.DetenerImportacion();  // even if the worker has read the whole file by now
  Esperar(s);
  ASSERT_TRUE(fallo.has_value());
  EXPECT_TRUE(fallo->detenida);
  EXPECT_EQ(s.TotalApuestas(), 0);
}

// Clicks faster than the counts: each recount under way is dropped for the
// next, and what stays belongs to the column as it ended.
TEST_F(EnSesion, UnCambioDuranteUnRecuentoGanaAlRecuento) {
  Sesion s(dir_.path());
  s.Importar(Apuestas(200000));
  Esperar(s);
  int recuentos = 0;
  QObject::connect(&s, &Sesion::RecuentoTerminado, [&] { ++recuentos; });
  for (std::size_t m = 0; m < kPartidos; ++m) s.PonerEntrada(m, static_cast<std::uint8_t>(m % 3));
  s.PonerEntrada(kEntradaPleno, 7);
  EXPECT_FALSE(s.ConteoAlDia());
  Esperar(s);
  EXPECT_GE(recuentos, 1);
  EXPECT_LT(recuentos, 15);
  ASSERT_TRUE(s.ConteoAlDia());
  EXPECT_EQ(s.Contador(), ContadorReferencia(s.Apuestas().tabla, s.Columna()));
  // Without counting at every change, a change leaves the counts behind
  // until they are asked for.
  s.PonerContarSiempre(false);
  s.PonerEntrada(0, kSinResultado);
  Esperar(s);
  EXPECT_FALSE(s.ConteoAlDia());
  EXPECT_EQ(s.ContadorAlDia(), ContadorReferencia(s.Apuestas().tabla, s.Columna()));
  EXPECT_TRUE(s.ConteoAlDia());
}

// A new computation replaces the one under way, a stopped one tells nothing,
// and progress comes for the one that is current.
TEST_F(EnSesion, LoQueFaltaSeCancelaOSeReemplaza) {
  Sesion s(dir_.path());
  s.Importar(Apuestas(20000));
  Esperar(s);
  QList<int> terminados;
  std::optional<ColumnaEscrutada> ultima;
  QObject::connect(&s, &Sesion::PendientesTerminados, [&](int numero, const Resultado<ColumnaEscrutada>& c) {
    terminados << numero;
    if (c) ultima = *c;
  });
  OpcionesColumna opciones;
  opciones.pendientes = true;
  opciones.mostrar = 5;
  const int cancelado = s.CalcularPendientes(opciones);  // 14 matches and the pleno pending
  s.CancelarPendientes();
  EXPECT_FALSE(s.CalculandoPendientes());
  const int reemplazado = s.CalcularPendientes(opciones);
  s.PonerEntrada(0, kSigno1);
  const int actual = s.CalcularPendientes(opciones);
  EXPECT_TRUE(cancelado < reemplazado && reemplazado < actual);
  Esperar(s);
  ASSERT_EQ(terminados, QList<int>{actual});
  ASSERT_TRUE(ultima && ultima->pendientes);
  EXPECT_EQ(ultima->pendientes->size(), 5u);
  EXPECT_EQ((*ultima->pendientes)[0].columna[0], kSigno1);  // the column as it was when it started
}

TEST_F(EnSesion, SinMemoriaParaLoQueFaltaLoDice) {
#ifdef VELARION_CON_ASAN
  GTEST_SKIP() << "the address sanitizer keeps allocation to itself";
#else
  Sesion s(dir_.path());
  s.Importar(Apuestas(20000));
  Esperar(s);
  std::optional<Resultado<ColumnaEscrutada>> terminada;
  QObject::connect(&s, &Sesion::PendientesTerminados,
                   [&](int, const Resultado<ColumnaEscrutada>& c) { terminada = c; });
  OpcionesColumna opciones;
  opciones.pendientes = true;
  gLimiteAsignacion = std::size_t{1} << 20;
  s.CalcularPendientes(opciones);
  Esperar(s);
  gLimiteAsignacion = 0;
  ASSERT_TRUE(terminada.has_value());
  ASSERT_FALSE(terminada->has_value());
  EXPECT_EQ(terminada->error(), "no hay memoria suficiente para los desenlaces de lo que falta");
  // The worker is not lost: the next job runs.
  terminada.reset();
  s.CalcularPendientes(opciones);
  Esperar(s);
  ASSERT_TRUE(terminada && terminada->has_value() && (*terminada)->pendientes);
#endif
}

// The files: read at start, written at the end; the estimate's inputs only
// when they changed, and then with every number as it was read.
TEST_F(EnSesion, LosFicherosDelPrograma) {
  Escribir("Velarion_CG.txt", "1X2           M1\r\n");
  Escribir("FICHEROS.TXT", "/ruta/de/apuestas.txt\r\nsegunda\r\n");
  const QByteArray entradas =
      "# recaudación: 1500000\n# reparto: 7.5 16 7.5 7.5 7.5 9\n33.333 33.333 33.334\n0.001 0.001 0.001\n" +
      QByteArray("50 30 20\n").repeated(12);
  Escribir("Velarion_porcentajes.txt", entradas);
  {
    Sesion s(dir_.path());
    s.CargarFicheros();
    EXPECT_TRUE(s.ColumnaLeida());
    EXPECT_EQ(s.Columna()[2], kSigno2);
    EXPECT_EQ(s.Columna()[kEntradaPleno], 14);
    ASSERT_TRUE(s.UltimoFichero() && *s.UltimoFichero());
    EXPECT_EQ(**s.UltimoFichero(), "/ruta/de/apuestas.txt");
    EXPECT_FALSE(s.FalloEntradas());
    EXPECT_EQ(s.Entradas().porcentajes.signos[0][2], 33.334);
    s.PonerEntrada(kEntradaPleno, kSinResultado);
    s.GuardarFicheros();
    s.GuardarFicheros();  // once only
  }
  EXPECT_EQ(Leer("Velarion_CG.txt"), "1X200000000000--\r\n");
  EXPECT_EQ(Leer("FICHEROS.TXT"), "/ruta/de/apuestas.txt\r\nsegunda\r\n");  // no bets file asked for: kept
  EXPECT_EQ(Leer("Velarion_porcentajes.txt"), entradas);                      // unchanged: not written
  {
    Sesion s(dir_.path());
    s.CargarFicheros();
    EntradasEstimacion e = s.Entradas();
    e.recaudacion = 2000000;
    s.PonerEntradas(e);
    s.GuardarFicheros();
  }
  const QByteArray escritas = Leer("Velarion_porcentajes.txt");
  EXPECT_TRUE(escritas.contains("# recaudación: 2000000\r\n")) << escritas.toStdString();
  EXPECT_TRUE(escritas.contains("\r\n33.333 33.333 33.334\r\n0.001 0.001 0.001\r\n")) << escritas.toStdString();
}

TEST_F(EnSesion, UnFicheroDeEntradasRechazadoSeQuedaComoEsta) {
  // A bad line, and a file larger than any percentages file.
  const QByteArray malo = "# recaudación: 1000\n1 2\n";
  const QByteArray grande = "# " + QByteArray(2 << 20, 'x') + "\n";
  for (const QByteArray& contenido : {malo, grande}) {
    Escribir("Velarion_porcentajes.txt", contenido);
    {
      Sesion s(dir_.path());
      s.CargarFicheros();
      ASSERT_TRUE(s.FalloEntradas());
      EXPECT_TRUE(s.FalloEntradas()->startsWith("Velarion_porcentajes.txt")) << s.FalloEntradas()->toStdString();
      s.GuardarFicheros();
    }
    EXPECT_EQ(Leer("Velarion_porcentajes.txt"), contenido);
  }
}

TEST_F(EnSesion, BorraLosTemporalesAbandonadosAlEmpezar) {
  Escribir("Velarion_porcentajes.txt.Xy12Zq", "x");
  Sesion s(dir_.path());
  s.CargarFicheros();
  EXPECT_EQ(Leer("Velarion_porcentajes.txt.Xy12Zq"), "(no está)");
}

}  // namespace
}  // namespace velarion::pruebas
