// The "Lo que falta" window: opened from the statistics area, it shows the
// engine's ranked outcomes, follows the main window, writes the command-line
// tool's text as its report, keeps its inputs and never keeps a thread.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QThread>
#include <csignal>
#include <random>

#include "CierrePorSenal.h"
#include "Colocacion.h"
#include "Columna.h"
#include "Pendientes.h"
#include "PlataformaQt.h"
#include "Ventana.h"
#include "frmLoQueFalta.h"

namespace velarion::pruebas {
namespace {

// Percentages of the 14 matches and a revenue, as the window keeps them.
const QByteArray kEntradas =
    "# recaudación: 1500000.00\n"
    "62 24 14\n45 30 25\n38 33 29\n71 19 10\n29 34 37\n55 28 17\n41 31 28\n"
    "48 27 25\n33 35 32\n66 22 12\n24 31 45\n51 29 20\n44 32 24\n36 33 31\n";

class EnLoQueFalta : public Ventana {
 protected:
  // `n` bets drawn at random, imported through the open-file command.
  QString ConApuestas(int n) {
    std::mt19937 azar(7);
    QByteArray contenido;
    for (int b = 0; b < n; ++b) {
      for (int m = 0; m < kPartidos; ++m) contenido += "1X2"[azar() % 3];
      contenido += "0123456789ABCDEF"[azar() % 16] == 'A' ? "M0" : "12";
      contenido += "\r\n";
    }
    QString ruta = Escribir("apuestas.txt", contenido);
    if (!programa_) Abrir();
    ImportarDesdeDialogo(ruta);
    return ruta;
  }

  // Opened, its computation left to run.
  frmLoQueFalta* AbrirLoQueFalta() {
    QTest::mouseClick(E(QStringLiteral("cmdLoQueFalta")), Qt::LeftButton);
    return V().findChild<frmLoQueFalta*>();
  }

  // Until the computation under way has ended.
  static void Esperar(const frmLoQueFalta* w) {
    QElapsedTimer reloj;
    reloj.start();
    while (w->Calculando() && reloj.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(w->Calculando());
  }

  static QString Celda(const frmLoQueFalta* w, int fila, int columna) {
    const QAbstractItemModel* m = w->findChild<QTableView*>("tblDesenlaces")->model();
    return m->data(m->index(fila, columna)).toString();
  }
  static QString Cabecera(const frmLoQueFalta* w, int columna) {
    return w->findChild<QTableView*>("tblDesenlaces")->model()->headerData(columna, Qt::Horizontal).toString();
  }
  static int Filas(const frmLoQueFalta* w) { return w->findChild<QTableView*>("tblDesenlaces")->model()->rowCount(); }

  // The table against the engine's own list for the main window's column.
  void ComoElMotor(const frmLoQueFalta* w) {
    const ColumnaGanadora columna = S().Columna();
    const DesenlacesPendientes motor = EscrutarPendientes(S().Apuestas().tabla, columna, nullptr, 100);
    std::vector<std::size_t> pendientes;
    for (std::size_t e = 0; e <= kEntradaPleno; ++e) {
      if (columna[e] == kSinResultado) pendientes.push_back(e);
    }
    ASSERT_EQ(Filas(w), static_cast<int>(motor.size()));
    for (std::size_t p = 0; p < pendientes.size(); ++p) {
      EXPECT_EQ(Cabecera(w, static_cast<int>(p)),
                pendientes[p] == kEntradaPleno ? QString("P15") : QString::number(pendientes[p] + 1));
    }
    EXPECT_EQ(Cabecera(w, static_cast<int>(pendientes.size())), "De 15");
    for (std::size_t r = 0; r < motor.size(); ++r) {
      const DesenlacePendiente d = motor[r];
      for (std::size_t p = 0; p < pendientes.size(); ++p) {
        const std::size_t e = pendientes[p];
        const QString signo = e == kEntradaPleno ? QString::fromStdString(HallarRESULTADOPOSICION(d.columna[e]))
                                                 : QString(QLatin1Char(TextoSigno(d.columna[e])));
        ASSERT_EQ(Celda(w, static_cast<int>(r), static_cast<int>(p)), signo) << "fila " << r;
      }
      for (std::size_t k = 0; k < 6; ++k) {
        ASSERT_EQ(Celda(w, static_cast<int>(r), static_cast<int>(pendientes.size() + k)),
                  QString::number(d.premiados[k]))
            << "fila " << r;
      }
    }
  }
};

TEST_F(EnLoQueFalta, SinApuestasNoSeAbre) {
  Abrir();
  EXPECT_EQ(E(QStringLiteral("cmdLoQueFalta"))->toolTip(), "Lo que falta: qué pueden dar los partidos sin resultado");
  // Right of the text viewer's icon, 720 twips on.
  EXPECT_EQ(E(QStringLiteral("cmdLoQueFalta"))->geometry(),
            E(QStringLiteral("cmdVerenBlocdeNotas"))->geometry().translated(48, 0));
  Clic(E(QStringLiteral("cmdLoQueFalta")));
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].texto, "ERROR: HAY 0 APUESTAS CARGADAS");
  EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Error);
  EXPECT_EQ(V().findChild<frmLoQueFalta*>(), nullptr);
}

