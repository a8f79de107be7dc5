// Start-up and shut-down: the lists, the record of the last bets file, the
// files written at exit.

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QTimer>
#include <csignal>

#include "CierrePorSenal.h"
#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

class Arranque : public Ventana {};

TEST_F(Arranque, PrimerArranqueEnUnDirectorioVacio) {
  Abrir();
  auto* jornada = C<QComboBox>("cboJornada");
  ASSERT_EQ(jornada->count(), 100);
  EXPECT_EQ(jornada->itemText(0), "----");
  EXPECT_EQ(jornada->itemText(1), "01");
  EXPECT_EQ(jornada->itemText(99), "99");
  EXPECT_EQ(jornada->currentIndex(), 0);
  EXPECT_TRUE(jornada->isEnabled());
  EXPECT_EQ(S().Columna(), ColumnaSinResultado());
  EXPECT_EQ(S().TotalApuestas(), 0);
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_FALSE(V().Ocupada());
  EXPECT_EQ(E("Label1", 0)->text(), "");  // no scrutiny has run yet

  ASSERT_TRUE(Cerrar());
  EXPECT_EQ(Leer("Velarion_CG.txt"), "00000000000000--\r\n");
  EXPECT_FALSE(Existe("FICHEROS.TXT"));
}

TEST_F(Arranque, ElUltimoFicheroSeVuelveAImportar) {
  const QString ruta = Escribir("apuestas.txt", Repetir("1X21X21X21X21X12\r\n", 1500));
  Abrir();
  ImportarDesdeDialogo(ruta);
  Clic(E("lblResultado1", 0));
  ASSERT_TRUE(Cerrar());
  EXPECT_EQ(Leer("FICHEROS.TXT"), QFile::encodeName(ruta) + "\r\n");

  Abrir();
  EXPECT_EQ(S().TotalApuestas(), 1500);
  EXPECT_EQ(E("lblApuImportadas")->text(), "1.500");
  EXPECT_EQ(C<QLineEdit>("txtFichero")->text(), "apuestas.txt");
  EXPECT_EQ(V().windowTitle(), "VELARION(ORDALINO WINDOWS 5.0) - Fichero : apuestas.txt");
  // Counted against the restored column, with the marks refreshed.
  EXPECT_EQ(E("Label1", 1)->text(), "De  1 : 1500");
  EXPECT_FALSE(E("lblColor", 0)->isHidden());
  EXPECT_EQ(ColorFondo(E("lblColor", 0)), QColor(128, 255, 128));
  EXPECT_EQ(ColorFondo(E("lblSigno1", 0)), ColorQt(0x0080C0FF));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(Arranque, ElRegistroDelUltimoFicheroEnCadaCaso) {
  struct Caso {
    const char* nombre;
    QByteArray registro;
    QString nombreMostrado;    // txtFichero after start-up
    QByteArray registroFinal;  // FICHEROS.TXT after the next exit
    bool marcas;               // start-up reached its end
  };
  const QByteArray borrado = QFile::encodeName(Ruta("borrado.txt"));
  const QByteArray conBlancos = QFile::encodeName(Ruta(" con blancos .txt"));
  const Caso casos[] = {
      {"FicheroBorrado", borrado + "\r\n", "borrado.txt", borrado + "\r\n", false},
      {"CeroBytes", "", "", "", false},
      {"PrimeraLineaVacia", "\r\n" + borrado + "\r\n", "", "\r\n" + borrado + "\r\n", false},
      {"VariasLineas", QFile::encodeName(Ruta("a.txt")) + "\r\notra\r\n", "a.txt",
       QFile::encodeName(Ruta("a.txt")) + "\r\n", true},
      {"SoloLf", QFile::encodeName(Ruta("a.txt")) + "\notra\n", "a.txt", QFile::encodeName(Ruta("a.txt")) + "\r\n",
       true},
      // A file name may begin or end with a blank: the path is used and kept as it is.
      {"BlancosEnElNombre", conBlancos + "\r\n", " con blancos .txt", conBlancos + "\r\n", true},
  };
  Escribir("a.txt", "1X21X21X21X21X12\r\n");
  Escribir(" con blancos .txt", "1X21X21X21X21X12\r\n");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Escribir("Velarion_CG.txt", "1000000000000000\r\n");
    Escribir("FICHEROS.TXT", caso.registro);
    Abrir();
    EXPECT_TRUE(plataforma_.mensajes.isEmpty());
    EXPECT_FALSE(V().Ocupada());
    EXPECT_EQ(C<QLineEdit>("txtFichero")->text(), caso.nombreMostrado);
    EXPECT_EQ(S().TotalApuestas(), caso.marcas ? 1 : 0);
    EXPECT_EQ(E("lblColor", 0)->isHidden(), !caso.marcas);  // the failure path skips the marks
    ASSERT_TRUE(Cerrar());
    EXPECT_EQ(Leer("FICHEROS.TXT"), caso.registroFinal);
  }
}

