/*
 * Lets the user define a betting system and have the session count, build, save and scrutinise it.
 * The definition combines four parts: a base of allowed signs per match plus chosen plenos, a list
 * of conditions with a number of failures allowed, and a reduction with a time limit. Every edit
 * goes through DefinicionCambiada, which repaints the base summary, drops a built system whose
 * definition no longer matches, and asks Sesion for a new count. Counting, building and saving run
 * as numbered requests answered by Sesion signals, and each handler ignores any number but the
 * latest one it asked for. The built system in hecho_ is what Guardar and Escrutar use, and
 * guardadoEn_ remembers where it was last saved.
 */
#include "frmConstruir.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "Base.h"
#include "Desenlaces.h"
#include "Diseno.h"
#include "EntradasEstimacion.h"
#include "Escritura.h"
#include "FicheroSistema.h"
#include "Fondo.h"
#include "Formato.h"
#include "Imagenes.h"
#include "ModelosConstruccion.h"
#include "Numeros.h"
#include "Plataforma.h"
#include "Porcentajes.h"
#include "Rutas.h"
#include "Sesion.h"
#include "modCommonDialog.h"

namespace velarion {

namespace {

// Background of a chosen sign or pleno; Marcar also turns a chosen one's text black instead of
// grey.
constexpr Color kSeleccionado = kGris;
// Match i sits at y = 330 + 270 * i, so the fourteenth row (i = 13) is at 3840.
constexpr int kFila = 270;  // twips between the rows of the base

// The index here is also the bit of a base_ byte: bit 0 is "1", bit 1 is "X", bit 2 is "2", as
// MostrarBase and lblSigno_Click read it.
const char* const kSignos[3] = {"1", "X", "2"};
// Each entry pairs the description the dialog shows with its pattern; this list is for the bets a
// built system is saved as.
const QList<FiltroFichero> kFiltroApuestas{{QStringLiteral("Ficheros de Apuestas (*.TXT)"), QStringLiteral("*.TXT")},
                                           {QStringLiteral("Todos los archivos (*.*)"), QStringLiteral("*.*")}};
// Same patterns as the bet files, with a different description, for saving a system definition.
const QList<FiltroFichero> kFiltroSistemas{{QStringLiteral("Ficheros de sistema (*.TXT)"), QStringLiteral("*.TXT")},
                                           {QStringLiteral("Todos los archivos (*.*)"), QStringLiteral("*.*")}};

// The kinds of condition in the order the list offers them, with the word
// their text starts with.
struct Tipo {
  // Passed to NombreTipo for the list's caption and compared when choosing whether txtColumna
  // shows.
  TipoCondicion tipo;
  // Written before '=' in the condition text that cmdAnadir_Click hands to LeerCondicion.
  const char* texto;
};
// cboTipo gets its items in this order, so a combo index is an index into this array for
// cmdAnadir_Click and the index-changed lambda.
constexpr std::array<Tipo, 9> kTipos{{{TipoCondicion::Unos, "1"},
                                      {TipoCondicion::Equis, "X"},
                                      {TipoCondicion::Doses, "2"},
                                      {TipoCondicion::Variantes, "variantes"},
                                      {TipoCondicion::Interrupciones, "interrupciones"},
                                      {TipoCondicion::Seguidos, "seguidos"},
                                      {TipoCondicion::Columna, "columna"},
                                      {TipoCondicion::Porcentajes, "porcentajes"},
                                      {TipoCondicion::Valor, "valor"}}};

// A plain label from Rotulo, one row (255 twips) high unless a taller alto is given.
Control Texto_(QString nombre, int x, int y, int ancho, QString titulo, unsigned opciones = 0, int alto = 255) {
  return Rotulo(std::move(nombre), x, y, ancho, alto, std::move(titulo), opciones);
}

// An editable white box 285 twips high; its ayuda becomes the tooltip, which CrearControles later
// copies into the accessible name.
Control Caja(QString nombre, int x, int y, int ancho, QString ayuda, unsigned opciones = 0) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Texto,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 285,
          .fondo = kBlanco,
          .texto = kNegro,
          .fuente = kArial825N,
          .ayuda = std::move(ayuda),
          .opciones = opciones};
}

// A sign or a pleno to click on, looking as the main window's result labels do.
Control Marca(QString nombre, int x, int y, int ancho, QString titulo, QString ayuda) {
  // Starts grey on white, the unchosen look, until MostrarBase recolours it from base_ and
  // plenos_.
  return {.nombre = std::move(nombre),
          .clase = Clase::Etiqueta,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 255,
          .fondo = kBlanco,
          .texto = kGris,
          .fuente = kArial825N,
          .titulo = std::move(titulo),
          .ayuda = std::move(ayuda),
          .opciones = kBorde | kCentrado | kMano};
}

// Header at y = 60, then one row per match; sign columns start at x = 3180 every 510 twips (480
// wide, 30 apart). Plenos go four to a row: k = 5 lands at x = 1320 + 840 = 2160, y = 4200 + 285 =
// 4485.
std::vector<Control> DisenoBase() {
  std::vector<Control> filas{Texto_(QStringLiteral("lblPartidos"), 390, 60, 2700, QStringLiteral("Partido"))};
  for (int s = 0; s < 3; ++s) {
    // Each header sits directly above its column of sign marks.
    filas.push_back(Texto_(Miembro("lblCabecera", s), 3180 + 510 * s, 60, 480, QLatin1String(kSignos[s]), kCentrado));
  }
  // These names must match the ones CrearControles looks up with Hijo, or the lookup finds no
  // child.
  const char* const nombres[3] = {"lblSigno1", "lblSignoX", "lblSigno2"};
  for (int i = 0; i < kPartidos; ++i) {
    const int y = 330 + kFila * i;
    // Matches are numbered from 1 on screen while rows are indexed from 0.
    filas.push_back(Texto_(Miembro("lblNumero", i), 0, y, 360, QString::number(i + 1), kDerecha));
    // Read-only; MostrarNombres fills it from the session and keeps it in step through
    // NombresCambiados.
    filas.push_back({.nombre = Miembro("txtNombre", i),
                     .clase = Clase::Texto,
                     .x = 390,
                     .y = y,
                     .ancho = 2700,
                     .alto = 255,
                     .fondo = kGrisClaro,
                     .texto = kNegro,
                     .fuente = kArial825N,
                     .opciones = kSoloLectura});
    for (int s = 0; s < 3; ++s) {
      filas.push_back(Marca(Miembro(nombres[s], i), 3180 + 510 * s, y, 480, QLatin1String(kSignos[s]),
                            QStringLiteral("Jugar el %1 en el partido %2").arg(QLatin1String(kSignos[s])).arg(i + 1)));
    }
  }
  filas.push_back(Texto_(QStringLiteral("lblPlenos"), 60, 4200, 1200, QStringLiteral("Plenos :")));
  for (int k = 0; k < kPlenos; ++k) {
    // Pleno codes are 1-based, so caption k is the result of code k + 1, the same code Definicion
    // records for plenos_[k].
    const QString resultado = QString::fromStdString(HallarRESULTADOPOSICION(static_cast<std::uint8_t>(k + 1)));
    filas.push_back(Marca(Miembro("lblPleno", k), 1320 + 840 * (k % 4), 4200 + 285 * (k / 4), 780, resultado,
                          QStringLiteral("Escribir cada columna con el pleno %1").arg(resultado)));
  }
  // Two rows high (480) so the wrapped summary from MostrarBase fits.
  filas.push_back(Texto_(QStringLiteral("lblResumenBase"), 60, 5340, 4740, {}, 0, 480));
  filas.push_back(Boton(QStringLiteral("cmdDesdeBase"), 60, 5910, 2160, QStringLiteral("Desde la base"),
                        QStringLiteral("Los signos y plenos que usan las apuestas cargadas en la ventana principal")));
  return filas;
}