// The ranked counts of the engine, the pending matches marked; a click in
// the main window works them out again, and with no match pending the table
// holds the one complete result.
TEST_F(EnLoQueFalta, SigueALaVentanaPrincipal) {
  ConApuestas(500);
  Ganadora("1X21X21X21----");
  Pleno("2-1");
  frmLoQueFalta* w = AbrirLoQueFalta();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "VELARION - Lo que falta");
  Esperar(w);
  ComoElMotor(w);
  EXPECT_EQ(w->findChild<QLabel*>("lblResultado(10)")->text(), "?");
  EXPECT_EQ(ColorFondo(w->findChild<QWidget*>("lblResultado(10)")), QColor(255, 255, 128));
  EXPECT_EQ(w->findChild<QLabel*>("lblResultado(1)")->text(), "X");
  EXPECT_EQ(w->findChild<QLabel*>("lblResultado(14)")->text(), "2-1");
  // Without percentages there is nothing to estimate: no euros, no summary.
  EXPECT_EQ(w->findChild<QTableView*>("tblDesenlaces")->model()->columnCount(), 4 + 6);
  EXPECT_TRUE(w->findChild<QLabel*>("lblEsperanza")->text().isEmpty());

  Clic(E("lblResultado1", 11));
  EXPECT_EQ(w->findChild<QLabel*>("lblResultado(11)")->text(), "1");
  Esperar(w);
  ComoElMotor(w);
  EXPECT_EQ(Filas(w), 27);

  Ganadora("----------1-11");
  Esperar(w);
  ASSERT_EQ(Filas(w), 1);
  const ContadorAciertos& k = S().Contador();
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Celda(w, 0, c), QString::number(k[static_cast<std::size_t>(15 - c)]));
}

// The report is velarion-escrutinio's text for the same file, column and
// inputs, byte for byte, closed as every report is.
TEST_F(EnLoQueFalta, ElInformeEsElDeLaLineaDeOrdenes) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  const QString apuestas = ConApuestas(800);
  Ganadora("1X21X21X21X---");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  EXPECT_EQ(Cabecera(w, 4 + 6), "Ganancia");
  EXPECT_TRUE(w->findChild<QLabel*>("lblEsperanza")->text().startsWith("Esperanza : "));
  EXPECT_TRUE(w->findChild<QLabel*>("lblProbabilidad")->text().startsWith("Probabilidad de premio : "));
  Clic(w->findChild<QPushButton*>("cmdInforme"));
  ASSERT_EQ(plataforma_.visores, QStringList{Ruta("Velarion_TEMP.txt")});

  const QString porcentajes = Escribir("p.txt", kEntradas);
  QProcess cli;
  cli.start(VELARION_ESCRUTINIO, {apuestas, "--columna", TextoColumna(S().Columna()), "--pendientes", "--mostrar",
                                  "100", "--porcentajes", porcentajes, "--recaudacion", "1500000"});
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  // CR LF throughout, as every report the program writes.
  const QByteArray esperado = cli.readAllStandardOutput().replace("\n", "\r\n") + "\r\n";
  EXPECT_TRUE(esperado.contains("Esperanza : "));
  EXPECT_EQ(Leer("Velarion_TEMP.txt").toStdString(), esperado.toStdString());
}