TEST_F(Arranque, UnFifoODispositivoEnElRegistroNoDetieneElArranque) {
  const QString fifo = Ruta("tuberia");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString& ruta : {fifo, QStringLiteral("/dev/zero")}) {
    Escribir("FICHEROS.TXT", QFile::encodeName(ruta) + "\r\n");
    Abrir();
    EXPECT_EQ(S().TotalApuestas(), 0);
    EXPECT_FALSE(V().Ocupada());
    ASSERT_TRUE(Cerrar());
  }
  // The record itself as a FIFO: read as no line, quietly.
  QFile::remove(Ruta("FICHEROS.TXT"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta("FICHEROS.TXT")).constData(), 0600), 0);
  Abrir();
  EXPECT_FALSE(V().Ocupada());
}

TEST_F(Arranque, SiNoSePuedeGuardarLaColumnaNoSeEscribeElRegistro) {
  const QString ruta = Escribir("a.txt", "1X21X21X21X21X12\r\n");
  Escribir("FICHEROS.TXT", "anterior\r\n");
  Abrir();
  ImportarDesdeDialogo(ruta);
  // A directory in the place of the winning column file: no write can pass.
  QDir(dir_.path()).mkdir("Velarion_CG.txt");
  EXPECT_TRUE(Cerrar());
  EXPECT_EQ(Leer("FICHEROS.TXT"), "anterior\r\n");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_EQ(S().TotalApuestas(), 0);  // the tables are released all the same
}

