// The prize calculator: opening, counts and amounts, totals, keys through the
// filter, "Volver", the prize report.

#include <QApplication>
#include <QTimer>

#include <QLabel>
#include "Diseno.h"
#include "Textos.h"
#include "Ventana.h"

#include "frmCalculadoraPremios.h"

namespace velarion::pruebas {
namespace {

// Each test loads bets into the main window through the Ventana helpers, then either builds the
// calculator directly from the session's calculator data, unshown and not modal, or opens it
// through the "Premios" button.
class EnCalculadora : public Ventana {
 protected:
  // A window with `n` bets loaded, `unos` of them with 14 hits once the
  // winning column "1X21X21X21X21X" is clicked in.
  void ConApuestas(int n, int catorces = 0) {
    Abrir();
    // The first `catorces` lines match the clicked column in all 14 signs; the filler
    // "22222222222222" matches it only where the column has a 2 (four matches), too few for any of
    // the six counted rows, which run from 15 hits in box 0 down to 10 in box 5.
    const QByteArray contenido =
        Repetir("1X21X21X21X21X12\r\n", catorces) + Repetir("2222222222222200\r\n", n - catorces);
    ImportarDesdeDialogo(Escribir("apuestas.txt", contenido));
    // Only the 14 signs are set, so the pleno keeps no result and box 0 (15 hits) always counts 0
    // here.
    Ganadora("1X21X21X21X21X");
  }
  std::unique_ptr<frmCalculadoraPremios> AbrirCalculadora() {
    // Form_Load fills the boxes from the session data; the caller gets the only owner, so the
    // calculator is destroyed when the test drops it, and tests may set box texts and call
    // CalcularTotales themselves.
    auto calculadora = std::make_unique<frmCalculadoraPremios>(&V(), plataforma_, S().ParaCalculadora());
    calculadora->Form_Load();
    return calculadora;
  }
  // The calculator as the "Premios" command opens it, modal; `usar` works
  // it while it is open. False when it did not open.
  bool PorElBoton(const std::function<void(frmCalculadoraPremios&)>& usar) {
    V().show();
    bool abierta = false;
    // The queued call runs only once an event loop turns, which is the calculator's own modal loop
    // started by the click below; if no modal calculator is active (the error message instead),
    // `abierta` stays false.
    QTimer::singleShot(0, [&] {
      auto* c = qobject_cast<frmCalculadoraPremios*>(QApplication::activeModalWidget());
      if (c == nullptr) return;
      abierta = true;
      usar(*c);
      // If `usar` left it open, "Volver" is clicked so the modal loop ends and the click below
      // returns instead of waiting forever.
      if (c->isVisible()) QTest::mouseClick(c->findChild<QPushButton*>("cmdVolver"), Qt::LeftButton);
    });
    Clic(C<QPushButton>("cmdCalculadoraPremios"));
    return abierta;
  }
  static QLineEdit* Caja(QWidget& w, const char* nombre, int k = -1) {
    // Elements of a box array are named "name(k)"; a negative `k` asks for a single box's plain
    // name.
    return w.findChild<QLineEdit*>(k < 0 ? QString(nombre) : QStringLiteral("%1(%2)").arg(nombre).arg(k));
  }
};

// With no bets the button shows one error message and no calculator.
TEST_F(EnCalculadora, SinApuestasNoSeAbre) {
  Abrir();
  Clic(C<QPushButton>("cmdCalculadoraPremios"));
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].texto, "ERROR: HAY 0 APUESTAS CARGADAS");
  EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Error);
}

TEST_F(EnCalculadora, PrimeraApertura) {
  ConApuestas(1000, 3);
  auto c = AbrirCalculadora();
  EXPECT_EQ(c->windowTitle(), "Calculadora de Premios");
  EXPECT_EQ(c->size(), QSize(192, 279));
  EXPECT_FALSE(c->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(c->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(Caja(*c, "txtCalculadoraPremios", 0)->text(), "0");  // 15 hits: the pleno has no result
  EXPECT_EQ(Caja(*c, "txtCalculadoraPremios", 1)->text(), "3");
  // All six amount boxes start at zero, and so do the totals.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Caja(*c, "txtCalculadoraEuros", k)->text(), "0,00") << k;
  EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->text(), "0,00");
  EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->toolTip(), "0 Pts");
  EXPECT_EQ(Caja(*c, "txtPorcentajeTOTAL")->text(), "0%");
  EXPECT_EQ(ColorTexto(Caja(*c, "txtPorcentajeTOTAL")), QColor(255, 0, 0));
  EXPECT_EQ(c->findChild<QLabel*>("Label11")->text(), "Nº PREMIOS         EUROS");
  EXPECT_EQ(c->findChild<QLabel*>("Label16")->text(), "10 :");
  EXPECT_EQ(c->findChild<QWidget*>("cmdVerInformePremios")->toolTip(), "Ver informe resumen de los premios");
  EXPECT_EQ(Caja(*c, "txtCalculadoraEuros", 3)->geometry(), QRect(88, 120, 81, 21));
}