// The estimated prizes of the chosen outcome go to the calculator: of the
// column when nothing is pending, of a complete outcome otherwise.
TEST_F(EnLoQueFalta, PasaLosPremiosEstimadosALaCalculadora) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  ConApuestas(300);
  Ganadora("1X21X21X21X21X");
  Pleno("1-1");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* pasar = w->findChild<QPushButton*>("cmdPasarCalculadora");
  ASSERT_TRUE(pasar->isEnabled());
  Clic(pasar);
  // The 14 bets' fund shared among the public's and ours: a prize above 0.
  EXPECT_GT(S().PremiosEuros()[1], 0);
  EXPECT_EQ(S().ParaCalculadora().premiosEuros, S().PremiosEuros());

  Clic(E("lblResultado1", 0));  // match 1 without result again
  Esperar(w);
  ASSERT_EQ(Filas(w), 3);
  w->findChild<QTableView*>("tblDesenlaces")->selectRow(2);
  ASSERT_TRUE(pasar->isEnabled());
  Clic(pasar);
  // The third outcome, complete, estimated as any complete column is.
  const Esperado<ModeloEstimacion, QString> modelo = ModeloDeEntradas(S().Entradas());
  ASSERT_TRUE(modelo.has_value());
  DatosEstimacion datos = modelo->datos;
  datos.apuestasUsuario = S().TotalApuestas();
  ColumnaGanadora elegida = S().Columna();
  elegida[0] = LeerSigno(Celda(w, 2, 0).at(0).toLatin1());
  std::array<std::int32_t, 6> premiados{};
  for (int k = 0; k < 6; ++k) premiados[static_cast<std::size_t>(k)] = Celda(w, 2, 1 + k).toInt();
  const EstimacionPremios e = EstimarPremios(datos, ProbabilidadesPublico(datos.publico, elegida), premiados);
  for (std::size_t r = 0; r < 6; ++r) {
    if (e.premio[r]) {
      EXPECT_EQ(S().PremiosEuros()[r], *e.premio[r]) << r;
    }
  }
  EXPECT_TRUE(w->findChild<QLabel*>("lblCategorias")->text().contains(TextoColumna(elegida)));
}

