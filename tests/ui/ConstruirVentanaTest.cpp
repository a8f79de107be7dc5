// "Construir sistema": the base and its figures, the conditions and the
// columns that pass, a reduction built and checked, its bets handed to the
// main window as an import of their file, what it is worth before the
// matchday, and no thread left behind.

#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include "Diseno.h"
#include "Formato.h"
#include "Sesion.h"
#include "Ventana.h"
#include "frmConstruir.h"

namespace velarion::pruebas {
namespace {

const QByteArray kEntradas =
    "# recaudación: 1500000\n"
    "62 24 14\n45 30 25\n38 33 29\n71 19 10\n29 34 37\n55 28 17\n41 31 28\n"
    "48 27 25\n33 35 32\n66 22 12\n24 31 45\n51 29 20\n44 32 24\n36 33 31\n";

class Construir : public Ventana {
 protected:
  frmConstruir* AbrirConstruir() {
    QTest::mouseClick(E(QStringLiteral("cmdConstruir")), Qt::LeftButton);
    auto* w = V().findChild<frmConstruir*>();
    if (w != nullptr) EsperarA(w);
    return w;
  }
  // Until the window's count, building or saving has ended.
  void EsperarA(const frmConstruir* w) const {
    QElapsedTimer reloj;
    reloj.start();
    while ((w->Trabajando() || S().Trabajando()) && reloj.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_FALSE(w->Trabajando());
  }
  static QString Texto(const frmConstruir* w, const char* nombre) {
    return w->findChild<QLabel*>(QString::fromLatin1(nombre))->text();
  }
  static void Clic(const frmConstruir* w, const QString& nombre) {
    QTest::mouseClick(w->findChild<QWidget*>(nombre), Qt::LeftButton);
  }
  // The base as marks: "1X2" where all three are played, per match.
  // The signs wanted are marked first, then the others taken away: a match
  // never has none on the way.
  void Base(frmConstruir* w, const QStringList& grupos) {
    for (const bool poner : {true, false}) {
      for (int m = 0; m < kPartidos; ++m) {
        for (int s = 0; s < 3; ++s) {
          const char* const nombres[3] = {"lblSigno1", "lblSignoX", "lblSigno2"};
          auto* marca = w->findChild<Etiqueta*>(Miembro(nombres[s], m));
          const bool quiero = grupos[m].contains(QLatin1Char("1X2"[s]));
          const bool tiene = ColorFondo(marca) == QColor(192, 192, 192);
          if (quiero != tiene && quiero == poner) QTest::mouseClick(marca, Qt::LeftButton);
        }
      }
    }
    EsperarA(w);
  }
};

TEST_F(Construir, SeAbreSinApuestasYElBotonEstaEnSuSitio) {
  Abrir();
  auto* boton = E(QStringLiteral("cmdConstruir"));
  EXPECT_EQ(boton->toolTip(), QString::fromUtf8("Construir un sistema: base, condiciones y reducción"));
  EXPECT_EQ(boton->geometry(), E(QStringLiteral("cmdVerenBlocdeNotas"))->geometry().translated(-48, 0));
  EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor);
  frmConstruir* w = AbrirConstruir();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "VELARION - Construir sistema");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  // A "1" in every match: one column.
  EXPECT_EQ(Texto(w, "lblResumenBase"), "0 triples, 0 dobles: 1 columnas, 0,75 Euros");
  EXPECT_EQ(Texto(w, "lblCumplen"), "Cumplen las condiciones 1 columnas (0,75 Euros)");
}

// Every click on a sign changes the figures at once; a match never ends
// without a sign; a condition added and removed changes what passes.
TEST_F(Construir, MarcasCondicionesYCuentas) {
  Abrir();
  frmConstruir* w = AbrirConstruir();
  QStringList grupos(kPartidos, QStringLiteral("1"));
  for (int m = 0; m < 4; ++m) grupos[m] = QStringLiteral("1X2");
  grupos[4] = QStringLiteral("1X");
  Base(w, grupos);
  EXPECT_EQ(Texto(w, "lblResumenBase"), "4 triples, 1 dobles: 162 columnas, 121,50 Euros");
  EXPECT_EQ(Texto(w, "lblCumplen"), "Cumplen las condiciones 162 columnas (121,50 Euros)");
  // The last sign of a match stays.
  const int pitidos = plataforma_.pitidos;
  QTest::mouseClick(w->findChild<Etiqueta*>("lblSigno1(5)"), Qt::LeftButton);
  EXPECT_EQ(plataforma_.pitidos, pitidos + 1);
  EXPECT_EQ(Texto(w, "lblEstado"), "Cada partido juega al menos un signo.");

  // X = 0 in matches 1-5: each of them "1" or "2", or "1" in match 5.
  w->findChild<QComboBox*>("cboTipo")->setCurrentIndex(1);  // "Equis"
  w->findChild<QLineEdit*>("txtPartidos")->setText("1-5");
  w->findChild<QLineEdit*>("txtRango")->setText("0");
  Clic(w, "cmdAnadir");
  EsperarA(w);
  auto* tabla = w->findChild<QTableView*>("tblCondiciones");
  ASSERT_EQ(tabla->model()->rowCount(), 1);
  EXPECT_EQ(tabla->model()->index(0, 1).data().toString(), "1-5");
  EXPECT_EQ(tabla->model()->index(0, 2).data().toString(), "0");
  EXPECT_EQ(Texto(w, "lblCumplen"), "Cumplen las condiciones 16 columnas (12,00 Euros)");
  // A range it cannot read is said, and nothing is added.
  w->findChild<QLineEdit*>("txtRango")->setText("5-2");
  Clic(w, "cmdAnadir");
  EXPECT_EQ(tabla->model()->rowCount(), 1);
  EXPECT_TRUE(Texto(w, "lblEstado").contains("5-2")) << Texto(w, "lblEstado").toStdString();
  tabla->selectRow(0);
  Clic(w, "cmdQuitar");
  EsperarA(w);
  EXPECT_EQ(tabla->model()->rowCount(), 0);
  EXPECT_EQ(Texto(w, "lblCumplen"), "Cumplen las condiciones 162 columnas (121,50 Euros)");
}

// Four triples to 13 hits: the Hamming code, its guarantee checked over
// the 81 columns; "Escrutar" saves it and gives the main window what an
// import of that file gives.
TEST_F(Construir, UnaReduccionQueSeEscruta) {
  Abrir();
  frmConstruir* w = AbrirConstruir();
  QStringList grupos(kPartidos, QStringLiteral("1"));
  for (int m = 0; m < 4; ++m) grupos[m] = QStringLiteral("1X2");
  Base(w, grupos);
  w->findChild<QComboBox*>("cboReducir")->setCurrentIndex(1);  // 13
  Clic(w, "cmdConstruirSistema");
  EsperarA(w);
  EXPECT_EQ(Texto(w, "lblColumnas"), "Columnas: 9  Importe: 6,75 Euros");
  EXPECT_EQ(Texto(w, "lblGarantia"), QString::fromUtf8("Garantía: 13 aciertos, comprobada en 81 columnas"));
  auto* distribucion = w->findChild<QTableView*>("tblDistribucion")->model();
  EXPECT_EQ(distribucion->index(0, 1).data().toString(), "9");   // 14 hits
  EXPECT_EQ(distribucion->index(1, 1).data().toString(), "72");  // 13 hits

  const QString ruta = Ruta("sistema.txt");
  plataforma_.respuestasGuardar << ruta;
  Clic(w, "cmdEscrutar");
  EsperarA(w);
  EsperarSesion();
  EXPECT_EQ(plataforma_.titulosGuardar.size(), 1);  // it asked for a name: nothing was saved yet
  ASSERT_TRUE(QFile::exists(ruta));
  const ContadorAciertos desdeLaVentana = S().Contador();
  const QString titulo = V().windowTitle();
  const QString apuestas = E("lblApuImportadas")->text();
  EXPECT_EQ(S().TotalApuestas(), 9);
  EXPECT_EQ(titulo, "VELARION(ORDALINO WINDOWS 5.0) - Fichero : sistema.txt");
  w->close();
  // The same file imported as a user imports it: the same window.
  ImportarDesdeDialogo(ruta);
  EXPECT_EQ(S().Contador(), desdeLaVentana);
  EXPECT_EQ(V().windowTitle(), titulo);
  EXPECT_EQ(E("lblApuImportadas")->text(), apuestas);
  ASSERT_TRUE(Cerrar());
  EXPECT_EQ(Leer("FICHEROS.TXT"), QFile::encodeName(ruta) + "\r\n");
}

// With the inputs of "Lo que falta", the system's worth before the matchday
// is the command line's expected value of the same bets over every result.
TEST_F(Construir, LaEsperanzaEsLaDeLaLineaDeOrdenes) {
  Escribir("Velarion_porcentajes.txt", kEntradas);
  Abrir();
  frmConstruir* w = AbrirConstruir();
  QStringList grupos(kPartidos, QStringLiteral("1"));
  for (int m = 0; m < 3; ++m) grupos[m] = QStringLiteral("1X2");
  grupos[3] = QStringLiteral("X2");
  Base(w, grupos);
  Clic(w, "cmdConstruirSistema");
  EsperarA(w);
  const QString esperanza = Texto(w, "lblEsperanza");
  ASSERT_TRUE(esperanza.startsWith("Esperanza : ")) << esperanza.toStdString();
  const QString ruta = Ruta("s.txt");
  plataforma_.respuestasGuardar << ruta;
  Clic(w, "cmdGuardar");
  EsperarA(w);
  ASSERT_TRUE(QFile::exists(ruta));

  const QString porcentajes = Escribir("p.txt", kEntradas);
  QProcess cli;
  cli.start(VELARION_ESCRUTINIO, {ruta, "--columna", "00000000000000--", "--pendientes", "--porcentajes", porcentajes,
                                  "--recaudacion", "1500000", "--mostrar", "1"});
  ASSERT_TRUE(cli.waitForFinished(60000));
  const QString salida = QString::fromUtf8(cli.readAllStandardOutput());
  const qsizetype desde = salida.indexOf("Esperanza : ");
  ASSERT_GE(desde, 0) << salida.toStdString();
  // The command line writes amounts with "."; the window, as the user reads them.
  const QString linea = salida.mid(desde, salida.indexOf('\n', desde) - desde);
  const double valor = linea.section(' ', 2, 2).toDouble();
  const double invertido = linea.section(' ', 5, 5).toDouble();
  EXPECT_DOUBLE_EQ(invertido, 54 * 0.75);
  EXPECT_EQ(esperanza, QStringLiteral("Esperanza : %1 Euros (invertido %2 Euros)")
                           .arg(ImporteDelUsuario(valor), ImporteDelUsuario(invertido)));
}

// Stopped, or closed while it works: the window goes, the worker is free.
TEST_F(Construir, CancelarYCerrarDuranteUnaReduccionNoDejanHilos) {
  Abrir();
  frmConstruir* w = AbrirConstruir();
  QStringList grupos(kPartidos, QStringLiteral("1X2"));
  for (int m = 10; m < kPartidos; ++m) grupos[m] = QStringLiteral("1X");
  Base(w, grupos);
  w->findChild<QComboBox*>("cboReducir")->setCurrentIndex(2);  // 12
  w->findChild<QLineEdit*>("txtSegundos")->setText("60");
  Clic(w, "cmdConstruirSistema");
  ASSERT_TRUE(w->Trabajando());
  QTest::qWait(100);
  Clic(w, "cmdCancelar");
  EXPECT_FALSE(w->Trabajando());
  EXPECT_EQ(Texto(w, "lblProgreso"), QString::fromUtf8("Construcción cancelada."));
  Clic(w, "cmdConstruirSistema");
  ASSERT_TRUE(w->Trabajando());
  QTest::qWait(100);
  QPointer<frmConstruir> cerrada = w;
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(cerrada.isNull());
  QElapsedTimer reloj;
  reloj.start();
  while (S().Hilo().activeThreadCount() > 0 && reloj.elapsed() < 60000) QThread::msleep(5);
  EXPECT_LT(reloj.elapsed(), 5000);  // stopped at its next step, not at its 60 s
}

}  // namespace
}  // namespace velarion::pruebas