TEST_F(EnCalculadora, ElEjemploDe1500EnEspanolYEnIngles) {
  // Amounts typed as "1500" are read in either locale; totals are written with the locale's
  // decimal separator. With 1000 bets the stake is 750, so 1500 collected is 200%, shown green,
  // where 0% was red.
  for (const bool espanol : {true, false}) {
    QLocale::setDefault(espanol ? QLocale(QLocale::Spanish, QLocale::Spain)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    ConApuestas(1000, 1);
    auto c = AbrirCalculadora();
    Caja(*c, "txtCalculadoraEuros", 1)->setText("1500");
    c->CalcularTotales();
    EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->text(), espanol ? "1500,00" : "1500.00");
    EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->toolTip(), espanol ? "187184,25 Pts" : "187184.25 Pts");
    EXPECT_EQ(Caja(*c, "txtPorcentajeTOTAL")->text(), "200%");
    EXPECT_EQ(ColorTexto(Caja(*c, "txtPorcentajeTOTAL")), QColor(0, 128, 0));
  }
  // Later tests expect Spanish separators, so the default is put back.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

TEST_F(EnCalculadora, TeclasPorElFiltro) {
  ConApuestas(10, 1);
  auto c = AbrirCalculadora();
  c->show();
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c.get()));  // focus moves only in the active window
  QLineEdit* cuenta = Caja(*c, "txtCalculadoraPremios", 2);
  QLineEdit* importe = Caja(*c, "txtCalculadoraEuros", 2);
  cuenta->setFocus();
  cuenta->selectAll();
  // The letter is refused with one beep; the digits go in.
  QTest::keyClicks(cuenta, "12a");
  EXPECT_EQ(cuenta->text(), "12");
  EXPECT_EQ(plataforma_.pitidos, 1);
  QTest::keyClicks(cuenta, "34567");  // five characters at most, typed
  EXPECT_EQ(cuenta->text(), "12345");
  QTest::keyClick(cuenta, Qt::Key_Return);  // a key for the filter, never "Volver"
  QTest::keyClick(cuenta, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(cuenta, Qt::Key_V, Qt::ControlModifier);
  // Return, Ctrl+C and Ctrl+V each beep once: 1 + 3 = 4.
  EXPECT_EQ(plataforma_.pitidos, 4);
  EXPECT_TRUE(c->isVisible());
  QTest::keyClick(cuenta, Qt::Key_Escape);  // does not close the window
  EXPECT_TRUE(c->isVisible());
  QTest::keyClick(cuenta, Qt::Key_Backspace);
  EXPECT_EQ(cuenta->text(), "1234");

  importe->setFocus();
  importe->selectAll();
  QTest::keyClicks(importe, "2,5,0.1x");
  // The second "," and the "x" are refused, two more beeps: 4 + 2 = 6.
  EXPECT_EQ(importe->text(), "2,50.1");  // one ",", any number of "."
  EXPECT_EQ(plataforma_.pitidos, 6);
  // Leaving a box recounts.
  Caja(*c, "txtCalculadoraEuros", 2)->setText("2,5");
  cuenta->setFocus();
  // The count box holds 1234 after the backspace, and box 2 is the only amount, so the total is
  // 1234 × 2,5.
  EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->text(), "3085,00");  // 1234 x 2.50
}