// A bad inputs file gives its reader's message and empty boxes, and stays
// as it was; pasted percentages are kept whole at the close.
TEST_F(EnLoQueFalta, FicheroDeEntradasMaloYPegar) {
  Escribir("Velarion_porcentajes.txt", "# recaudación: 1000\n1 2\n");
  ConApuestas(100);
  Ganadora("1X21X21X21X2--");
  frmLoQueFalta* w = AbrirLoQueFalta();
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].texto, "Velarion_porcentajes.txt, línea 2: se esperaban 3 números");
  EXPECT_TRUE(w->findChild<QLineEdit*>("txtPorcentaje1(0)")->text().isEmpty());
  EXPECT_TRUE(w->findChild<QLineEdit*>("txtRecaudacion")->text().isEmpty());
  Esperar(w);
  w->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(Leer("Velarion_porcentajes.txt"), "# recaudación: 1000\n1 2\n");

  w = AbrirLoQueFalta();
  Esperar(w);
  QApplication::clipboard()->setText("1 2\n");
  Clic(w->findChild<QPushButton*>("cmdPegar"));
  ASSERT_EQ(plataforma_.mensajes.size(), 3);
  EXPECT_EQ(plataforma_.mensajes[2].texto, "El portapapeles, línea 1: se esperaban 3 números");
  QApplication::clipboard()->setText(QString::fromUtf8(kEntradas.mid(kEntradas.indexOf('\n') + 1)));
  Clic(w->findChild<QPushButton*>("cmdPegar"));
  EXPECT_EQ(w->findChild<QLineEdit*>("txtPorcentaje1(0)")->text(), "62");
  EXPECT_EQ(w->findChild<QLineEdit*>("txtPorcentaje2(13)")->text(), "31");
  Esperar(w);
  w->close();
  ASSERT_TRUE(Cerrar());  // the program's files are written at its end
  const QByteArray guardado = Leer("Velarion_porcentajes.txt");
  EXPECT_TRUE(guardado.contains("\r\n62 24 14\r\n45 30 25\r\n")) << guardado.toStdString();
  EXPECT_TRUE(guardado.contains("# reparto: 7.5 16 7.5 7.5 7.5 9\r\n")) << guardado.toStdString();
}

// Closed in the middle of a long computation: the window goes at once, the
// computation stops at its next report and its thread is free again.
TEST_F(EnLoQueFalta, CerrarDuranteUnCalculoNoDejaHilos) {
  ConApuestas(20000);
  QPointer<frmLoQueFalta> w = AbrirLoQueFalta();  // every match and the pleno pending
  ASSERT_TRUE(w->Calculando());
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(S().CalculandoPendientes());
  // The worker is free again at once: the stopped job ends at its next report.
  QElapsedTimer reloj;
  reloj.start();
  while (S().Hilo().activeThreadCount() > 0 && reloj.elapsed() < 60000) QThread::msleep(1);
  EXPECT_LT(reloj.elapsed(), 1000);
}

// What a click acts on: the inputs as they stand when it is given. A revenue
// typed and "Informe" clicked at once writes the report of that revenue;
// "Pasar a la calculadora" passes its prizes.
TEST_F(EnLoQueFalta, UnaOrdenJustoDespuesDeEscribirActuaSobreLoEscrito) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  ConApuestas(400);
  Ganadora("1X21X21X21X21X");
  Pleno("1-1");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* recaudacion = w->findChild<QLineEdit*>("txtRecaudacion");
  recaudacion->setFocus();
  recaudacion->selectAll();
  QTest::keyClicks(recaudacion, "3000000");
  QTest::mouseClick(w->findChild<QPushButton*>("cmdInforme"), Qt::LeftButton);  // before the pause applies it
  EXPECT_TRUE(w->Calculando());                                                 // the command waits for it
  Esperar(w);
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  ASSERT_EQ(plataforma_.visores.size(), 1);
  EXPECT_TRUE(Leer("Velarion_TEMP.txt").contains("(recaudación 3000000.00 Euros)"));
  EXPECT_EQ(S().Entradas().recaudacion, 3000000);

  // The same for the calculator, after a change of the revenue again.
  recaudacion->selectAll();
  QTest::keyClicks(recaudacion, "1500000");
  QTest::mouseClick(w->findChild<QPushButton*>("cmdPasarCalculadora"), Qt::LeftButton);
  Esperar(w);
  const double premio14 = S().PremiosEuros()[1];
  EXPECT_GT(premio14, 0);
  EXPECT_EQ(S().Entradas().recaudacion, 1500000);
}