// Leaves room at the top (330 to 2580) for tblCondiciones and at x = 120, y = 2700 for cboTipo,
// both placed by CrearControles.
std::vector<Control> DisenoCondiciones() {
  return {
      Texto_(QStringLiteral("lblCondiciones"), 120, 60, 5160, QStringLiteral("Condiciones")),
      Caja(QStringLiteral("txtPartidos"), 1980, 2700, 1080, QStringLiteral("Partidos: 1-5,9, o vacío para los 14")),
      Caja(QStringLiteral("txtRango"), 3120, 2700, 1080, QStringLiteral("Rango: a-b, o un número")),
      Boton(QStringLiteral("cmdAnadir"), 4260, 2700, 1020, QStringLiteral("Añadir"),
            QStringLiteral("Añadir la condición a la lista")),
      Caja(QStringLiteral("txtColumna"), 120, 3060, 2940,
           QStringLiteral("Columna de referencia: 14 signos 1, X o 2"), kOculto),
      Texto_(QStringLiteral("lblFallos"), 3120, 3060, 720, QStringLiteral("Fallos :"), kDerecha),
      Caja(QStringLiteral("txtFallos"), 3870, 3060, 330, QStringLiteral("Cuántas condiciones puede incumplir una columna")),
      Boton(QStringLiteral("cmdQuitar"), 4260, 3060, 1020, QStringLiteral("Quitar"),
            QStringLiteral("Quitar la condición elegida")),
      Texto_(QStringLiteral("lblCumplen"), 120, 3420, 5160, {}),
  };
}

// cboReducir (beside lblReducir) and barProgreso (beside the Construir button) are placed into
// this area by CrearControles.
std::vector<Control> DisenoReduccion() {
  return {
      Texto_(QStringLiteral("lblReducir"), 120, 150, 1200, QStringLiteral("Reducción :")),
      {.nombre = QStringLiteral("chkExternas"),
       .clase = Clase::Casilla,
       .x = 120,
       .y = 480,
       .ancho = 5160,
       .alto = 285,
       .texto = kBlanco,
       .fuente = kArial825N,
       .titulo = QStringLiteral("Admitir columnas que no cumplen las condiciones"),
       .ayuda = QStringLiteral("La reducción puede jugar columnas de la base que no cumplen las condiciones: a "
                               "veces son menos"),
       .opciones = kTransparente},
      Texto_(QStringLiteral("lblSegundos"), 120, 870, 1140, QStringLiteral("Segundos :")),
      Caja(QStringLiteral("txtSegundos"), 1380, 840, 600, QStringLiteral("El tiempo de la búsqueda de la reducción")),
      Boton(QStringLiteral("cmdConstruirSistema"), 120, 1260, 1560, QStringLiteral("Construir"),
            QStringLiteral("Construir el sistema y comprobar su garantía")),
      Boton(QStringLiteral("cmdCancelar"), 4200, 1260, 1080, QStringLiteral("Cancelar")),
      Texto_(QStringLiteral("lblProgreso"), 120, 1650, 5160, {}, 0, 600),
  };
}

// The gap from 960 to 4380 holds tblDistribucion and the one from 5100 holds the chart, both added
// in CrearControles.
std::vector<Control> DisenoResultado() {
  return {
      Texto_(QStringLiteral("lblColumnas"), 120, 120, 4560, {}),
      Texto_(QStringLiteral("lblGarantia"), 120, 420, 4560, {}, 0, 480),
      Texto_(QStringLiteral("lblEsperanza"), 120, 4500, 4560, {}),
      Texto_(QStringLiteral("lblProbabilidad"), 120, 4800, 4560, {}),
  };
}

// One row of commands along the bottom, with lblEstado at its right end for every status message.
std::vector<Control> DisenoOrdenes() {
  return {
      Boton(QStringLiteral("cmdGuardar"), 120, 150, 1500, QStringLiteral("Guardar"),
            QStringLiteral("Guardar las apuestas del sistema en un fichero")),
      Boton(QStringLiteral("cmdAbrirSistema"), 1740, 150, 1500, QStringLiteral("Abrir"),
            QStringLiteral("Abrir un fichero de sistema: base, condiciones y reducción")),
      Boton(QStringLiteral("cmdGuardarSistema"), 3360, 150, 2100, QStringLiteral("Guardar sistema"),
            QStringLiteral("Guardar la base, las condiciones y la reducción en un fichero de sistema")),
      Boton(QStringLiteral("cmdEscrutar"), 5580, 150, 1500, QStringLiteral("Escrutar"),
            QStringLiteral("Las apuestas del sistema, a la ventana principal, como al importar su fichero")),
      Texto_(QStringLiteral("lblEstado"), 7200, 165, 7920, {}),
  };
}

// Every amount on this window goes through ImporteDelUsuario.
QString Euros(double euros) { return ImporteDelUsuario(euros); }

// The marks of one sign, chosen or not, as the main window shows a result.
void Marcar(Etiqueta* marca, bool elegida) {
  // A chosen mark shows dark text on kSeleccionado, an unchosen one grey text on white.
  PonerColores(marca, ColorQt(elegida ? kSeleccionado : kBlanco), ColorQt(elegida ? kNegro : kGris));
}

}  // namespace

