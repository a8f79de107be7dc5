// The winning column: result clicks, the pleno list, the mismatch marks, the
// links bar; and the winning column file read at start-up.

#include <QMouseEvent>

#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

// Grey is the background of a chosen result and the text colour of an unchosen one; green and red
// are the mismatch marks.
const QColor kSeleccionado(192, 192, 192);
const QColor kVerde(128, 255, 128);
const QColor kRojo(255, 128, 128);

class ColumnaEnVentana : public Ventana {
 protected:
  // A chosen result has a grey background and black text; an unchosen one has a white background
  // and grey text.
  bool Seleccionado(const char* nombre, int i) {
    return ColorFondo(E(nombre, i)) == kSeleccionado && ColorTexto(E(nombre, i)) == QColor(Qt::black);
  }
  bool NoSeleccionado(const char* nombre, int i) {
    return ColorFondo(E(nombre, i)) == QColor(Qt::white) && ColorTexto(E(nombre, i)) == kSeleccionado;
  }
};

// Clicking the chosen result again clears it; clicking another result of the same match replaces
// it.
TEST_F(ColumnaEnVentana, UnClicPoneElResultadoYOtroLoQuita) {
  Abrir();
  Clic(E("lblResultadoX", 2));
  EXPECT_EQ(S().Columna()[2], kSignoX);
  EXPECT_TRUE(Seleccionado("lblResultadoX", 2));
  EXPECT_TRUE(NoSeleccionado("lblResultado1", 2));
  EXPECT_TRUE(NoSeleccionado("lblResultado2", 2));
  EXPECT_TRUE(E("lblColor", 2)->isVisible() || !E("lblColor", 2)->isHidden());
  EXPECT_EQ(ColorFondo(E("lblColor", 2)), kRojo);  // no bets: nobody has it

  Clic(E("lblResultadoX", 2));
  EXPECT_EQ(S().Columna()[2], kSinResultado);
  for (const char* n : {"lblResultado1", "lblResultadoX", "lblResultado2"}) EXPECT_TRUE(NoSeleccionado(n, 2)) << n;
  // A match with no result hides its mark.
  EXPECT_TRUE(E("lblColor", 2)->isHidden());

  Clic(E("lblResultado2", 0));
  Clic(E("lblResultado1", 0));
  EXPECT_EQ(S().Columna()[0], kSigno1);
  EXPECT_TRUE(Seleccionado("lblResultado1", 0));
  EXPECT_TRUE(NoSeleccionado("lblResultado2", 0));
}

TEST_F(ColumnaEnVentana, MarcasVerdeYRoja) {
  Abrir();
  // At match 4 one bet has "1" and the other "X"; no bet has "2". A mark is green when some bet
  // holds the clicked sign and red when none does.
  ImportarDesdeDialogo(Escribir("a.txt", "1111111111111100\r\n1111X111111111MM\r\n"));
  Clic(E("lblResultado1", 4));
  EXPECT_EQ(ColorFondo(E("lblColor", 4)), kVerde);
  Clic(E("lblResultado2", 4));
  EXPECT_EQ(ColorFondo(E("lblColor", 4)), kRojo);
  Clic(E("lblResultadoX", 4));
  EXPECT_EQ(ColorFondo(E("lblColor", 4)), kVerde);
  EXPECT_FALSE(E("lblColor", 4)->isHidden());
  EXPECT_TRUE(E("lblColor", 5)->isHidden());
}

// The pleno list appears only when bets are loaded; while it is open the window is busy and result
// clicks are ignored.
TEST_F(ColumnaEnVentana, LaListaDelPlenoSoloConApuestasYConLaVentanaOcupada) {
  Abrir();
  auto* lista = C<QComboBox>("cboJornadaPLENOGOLES");
  Clic(E("lblJornadaPLENOGOLES"));
  EXPECT_TRUE(lista->isHidden());
  EXPECT_FALSE(V().Ocupada());

  ImportarDesdeDialogo(Escribir("a.txt", "1111111111111100\r\n"));
  Clic(E("lblJornadaPLENOGOLES"));
  EXPECT_FALSE(lista->isHidden());
  EXPECT_TRUE(V().Ocupada());
  EXPECT_EQ(lista->currentText(), "0-0");  // its own selection, not the label's
  Clic(E("lblResultado1", 0));             // everything else ignores the mouse
  EXPECT_EQ(S().Columna()[0], kSinResultado);

  const int mDos = lista->findText("M-2");
  lista->setCurrentIndex(mDos);
  // setCurrentIndex alone never emits activated, so the signal is emitted by hand as a user's
  // choice would.
  emit lista->activated(mDos);
  // Choosing "M-2" stores 15 in the pleno entry, copies the text to the label, hides the list and
  // frees the window.
  EXPECT_EQ(S().Columna()[kEntradaPleno], 15);
  EXPECT_EQ(E("lblJornadaPLENOGOLES")->text(), "M-2");
  EXPECT_TRUE(lista->isHidden());
  EXPECT_FALSE(V().Ocupada());

  // Choosing the entry already selected works too.
  Clic(E("lblJornadaPLENOGOLES"));
  emit lista->activated(mDos);
  EXPECT_TRUE(lista->isHidden());
  EXPECT_FALSE(V().Ocupada());
}