// Enter applies at once; a pause after the last key applies by itself; a
// box left unchanged, or a second click on the stopwatch, computes nothing;
// after "Cancelar", "Calcular" in its place starts it again, and so does the
// stopwatch.
TEST_F(EnLoQueFalta, CuandoSeAplicanLasEntradasYCancelar) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  ConApuestas(2000);
  Ganadora("1X21X21X21X2--");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* recaudacion = w->findChild<QLineEdit*>("txtRecaudacion");
  recaudacion->setFocus();
  recaudacion->selectAll();
  QTest::keyClicks(recaudacion, "2000000");
  EXPECT_FALSE(w->Calculando());
  QTest::keyClick(recaudacion, Qt::Key_Return);
  EXPECT_TRUE(w->Calculando());
  EXPECT_EQ(plataforma_.pitidos, 0);
  Esperar(w);
  EXPECT_EQ(S().Entradas().recaudacion, 2000000);

  recaudacion->selectAll();
  QTest::keyClicks(recaudacion, "2500000");
  QElapsedTimer reloj;
  reloj.start();
  while (S().Entradas().recaudacion != 2500000 && reloj.elapsed() < 5000) QTest::qWait(10);
  EXPECT_EQ(S().Entradas().recaudacion, 2500000);
  EXPECT_GE(reloj.elapsed(), 250);  // about 300 ms after the last key
  Esperar(w);

  // Nothing changed: nothing computed.
  w->findChild<QLineEdit*>("txtPorcentaje1(0)")->setFocus();
  QTest::keyClick(w->findChild<QLineEdit*>("txtPorcentaje1(0)"), Qt::Key_Return);
  EXPECT_FALSE(w->Calculando());
  Clic(E("cmdLoQueFalta"));
  EXPECT_FALSE(w->Calculando());

  // A long computation (every match and the pleno pending) cancelled stays
  // so until it is asked for again.
  for (int m = 1; m < 12; ++m)
    QTest::mouseClick(E(m % 3 == 0   ? "lblResultado1"
                        : m % 3 == 1 ? "lblResultadoX"
                                     : "lblResultado2",
                        m),
                      Qt::LeftButton);
  EsperarSesion();
  Esperar(w);
  QTest::mouseClick(E("lblResultado1", 0), Qt::LeftButton);  // match 1 cleared: all pending
  ASSERT_TRUE(w->Calculando());
  auto* cancelar = w->findChild<QPushButton*>("cmdCancelar");
  QTest::mouseClick(cancelar, Qt::LeftButton);
  EXPECT_FALSE(w->Calculando());
  EXPECT_EQ(cancelar->text(), "Calcular");
  EXPECT_FALSE(cancelar->isHidden());
  EXPECT_EQ(w->findChild<QLabel*>("lblEstado")->text(), QString::fromUtf8("Cálculo cancelado."));
  EsperarSesion();
  EXPECT_FALSE(w->Calculando());                          // nothing started it again
  QTest::mouseClick(E("cmdLoQueFalta"), Qt::LeftButton);  // the stopwatch on the open window
  EXPECT_TRUE(w->Calculando());
  QTest::mouseClick(cancelar, Qt::LeftButton);
  QTest::mouseClick(cancelar, Qt::LeftButton);  // "Calcular"
  EXPECT_TRUE(w->Calculando());
  Esperar(w);
  EXPECT_TRUE(cancelar->isHidden());
  EXPECT_EQ(Filas(w), 100);
}