// Builds the controls, wires the session's signals, then sets the base and triggers the first
// count.
frmConstruir::frmConstruir(Sesion& sesion, Plataforma& plataforma, QWidget* propietario)
    : QWidget(propietario), sesion_(sesion), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmConstruir"));
  setWindowTitle(QStringLiteral("VELARION - Construir sistema"));
  setWindowIcon(IconoPrograma());
  // A fixed-size top-level window with minimise and close buttons but no maximise.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The widget is deleted after it closes, so the destructor runs on every close; closeEvent has
  // already cancelled a running build by then.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(15600), Px(7320));
  PonerFondo(this, ColorQt(kGris));
  CrearControles();

  // Each of these handlers compares the number it receives with the request it stored and drops
  // any other.
  connect(&sesion_, &Sesion::FiltradasContadas, this, &frmConstruir::Contado);
  connect(&sesion_, &Sesion::ConstruccionTerminada, this, &frmConstruir::Construido);
  connect(&sesion_, &Sesion::ApuestasGuardadas, this, &frmConstruir::Guardado);
  // Ignored for an old or cancelled build. The bar runs 0 to 1000 as a share of the time limit:
  // 2.5 s of a 10 s limit gives 250; the limit is at least 1, so an empty or zero box cannot
  // divide by zero.
  connect(&sesion_, &Sesion::ProgresoConstruccion, this, [this](int numero, std::size_t mejor, double segundos) {
    if (numero != numeroConstruccion_ || !construyendo_) return;
    const double limite = std::max(1, txtSegundos->text().toInt());
    barProgreso->setValue(static_cast<int>(std::min(1.0, segundos / limite) * 1000));
    lblProgreso->setText(QStringLiteral("Buscando: %1 columnas (%2 s)").arg(Numero(static_cast<std::int64_t>(mejor), 0, true),
                                                                           QString::number(segundos, 'f', 1)));
  });
  // The tooltip repeats the name so one too long for the box can still be read in full.
  const auto MostrarNombres = [this] {
    for (std::size_t i = 0; i < txtNombre.size(); ++i) {
      MostrarTexto(txtNombre[i], sesion_.NombrePartido(i));
      txtNombre[i]->setToolTip(sesion_.NombrePartido(i));
    }
  };
  // Later renames in the session repaint the names without reopening the window.
  connect(&sesion_, &Sesion::NombresCambiados, this, MostrarNombres);
  MostrarNombres();

  // The base of the bets loaded, when there are; otherwise a "1" in every match.
  base_.fill(1);
  // cmdDesdeBase_Click ends in DefinicionCambiada itself, so either branch counts exactly once.
  if (sesion_.TotalApuestas() > 0) {
    cmdDesdeBase_Click();
  } else {
    DefinicionCambiada();
  }
}

// A build still running when the window is destroyed is cancelled in the session.
frmConstruir::~frmConstruir() {
  if (construyendo_) sesion_.CancelarConstruccion();
}

