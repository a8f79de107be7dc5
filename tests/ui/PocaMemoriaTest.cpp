// Painting never waits for a thread: with memory so short that no thread can
// start, the window still paints, and closes when asked.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <fstream>
#include <string>
#include <thread>

#include "Imagenes.h"
#include "PocaMemoria.h"
#include "Saneadores.h"
#include "Ventana.h"
#include "frmCalculadoraPremios.h"

namespace velarion::pruebas {

int PintarConPocaMemoria(const char* directorio) {
  PrepararHilosDeQt();  // as main does
  PlataformaGrabadora plataforma;
  Programa programa(QString::fromLocal8Bit(directorio), plataforma);
  frmOrdalino& ventana = programa.Principal();
  ventana.Form_Load();
  while (ventana.Arrancando()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ventana.show();
  // Memory limited to what the process holds and a few megabytes, less than
  // a thread's stack: measured again until no thread starts, as what the
  // process holds may still shrink as memory is given back.
  const auto ArrancaUnHilo = [] {
    try {
      std::thread([] {}).join();
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  };
  for (int intento = 0; ArrancaUnHilo(); ++intento) {
    long paginas = 0;  // the address space in use, in pages
    if (intento == 20 || !(std::ifstream("/proc/self/statm") >> paginas)) return 3;
    const rlim_t limite = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{4} << 20);
    const rlimit memoria{limite, limite};
    if (setrlimit(RLIMIT_AS, &memoria) != 0) return 3;
  }
  if (ventana.grab().isNull()) return 5;
  frmCalculadoraPremios calculadora(&ventana, plataforma, programa.LaSesion().ParaCalculadora());
  calculadora.Form_Load();
  if (calculadora.grab().isNull()) return 5;
  return ventana.close() ? 0 : 6;
}

namespace {

TEST(PocaMemoria, PintarNuncaEsperaAUnHilo) {
#ifdef VELARION_CON_ASAN
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space";
#else
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    QFile apuestas(QDir(dir.path()).filePath("a.txt"));
    ASSERT_TRUE(apuestas.open(QIODevice::WriteOnly));
    apuestas.write(Repetir("1X21X21X21X21X12\r\n", 1000));
  }
  {
    QFile registro(QDir(dir.path()).filePath("FICHEROS.TXT"));
    ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
    registro.write(QFile::encodeName(QDir(dir.path()).filePath("a.txt")) + "\r\n");
  }
  const std::string yo = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string directorio = QFile::encodeName(dir.path()).toStdString();
  const pid_t hijo = fork();
  ASSERT_NE(hijo, -1);
  if (hijo == 0) {
    // Without glibc's cache of stacks of ended threads: a thread that starts
    // needs memory of its own.
    setenv("GLIBC_TUNABLES", "glibc.pthread.stack_cache_size=0", 1);
    execl(yo.c_str(), yo.c_str(), kPintarConPocaMemoria, directorio.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // A paint that waits for a thread waits forever: 30 seconds is plenty.
  QElapsedTimer reloj;
  reloj.start();
  int estado = 0;
  pid_t hecho = 0;
  while ((hecho = waitpid(hijo, &estado, WNOHANG)) == 0 && reloj.elapsed() < 30000) usleep(20000);
  if (hecho == 0) {
    kill(hijo, SIGKILL);
    waitpid(hijo, &estado, 0);
    FAIL() << "painting waited for a thread that never started";
  }
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_EQ(QFile(QDir(dir.path()).filePath("Velarion_CG.txt")).exists(), true);  // the shut-down ran
#endif
}

}  // namespace
}  // namespace velarion::pruebas