// Whatever puts a text in a box (here the clipboard's paste of the box's
// own menu, which no key filter sees) is checked: a text that is no number
// is marked and named and counts for nothing; an empty row says why there
// is no estimate; a revenue below the system's own cost is allowed, with a
// note.
TEST_F(EnLoQueFalta, TextosQueNoSonNumerosYFilasVacias) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  ConApuestas(200);
  Ganadora("1X21X21X21X2--");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* estado = w->findChild<QLabel*>("lblEstado");
  const QString esperanza = w->findChild<QLabel*>("lblEsperanza")->text();
  ASSERT_FALSE(esperanza.isEmpty());
  auto* caja = w->findChild<QLineEdit*>("txtPorcentaje1(2)");
  QApplication::clipboard()->setText("abc");
  caja->selectAll();
  caja->paste();
  EXPECT_EQ(caja->text(), "abc");
  EXPECT_EQ(ColorTexto(caja), QColor(255, 0, 0));
  EXPECT_EQ(estado->text(), QString::fromUtf8("Partido 3, % 1: «abc» no es un número"));
  QTest::qWait(400);
  Esperar(w);
  EXPECT_EQ(w->findChild<QLabel*>("lblEsperanza")->text(), esperanza);  // nothing taken from it
  EXPECT_EQ(S().Entradas().porcentajes.signos[2][0], 38);

  caja->setText("40");
  EXPECT_EQ(ColorTexto(caja), QColor(Qt::black));
  for (const char* nombre : {"txtPorcentaje1(13)", "txtPorcentajeX(13)", "txtPorcentaje2(13)"}) {
    w->findChild<QLineEdit*>(nombre)->clear();
  }
  QTest::qWait(400);
  Esperar(w);
  EXPECT_EQ(estado->text(), "Faltan los porcentajes del partido 14: sin ellos no se estiman los premios.");
  EXPECT_TRUE(w->findChild<QLabel*>("lblEsperanza")->text().isEmpty());

  QApplication::clipboard()->setText("36 33 31\n");
  w->findChild<QLineEdit*>("txtPorcentaje1(13)")->setText("36");
  w->findChild<QLineEdit*>("txtPorcentajeX(13)")->setText("33");
  w->findChild<QLineEdit*>("txtPorcentaje2(13)")->setText("31");
  w->findChild<QLineEdit*>("txtRecaudacion")->setText("100");
  QTest::qWait(400);
  Esperar(w);
  EXPECT_TRUE(
      estado->text().startsWith(QString::fromUtf8("La recaudación es menor que lo que cuesta el propio sistema")));
  EXPECT_FALSE(w->findChild<QLabel*>("lblEsperanza")->text().isEmpty());
}

// How it reads: amounts with the user's grouping, and a typed grouping
// taken; shares with their "%" and their sum, open when they are not the
// usual ones; headers that say what they are; the matches' names out of the
// way of the keyboard, whole in their tooltip.
TEST_F(EnLoQueFalta, ComoSeLee) {
  QByteArray entradas = kEntradas;
  entradas.replace("# recaudación: 1500000.00\n", "# recaudación: 1500000\n# reparto: 10 16 7.5 7.5 7.5 9\n");
  Escribir("Velarion_porcentajes.txt", entradas);
  ConApuestas(200);
  Ganadora("1X21X21X21X2--");
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* recaudacion = w->findChild<QLineEdit*>("txtRecaudacion");
  EXPECT_EQ(recaudacion->text(), "1.500.000,00");
  recaudacion->setText("2.000.000,50");
  QTest::qWait(400);
  Esperar(w);
  EXPECT_EQ(S().Entradas().recaudacion, 2000000.5);
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdReparto")->isChecked());
  EXPECT_TRUE(w->findChild<QLineEdit*>("txtReparto(0)")->isVisible());
  EXPECT_EQ(w->findChild<QLabel*>("lblRepartoPorCiento(0)")->text(), "%");
  EXPECT_EQ(w->findChild<QLabel*>("lblRepartoSuma")->text(), "Suma : 57,50 %");
  EXPECT_EQ(Cabecera(w, 0), "13");
  const QAbstractItemModel* m = w->findChild<QTableView*>("tblDesenlaces")->model();
  EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), "Partido 13: Partido13");
  EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "Pleno al 15: Partido15");
  EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
            "Apuestas del sistema con 15 aciertos en este desenlace");
  auto* nombre = w->findChild<QLineEdit*>("txtNombre(0)");
  EXPECT_EQ(nombre->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(nombre->toolTip(), "Partido1");
  C<QLineEdit>("txtPartido(0)")->setText("Real Sociedad - Athletic Club");
  EXPECT_EQ(nombre->toolTip(), "Real Sociedad - Athletic Club");
  EXPECT_EQ(nombre->cursorPosition(), 0);
}