// Keys as the X11 platform delivers them: Delete carries the text "\x7f",
// Ctrl+Backspace too; a key may carry two UTF-16 units (an emoji).
TEST_F(EnCalculadora, TeclasQueSoloMuevenOEditanYTeclasRaras) {
  ConApuestas(10, 1);
  auto c = AbrirCalculadora();
  c->show();
  c->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(c.get()));
  // Delete and Ctrl+Backspace carry this text here, so the filter must judge them by key, not by
  // text.
  const QString supr = QStringLiteral("\x7f");
  for (const char* nombre : {"txtCalculadoraPremios", "txtCalculadoraEuros"}) {
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(Miembro(nombre, k).toStdString());
      QLineEdit* caja = Caja(*c, nombre, k);
      caja->setFocus();
      caja->setText("1234");
      caja->setCursorPosition(1);
      const int pitidos = plataforma_.pitidos;
      // The cursor sits after "1", so Delete removes the "2".
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Delete, supr, Qt::NoModifier);
      EXPECT_EQ(caja->text(), "134");
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_End, QString(), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Left, QString(), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Insert, QString(), Qt::NoModifier);
      // End, Left and Insert only move the cursor (to 2 in "134") and must never beep.
      EXPECT_EQ(caja->cursorPosition(), 2);
      EXPECT_EQ(plataforma_.pitidos, pitidos);

      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString::fromUtf8("𝟕"), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_Backspace, supr, Qt::ControlModifier);
      EXPECT_EQ(caja->text(), "134");
      // The emoji, the digit outside the basic plane and Ctrl+Backspace are each refused with a
      // beep, and the text stays "134".
      EXPECT_EQ(plataforma_.pitidos, pitidos + 3);
    }
  }
}

// Count boxes are left-aligned; amounts and both totals are right-aligned.
TEST_F(EnCalculadora, AlineacionDeLasCajas) {
  ConApuestas(10, 1);
  auto c = AbrirCalculadora();
  const auto Horizontal = [&](const QString& nombre) {
    return c->findChild<QLineEdit*>(nombre)->alignment() & Qt::AlignHorizontal_Mask;
  };
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Horizontal(Miembro("txtCalculadoraPremios", k)), Qt::AlignLeft) << k;
    EXPECT_EQ(Horizontal(Miembro("txtCalculadoraEuros", k)), Qt::AlignRight) << k;
  }
  EXPECT_EQ(Horizontal("txtPremiosTOTAL"), Qt::AlignRight);
  EXPECT_EQ(Horizontal("txtPorcentajeTOTAL"), Qt::AlignRight);
  EXPECT_TRUE(BotonPlano(c->findChild<QPushButton*>("cmdVolver"), QColor(192, 192, 192)));
}

TEST_F(EnCalculadora, LasCuentasMuestranMasDeCincoCifras) {
  Abrir();
  // 123456 bets give a six-digit count: the five-character limit holds for typing only, not for
  // counts the calculator fills in.
  ImportarDesdeDialogo(Escribir("apuestas.txt", Repetir("2X21X21X21X21X00\r\n", 123456)));
  Ganadora("1X21X21X21X21X");  // every bet has 13 hits
  auto c = AbrirCalculadora();
  EXPECT_EQ(Caja(*c, "txtCalculadoraPremios", 2)->text(), "123456");
}

TEST_F(EnCalculadora, CajasVaciasORotas) {
  ConApuestas(10, 1);
  auto c = AbrirCalculadora();
  // Each text goes into the amount for 15 hits, whose count is 0 here, and the totals must still
  // come out as zero without failing on empty, malformed, over-range or dot-decimal input.
  for (const char* texto : {"", "abc", "1,2,3", "2147483648", "0.75"}) {
    Caja(*c, "txtCalculadoraEuros", 0)->setText(texto);
    c->CalcularTotales();
    EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->text(), "0,00") << texto;
    EXPECT_EQ(Caja(*c, "txtPorcentajeTOTAL")->text(), "0%") << texto;
  }
  Caja(*c, "txtCalculadoraEuros", 0)->setText("0");
  // An empty count box with all amounts zero still gives a tooltip of "0 Pts".
  Caja(*c, "txtCalculadoraPremios", 4)->setText("");
  c->CalcularTotales();
  EXPECT_EQ(Caja(*c, "txtPremiosTOTAL")->toolTip(), "0 Pts");
}