// The label shows "0-0" at start-up, but the pleno entry keeps no result and the list stays on its
// first entry.
TEST_F(ColumnaEnVentana, ElPlenoSigueSinResultadoAunqueLaEtiquetaDiga00) {
  Abrir();
  EXPECT_EQ(E("lblJornadaPLENOGOLES")->text(), "0-0");
  EXPECT_EQ(S().Columna()[kEntradaPleno], kSinResultado);
  EXPECT_EQ(C<QComboBox>("cboJornadaPLENOGOLES")->currentIndex(), 0);
}

TEST_F(ColumnaEnVentana, ElResaltadoDelEnlaceSeQueda) {
  Abrir();
  V().show();
  const auto Mover = [](QWidget* w) {
    // A plain move event at (2,2) inside each widget stands in for the pointer entering it.
    QMouseEvent movimiento(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(w, &movimiento);
  };
  Etiqueta* velarion = E("lblVelarion");
  Etiqueta* despacho = E("lblDespacho");
  EXPECT_TRUE(E("imgBola", 0)->isHidden());
  EXPECT_TRUE(E("imgBola", 1)->isHidden());
  Mover(velarion);
  EXPECT_EQ(ColorTexto(velarion), kSeleccionado);
  EXPECT_TRUE(velarion->font().underline());
  // Each link has its own ball image, shown only while that link is highlighted.
  EXPECT_FALSE(E("imgBola", 0)->isHidden());
  Mover(C<QWidget>("picLinks"));  // the empty part of the bar undoes nothing
  EXPECT_TRUE(velarion->font().underline());
  Mover(despacho);
  EXPECT_EQ(ColorTexto(despacho), kSeleccionado);
  EXPECT_TRUE(despacho->font().underline());
  EXPECT_EQ(ColorTexto(velarion), QColor(Qt::white));
  EXPECT_FALSE(velarion->font().underline());
  EXPECT_TRUE(E("imgBola", 0)->isHidden());
  EXPECT_FALSE(E("imgBola", 1)->isHidden());
}

TEST_F(ColumnaEnVentana, LosEnlacesAbrenSuWebSinAvisarDeNada) {
  Abrir();
  // The image and the label open the same web page.
  Clic(E("imgTamberlo"));
  Clic(E("lblVelarion"));
  Clic(E("lblDespacho"));
  EXPECT_EQ(plataforma_.direcciones, (QStringList{kWebVelarion, kWebVelarion, kWebPrestovalia}));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

class FicheroColumna : public ColumnaEnVentana {};

TEST_F(FicheroColumna, SeLeeAlArrancar) {
  // N is short for "no result" in the expected columns.
  constexpr std::uint8_t N = kSinResultado;
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    ColumnaGanadora columna;
    const char* pleno;
  };
  const Caso casos[] = {
      {"TresYM1", "1X2           M1\r\n", {0, 1, 2, N, N, N, N, N, N, N, N, N, N, N, 14}, "M-1"},
      {"DiezCaracteres", "1X21X21X21", {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, N, N, N, N, 1}, "0-0"},
      {"XMinusculaYm2", "x03- 111111111m2\r\n", {1, N, N, N, N, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, "M-2"},
      {"LineaVacia", "\r\n1111111111111111", {N, N, N, N, N, N, N, N, N, N, N, N, N, N, 1}, "0-0"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Escribir("Velarion_CG.txt", caso.contenido);
    Abrir();
    EXPECT_EQ(S().Columna(), caso.columna);
    EXPECT_EQ(E("lblJornadaPLENOGOLES")->text(), caso.pleno);
    EXPECT_EQ(C<QComboBox>("cboJornadaPLENOGOLES")->currentText(), "0-0");  // the list is not touched
    for (int m = 0; m < kPartidos; ++m) {
      const std::uint8_t s = caso.columna[static_cast<std::size_t>(m)];
      EXPECT_EQ(Seleccionado("lblResultado1", m), s == 0) << m;
      EXPECT_EQ(Seleccionado("lblResultadoX", m), s == 1) << m;
      EXPECT_EQ(Seleccionado("lblResultado2", m), s == 2) << m;
      EXPECT_EQ(E("lblColor", m)->isHidden(), s == N) << m;  // the marks are refreshed at the end of start-up
    }
    for (const char* gol : {"lblSignoGOLES0", "lblSignoGOLES1", "lblSignoGOLES2", "lblSignoGOLESM"}) {
      EXPECT_EQ(ColorTexto(E(gol, 0)), ColorQt(kTextoAtenuado));
      // Reading a column file changes the goal signs' look: dimmed text in the first row and a
      // white background in the second.
      EXPECT_EQ(ColorFondo(E(gol, 1)), QColor(Qt::white));
    }
  }
}

// With no file or an empty one the column stays without results, the design colours are kept, and
// no message is shown.
TEST_F(FicheroColumna, SinFicheroOVacioNadaCambia) {
  for (const bool vacio : {false, true}) {
    if (vacio) Escribir("Velarion_CG.txt", "");
    Abrir();
    EXPECT_EQ(S().Columna(), ColumnaSinResultado());
    EXPECT_EQ(ColorTexto(E("lblSignoGOLES0", 0)), QColor(192, 192, 192));  // the design's look
    EXPECT_EQ(ColorFondo(E("lblResultadoX", 3)), ColorQt(kFondoVentana));
  }
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(FicheroColumna, SeGuardaAlCerrarYVuelve) {
  Abrir();
  Clic(E("lblResultadoX", 0));
  Clic(E("lblResultado2", 13));
  ASSERT_TRUE(Cerrar());
  // Signs are written as "1", "X" or "2" and "0" for no result, which reads back as no result; a
  // pending pleno is written as "--".
  EXPECT_EQ(Leer("Velarion_CG.txt"),
            "X0000000000002"
            "--\r\n");  // a pleno without result
  Abrir();
  EXPECT_EQ(S().Columna()[0], kSignoX);
  EXPECT_EQ(S().Columna()[13], kSigno2);
  EXPECT_EQ(S().Columna()[kEntradaPleno], kSinResultado);
  EXPECT_EQ(E("lblJornadaPLENOGOLES")->text(), "0-0");  // the label keeps its look
}

// After a restart a pleno without result is still pending: a bet of pleno
// "00" with every sign right is a 14, never a 15.
TEST_F(FicheroColumna, ElPlenoPendienteNoVuelveComo0a0) {
  // This bet has every sign right and "00" as its pleno.
  const QString ruta = Escribir("a.txt", "1X21X21X21X21X00\r\n");
  Abrir();
  ImportarDesdeDialogo(ruta);
  Ganadora("1X21X21X21X21X");
  ASSERT_TRUE(Cerrar());
  Abrir();
  // The pleno was saved as "--" and read back as pending, so the bet counts as a 14.
  EXPECT_EQ(E("Label1", 15)->text(), "De 15 : 0");
  EXPECT_EQ(E("Label1", 14)->text(), "De 14 : 1");
  // A file written before held "00" for both: it still reads as 0-0.
  ASSERT_TRUE(Cerrar());
  Escribir("Velarion_CG.txt", "1X21X21X21X21X00\r\n");
  Abrir();
  // With "00" in the file the pleno reads as 0-0, and the same bet becomes a 15.
  EXPECT_EQ(E("Label1", 15)->text(), "De 15 : 1");
}

TEST_F(FicheroColumna, OtroUsoDeMayusculasSeLeeYSeReescribe) {
  // The file is found whatever the case of its name, and the save at exit goes back to that same
  // file.
  Escribir("VELARION_cg.TXT", "2222222222222211\r\n");
  Abrir();
  EXPECT_EQ(S().Columna()[0], kSigno2);
  Clic(E("lblResultado1", 0));
  ASSERT_TRUE(Cerrar());
  EXPECT_EQ(Leer("VELARION_cg.TXT"), "1222222222222211\r\n");
  EXPECT_FALSE(Existe("Velarion_CG.txt"));  // never two files with two columns
}

}  // namespace
}  // namespace velarion::pruebas