// At its own size every column of the longest table is in sight: 14
// matches and the pleno pending, with euros.
TEST_F(EnLoQueFalta, TodasLasColumnasALaVista) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  ConApuestas(3000);
  frmLoQueFalta* w = AbrirLoQueFalta();
  Esperar(w);
  auto* tabla = w->findChild<QTableView*>("tblDesenlaces");
  ASSERT_EQ(tabla->model()->columnCount(), 15 + 6 + 1);
  int ancho =
      tabla->verticalHeader()->width() + tabla->verticalScrollBar()->sizeHint().width() + 2 * tabla->frameWidth();
  for (int c = 0; c < tabla->model()->columnCount(); ++c) ancho += tabla->columnWidth(c);
  EXPECT_LE(ancho, tabla->width());
  // Larger, the table takes the room.
  const QSize antes = tabla->size();
  w->resize(w->size() + QSize(200, 100));
  EXPECT_EQ(tabla->size(), antes + QSize(200, 100));
}

// Beside the main window where there is room, inside the screen always,
// covering the least of the main window where there is none.
TEST(Colocacion, JuntoALaVentanaYDentroDeLaPantalla) {
  const QRect pantalla(0, 0, 1280, 1024);
  struct Caso {
    const char* nombre;
    QRect principal;
    QSize marco;
    QPoint esperado;
  };
  const Caso casos[] = {
      {"ALaDerecha", QRect(0, 0, 529, 456), QSize(600, 500), QPoint(537, 0)},
      {"DebajoSiNoCabeALaDerecha", QRect(700, 0, 529, 456), QSize(600, 500), QPoint(680, 464)},
      {"ALaIzquierdaSiNoCabeDebajo", QRect(700, 500, 529, 456), QSize(600, 500), QPoint(92, 500)},
      {"DeslizadaHastaEntrar", QRect(0, 800, 529, 200), QSize(600, 500), QPoint(537, 524)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(PosicionJunto(c.principal, c.marco, pantalla), c.esperado);
  }
  // No room anywhere: inside the screen, and never over more of the main
  // window than the least any corner or side would cover.
  const QRect principal(0, 0, 529, 456);
  const QSize grande(1072, 640);
  const QRect puesta(PosicionJunto(principal, grande, pantalla), grande);
  EXPECT_TRUE(pantalla.contains(puesta));
  EXPECT_LE(puesta.intersected(principal).height() * puesta.intersected(principal).width(), 529 * (456 - 384));
}

// Opened beside the main window, wholly on its screen, even with the main
// window at the screen's corner; reopened in the run where it was left,
// inside the screen.
TEST_F(EnLoQueFalta, SeAbreJuntoALaVentanaPrincipalYDentroDeLaPantalla) {
  ConApuestas(100);
  V().move(0, 0);
  V().show();
  frmLoQueFalta* w = AbrirLoQueFalta();
  const QRect pantalla = w->screen()->availableGeometry();
  EXPECT_TRUE(pantalla.contains(w->frameGeometry())) << w->frameGeometry().x() << ", " << w->frameGeometry().y();
  EXPECT_FALSE(w->frameGeometry().contains(V().frameGeometry()));
  w->move(100, 200);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = AbrirLoQueFalta();
  EXPECT_EQ(w->pos(), QPoint(100, 200));
  w->move(1200, 900);  // half off the screen when it closes
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = AbrirLoQueFalta();
  EXPECT_TRUE(pantalla.contains(w->frameGeometry()));
}

// A stop signal (the real one, through the real handler and the real boxes
// and dialogs) while "Lo que falta" waits for the user: the box or dialog is
// answered, nothing is deleted under its running loop, and the one
// shut-down runs after it, saving the program's files.
class SenalConLoQueFalta : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Escribir(const QString& nombre, const QByteArray& contenido) const {
    QFile f(QDir(dir_.path()).filePath(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return f.fileName();
  }

  // Started as main starts it, with its bets and its signals watched.
  void Arrancar() {
    Escribir("FICHEROS.TXT", QFile::encodeName(Escribir("a.txt", "1X21X21X21X21X12\r\n")) + "\r\n");
    Escribir("Velarion_CG.txt", "1X21X21X21X---12\r\n");
    programa_ = std::make_unique<Programa>(dir_.path(), plataforma_);
    senales_.Vigilar(programa_->Principal(), [this] { programa_->PedirCierre(); });
    programa_->Principal().Form_Load();
    Esperar([this] { return !programa_->Principal().Arrancando() && !programa_->LaSesion().Trabajando(); });
    programa_->Principal().show();
  }

  // The signal, once a modal box or dialog is up: its own loop gets it.
  static void SenalConModalAbierto() {
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [reloj] {
      if (QApplication::activeModalWidget() == nullptr) return;
      reloj->stop();
      reloj->deleteLater();
      static_cast<void>(std::raise(SIGTERM));
    });
    reloj->start(5);
  }

  static void Esperar(const std::function<bool()>& hecho) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < 10000) QTest::qWait(5);
  }

  void CerradoComoDebe() {
    Esperar([this] { return programa_->Principal().Descargada(); });
    EXPECT_TRUE(programa_->Principal().Descargada());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QFile columna(QDir(dir_.path()).filePath("Velarion_CG.txt"));
    ASSERT_TRUE(columna.open(QIODevice::ReadOnly));
    EXPECT_EQ(columna.readAll(),
              "1X21X21X21X000"
              "12\r\n");
    // Everything the close let go is gone once the loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programa_->Principal().findChild<frmLoQueFalta*>(), nullptr);
  }

  QTemporaryDir dir_;
  PlataformaQt plataforma_;
  CierrePorSenal senales_;
  std::unique_ptr<Programa> programa_;
};