// Areas first, then the designed controls, then the Hijo lookups by name; a lookup before its
// control is created would find nothing.
void frmConstruir::CrearControles() {
  picBase = NuevaArea(this, {"picBase", 120, 120, 4920, 6360});
  picCondiciones = NuevaArea(this, {"picCondiciones", 5160, 120, 5400, 3840});
  picReduccion = NuevaArea(this, {"picReduccion", 5160, 4080, 5400, 2400});
  picResultado = NuevaArea(this, {"picResultado", 10680, 120, 4800, 6360});
  picOrdenes = NuevaArea(this, {"picOrdenes", 120, 6600, 15360, 600});
  // Each design's coordinates are relative to its own area.
  for (const Control& c : DisenoBase()) Crear(c, picBase);
  for (const Control& c : DisenoCondiciones()) Crear(c, picCondiciones);
  for (const Control& c : DisenoReduccion()) Crear(c, picReduccion);
  for (const Control& c : DisenoResultado()) Crear(c, picResultado);
  for (const Control& c : DisenoOrdenes()) Crear(c, picOrdenes);
  // Hidden: it only supplies the picture that paintEvent hands to PintarFondo.
  Crear({.nombre = QStringLiteral("imgFondo"),
         .clase = Clase::Imagen,
         .x = 0,
         .y = 0,
         .ancho = 1440,
         .alto = 1155,
         .opciones = kOculto,
         .imagen = QStringLiteral("fondo.png")},
        this);

  const char* const nombres[3] = {"lblSigno1", "lblSignoX", "lblSigno2"};
  for (int i = 0; i < kPartidos; ++i) {
    const auto f = static_cast<std::size_t>(i);
    // No focus, so Tab skips the read-only names.
    txtNombre[f] = Hijo<QLineEdit>(this, Miembro("txtNombre", i));
    txtNombre[f]->setFocusPolicy(Qt::NoFocus);
    for (int s = 0; s < 3; ++s) {
      Etiqueta* marca = Hijo<Etiqueta>(this, Miembro(nombres[s], i));
      lblSigno[f][static_cast<std::size_t>(s)] = marca;
      // Row and sign are captured by value, so each mark reports its own position.
      connect(marca, &Etiqueta::Click, this, [this, i, s] { lblSigno_Click(i, s); });
    }
  }
  for (int k = 0; k < kPlenos; ++k) {
    lblPleno[static_cast<std::size_t>(k)] = Hijo<Etiqueta>(this, Miembro("lblPleno", k));
    connect(lblPleno[static_cast<std::size_t>(k)], &Etiqueta::Click, this, [this, k] { lblPleno_Click(k); });
  }
  lblResumenBase = Hijo<Etiqueta>(this, QStringLiteral("lblResumenBase"));
  lblResumenBase->setWordWrap(true);
  cmdDesdeBase = Hijo<QPushButton>(this, QStringLiteral("cmdDesdeBase"));
  txtPartidos = Hijo<QLineEdit>(this, QStringLiteral("txtPartidos"));
  txtRango = Hijo<QLineEdit>(this, QStringLiteral("txtRango"));
  txtColumna = Hijo<QLineEdit>(this, QStringLiteral("txtColumna"));
  txtFallos = Hijo<QLineEdit>(this, QStringLiteral("txtFallos"));
  // Definicion reads an unreadable or negative value here as 0.
  txtFallos->setText(QStringLiteral("0"));
  cmdAnadir = Hijo<QPushButton>(this, QStringLiteral("cmdAnadir"));
  cmdQuitar = Hijo<QPushButton>(this, QStringLiteral("cmdQuitar"));
  lblCumplen = Hijo<Etiqueta>(this, QStringLiteral("lblCumplen"));
  chkExternas = Hijo<QCheckBox>(this, QStringLiteral("chkExternas"));
  txtSegundos = Hijo<QLineEdit>(this, QStringLiteral("txtSegundos"));
  // Same value Definicion falls back to when the box does not hold a number.
  txtSegundos->setText(QStringLiteral("10"));
  cmdConstruirSistema = Hijo<QPushButton>(this, QStringLiteral("cmdConstruirSistema"));
  cmdCancelar = Hijo<QPushButton>(this, QStringLiteral("cmdCancelar"));
  // Shown only when a build is still running after the timer in cmdConstruirSistema_Click.
  cmdCancelar->hide();
  lblProgreso = Hijo<Etiqueta>(this, QStringLiteral("lblProgreso"));
  lblProgreso->setWordWrap(true);
  lblColumnas = Hijo<Etiqueta>(this, QStringLiteral("lblColumnas"));
  lblGarantia = Hijo<Etiqueta>(this, QStringLiteral("lblGarantia"));
  lblGarantia->setWordWrap(true);
  lblEsperanza = Hijo<Etiqueta>(this, QStringLiteral("lblEsperanza"));
  lblProbabilidad = Hijo<Etiqueta>(this, QStringLiteral("lblProbabilidad"));
  cmdGuardar = Hijo<QPushButton>(this, QStringLiteral("cmdGuardar"));
  cmdAbrirSistema = Hijo<QPushButton>(this, QStringLiteral("cmdAbrirSistema"));
  cmdGuardarSistema = Hijo<QPushButton>(this, QStringLiteral("cmdGuardarSistema"));
  cmdEscrutar = Hijo<QPushButton>(this, QStringLiteral("cmdEscrutar"));
  lblEstado = Hijo<Etiqueta>(this, QStringLiteral("lblEstado"));
  imgFondo = Hijo<Etiqueta>(this, QStringLiteral("imgFondo"));

  // The lists, the tables, the chart and the progress bar have no kind in the design's rows.
  cboTipo = new QComboBox(picCondiciones);
  // Sits in the gap DisenoCondiciones leaves at 120, 2700.
  cboTipo->setObjectName(QStringLiteral("cboTipo"));
  cboTipo->setAccessibleName(QStringLiteral("Tipo de condición"));
  cboTipo->setToolTip(QStringLiteral("Tipo de condición"));
  picCondiciones->Colocar(cboTipo, 120, 2700, 1800, 285);
  // Items follow kTipos order, so item i is kTipos[i].
  for (const Tipo& t : kTipos) cboTipo->addItem(NombreTipo(t.tipo));
  // Only the Columna kind needs a reference column, so the box shows just for it.
  connect(cboTipo, &QComboBox::currentIndexChanged, this,
          [this](int i) { txtColumna->setVisible(kTipos[static_cast<std::size_t>(i)].tipo == TipoCondicion::Columna); });

  // Parented to the window, which owns and deletes it.
  condiciones_ = new ModeloCondiciones(this);
  tblCondiciones = new QTableView(picCondiciones);
  tblCondiciones->setObjectName(QStringLiteral("tblCondiciones"));
  tblCondiciones->setAccessibleName(QStringLiteral("Condiciones"));
  picCondiciones->Colocar(tblCondiciones, 120, 330, 5160, 2250);
  tblCondiciones->setModel(condiciones_);
  tblCondiciones->setFont(FuenteQt(kArial825N));
  // One whole row at a time, the one cmdQuitar_Click removes through currentIndex.
  tblCondiciones->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblCondiciones->setSelectionMode(QAbstractItemView::SingleSelection);
  // Conditions change only through Añadir and Quitar, never by editing a cell.
  tblCondiciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblCondiciones->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblCondiciones->verticalHeader()->setMinimumSectionSize(Px(240));
  tblCondiciones->verticalHeader()->setDefaultSectionSize(Px(240));

  cboReducir = new QComboBox(picReduccion);
  cboReducir->setObjectName(QStringLiteral("cboReducir"));
  cboReducir->setAccessibleName(QStringLiteral("Reducción"));
  cboReducir->setToolTip(QStringLiteral("Los aciertos que garantiza la reducción si el resultado cumple las condiciones"));
  picReduccion->Colocar(cboReducir, 1380, 120, 2160, 285);
  // An index above 0 means 14 minus the index: 1 is 13, 2 is 12, 3 is 11; Definicion and
  // MostrarDefinicion convert both ways with this rule.
  cboReducir->addItems({QStringLiteral("Sin reducir"), QStringLiteral("A 13 aciertos"), QStringLiteral("A 12 aciertos"),
                        QStringLiteral("A 11 aciertos")});

  barProgreso = new QProgressBar(picReduccion);
  barProgreso->setObjectName(QStringLiteral("barProgreso"));
  barProgreso->setAccessibleName(QStringLiteral("Progreso de la construcción"));
  picReduccion->Colocar(barProgreso, 1800, 1260, 2280, 285);
  // A range of 1000 gives per-mille steps for the progress lambda's share of the time limit.
  barProgreso->setRange(0, 1000);
  barProgreso->hide();

  distribucion_ = new ModeloDistribucion(this);
  tblDistribucion = TablaDeLectura(picResultado, QStringLiteral("tblDistribucion"),
                                   QStringLiteral("Mejores aciertos en las columnas que cumplen las condiciones"),
                                   distribucion_, 120, 960, 4560, 3420, 195);

  grafico_ = new GraficoCategorias(picResultado);
  grafico_->setObjectName(QStringLiteral("graficoCategorias"));
  grafico_->setAccessibleName(QStringLiteral("Probabilidad de cada categoría"));
  grafico_->setToolTip(QStringLiteral("Probabilidad de tener al menos una apuesta de cada categoría"));
  picResultado->Colocar(grafico_, 120, 5100, 4560, 1140);
  grafico_->setFont(FuenteQt(kArial825N));

  // Screen readers get the same text as the tooltip that Caja set from its ayuda.
  for (QLineEdit* caja : {txtPartidos, txtRango, txtColumna, txtFallos, txtSegundos}) {
    caja->setAccessibleName(caja->toolTip());
  }
  connect(cmdDesdeBase, &QPushButton::clicked, this, &frmConstruir::cmdDesdeBase_Click);
  connect(cmdAnadir, &QPushButton::clicked, this, &frmConstruir::cmdAnadir_Click);
  // Enter in the range box adds the condition as the button does.
  connect(txtRango, &QLineEdit::returnPressed, this, &frmConstruir::cmdAnadir_Click);
  connect(cmdQuitar, &QPushButton::clicked, this, &frmConstruir::cmdQuitar_Click);
  // Each keystroke in the failures box triggers a recount.
  connect(txtFallos, &QLineEdit::textChanged, this, &frmConstruir::DefinicionCambiada);
  connect(cboReducir, &QComboBox::currentIndexChanged, this, &frmConstruir::DefinicionCambiada);
  connect(chkExternas, &QCheckBox::toggled, this, &frmConstruir::DefinicionCambiada);
  connect(cmdConstruirSistema, &QPushButton::clicked, this, &frmConstruir::cmdConstruirSistema_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmConstruir::cmdCancelar_Click);
  connect(cmdGuardar, &QPushButton::clicked, this, &frmConstruir::cmdGuardar_Click);
  connect(cmdAbrirSistema, &QPushButton::clicked, this, &frmConstruir::cmdAbrirSistema_Click);
  connect(cmdGuardarSistema, &QPushButton::clicked, this, &frmConstruir::cmdGuardarSistema_Click);
  connect(cmdEscrutar, &QPushButton::clicked, this, &frmConstruir::cmdEscrutar_Click);
}