// "Volver" stores every amount that reads as a number: "12,345" is kept whole but shown with two
// decimals on reopening, "no" is stored as 0, and the typed count of 99 is not kept.
TEST_F(EnCalculadora, VolverGuardaLosImportesQueConviertenYReabrir) {
  ConApuestas(1000, 1);
  bool cerrada = false;
  EXPECT_TRUE(PorElBoton([&](frmCalculadoraPremios& c) {
    Caja(c, "txtCalculadoraEuros", 1)->setText("1500");
    Caja(c, "txtCalculadoraEuros", 2)->setText("12,345");
    Caja(c, "txtCalculadoraEuros", 3)->setText("no");
    Caja(c, "txtCalculadoraPremios", 1)->setText("99");
    QTest::mouseClick(c.findChild<QPushButton*>("cmdVolver"), Qt::LeftButton);
    // Only "Volver" accepts the dialog; that result is what saving depends on here.
    cerrada = c.result() == QDialog::Accepted;
  }));
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(S().PremiosEuros()[1], 1500);
  EXPECT_DOUBLE_EQ(S().PremiosEuros()[2], 12.345);
  EXPECT_EQ(S().PremiosEuros()[3], 0);
  auto c = AbrirCalculadora();
  EXPECT_EQ(Caja(*c, "txtCalculadoraEuros", 1)->text(), "1500,00");
  EXPECT_EQ(Caja(*c, "txtCalculadoraEuros", 2)->text(), "12,35");
  EXPECT_EQ(Caja(*c, "txtCalculadoraPremios", 1)->text(), "1");  // counts come from the scrutiny again
}

// Closing the window any other way leaves the session's amounts untouched.
TEST_F(EnCalculadora, CerrarloDeOtroModoNoGuardaNada) {
  ConApuestas(10, 1);
  bool cerrada = false;
  EXPECT_TRUE(PorElBoton([&](frmCalculadoraPremios& c) {
    Caja(c, "txtCalculadoraEuros", 1)->setText("1500");
    c.close();  // as the window system may offer
    cerrada = !c.isVisible();
  }));
  EXPECT_TRUE(cerrada);
  EXPECT_EQ(S().PremiosEuros()[1], 0);
}

TEST_F(EnCalculadora, ElBotonAbreLaCalculadoraModal) {
  ConApuestas(10, 2);
  EXPECT_TRUE(
      PorElBoton([&](frmCalculadoraPremios& c) { EXPECT_EQ(Caja(c, "txtCalculadoraPremios", 1)->text(), "2"); }));
}

// With the tick removed the import does not recount the window's hit lines, yet the calculator
// counts the bets now loaded: the five 14s of otras.txt, not the two of the earlier file.
TEST_F(EnCalculadora, NuncaCuentaApuestasDeOtroFichero) {
  ConApuestas(10, 2);
  Clic(C<QCheckBox>("chkComprobacionAciertos"));  // unticked: nothing recounts
  ImportarDesdeDialogo(Escribir("otras.txt", Repetir("1X21X21X21X21X12\r\n", 5)));
  EXPECT_TRUE(
      PorElBoton([&](frmCalculadoraPremios& c) { EXPECT_EQ(Caja(c, "txtCalculadoraPremios", 1)->text(), "5"); }));
  EXPECT_EQ(E("Label1", 14)->text(), "");  // the hit lines stay as they are
}

TEST_F(EnCalculadora, ElInformeDePremios) {
  ConApuestas(1000, 1);
  Pleno("1-2");
  auto c = AbrirCalculadora();
  Caja(*c, "txtCalculadoraEuros", 1)->setText("1500");
  Caja(*c, "txtCalculadoraPremios", 2)->setText("12");
  Caja(*c, "txtCalculadoraEuros", 2)->setText("40,00");
  // The report goes to Velarion_TEMP.txt in the working folder and is handed to the viewer, with
  // no message.
  Clic(c->findChild<QWidget*>("cmdVerInformePremios"));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_EQ(plataforma_.visores, QStringList{Ruta("Velarion_TEMP.txt")});
  const QString informe = QString::fromUtf8(Leer("Velarion_TEMP.txt"));
  EXPECT_TRUE(
      informe.startsWith("Combinación Escrutada : apuestas.txt\r\nTotal Apuestas        : 1000\r\n"
                         "Total Boletos         : 125\r\nCombinación Ganadora  : 1X21X21X21X21X12\r\n"));
  EXPECT_TRUE(informe.contains("14        1         1500\r\n13        12        40,00\r\n"));
  EXPECT_TRUE(
      informe.endsWith("Invertido             : 750,00 Euros\r\nTotal Cobrado         : 1980,00 Euros\r\n"
                       "Porcentaje Recuperado : 264%\r\n\r\n"));
}

}  // namespace
}  // namespace velarion::pruebas