TEST_F(SenalConLoQueFalta, ConLaCajaDePegarAbierta) {
  Arrancar();
  QTest::mouseClick(programa_->Principal().findChild<Etiqueta*>("cmdLoQueFalta"), Qt::LeftButton);
  auto* w = programa_->Principal().findChild<frmLoQueFalta*>();
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->setText("no son porcentajes");
  SenalConModalAbierto();
  QTest::mouseClick(w->findChild<QPushButton*>("cmdPegar"), Qt::LeftButton);
  CerradoComoDebe();
}

TEST_F(SenalConLoQueFalta, ConElDialogoDeAbrirAbierto) {
  Arrancar();
  QTest::mouseClick(programa_->Principal().findChild<Etiqueta*>("cmdLoQueFalta"), Qt::LeftButton);
  auto* w = programa_->Principal().findChild<frmLoQueFalta*>();
  ASSERT_NE(w, nullptr);
  SenalConModalAbierto();
  QTest::mouseClick(w->findChild<QPushButton*>("cmdAbrir"), Qt::LeftButton);
  CerradoComoDebe();
}

TEST_F(SenalConLoQueFalta, ConLaCajaDelFicheroDeEntradasMalo) {
  Escribir("Velarion_porcentajes.txt", "1 2\n");
  Arrancar();
  SenalConModalAbierto();
  QTest::mouseClick(programa_->Principal().findChild<Etiqueta*>("cmdLoQueFalta"), Qt::LeftButton);
  CerradoComoDebe();
  // The file its reader refused is left as it was.
  QFile entradas(QDir(dir_.path()).filePath("Velarion_porcentajes.txt"));
  ASSERT_TRUE(entradas.open(QIODevice::ReadOnly));
  EXPECT_EQ(entradas.readAll(), "1 2\n");
}

}  // namespace
}  // namespace velarion::pruebas