// Paints the hidden imgFondo's picture as the window background.
void frmConstruir::paintEvent(QPaintEvent* /*evento*/) { PintarFondo(*this, *imgFondo); }

// Cancels a running build and clears the flag, so the destructor does not cancel it again, then
// reports the frame geometry before accepting.
void frmConstruir::closeEvent(QCloseEvent* evento) {
  if (construyendo_) {
    sesion_.CancelarConstruccion();
    construyendo_ = false;
  }
  emit Cerrandose(frameGeometry());
  evento->accept();
}

// The one status line for messages and errors; an empty text clears it.
void frmConstruir::Estado(const QString& texto) { lblEstado->setText(texto); }

// ---- The definition ----

DefinicionSistema frmConstruir::Definicion() const {
  // Reads the controls into a definition, using the same numeric rules as the boxes' defaults.
  DefinicionSistema d;
  d.base = base_;
  for (int k = 0; k < kPlenos; ++k) {
    // Codes are 1-based: plenos_[0] becomes code 1.
    if (plenos_[static_cast<std::size_t>(k)]) d.plenos.push_back(static_cast<CodigoPleno>(k + 1));
  }
  d.condiciones = condiciones_->Condiciones();
  bool bien = false;
  const int fallos = txtFallos->text().trimmed().toInt(&bien);
  // "abc" or "-2" both become 0 failures allowed.
  d.fallos = bien && fallos >= 0 ? fallos : 0;
  // Index 0 ("Sin reducir") leaves reducir unset; index 2 gives 12.
  if (cboReducir->currentIndex() > 0) d.reducir = 14 - cboReducir->currentIndex();
  d.externas = chkExternas->isChecked();
  const int segundos = txtSegundos->text().trimmed().toInt(&bien);
  // Clamped to 1..kMaxSegundos, so "0" becomes 1; text that is not a number becomes 10.
  d.segundos = bien ? std::clamp(segundos, 1, kMaxSegundos) : 10;
  // The side files the system names travel with it, so a saved system keeps referring to them.
  d.porcentajes = ficheroPorcentajes_;
  d.probabilidades = ficheroProbabilidades_;
  return d;
}

void frmConstruir::MostrarDefinicion(const DefinicionSistema& d) {
  // A definition without a base keeps the one on screen.
  base_ = d.base.value_or(base_);
  plenos_.fill(false);
  // Codes are 1-based, so code p sets plenos_[p - 1].
  for (const CodigoPleno p : d.plenos) plenos_[static_cast<std::size_t>(p - 1)] = true;
  condiciones_->Poner(d.condiciones);
  // Setting these controls can fire DefinicionCambiada through their signals; only the last count
  // is shown, since Contado drops any other number.
  txtFallos->setText(QString::number(d.FallosPermitidos()));
  // Inverse of Definicion's rule: reducir 13 selects index 1, none selects index 0.
  cboReducir->setCurrentIndex(d.reducir ? 14 - *d.reducir : 0);
  chkExternas->setChecked(d.externas);
  txtSegundos->setText(QString::number(d.segundos.value_or(10)));
  ficheroPorcentajes_ = d.porcentajes;
  ficheroProbabilidades_ = d.probabilidades;
  // Called even if no control changed, so the base repaints and a count is always requested.
  DefinicionCambiada();
}

void frmConstruir::MostrarBase() {
  // Sign s of match m is lit when bit s of base_[m] is set.
  for (std::size_t m = 0; m < kPartidos; ++m) {
    for (std::size_t s = 0; s < 3; ++s) Marcar(lblSigno[m][s], (base_[m] >> s & 1u) != 0);
  }
  for (std::size_t k = 0; k < lblPleno.size(); ++k) Marcar(lblPleno[k], plenos_[k]);
  std::vector<CodigoPleno> plenos;
  for (int k = 0; k < kPlenos; ++k) {
    if (plenos_[static_cast<std::size_t>(k)]) plenos.push_back(static_cast<CodigoPleno>(k + 1));
  }
  // ResumirBase receives the same list of 1-based codes that Definicion builds.
  const ResumenBase r = ResumirBase(base_, plenos);
  QString texto = QStringLiteral("%1 triples, %2 dobles: %3 columnas").arg(r.triples).arg(r.dobles).arg(
      Numero(r.columnas, 0, true));
  // The bets figure is shown only when more than one pleno is chosen.
  if (r.plenos > 1) texto += QStringLiteral(", %1 apuestas").arg(Numero(r.apuestas, 0, true));
  texto += QStringLiteral(", %1 Euros").arg(Euros(r.euros));
  lblResumenBase->setText(texto);
}

// Every change of the definition: the base's figures at once, the columns
// that pass counted on the worker, and a system built from another
// definition put away.
void frmConstruir::DefinicionCambiada() {
  // The base's marks and summary repaint at once; only the count waits for the worker.
  MostrarBase();
  // Any difference, including the time limit, discards the built system for good; undoing the edit
  // does not bring it back.
  if (hecho_ && !(hecho_->definicion == Definicion())) {
    hecho_.reset();
    guardadoEn_.clear();
    lblColumnas->clear();
    lblGarantia->clear();
    distribucion_->Vaciar();
    lblEsperanza->clear();
    lblProbabilidad->clear();
    // nullopt empties the chart.
    grafico_->Poner(std::nullopt);
  }
  // Cleared by Contado when the answer to this request arrives.
  contando_ = true;
  // Shares from an opened system file take precedence over the session's own.
  numeroCuenta_ = sesion_.ContarFiltradas(Definicion(), datosDelSistema_.value_or(sesion_.DatosParaCondiciones()));
}

