// The main window's design: one table per area, built by one loop.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "Diseno.h"
#include "Imagenes.h"
#include "Textos.h"
#include "frmOrdalino.h"

namespace velarion {

namespace {

// The four fonts the design uses beyond the shared ones; the third field is true for all but
// kArial1575, and sizes keep their fractions (9.75, 15.75, 6.75) as given.
constexpr Fuente kArial975N{"Arial", 9.75, true};
constexpr Fuente kArial12N{"Arial", 12, true};
constexpr Fuente kArial1575{"Arial", 15.75, false};
constexpr Fuente kMsSerif675N{"MS Serif", 6.75, true};

constexpr Color kAzulOscuro = 0x00400000;
constexpr Color kMarino = 0x00800000;

// Row i of the matches area, match i + 1, has its top at 480 + 240 i.
constexpr int FilaPartido(int i) { return 480 + 240 * i; }
// Hit line k: line 15 at the top, line 0 at the bottom.
constexpr int LineaAciertos(int k) { return 4920 - 240 * k; }

// The top bar: each link label has a hidden ball image just left of it, imgBola 0 at x 795 before
// lblVelarion at 1125 and imgBola 1 at 4920 before lblDespacho at 5280. Both labels share the
// bar's top and height, 120 and 285, inside the 495 high picLinks.
std::vector<Control> DisenoLinks() {
  return {
      {.nombre = Miembro("imgBola", 0),
       .clase = Clase::Imagen,
       .x = 795,
       .y = 120,
       .ancho = 300,
       .alto = 285,
       .opciones = kOculto,
       .imagen = QStringLiteral("bola.svg")},
      {.nombre = QStringLiteral("lblVelarion"),
       .clase = Clase::Etiqueta,
       .x = 1125,
       .y = 120,
       .ancho = 1935,
       .alto = 285,
       .texto = kBlanco,
       .fuente = kArial12N,
       .titulo = QStringLiteral("Web de Velarion"),
       .ayuda = kAyudaWebVelarion,
       .opciones = kTransparente | kCentrado | kAjustado | kMano},
      {.nombre = Miembro("imgBola", 1),
       .clase = Clase::Imagen,
       .x = 4920,
       .y = 120,
       .ancho = 300,
       .alto = 285,
       .opciones = kOculto,
       .imagen = QStringLiteral("bola.svg")},
      {.nombre = QStringLiteral("lblDespacho"),
       .clase = Clase::Etiqueta,
       .x = 5280,
       .y = 120,
       .ancho = 1455,
       .alto = 285,
       .texto = kBlanco,
       .fuente = kArial12N,
       .titulo = QStringLiteral("Prestovalia"),
       .ayuda = QStringLiteral("Más información sobre el sellado por internet GRATUITO en esta web, pincha aquí."),
       .opciones = kTransparente | kCentrado | kAjustado | kMano},
  };
}

// The bets file box with its open command, the triples and doubles counts, and the imported bets
// count beside its euro value; Label6 starts at x 135 and is 3255 wide, so it lies under both
// count boxes, which are created after it.
std::vector<Control> DisenoNombreFichero() {
  return {
      {.nombre = QStringLiteral("txtFichero"),
       .clase = Clase::Texto,
       .x = 120,
       .y = 120,
       .ancho = 4095,
       .alto = 375,
       .fondo = kBlanco,
       .texto = kMarino,
       .fuente = kArial975N,
       .opciones = kSoloLectura},
      {.nombre = QStringLiteral("cmdAbrirFichero"),
       .clase = Clase::Imagen,
       .x = 4320,
       .y = 120,
       .ancho = 480,
       .alto = 390,
       .ayuda = QStringLiteral("Selecciona el fichero a cargar en ASCII"),
       .opciones = kMano | kEstirada,
       .imagen = QStringLiteral("abrir.svg")},
      {.nombre = QStringLiteral("lblNTriples"),
       .clase = Clase::Etiqueta,
       .x = 120,
       .y = 720,
       .ancho = 2175,
       .alto = 375,
       .fondo = kBlanco,
       .texto = kTextoVentana,
       .fuente = kArial1575,
       .titulo = QStringLiteral("0 Triples"),
       .opciones = kBorde | kCentrado},
      {.nombre = QStringLiteral("lblNDobles"),
       .clase = Clase::Etiqueta,
       .x = 2760,
       .y = 720,
       .ancho = 2055,
       .alto = 375,
       .fondo = kBlanco,
       .texto = kTextoVentana,
       .fuente = kArial1575,
       .titulo = QStringLiteral("0 Dobles"),
       .opciones = kBorde | kCentrado},
      {.nombre = QStringLiteral("Label6"),
       .clase = Clase::Etiqueta,
       .x = 135,
       .y = 1200,
       .ancho = 3255,
       .alto = 255,
       .texto = kBlanco,
       .fuente = kArial9N,
       .titulo = kTituloLabel6,
       .opciones = kTransparente},
      {.nombre = QStringLiteral("lblApuImportadas"),
       .clase = Clase::Etiqueta,
       .x = 1080,
       .y = 1200,
       .ancho = 1215,
       .alto = 255,
       .fondo = kBlanco,
       .texto = kTextoVentana,
       .fuente = kArial9N,
       .titulo = QStringLiteral("0"),
       .opciones = kBorde | kDerecha},
      {.nombre = QStringLiteral("lblApuImportadasEURO"),
       .clase = Clase::Etiqueta,
       .x = 3405,
       .y = 1200,
       .ancho = 1410,
       .alto = 255,
       .fondo = kBlanco,
       .texto = kTextoVentana,
       .fuente = kArial9N,
       .titulo = QStringLiteral("0"),
       .opciones = kBorde | kDerecha},
  };
}

// Heading row first, then one text row per match plus one more, then the base signs, colour mark
// and result signs of each match, then the rules above row 14. picPlenoGOLES is made here as a
// plain box inside picCombinacion; CrearControles fills it later.
std::vector<Control> DisenoCombinacion() {
  std::vector<Control> filas{
      {.nombre = QStringLiteral("Label2"),
       .clase = Clase::Etiqueta,
       .x = 120,
       .y = 120,
       .ancho = 795,
       .alto = 225,
       .texto = kBlanco,
       .fuente = kArial9N,
       .titulo = QStringLiteral("Jornada :"),
       .opciones = kTransparente | kAjustado},
      {.nombre = QStringLiteral("cboJornada"),
       .clase = Clase::Lista,
       .x = 960,
       .y = 80,
       .ancho = 705,
       .alto = 345,
       .fondo = kBlanco,
       .texto = kMarino,
       .fuente = kArial9N,
       .ayuda = QStringLiteral("Los ficheros de jornadas se han de llamar jornadaXX.txt")},
      {.nombre = QStringLiteral("Label10"),
       .clase = Clase::Etiqueta,
       .x = 2640,
       .y = 120,
       .ancho = 735,
       .alto = 255,
       .fondo = kGrisClaro,
       .texto = kTextoVentana,
       .fuente = kArial9N,
       .titulo = QStringLiteral("BASE"),
       .ayuda = QStringLiteral("Signos de la Quiniela Base"),
       .opciones = kBorde | kCentrado},
      {.nombre = QStringLiteral("Label3"),
       .clase = Clase::Etiqueta,
       .x = 3960,
       .y = 120,
       .ancho = 735,
       .alto = 255,
       .fondo = kGrisClaro,
       .texto = kTextoVentana,
       .fuente = kArial9N,
       .titulo = QStringLiteral(" C.G."),
       .ayuda = QStringLiteral("Columna Ganadora"),
       .opciones = kBorde},
      {.nombre = QStringLiteral("chkComprobacionAciertos"),
       .clase = Clase::Casilla,
       .x = 4440,
       .y = 140,
       .ancho = 215,
       .alto = 225,
       .fondo = kBlanco,
       .ayuda = kAyudaComprobacionActivada},
      {.nombre = QStringLiteral("lblJornadaPLENOGOLES"),
       .clase = Clase::Etiqueta,
       .x = 3960,
       .y = 3840,
       .ancho = 735,
       .alto = 255,
       .fondo = kGris,
       .texto = kTextoVentana,
       .fuente = kCourier825N,
       .titulo = QStringLiteral("0-0"),
       .opciones = kBorde | kCentrado | kMano},
      {.nombre = QStringLiteral("picPlenoGOLES"),
       .clase = Clase::Caja,
       .x = 2640,
       .y = 3840,
       .ancho = 980,
       .alto = 500,
       .fondo = kAzulOscuro},
  };
  // The loop runs to kPartidos inclusive, so it makes kPartidos + 1 boxes, the size of txtPartido;
  // the base and result loop below stops one row earlier.
  for (int i = 0; i <= kPartidos; ++i) {
    // Rows 0 to 3, 8 to 10 and 14 get the light grey background; row 5, for example, stays white.
    // The title counts from 1, so row 0 shows "Partido1".
    const bool sombreada = i <= 3 || (i >= 8 && i <= 10) || i == 14;
    filas.push_back({.nombre = Miembro("txtPartido", i),
                     .clase = Clase::Texto,
                     .x = 120,
                     .y = FilaPartido(i),
                     .ancho = 2415,
                     .alto = 255,
                     .fondo = sombreada ? kGrisClaro : kBlanco,
                     .fuente = kCourier825N,
                     .titulo = QStringLiteral("Partido%1").arg(i + 1)});
  }
  for (int i = 0; i < kPartidos; ++i) {
    // Every sign label is a 255 square on its match row with bordered, centred text; inside this
    // loop body the name Signo means this lambda, not the type of that name.
    const auto Signo = [&](const char* nombre, int x, const char* titulo, Color fondo) {
      return Control{.nombre = Miembro(nombre, i),
                     .clase = Clase::Etiqueta,
                     .x = x,
                     .y = FilaPartido(i),
                     .ancho = 255,
                     .alto = 255,
                     .fondo = fondo,
                     .texto = kTextoAtenuado,
                     .fuente = kCourier825N,
                     .titulo = QString::fromLatin1(titulo),
                     .opciones = kBorde | kCentrado};
    };
    // Only the first row shows its 1 and X on white; the 2 column always has the window
    // background.
    const Color primeraBlanca = i == 0 ? kBlanco : kFondoVentana;
    filas.push_back(Signo("lblSigno1", 2640, "1", primeraBlanca));
    filas.push_back(Signo("lblSignoX", 2880, "X", primeraBlanca));
    filas.push_back(Signo("lblSigno2", 3120, "2", kFondoVentana));
    // The colour mark sits at x 3600 between the base and result columns and starts hidden;
    // kOculto is added after the lambda because the lambda always sets the options to border and
    // centred only. Row 0 gets a different fill from every other row.
    Control marca = Signo("lblColor", 3600, "", i == 0 ? 0x0080FF80 : 0x008080FF);
    marca.opciones |= kOculto;
    filas.push_back(marca);
    // Each result label is a copy, so adding kMano changes what is pushed; the three result
    // columns are the clickable ones, at x 3960, 4200 and 4440.
    for (Control resultado :
         {Signo("lblResultado1", 3960, "1", kBlanco), Signo("lblResultadoX", 4200, "X", kFondoVentana),
          Signo("lblResultado2", 4440, "2", kFondoVentana)}) {
      resultado.opciones |= kMano;
      filas.push_back(resultado);
    }
  }
  // Thin rules above row 14, drawn over the top of its controls.
  for (const auto& [indice, x, ancho] :
       {std::tuple{1, 120, 2415}, std::tuple{0, 2640, 735}, std::tuple{2, 2640, 975}}) {
    // y 3840 is FilaPartido(14): 480 + 240 × 14. Rule 1 spans the text column, 120 to 2535, rule 0
    // the three base signs, 2640 to 3375, and rule 2 reaches 3615, across the pleno box;
    // CrearControles raises all three after every control exists so they stay on top.
    filas.push_back({.nombre = Miembro("picLinea", indice),
                     .clase = Clase::Caja,
                     .x = x,
                     .y = 3840,
                     .ancho = ancho,
                     .alto = 25,
                     .fondo = kNegro,
                     .opciones = kDeshabilitado});
  }
  return filas;
}

// Two rows, r 0 and 1 at y 0 and 240, of four labels at x 0, 240, 480 and 720; being 255 wide and
// high, neighbours overlap by 15. The block spans 720 + 255 = 975 by 240 + 255 = 495, inside the
// 980 by 500 picPlenoGOLES. Names join the goal text to the prefix, so the last one is
// lblSignoGOLESM with index 1.
std::vector<Control> DisenoPlenoGoles() {
  std::vector<Control> filas;
  for (int r = 0; r < 2; ++r) {
    int x = 0;
    for (const char* goles : {"0", "1", "2", "M"}) {
      filas.push_back({.nombre = Miembro((std::string("lblSignoGOLES") + goles).c_str(), r),
                       .clase = Clase::Etiqueta,
                       .x = x,
                       .y = 240 * r,
                       .ancho = 255,
                       .alto = 255,
                       .fondo = kBlanco,
                       .texto = goles[0] == '0' ? kGris : kTextoAtenuado,
                       .fuente = kCourier825N,
                       .titulo = QString::fromLatin1(goles),
                       .opciones = kBorde | kCentrado});
      x += 240;
    }
  }
  return filas;
}

// Colours of the hit lines, 0 to 15.
std::pair<Color, Color> ColoresLinea(int k) {
  switch (k) {
    case 15: return {kGris, kMarino};
    case 14: return {kFondoVentana, 0x00C00000};
    case 13: return {kFondoVentana, 0x00004080};
    case 12: return {kFondoVentana, 0x000040C0};
    case 11: return {kFondoVentana, 0x000000FF};
    case 10: return {kFondoVentana, 0x000000C0};
    case 5: return {kFondoVentana, kNegro};
    default: return k >= 6 ? std::pair{kFondoVentana, kTextoVentana} : std::pair{kBlanco, kNegro};
  }
}

std::vector<Control> DisenoEstadisticas() {
  std::vector<Control> filas{
      {.nombre = QStringLiteral("imgTamberlo"),
       .clase = Clase::Imagen,
       .x = 60,
       .y = 90,
       .ancho = 2550,
       .alto = 870,
       .ayuda = kAyudaLogo,
       .opciones = kBorde | kMano | kEstirada,
       .imagen = QStringLiteral("logo.svg")},
      {.nombre = QStringLiteral("cmdCalculadoraPremios"),
       .clase = Clase::Boton,
       .x = 760,
       .y = 1080,
       .ancho = 1215,
       .alto = 255,
       .fondo = kGris,
       .fuente = kArial9N,
       .titulo = QStringLiteral("Premios"),
       .ayuda = QStringLiteral("Calcula el dinero TOTAL en premios que hemos obtenido"),
       .opciones = kMano},
      {.nombre = QStringLiteral("cmdConstruir"),
       .clase = Clase::Imagen,
       .x = 360,
       .y = 5280,
       .ancho = 480,
       .alto = 480,
       .ayuda = QStringLiteral("Construir un sistema: base, condiciones y reducción"),
       .opciones = kMano,
       .imagen = QStringLiteral("construir.svg")},
      {.nombre = QStringLiteral("cmdVerenBlocdeNotas"),
       .clase = Clase::Imagen,
       .x = 1080,
       .y = 5280,
       .ancho = 480,
       .alto = 480,
       .ayuda = QStringLiteral("Ver resumen de premios en el Bloc de Notas"),
       .opciones = kMano,
       .imagen = QStringLiteral("bloc.svg")},
      {.nombre = QStringLiteral("cmdLoQueFalta"),
       .clase = Clase::Imagen,
       .x = 1800,
       .y = 5280,
       .ancho = 480,
       .alto = 480,
       .ayuda = QStringLiteral("Lo que falta: qué pueden dar los partidos sin resultado"),
       .opciones = kMano,
       .imagen = QStringLiteral("loquefalta.svg")},
  };
  for (int k = 0; k <= 15; ++k) {
    const auto [fondo, texto] = ColoresLinea(k);
    filas.push_back({.nombre = Miembro("Label1", k),
                     .clase = Clase::Etiqueta,
                     .x = 360,
                     .y = LineaAciertos(k),
                     .ancho = 1965,
                     .alto = 255,
                     .fondo = fondo,
                     .texto = texto,
                     .fuente = kArial9N,
                     .opciones = kBorde});
    filas.push_back({.nombre = Miembro("cmdVerDetalle", k),
                     .clase = Clase::Boton,
                     .x = 2280,
                     .y = LineaAciertos(k),
                     .ancho = 255,
                     .alto = 245,
                     .fondo = kGris,
                     .fuente = kArial9N,
                     .titulo = QStringLiteral("+"),
                     .ayuda = QStringLiteral("Ver Apuesta"),
                     .opciones = kOculto | kMano});
  }
  return filas;
}

// Directly on the window, outside the areas.
std::vector<Control> DisenoVentana() {
  return {
      {.nombre = QStringLiteral("cboJornadaPLENOGOLES"),
       .clase = Clase::Lista,
       .x = 4080,
       .y = 6120,
       .ancho = 990,
       .alto = 285,
       .fondo = kGris,
       .texto = kNegro,
       .fuente = kMsSerif675N,
       .ayuda = QStringLiteral("Seleccione un resultado"),
       .opciones = kOculto | kGrafico},
      {.nombre = QStringLiteral("imgFondo"),
       .clase = Clase::Imagen,
       .x = 8160,
       .y = 720,
       .ancho = 1440,
       .alto = 1155,
       .opciones = kOculto,
       .imagen = QStringLiteral("fondo.png")},
  };
}

// Looks up members nombre 0 to N − 1 and stores each in order, so the array size must equal the
// count the design loops made, as txtPartido's kPartidos + 1 matches the text row loop.
template <typename T, std::size_t N>
void Hijos(const QWidget* ventana, const char* nombre, std::array<T*, N>& miembros) {
  for (std::size_t i = 0; i < N; ++i) miembros[i] = Hijo<T>(ventana, Miembro(nombre, static_cast<int>(i)));
}

}  // namespace

// Builds the four areas, creates each design table inside its area, then looks up every member by
// the name the design gave it. The pleno box can only be looked up after the picCombinacion table
// has created it and must be before its own labels are put in it.
void frmOrdalino::CrearControles() {
  picLinks = NuevaArea(this, {"picLinks", 120, 60, 7740, 495, kAzulOscuro, false});
  // The areas tile the window: picCombinacion starts at y 2280, 105 below picNombreFichero's end
  // at 600 + 1575, and picEstadisticas at x 5160, 75 right of the left column's end at 120 + 4965.
  // Only picLinks passes false as the last field.
  picNombreFichero = NuevaArea(this, {"picNombreFichero", 120, 600, 4965, 1575, kGrisArea, true});
  picCombinacion = NuevaArea(this, {"picCombinacion", 120, 2280, 4965, 4455, kGrisArea, true});
  picEstadisticas = NuevaArea(this, {"picEstadisticas", 5160, 600, 2700, 6135, kGrisArea, true});

  for (const Control& c : DisenoLinks()) Crear(c, picLinks);
  for (const Control& c : DisenoNombreFichero()) Crear(c, picNombreFichero);
  for (const Control& c : DisenoCombinacion()) Crear(c, picCombinacion);
  picPlenoGOLES = Hijo<Area>(this, QStringLiteral("picPlenoGOLES"));
  for (const Control& c : DisenoPlenoGoles()) Crear(c, picPlenoGOLES);
  for (const Control& c : DisenoEstadisticas()) Crear(c, picEstadisticas);
  for (const Control& c : DisenoVentana()) Crear(c, this);
  // Raising the rules last puts them above picPlenoGOLES and lblJornadaPLENOGOLES, which share
  // their top at 3840 and were created after them in the same table.
  for (int i = 0; i < 3; ++i) Hijo<QWidget>(this, Miembro("picLinea", i))->raise();

  Hijos(this, "imgBola", imgBola);
  lblVelarion = Hijo<Etiqueta>(this, QStringLiteral("lblVelarion"));
  lblDespacho = Hijo<Etiqueta>(this, QStringLiteral("lblDespacho"));
  txtFichero = Hijo<QLineEdit>(this, QStringLiteral("txtFichero"));
  cmdAbrirFichero = Hijo<Etiqueta>(this, QStringLiteral("cmdAbrirFichero"));
  lblNTriples = Hijo<Etiqueta>(this, QStringLiteral("lblNTriples"));
  lblNDobles = Hijo<Etiqueta>(this, QStringLiteral("lblNDobles"));
  lblApuImportadas = Hijo<Etiqueta>(this, QStringLiteral("lblApuImportadas"));
  lblApuImportadasEURO = Hijo<Etiqueta>(this, QStringLiteral("lblApuImportadasEURO"));
  cboJornada = Hijo<QComboBox>(this, QStringLiteral("cboJornada"));
  chkComprobacionAciertos = Hijo<QCheckBox>(this, QStringLiteral("chkComprobacionAciertos"));
  lblJornadaPLENOGOLES = Hijo<Etiqueta>(this, QStringLiteral("lblJornadaPLENOGOLES"));
  cboJornadaPLENOGOLES = Hijo<QComboBox>(this, QStringLiteral("cboJornadaPLENOGOLES"));
  Hijos(this, "txtPartido", txtPartido);
  Hijos(this, "lblSigno1", lblSigno1);
  Hijos(this, "lblSignoX", lblSignoX);
  Hijos(this, "lblSigno2", lblSigno2);
  Hijos(this, "lblColor", lblColor);
  Hijos(this, "lblResultado1", lblResultado1);
  Hijos(this, "lblResultadoX", lblResultadoX);
  Hijos(this, "lblResultado2", lblResultado2);
  Hijos(this, "lblSignoGOLES0", lblSignoGOLES0);
  Hijos(this, "lblSignoGOLES1", lblSignoGOLES1);
  Hijos(this, "lblSignoGOLES2", lblSignoGOLES2);
  Hijos(this, "lblSignoGOLESM", lblSignoGOLESM);
  imgTamberlo = Hijo<Etiqueta>(this, QStringLiteral("imgTamberlo"));
  cmdCalculadoraPremios = Hijo<QPushButton>(this, QStringLiteral("cmdCalculadoraPremios"));
  Hijos(this, "Label1", Label1);
  Hijos(this, "cmdVerDetalle", cmdVerDetalle);
  cmdVerenBlocdeNotas = Hijo<Etiqueta>(this, QStringLiteral("cmdVerenBlocdeNotas"));
  cmdLoQueFalta = Hijo<Etiqueta>(this, QStringLiteral("cmdLoQueFalta"));
  cmdConstruir = Hijo<Etiqueta>(this, QStringLiteral("cmdConstruir"));
  imgFondo = Hijo<Etiqueta>(this, QStringLiteral("imgFondo"));

  // The design's own list items, replaced at start-up.
  for (int n = 1; n <= 14; ++n) cboJornada->addItem(QString::number(n));
  // Pleno codes start at 1, one item per code up to kPlenos, each shown as HallarRESULTADOPOSICION
  // gives it.
  for (std::uint8_t codigo = 1; codigo <= kPlenos; ++codigo) {
    cboJornadaPLENOGOLES->addItem(QString::fromStdString(HallarRESULTADOPOSICION(codigo)));
  }
  // Every match box, the extra last one included, takes at most 30 characters.
  for (QLineEdit* partido : txtPartido) partido->setMaxLength(30);
  // The hit check starts switched on.
  chkComprobacionAciertos->setChecked(true);

  // Only the three grey areas watch their input; the top bar picLinks does not.
  for (Area* area : {picNombreFichero, picCombinacion, picEstadisticas}) area->VigilarEntradas();
}

}  // namespace velarion