// A write that stops half-way (here a file-size limit, which root cannot pass)
// leaves both files as they were.
TEST_F(Arranque, UnaEscrituraCortadaDejaLosFicherosEnteros) {
  const QString ruta = Escribir("a.txt", "1X21X21X21X21X12\r\n");
  Escribir("Velarion_CG.txt", "2222222222222222\r\n");
  Escribir("FICHEROS.TXT", QFile::encodeName(ruta) + "\r\n");
  Abrir();
  Clic(E("lblResultado1", 0));
  bool cerrada = false;
  {
    const LimiteDeTamano limite(5);
    cerrada = Cerrar();
  }
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(Leer("Velarion_CG.txt"), "2222222222222222\r\n");
  EXPECT_EQ(Leer("FICHEROS.TXT"), QFile::encodeName(ruta) + "\r\n");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

// A write killed between its temporary copy and the rename leaves the copy:
// the next start removes it, and nothing that is not the program's own.
TEST_F(Arranque, BorraLosTemporalesAbandonados) {
  const QStringList suyos{"Velarion_porcentajes.txt.Ab3dE9", "Velarion_CG.txt.zz0011", "FICHEROS.TXT.QwErTy",
                          "Velarion_TEMP.txt.a1b2c3"};
  const QStringList ajenos{"apuestas.txt.Ab3dE9", "Velarion_CG.txt.corto", "Velarion_CG.txt.Ab3dE9.bak",
                           "Velarion_CG.txt.a-b-c-"};
  for (const QString& nombre : suyos + ajenos) Escribir(nombre, "x");
  QDir(dir_.path()).mkdir("Velarion_CG.txt.carpet");
  Abrir();
  for (const QString& nombre : suyos) EXPECT_FALSE(Existe(nombre)) << nombre.toStdString();
  for (const QString& nombre : ajenos) EXPECT_TRUE(Existe(nombre)) << nombre.toStdString();
  EXPECT_TRUE(Existe("Velarion_CG.txt.carpet"));
}

TEST_F(Arranque, LasSeleccionesDelArranqueNoCambianElPleno) {
  Abrir();
  EXPECT_EQ(C<QComboBox>("cboJornadaPLENOGOLES")->currentIndex(), 0);
  EXPECT_EQ(S().Columna()[kEntradaPleno], kSinResultado);
  EXPECT_TRUE(C<QComboBox>("cboJornadaPLENOGOLES")->isHidden());
}

// A stop signal (the real one, through the real handler) at each moment of
// start-up: start-up ends, then the one shut-down runs, saving what the user
// had; the window never opens half-loaded.
class SenalAlArrancar : public Arranque {
 protected:
  void SetUp() override {
    Arranque::SetUp();
    Escribir("Velarion_CG.txt", "1X21X21X21X21X12\r\n");
  }
  // Starts the program as main does, with the signals watched, until its
  // start-up has ended.
  void ArrancarVigilado() {
    Crear();
    senales_.Vigilar(V(), [this] { P().PedirCierre(); });
    V().Form_Load();
    EsperarSesion();
  }
  // Lets the event loop deliver what the handler wrote, as a box's own loop would.
  static void Esperar(const std::function<bool()>& hecho) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 5000) QTest::qWait(5);
  }
  // The shut-down ran once: the files hold what start-up had, and a later
  // close saves nothing again.
  void CerradaUnaVez(const QByteArray& registro) {
    EXPECT_TRUE(V().Descargada());
    EXPECT_EQ(S().TotalApuestas(), 0);
    EXPECT_EQ(Leer("Velarion_CG.txt"), "1X21X21X21X21X12\r\n");
    EXPECT_EQ(Leer("FICHEROS.TXT"), registro);
    Escribir("Velarion_CG.txt", "otra");
    V().close();
    EXPECT_EQ(Leer("Velarion_CG.txt"), "otra");
  }

  CierrePorSenal senales_;
};

TEST_F(SenalAlArrancar, DuranteLaImportacion) {
  const QString ruta = Escribir("apuestas.txt", Repetir("1X21X21X21X21X12\r\n", 50000));
  Escribir("FICHEROS.TXT", QFile::encodeName(ruta) + "\r\n");
  QTimer::singleShot(0, [] { static_cast<void>(std::raise(SIGTERM)); });  // at the import's first yield
  ArrancarVigilado();
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());  // the failure path of a stop: no message
  CerradaUnaVez(QFile::encodeName(ruta) + "\r\n");
}

TEST_F(SenalAlArrancar, ConUnaCajaAbierta) {
  // Invalid characters: a warning at the end of the start-up import.
  const QString ruta = Escribir("apuestas.txt", "1X21X21X21X21X12\r\n1A21X21X21X21X12\r\n");
  Escribir("FICHEROS.TXT", QFile::encodeName(ruta) + "\r\n");
  plataforma_.alMostrarMensaje = [this](const PlataformaGrabadora::MensajeVisto&) {
    static_cast<void>(std::raise(SIGHUP));
    Esperar([this] { return plataforma_.dialogosCerrados > 0; });
  };
  ArrancarVigilado();
  EXPECT_EQ(plataforma_.Textos(), QStringList{kAvisoCaracteres});
  EXPECT_EQ(plataforma_.dialogosCerrados, 1);
  CerradaUnaVez(QFile::encodeName(ruta) + "\r\n");
}

TEST_F(SenalAlArrancar, DespuesDelArranqueCierraComoLaCajaDeCierre) {
  ArrancarVigilado();
  EXPECT_FALSE(V().Descargada());
  static_cast<void>(std::raise(SIGINT));
  Esperar([this] { return V().Descargada(); });
  EXPECT_TRUE(V().Descargada());
  EXPECT_TRUE(Existe("Velarion_CG.txt"));
}

}  // namespace
}  // namespace velarion::pruebas