// Answers to older requests are dropped. The cost counts each column once per chosen pleno, or
// once with none: 1000 columns with 2 plenos make 2000 lines times kEurosApuesta.
void frmConstruir::Contado(int numero, const Esperado<std::int64_t, QString>& columnas) {
  if (numero != numeroCuenta_) return;
  contando_ = false;
  if (!columnas) {
    // A failed count shows its message where the count would go.
    lblCumplen->setText(columnas.error());
    return;
  }
  std::vector<CodigoPleno> plenos;
  for (int k = 0; k < kPlenos; ++k) {
    if (plenos_[static_cast<std::size_t>(k)]) plenos.push_back(static_cast<CodigoPleno>(k + 1));
  }
  const auto lineas = *columnas * static_cast<std::int64_t>(std::max<std::size_t>(plenos.size(), 1));
  lblCumplen->setText(QStringLiteral("Cumplen las condiciones %1 columnas (%2 Euros)")
                          .arg(Numero(*columnas, 0, true), Euros(static_cast<double>(lineas) * kEurosApuesta)));
}

// Toggles one sign's bit: with "1" and "X" (bits 0b011), clicking X leaves 0b001; clicking "1"
// then is refused with a beep, since a match must keep a sign.
void frmConstruir::lblSigno_Click(int fila, int signo) {
  auto& signos = base_[static_cast<std::size_t>(fila)];
  const auto bit = static_cast<std::uint8_t>(1u << signo);
  if (signos == bit) {  // the last sign of a match stays
    plataforma_.Pitido();
    Estado(QStringLiteral("Cada partido juega al menos un signo."));
    return;
  }
  signos ^= bit;
  Estado({});
  DefinicionCambiada();
}

void frmConstruir::lblPleno_Click(int pleno) {
  // Plenos have no minimum: all may be switched off.
  plenos_[static_cast<std::size_t>(pleno)] = !plenos_[static_cast<std::size_t>(pleno)];
  DefinicionCambiada();
}

// A sign joins a match's base when any loaded bet plays it there; signs no bet uses are removed.
void frmConstruir::cmdDesdeBase_Click() {
  const ApuestasCargadas& apuestas = sesion_.Apuestas();
  // With no bets loaded, base and plenos stay as they are.
  if (apuestas.TotalApuestas() <= 0) {
    Estado(QStringLiteral("No hay apuestas cargadas en la ventana principal."));
    return;
  }
  for (std::size_t m = 0; m < kPartidos; ++m) {
    std::uint8_t signos = 0;
    for (std::size_t s = 0; s < 3; ++s) {
      if (apuestas.conteoSignos[m][s] > 0) signos |= static_cast<std::uint8_t>(1u << s);
    }
    base_[m] = signos;
  }
  for (std::size_t k = 0; k < plenos_.size(); ++k) plenos_[k] = apuestas.plenosUsados[k];
  // A single "00" is what a file without plenos of its own carries.
  if (std::count(plenos_.begin(), plenos_.end(), true) == 1 && plenos_[0]) plenos_[0] = false;
  Estado({});
  DefinicionCambiada();
}

// Assembles the condition's text before parsing: match list "1-5", kind X and range "2-3" give
// "1-5:X=2-3"; the Columna kind puts its reference column and ':' before the range.
void frmConstruir::cmdAnadir_Click() {
  const Tipo& tipo = kTipos[static_cast<std::size_t>(cboTipo->currentIndex())];
  QString texto;
  const QString partidos = txtPartidos->text().trimmed();
  if (!partidos.isEmpty()) texto = partidos + QLatin1Char(':');
  texto += QLatin1String(tipo.texto) + QLatin1Char('=');
  if (tipo.tipo == TipoCondicion::Columna) texto += txtColumna->text().trimmed() + QLatin1Char(':');
  texto += txtRango->text().trimmed();
  const Esperado<Condicion, std::string> condicion = LeerCondicion(texto.toStdString());
  // A text LeerCondicion rejects beeps and shows the parser's message.
  if (!condicion) {
    plataforma_.Pitido();
    Estado(QString::fromStdString(condicion.error()));
    return;
  }
  // Checked after parsing, so a bad text reports its own error first; a full list only writes the
  // status line, without a beep.
  if (condiciones_->Condiciones().size() >= kMaxCondiciones) {
    Estado(QStringLiteral("Un sistema tiene como mucho %1 condiciones.").arg(kMaxCondiciones));
    return;
  }
  condiciones_->Anadir(*condicion);
  // Only the range is cleared; the match list stays for the next condition.
  txtRango->clear();
  Estado({});
  DefinicionCambiada();
}

void frmConstruir::cmdQuitar_Click() {
  const QModelIndex actual = tblCondiciones->currentIndex();
  // Without a current row there is nothing to remove.
  if (!actual.isValid()) {
    Estado(QStringLiteral("Elija en la lista la condición que quiere quitar."));
    return;
  }
  condiciones_->Quitar(actual.row());
  Estado({});
  DefinicionCambiada();
}

// ---- Building ----

void frmConstruir::cmdConstruirSistema_Click() {
  // A second click while building is ignored; the button is also disabled below.
  if (construyendo_) return;
  construyendo_ = true;
  // The stored number lets Construido and the progress lambda ignore any other build's signals.
  numeroConstruccion_ = sesion_.Construir(Definicion(), datosDelSistema_.value_or(sesion_.DatosParaCondiciones()));
  barProgreso->setValue(0);
  lblProgreso->setText(QStringLiteral("Construyendo..."));
  cmdConstruirSistema->setEnabled(false);
  // Copied so the timer can tell whether this build is still the current one when it fires.
  const int este = numeroConstruccion_;
  // Longer than a frame: the progress and the way to stop it show.
  QTimer::singleShot(16, this, [this, este] {
    // Nothing shows if the build finished or was cancelled within the 16 ms.
    if (este == numeroConstruccion_ && construyendo_) {
      barProgreso->show();
      cmdCancelar->show();
    }
  });
}

