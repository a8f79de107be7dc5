// The main window against its design, row by row: place, size, colours,
// fonts, captions, tooltips, visibility at start.

#include "Diseno.h"
#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

// Adds no members of its own, so each test below must call Abrir before it looks up a control.
class Diseno : public Ventana {};

// Places in twips relative to the container, as the design gives them;
// pixels are twips / 15, to the nearest.
struct Lugar {
  // The object name as looked up, with the array index in brackets for members of an array, such
  // as "lblSigno1(0)".
  const char* nombre;
  // Twips, relative to the control's own container; the test turns each of the four into pixels
  // the same way.
  int x, y, ancho, alto;
};

TEST_F(Diseno, CadaControlEnSuSitio) {
  Abrir();
  // Ver checks one row: the control's geometry, in its parent's coordinates, against the design's
  // place converted to pixels.
  const auto Ver = [this](const Lugar& l) {
    QWidget* control = C(QString::fromLatin1(l.nombre));
    // An ASSERT inside the lambda returns only from the lambda, so a missing control fails its own
    // row and the loop goes on to the next place.
    ASSERT_NE(control, nullptr);
    // Areas with a three-dimensional border measure their inside from within it.
    const auto* area = qobject_cast<QFrame*>(control->parentWidget());
    // The border is zero when the parent is the main window or is not a QFrame; otherwise the
    // frame width shifts x and y but not the size.
    const int borde = control->parentWidget() == &V() || area == nullptr ? 0 : area->frameWidth();
    // Adding 7 before dividing by 15 rounds to the nearest pixel, with remainders of 8 or more
    // going up: 980 twips is 65*15+5, so 987/15 gives 65 pixels; a control at 120,60 inside a
    // frame two pixels wide lands at 10,6.
    EXPECT_EQ(control->geometry(),
              QRect((l.x + 7) / 15 + borde, (l.y + 7) / 15 + borde, (l.ancho + 7) / 15, (l.alto + 7) / 15))
        << l.nombre;
  };
  // The table mixes the top-level areas with controls inside them; each row's numbers are relative
  // to that control's own container, not to the window.
  const Lugar lugares[] = {
      {"picLinks", 120, 60, 7740, 495},
      {"picNombreFichero", 120, 600, 4965, 1575},
      {"picCombinacion", 120, 2280, 4965, 4455},
      {"picEstadisticas", 5160, 600, 2700, 6135},
      {"imgBola(0)", 795, 120, 300, 285},
      {"imgBola(1)", 4920, 120, 300, 285},
      {"txtFichero", 120, 120, 4095, 375},
      {"cmdAbrirFichero", 4320, 120, 480, 390},
      {"lblNTriples", 120, 720, 2175, 375},
      {"lblNDobles", 2760, 720, 2055, 375},
      {"Label6", 135, 1200, 3255, 255},
      {"lblApuImportadas", 1080, 1200, 1215, 255},
      {"lblApuImportadasEURO", 3405, 1200, 1410, 255},
      {"cboJornada", 960, 80, 705, 345},
      {"Label10", 2640, 120, 735, 255},
      {"Label3", 3960, 120, 735, 255},
      {"chkComprobacionAciertos", 4440, 140, 215, 225},
      {"lblJornadaPLENOGOLES", 3960, 3840, 735, 255},
      {"picPlenoGOLES", 2640, 3840, 980, 500},
      {"picLinea(1)", 120, 3840, 2415, 25},
      {"picLinea(0)", 2640, 3840, 735, 25},
      {"picLinea(2)", 2640, 3840, 975, 25},
      {"txtPartido(0)", 120, 480, 2415, 255},
      {"txtPartido(14)", 120, 3840, 2415, 255},
      {"lblSigno1(0)", 2640, 480, 255, 255},
      {"lblSignoX(5)", 2880, 1680, 255, 255},
      {"lblSigno2(13)", 3120, 3600, 255, 255},
      {"lblColor(13)", 3600, 3600, 255, 255},
      {"lblResultado1(0)", 3960, 480, 255, 255},
      {"lblResultadoX(7)", 4200, 2160, 255, 255},
      {"lblResultado2(13)", 4440, 3600, 255, 255},
      {"lblSignoGOLES0(0)", 0, 0, 255, 255},
      {"lblSignoGOLESM(1)", 720, 240, 255, 255},
      {"imgTamberlo", 60, 90, 2550, 870},
      {"cmdCalculadoraPremios", 760, 1080, 1215, 255},
      {"Label1(15)", 360, 1320, 1965, 255},
      {"Label1(0)", 360, 4920, 1965, 255},
      {"cmdVerDetalle(10)", 2280, 2520, 255, 245},
      {"cmdVerenBlocdeNotas", 1080, 5280, 480, 480},
      {"cboJornadaPLENOGOLES", 4080, 6120, 990, 285},
      {"imgFondo", 8160, 720, 1440, 1155},
  };
  for (const Lugar& l : lugares) Ver(l);
  // A minimum equal to the maximum fixes the size at 529 by 456, so the window cannot be resized.
  EXPECT_EQ(V().size(), QSize(529, 456));
  EXPECT_EQ(V().minimumSize(), V().maximumSize());
  EXPECT_EQ(V().windowTitle(), "VELARION(ORDALINO WINDOWS 5.0)");
  // No maximize button but a minimize button, as the design's fixed-size window has.
  EXPECT_FALSE(V().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(V().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(V().windowIcon().isNull());
}

TEST_F(Diseno, ArraysCompletos) {
  Abrir();
  const std::pair<const char*, int> arrays[] = {
      {"txtPartido", 15},    {"lblSigno1", 14},     {"lblSignoX", 14},     {"lblSigno2", 14},
      {"lblColor", 14},      {"lblResultado1", 14}, {"lblResultadoX", 14}, {"lblResultado2", 14},
      {"Label1", 16},        {"cmdVerDetalle", 16}, {"lblSignoGOLES0", 2}, {"lblSignoGOLES1", 2},
      {"lblSignoGOLES2", 2}, {"lblSignoGOLESM", 2}, {"imgBola", 2},        {"picLinea", 3},
  };
  // For each array, indices 0 to cuantos-1 must exist and index cuantos must not, so the array has
  // exactly that many members: txtPartido has 0 to 14 and no txtPartido(15).
  for (const auto& [nombre, cuantos] : arrays) {
    for (int i = 0; i < cuantos; ++i) EXPECT_NE(C(QStringLiteral("%1(%2)").arg(nombre).arg(i)), nullptr);
    // The index past the end is looked up with findChild directly and is expected to be null.
    EXPECT_EQ(V().findChild<QWidget*>(QStringLiteral("%1(%2)").arg(nombre).arg(cuantos)), nullptr) << nombre;
  }
}

TEST_F(Diseno, TextosAyudasYVisibilidad) {
  Abrir();
  const std::pair<const char*, QString> ayudas[] = {
      {"lblVelarion", "Más información en la web de Velarion (www.velarion.es), pincha aquí."},
      {"lblDespacho", "Más información sobre el sellado por internet GRATUITO en esta web, pincha aquí."},
      {"cmdAbrirFichero", "Selecciona el fichero a cargar en ASCII"},
      {"cboJornada", "Los ficheros de jornadas se han de llamar jornadaXX.txt"},
      {"Label10", "Signos de la Quiniela Base"},
      {"Label3", "Columna Ganadora"},
      {"chkComprobacionAciertos", "Comprobación automática de aciertos : ACTIVADA"},
      {"imgTamberlo", "Enlace directo a la web de Velarion - www.velarion.es"},
      {"cmdCalculadoraPremios", "Calcula el dinero TOTAL en premios que hemos obtenido"},
      {"cmdVerDetalle(12)", "Ver Apuesta"},
      {"cmdVerenBlocdeNotas", "Ver resumen de premios en el Bloc de Notas"},
      {"cboJornadaPLENOGOLES", "Seleccione un resultado"},
  };
  // Each tooltip is compared whole, accents included.
  for (const auto& [nombre, ayuda] : ayudas) EXPECT_EQ(C(nombre)->toolTip(), ayuda) << nombre;

  const std::pair<const char*, QString> titulos[] = {
      {"lblVelarion", "Web de Velarion"},
      {"lblDespacho", "Prestovalia"},
      {"lblNTriples", "0 Triples"},
      {"lblNDobles", "0 Dobles"},
      {"lblApuImportadas", "0"},
      {"lblApuImportadasEURO", "0"},
      {"Label2", "Jornada :"},
      {"Label10", "BASE"},
      {"Label3", " C.G."},
      {"lblJornadaPLENOGOLES", "0-0"},
      {"lblSignoGOLESM(1)", "M"},
      {"lblSignoX(4)", "X"},
      {"lblResultado2(9)", "2"},
  };
  // Only caption text is checked here; the controls read through C below are checked by their own
  // type's text or state.
  for (const auto& [nombre, titulo] : titulos) EXPECT_EQ(E(nombre)->text(), titulo) << nombre;
  // The run of spaces is part of the caption and is checked as written, since it spaces the two
  // words over the figures beneath them.
  EXPECT_EQ(E("Label6")->text(), "Apuestas :                                      Euros :");
  EXPECT_EQ(C<QPushButton>("cmdCalculadoraPremios")->text(), "Premios");
  EXPECT_EQ(C<QPushButton>("cmdVerDetalle(3)")->text(), "+");
  EXPECT_EQ(C<QLineEdit>("txtPartido(0)")->text(), "Partido1");
  EXPECT_EQ(C<QLineEdit>("txtPartido(14)")->text(), "Partido15");
  EXPECT_EQ(C<QLineEdit>("txtPartido(3)")->maxLength(), 30);
  EXPECT_TRUE(C<QLineEdit>("txtFichero")->isReadOnly());
  EXPECT_TRUE(C<QCheckBox>("chkComprobacionAciertos")->isChecked());

  // isHidden reads the control's own hidden flag, so the check holds whether or not its parent is
  // on screen; the list mixes whole arrays' first and last members.
  for (const char* oculto : {"imgBola(0)", "imgBola(1)", "cboJornadaPLENOGOLES", "imgFondo", "lblColor(0)",
                             "lblColor(13)", "cmdVerDetalle(0)", "cmdVerDetalle(15)"}) {
    EXPECT_TRUE(C(oculto)->isHidden()) << oculto;
  }
  for (const char* mano : {"lblVelarion", "lblDespacho", "cmdAbrirFichero", "lblJornadaPLENOGOLES", "lblResultado1(0)",
                           "imgTamberlo", "cmdCalculadoraPremios", "cmdVerDetalle(15)", "cmdVerenBlocdeNotas"}) {
    // The cursor each clickable control is given, checked on first and last members where it is an
    // array.
    EXPECT_EQ(C(mano)->cursor().shape(), Qt::PointingHandCursor) << mano;
  }
  EXPECT_FALSE(C("picLinea(0)")->isEnabled());
}

TEST_F(Diseno, ColoresYFuentes) {
  Abrir();
  const QColor fondoVentana = ColorQt(kFondoVentana);
  // A text colour left default is an invalid QColor, and the loop then checks only the background.
  struct Aspecto {
    const char* nombre;
    QColor fondo, texto;
  };
  // Background varies by member within the same array: lblSigno1(0) is white while lblSigno1(1)
  // takes the window background, and txtPartido rows alternate between grey and white as listed.
  const Aspecto aspectos[] = {
      {"picLinks", QColor(0, 0, 64), {}},
      {"picNombreFichero", QColor(128, 128, 128), {}},
      {"txtFichero", Qt::white, QColor(0, 0, 128)},
      {"lblNDobles", Qt::white, ColorQt(kTextoVentana)},
      {"Label10", QColor(224, 224, 224), ColorQt(kTextoVentana)},
      {"lblJornadaPLENOGOLES", QColor(192, 192, 192), ColorQt(kTextoVentana)},
      {"picPlenoGOLES", QColor(0, 0, 64), {}},
      {"txtPartido(0)", QColor(224, 224, 224), {}},
      {"txtPartido(4)", Qt::white, {}},
      {"txtPartido(10)", QColor(224, 224, 224), {}},
      {"txtPartido(13)", Qt::white, {}},
      {"txtPartido(14)", QColor(224, 224, 224), {}},
      {"lblSigno1(0)", Qt::white, ColorQt(kTextoAtenuado)},
      {"lblSignoX(0)", Qt::white, ColorQt(kTextoAtenuado)},
      {"lblSigno1(1)", fondoVentana, ColorQt(kTextoAtenuado)},
      {"lblSigno2(0)", fondoVentana, ColorQt(kTextoAtenuado)},
      {"lblColor(0)", QColor(128, 255, 128), {}},
      {"lblColor(1)", QColor(255, 128, 128), {}},
      {"lblResultado1(0)", Qt::white, ColorQt(kTextoAtenuado)},
      {"lblResultadoX(0)", fondoVentana, ColorQt(kTextoAtenuado)},
      {"lblSignoGOLES0(1)", Qt::white, QColor(192, 192, 192)},
      {"lblSignoGOLES2(0)", Qt::white, ColorQt(kTextoAtenuado)},
      {"cmdCalculadoraPremios", QColor(192, 192, 192), {}},
      {"cboJornadaPLENOGOLES", QColor(192, 192, 192), Qt::black},
      {"cboJornada", Qt::white, QColor(0, 0, 128)},
      {"frmOrdalino", QColor(192, 192, 192), {}},
  };
  for (const Aspecto& a : aspectos) {
    // The row named frmOrdalino takes &V() in place of a lookup by name.
    QWidget* control = QString(a.nombre) == "frmOrdalino" ? &V() : C(a.nombre);
    EXPECT_EQ(ColorFondo(control), a.fondo) << a.nombre;
    if (a.texto.isValid()) {
      EXPECT_EQ(ColorTexto(control), a.texto) << a.nombre;
    }
  }
  EXPECT_EQ(ColorTexto(E("lblVelarion")), QColor(Qt::white));
  // Buttons in graphical style show their back colour, flat.
  const QColor gris(192, 192, 192);
  EXPECT_TRUE(BotonPlano(C("cmdCalculadoraPremios"), gris));
  // k from 0 to 15 covers all 16 members of cmdVerDetalle, matching the count checked in
  // ArraysCompletos.
  for (int k = 0; k <= 15; ++k) EXPECT_TRUE(BotonPlano(C(Miembro("cmdVerDetalle", k)), gris));
  // The combo box is held to the same flat grey look as the buttons.
  EXPECT_TRUE(BotonPlano(C("cboJornadaPLENOGOLES"), gris));

  struct Letra {
    const char* nombre;
    const char* familia;
    // Fractional point sizes such as 9.75 and 6.75 are compared exactly, so a font rounded to
    // whole points fails its row.
    double puntos;
    bool negrita;
  };
  const Letra letras[] = {
      {"lblVelarion", "Arial", 12, true},
      {"txtFichero", "Arial", 9.75, true},
      {"lblNDobles", "Arial", 15.75, false},
      {"Label6", "Arial", 9, true},
      {"txtPartido(7)", "Courier New", 8.25, true},
      {"lblResultadoX(0)", "Courier New", 8.25, true},
      {"Label1(3)", "Arial", 9, true},
      {"cboJornadaPLENOGOLES", "MS Serif", 6.75, true},
  };
  for (const Letra& l : letras) {
    const QFont f = C(l.nombre)->font();
    EXPECT_EQ(f.family(), l.familia) << l.nombre;
    EXPECT_DOUBLE_EQ(f.pointSizeF(), l.puntos) << l.nombre;
    // Bold is checked both ways: lblNDobles must not be bold, the other rows must.
    EXPECT_EQ(f.bold(), l.negrita) << l.nombre;
  }
}

}  // namespace
}  // namespace velarion::pruebas