void frmConstruir::cmdCancelar_Click() {
  // Clearing construyendo_ at once makes Construido and the progress lambda drop a late answer
  // from the cancelled build.
  if (!construyendo_) return;
  sesion_.CancelarConstruccion();
  construyendo_ = false;
  barProgreso->hide();
  cmdCancelar->hide();
  cmdConstruirSistema->setEnabled(true);
  lblProgreso->setText(QStringLiteral("Construcción cancelada."));
}

void frmConstruir::Construido(int numero, const Esperado<std::shared_ptr<const SistemaHecho>, QString>& hecho) {
  // Stale or cancelled builds are dropped before anything on screen changes.
  if (numero != numeroConstruccion_ || !construyendo_) return;
  construyendo_ = false;
  barProgreso->hide();
  cmdCancelar->hide();
  cmdConstruirSistema->setEnabled(true);
  if (!hecho) {
    // The error is shown with its first letter capitalised and a full stop added; this expects a
    // non-empty message.
    lblProgreso->setText(hecho.error().at(0).toUpper() + hecho.error().mid(1) + QLatin1Char('.'));
    return;
  }
  hecho_ = *hecho;
  // A new system has not been saved anywhere, so Escrutar will ask for a file first.
  guardadoEn_.clear();
  const SistemaHecho& h = *hecho_;
  const std::size_t columnas = h.sistema.columnas.size();
  // With a reduction, reports the filtered count, the reduced count and the lower bound no
  // reduction can beat.
  lblProgreso->setText(h.sistema.reduccion
                           ? QStringLiteral("Reducido de %1 a %2 columnas; ninguna reducción puede tener menos de %3.")
                                 .arg(Numero(static_cast<std::int64_t>(h.sistema.filtrado.size()), 0, true),
                                      Numero(static_cast<std::int64_t>(columnas), 0, true),
                                      Numero(static_cast<std::int64_t>(h.sistema.reduccion->cotaInferior), 0, true))
                           : QStringLiteral("Sin reducir: todas las columnas que cumplen las condiciones."));
  QString texto = QStringLiteral("Columnas: %1").arg(Numero(static_cast<std::int64_t>(columnas), 0, true));
  // Bets are listed apart only when plenos make them differ from the column count.
  if (h.apuestas.lineas != static_cast<std::int64_t>(columnas)) {
    texto += QStringLiteral("  Apuestas: %1").arg(Numero(h.apuestas.lineas, 0, true));
  }
  lblColumnas->setText(texto + QStringLiteral("  Importe: %1 Euros").arg(Euros(h.invertido)));
  // Reads the guarantee without checking it, so every successful build is expected to carry one.
  lblGarantia->setText(QStringLiteral("Garantía: %1 aciertos, comprobada en %2 columnas")
                           .arg(*h.sistema.comprobacion.garantia)
                           .arg(Numero(static_cast<std::int64_t>(h.sistema.filtrado.size()), 0, true)));
  distribucion_->Poner(h.sistema.comprobacion);
  if (h.esperanza) {
    lblEsperanza->setText(QStringLiteral("Esperanza : %1 Euros (invertido %2 Euros)")
                              .arg(Euros(h.esperanza->valor), Euros(h.invertido)));
    lblProbabilidad->setText(QStringLiteral("Probabilidad de premio : %1 %")
                                 .arg(QString::fromStdString(FormatoDosDecimales(h.esperanza->probabilidadPremio * 100,
                                                                                 SeparadoresDelUsuario()))));
    grafico_->Poner(h.esperanza->probabilidadCategoria);
  } else {
    // Without an expectation, points the user to the shares and takings of "Lo que falta".
    lblEsperanza->setText(QStringLiteral("Con los porcentajes y la recaudación de «Lo que falta», lo que vale."));
    lblProbabilidad->clear();
    grafico_->Poner(std::nullopt);
  }
  // The session reports bets cut off at kMaxApuestas; the user is told only the first ones will be
  // scrutinised.
  if (h.apuestas.Recortadas()) {
    Estado(QStringLiteral("Velarion importa como mucho %1 apuestas: escrutará las primeras.")
               .arg(Numero(kMaxApuestas, 0, true)));
  }
}

// ---- Files, and the main window ----

void frmConstruir::GuardarApuestas(const QString& ruta, bool escrutar) {
  // The path is recorded before the answer and cleared again if saving fails; escrutarAlGuardar_
  // tells Guardado whether to pass the bets on afterwards.
  guardando_ = true;
  escrutarAlGuardar_ = escrutar;
  guardadoEn_ = ruta;
  numeroGuardado_ = sesion_.GuardarApuestas(hecho_, ruta);
  Estado(QStringLiteral("Guardando las apuestas..."));
}

void frmConstruir::Guardado(int numero, const Resultado<void>& guardadas) {
  // Only the answer to the latest save request counts.
  if (numero != numeroGuardado_) return;
  guardando_ = false;
  if (!guardadas) {
    guardadoEn_.clear();
    plataforma_.Mensaje(this, IconoMensaje::Error,
                        QStringLiteral("ERROR AL GUARDAR EL FICHERO DE APUESTAS (%1)").arg(guardadas.error()));
    Estado({});
    return;
  }
  Estado(QStringLiteral("Apuestas guardadas en %1.").arg(NombreDeFichero(RutaLegible(guardadoEn_))));
  // Checks hecho_ again, since a definition change while saving may have discarded it.
  if (escrutarAlGuardar_ && hecho_) {
    // The aliasing shared_ptr points at the bets inside the built system while sharing ownership
    // of the whole SistemaHecho, so the bets live as long as the session holds them.
    sesion_.TomarSistema(std::shared_ptr<const ApuestasSistema>(hecho_, &hecho_->apuestas), guardadoEn_);
    Estado(QStringLiteral("Las apuestas de %1 están en la ventana principal.").arg(NombreDeFichero(RutaLegible(guardadoEn_))));
  }
}

void frmConstruir::cmdGuardar_Click() {
  if (!hecho_) {
    Estado(QStringLiteral("Construya el sistema antes de guardarlo."));
    return;
  }
  const QString ruta =
      plataforma_.ElegirFicheroParaGuardar(this, QStringLiteral("Guardar Apuestas"), kFiltroApuestas, QStringLiteral("sistema.txt"));
  // An empty path means the dialog was cancelled.
  if (!ruta.isEmpty()) GuardarApuestas(ruta, false);
}

void frmConstruir::cmdEscrutar_Click() {
  if (!hecho_) {
    Estado(QStringLiteral("Construya el sistema antes de escrutarlo."));
    return;
  }
  // Does nothing, not even a message, while the session is importing.
  if (sesion_.Importando()) return;
  // The main window names the file it scrutinises: one not saved yet is saved first.
  if (guardadoEn_.isEmpty()) {
    const QString ruta = plataforma_.ElegirFicheroParaGuardar(this, QStringLiteral("Guardar Apuestas para Escrutar"),
                                                              kFiltroApuestas, QStringLiteral("sistema.txt"));
    // Saving with escrutar set makes Guardado hand the bets over once the file is written.
    if (!ruta.isEmpty()) GuardarApuestas(ruta, true);
    return;
  }
  // Already saved: the bets go straight to the main window under the saved file's name.
  sesion_.TomarSistema(std::shared_ptr<const ApuestasSistema>(hecho_, &hecho_->apuestas), guardadoEn_);
  Estado(QStringLiteral("Las apuestas de %1 están en la ventana principal.").arg(NombreDeFichero(RutaLegible(guardadoEn_))));
}

void frmConstruir::cmdAbrirSistema_Click() {
  modCommonDialog dialogo(plataforma_);
  dialogo.DialogoPropietario = this;
  // This dialog takes one '|'-separated string of description and pattern pairs, not the list used
  // by ElegirFicheroParaGuardar.
  dialogo.DialogoFiltro = QStringLiteral("Ficheros de sistema (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|");
  dialogo.DialogoTitulo = QStringLiteral("Abrir Fichero de Sistema");
  const QString ruta = dialogo.MostrarDialogoAbrir();
  if (ruta.isEmpty()) return;
  // A parse failure is shown with the readable path in front of the reader's message.
  const Esperado<DefinicionSistema, std::string> leida = LeerFicheroSistema(RutaDelSistema(ruta));
  if (!leida) {
    plataforma_.Mensaje(this, IconoMensaje::Error,
                        RutaLegible(ruta) + QStringLiteral(": ") + QString::fromStdString(leida.error()));
    return;
  }
  // The shares it names are its own; without them, those of "Lo que falta".
  datosDelSistema_.reset();
  if (leida->porcentajes || leida->probabilidades) {
    DatosCondiciones datos;
    // Each named file is read into its own slot; a name the definition does not carry leaves that
    // slot empty.
    for (const auto& [fichero, destino] :
         {std::pair{leida->porcentajes, &datos.publico}, std::pair{leida->probabilidades, &datos.probabilidades}}) {
      if (!fichero) continue;
      const Resultado<PorcentajesJornada> leidos =
          LeerFicheroPorcentajes(TextoDesdeBytes(QByteArray::fromStdString(*fichero)));
      // A share file that fails to read stops the opening before anything is shown.
      if (!leidos) {
        plataforma_.Mensaje(this, IconoMensaje::Error, leidos.error());
        return;
      }
      *destino = *leidos;
    }
    // Set only when the system names at least one share file; otherwise counts use the session's
    // data.
    datosDelSistema_ = datos;
  }
  MostrarDefinicion(*leida);
  Estado(QStringLiteral("Sistema abierto de %1.").arg(NombreDeFichero(RutaLegible(ruta))));
}

// Side files are written only for a condition that needs them and only when the definition does
// not already name one: "mi-sistema.txt" gives "mi-sistema-porcentajes.txt", and "SIS.TXT" gives
// "SIS-porcentajes.txt".
void frmConstruir::cmdGuardarSistema_Click() {
  const QString ruta = plataforma_.ElegirFicheroParaGuardar(this, QStringLiteral("Guardar Fichero de Sistema"),
                                                            kFiltroSistemas, QStringLiteral("mi-sistema.txt"));
  if (ruta.isEmpty()) return;
  DefinicionSistema d = Definicion();
  // Conditions on shares name the files that hold them: those of "Lo que
  // falta" are written beside the system, so that it is whole without them.
  const bool necesitaPublico = std::any_of(d.condiciones.begin(), d.condiciones.end(),
                                           [](const Condicion& c) { return NecesitaPublico(c.tipo); });
  const bool necesitaPropias = std::any_of(d.condiciones.begin(), d.condiciones.end(),
                                           [](const Condicion& c) { return NecesitaProbabilidades(c.tipo); });
  const QString sinExtension = ruta.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? ruta.chopped(4) : ruta;
  // Writes the rows to the side file and returns its path as stored in the definition, or nullopt
  // after showing the error.
  const auto EscribirFilas = [&](const FilasPorcentajes& filas, const QString& sufijo) -> std::optional<std::string> {
    EntradasEstimacion solo;
    solo.porcentajes = filas;
    const QString destino = sinExtension + sufijo;
    if (const Resultado<void> escrito = EscribirFichero(destino, EscribirEntradas(solo)); !escrito) {
      plataforma_.Mensaje(this, IconoMensaje::Error,
                          QStringLiteral("ERROR AL GUARDAR EL FICHERO DE SISTEMA (%1)").arg(escrito.error()));
      return std::nullopt;
    }
    // The path is stored as bytes, the form cmdAbrirSistema turns back into text with
    // TextoDesdeBytes.
    return BytesDesdeTexto(destino).toStdString();
  };
  if (necesitaPublico && !d.porcentajes) {
    d.porcentajes = EscribirFilas(sesion_.Entradas().porcentajes, QStringLiteral("-porcentajes.txt"));
    // A failed side file stops the save before the system file is written.
    if (!d.porcentajes) return;
  }
  if (necesitaPropias && !d.probabilidades) {
    // Without probabilities of its own, the session's percentages are written in their place.
    d.probabilidades = EscribirFilas(sesion_.Entradas().probabilidades.value_or(sesion_.Entradas().porcentajes),
                                     QStringLiteral("-probabilidades.txt"));
    if (!d.probabilidades) return;
  }
  const Resultado<void> escrito = EscribirFichero(ruta, QByteArray::fromStdString(EscribirSistema(d)));
  if (!escrito) {
    plataforma_.Mensaje(this, IconoMensaje::Error,
                        QStringLiteral("ERROR AL GUARDAR EL FICHERO DE SISTEMA (%1)").arg(escrito.error()));
    return;
  }
  // Remembered so that Definicion carries the names from now on and the next save reuses these
  // files instead of writing new ones.
  ficheroPorcentajes_ = d.porcentajes;
  ficheroProbabilidades_ = d.probabilidades;
  Estado(QStringLiteral("Sistema guardado en %1.").arg(NombreDeFichero(RutaLegible(ruta))));
}

}  // namespace velarion
