/*
 * Shows the outcomes still open for the matches that have no result yet, ranked for the session's
 * bets, with the prizes each would pay as estimated from the user's inputs. Typed inputs flow from
 * the boxes through Entradas and Aplicar into the session, and then into Calcular, which starts a
 * numbered computation on the session. Terminado accepts only the answer to the latest number,
 * fills the outcome table and chooses its first row; FilaElegida then values that row. The fields
 * numero_, enCurso_, cancelado_, ultimo_ and escrutada_ tie these steps together. Commands go
 * through Actuar, which holds them in pendiente_ until the computation they need has ended.
 */
#include "frmLoQueFalta.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <algorithm>

#include "BlocDeNotas.h"
#include "Columna.h"
#include "Desenlaces.h"
#include "Diseno.h"
#include "FicherosPrograma.h"
#include "FiltroTeclado.h"
#include "Fondo.h"
#include "Formato.h"
#include "Imagenes.h"
#include "Limites.h"
#include "Numeros.h"
#include "Plataforma.h"
#include "Rutas.h"
#include "Sesion.h"
#include "Signos.h"
#include "modCommonDialog.h"

namespace velarion {

namespace {

// Background of a result label whose match has no result yet; MostrarColumna sets it, and grey
// otherwise.
constexpr Color kPendiente = 0x0080FFFF;  // light yellow
// Text colour that TextoCambiado gives an unreadable box; a readable one goes back to black.
constexpr Color kTextoMalo = 0x000000FF;  // red: a box that holds no number
// Passed as the computation's `mostrar` option in Calcular.
constexpr int kMostrar = 100;
// How long a computation may take before its progress shows: one frame.
constexpr int kUnFotograma = 16;
// Range of the progress bar: the session's fraction `hecho` is scaled by it, so 0.25 shows as 250
// of 1000.
constexpr int kPasosProgreso = 1000;
// How long after the last key the inputs apply by themselves.
constexpr int kEsperaTeclas = 300;

// The window, and its areas, in twips.
constexpr int kAncho = 16080;
constexpr int kAlto = 9240;
// Width shared by the outcomes area and the summary below it, so that their right edges line up.
constexpr int kAnchoAreaDesenlaces = 10920;
// Height shared by the two lower areas, estimate and summary.
constexpr int kAltoAreasAbajo = 3600;

// Rows of the column area: the headings, then matches 1 to 14 and the pleno.
constexpr int FilaPartido(int i) { return 360 + 240 * i; }
// The three sign columns are 720 twips apart. The goal columns start one step further left at
// 1740, so that the four goal boxes end where the sign boxes end, at 3900 + 690. The 690-wide box
// leaves a 30-twip gap.
constexpr int kColumnaPorcentaje[3] = {2460, 3180, 3900};
constexpr int kColumnaGoles[4] = {1740, 2460, 3180, 3900};
constexpr int kAnchoCasilla = 690;

// Index s of every per-sign array follows this order: 0 is 1, 1 is X, 2 is 2.
const char* const kSignos[3] = {"1", "X", "2"};
// Captions of the four goal columns, by index g, shared by the design and the box names.
const char* const kGoles[4] = {"0", "1", "2", "M"};

// A one-row label, 240 twips high like a box, so that labels and boxes share row positions.
Control Etiqueta_(QString nombre, int x, int y, int ancho, QString titulo, unsigned opciones = 0) {
  return Rotulo(std::move(nombre), x, y, ancho, 240, std::move(titulo), opciones);
}

// A right-aligned white input box; any extra option, such as kOculto for the own-chance boxes, is
// added to kDerecha.
Control Casilla(QString nombre, int x, int y, int ancho = kAnchoCasilla, unsigned opciones = 0) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Texto,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 240,
          .fondo = kBlanco,
          .texto = kNegro,
          .fuente = kArial825N,
          .opciones = kDerecha | opciones};
}

// Rows of the left area: headings, one row per match, the pleno row, the grid of goals for each
// team and two buttons. The public and own boxes of each cell share one place, with the own one
// hidden; cmdPropias_Click swaps them.
std::vector<Control> DisenoColumna() {
  std::vector<Control> filas{
      Etiqueta_(QStringLiteral("lblPartidos"), 345, 60, 1650, QStringLiteral("Partido")),
      Etiqueta_(QStringLiteral("lblResultados"), 2010, 60, 420, QStringLiteral("Res."), kCentrado),
  };
  // One heading per sign; cmdPropias_Click later rewrites its text between "% " and "Prob. ".
  for (int s = 0; s < 3; ++s) {
    filas.push_back(Etiqueta_(Miembro("lblCabecera", s), kColumnaPorcentaje[s], 60, kAnchoCasilla,
                              QStringLiteral("% ") + QLatin1String(kSignos[s]), kCentrado));
  }
  // These base names must match the ones CrearControles looks up with Hijo, or its lookups find
  // nothing.
  const char* const publicas[3] = {"txtPorcentaje1", "txtPorcentajeX", "txtPorcentaje2"};
  const char* const propias[3] = {"txtPropia1", "txtPropiaX", "txtPropia2"};
  // Runs kPartidos + 1 times: the last row, i == kPartidos, is the pleno and is labelled P15.
  for (int i = 0; i <= kPartidos; ++i) {
    const int y = FilaPartido(i);
    filas.push_back(Etiqueta_(Miembro("lblNumero", i), 30, y, 300,
                              i < kPartidos ? QString::number(i + 1) : QStringLiteral("P15"), kDerecha));
    filas.push_back({.nombre = Miembro("txtNombre", i),
                     .clase = Clase::Texto,
                     .x = 345,
                     .y = y,
                     .ancho = 1650,
                     .alto = 240,
                     .fondo = kGrisClaro,
                     .texto = kNegro,
                     .fuente = kArial825N,
                     .opciones = kSoloLectura});
    filas.push_back({.nombre = Miembro("lblResultado", i),
                     .clase = Clase::Etiqueta,
                     .x = 2010,
                     .y = y,
                     .ancho = 420,
                     .alto = 240,
                     .fondo = kGris,
                     .texto = kNegro,
                     .fuente = kArial825N,
                     .opciones = kBorde | kCentrado});
    // The pleno row has only a name and a result; its inputs are the goal boxes placed below.
    if (i == kPartidos) break;
    for (int s = 0; s < 3; ++s) {
      filas.push_back(Casilla(Miembro(publicas[s], i), kColumnaPorcentaje[s], y));
      // The own-chance box sits exactly over the public one and starts hidden.
      filas.push_back(Casilla(Miembro(propias[s], i), kColumnaPorcentaje[s], y, kAnchoCasilla, kOculto));
    }
  }
  // The goal headings take the row just below the pleno; the two team rows follow it.
  const int cabeceraGoles = FilaPartido(kPartidos + 1);
  for (int g = 0; g < 4; ++g) {
    filas.push_back(Etiqueta_(Miembro("lblGoles", g), kColumnaGoles[g], cabeceraGoles, kAnchoCasilla,
                              QLatin1String(kGoles[g]), kCentrado));
  }
  // Each team row holds four public goal boxes and, hidden over them, four own ones.
  const char* const equipos[] = {"Pleno: casa", "Pleno: fuera"};
  const char* const casillas[] = {"txtPlenoCasa", "txtPlenoFuera"};
  const char* const casillasPropias[] = {"txtPropiaCasa", "txtPropiaFuera"};
  for (int e = 0; e < 2; ++e) {
    const int y = FilaPartido(kPartidos + 2 + e);
    filas.push_back(Etiqueta_(Miembro("lblEquipo", e), 345, y, 1350, QString::fromUtf8(equipos[e])));
    for (int g = 0; g < 4; ++g) {
      filas.push_back(Casilla(Miembro(casillas[e], g), kColumnaGoles[g], y));
      filas.push_back(Casilla(Miembro(casillasPropias[e], g), kColumnaGoles[g], y, kAnchoCasilla, kOculto));
    }
  }
  // The button's tooltip gives the pasted format; the parsing is done by LeerFilasPorcentajes.
  filas.push_back(Boton(QStringLiteral("cmdPegar"), 345, 4800, 1200, QStringLiteral("Pegar"),
                        QStringLiteral("Pegar los porcentajes copiados: 14 líneas de 1, X y 2, y si se quiere "
                                       "2 del pleno")));
  filas.push_back(Boton(QStringLiteral("cmdAbrir"), 1665, 4800, 1200, QStringLiteral("Abrir"),
                        QStringLiteral("Abrir un fichero de porcentajes")));
  return filas;
}

// Rows of the lower-left area: the revenue, two toggle buttons, the per-category shares (hidden
// until cmdReparto is checked), their sum and the two jackpots.
std::vector<Control> DisenoEstimacion() {
  std::vector<Control> filas{
      Etiqueta_(QStringLiteral("lblRecaudacion"), 120, 120, 1200, QStringLiteral("Recaudación :")),
      Casilla(QStringLiteral("txtRecaudacion"), 1380, 120, 1800),
      Etiqueta_(QStringLiteral("lblEuros"), 3270, 120, 900, QStringLiteral("Euros")),
      Etiqueta_(QStringLiteral("lblAplicar"), 120, 420, 4560,
                QStringLiteral("Cada cambio cuenta al pulsar Intro o al dejar de escribir.")),
      Boton(QStringLiteral("cmdReparto"), 120, 720, 1200, QStringLiteral("Reparto"),
            QStringLiteral("El porcentaje de la recaudación de cada categoría")),
      Boton(QStringLiteral("cmdPropias"), 1440, 720, 2700, QStringLiteral("Probabilidades propias"),
            QStringLiteral("Las probabilidades propias de cada signo, para la esperanza: sin ellas, los "
                           "porcentajes del público")),
  };
  // Three categories per row, for example c = 4 gives column 1 and row 1, that is x = 1650 and y =
  // 1470.
  for (std::size_t c = 0; c < kCategoriasDePremio; ++c) {
    const int r = static_cast<int>(c);
    const int x = 120 + 1530 * (r % 3);
    const int y = 1140 + 330 * (r / 3);
    filas.push_back(
        Etiqueta_(Miembro("lblReparto", r), x, y, 420, QStringLiteral("%1 :").arg(AciertosDeCategoria(c)), kDerecha | kOculto));
    filas.push_back(Casilla(Miembro("txtReparto", r), x + 450, y, 780, kOculto));
    filas.push_back(Etiqueta_(Miembro("lblRepartoPorCiento", r), x + 1260, y, 240, QStringLiteral("%"), kOculto));
  }
  // The sum stays hidden with the shares; MostrarReparto fills in its text.
  filas.push_back(Etiqueta_(QStringLiteral("lblRepartoSuma"), 120, 1800, 4560, {}, kOculto));
  filas.push_back(Etiqueta_(QStringLiteral("lblBote"), 120, 2130, 900, QStringLiteral("Bote 15 :")));
  // Index 0 is the jackpot labelled 15 and index 1 the one labelled 14. CrearControles names them
  // after AciertosDeCategoria(0) and (1).
  filas.push_back(Casilla(Miembro("txtBote", 0), 1050, 2130, 1350));
  filas.push_back(Etiqueta_(QStringLiteral("lblBote14"), 2490, 2130, 600, QStringLiteral("14 :"), kDerecha));
  filas.push_back(Casilla(Miembro("txtBote", 1), 3150, 2130, 1350));
  Control nota = Etiqueta_(QStringLiteral("lblNota"), 120, 2520, 4560,
                           QStringLiteral("Con los porcentajes de los 14 partidos y la recaudación se estiman "
                                          "los premios."));
  // Taller than one row so that the wrapped note fits; CrearControles turns on its word wrap.
  nota.alto = 960;
  filas.push_back(nota);
  return filas;
}

// Rows of the lower-right area: white text over the texture, buttons along y = 2640 and the status
// line below them.
std::vector<Control> DisenoResumen() {
  const auto Linea = [](const char* nombre, int y, int ancho, int alto, Fuente fuente) {
    return Control{.nombre = QString::fromLatin1(nombre),
                   .clase = Clase::Etiqueta,
                   .x = 120,
                   .y = y,
                   .ancho = ancho,
                   .alto = alto,
                   .texto = kBlanco,
                   .fuente = fuente,
                   .opciones = kTransparente};
  };
  // The Cancel button stands right of the progress bar, which spans 4560 to 5640 on the same row.
  return {
      Linea("lblEsperanza", 120, 6720, 285, kArial9N),
      Linea("lblProbabilidad", 420, 6720, 285, kArial9N),
      Linea("lblCategorias", 750, 6720, 240, kArial825N),
      Boton(QStringLiteral("cmdInforme"), 120, 2640, 1500, QStringLiteral("Informe"),
            QStringLiteral("Ver lo que falta en el Bloc de Notas")),
      Boton(QStringLiteral("cmdPasarCalculadora"), 1740, 2640, 2700, QStringLiteral("Pasar a la calculadora"),
            QStringLiteral("Los premios estimados del desenlace elegido, a la calculadora")),
      Boton(QStringLiteral("cmdCancelar"), 5760, 2640, 960, QStringLiteral("Cancelar")),
      Linea("lblEstado", 3000, 10680, 480, kArial825N),
  };
}

// Two decimals with the user's separators; used for percentages such as the chance of a prize and
// the sum of shares.
QString EnCifras(double euros) { return QString::fromStdString(FormatoDosDecimales(euros, SeparadoresDelUsuario())); }

// A row of zeros is a row left empty.
template <std::size_t N>
bool Vacia(const std::array<double, N>& valores) {
  // All zeros, or an empty array, counts as empty, so a row whose boxes are blank or 0 counts as
  // not given.
  return std::all_of(valores.begin(), valores.end(), [](double v) { return v == 0; });
}

// The column as the table shows it when nothing is pending: itself, with
// what its bets win.
DesenlacePendiente ElResultado(const ColumnaEscrutada& c, const ColumnaGanadora& columna) {
  // Used when the computation returns no pending outcomes: one row with the hit counts for 15 down
  // to 10, and the estimated gain when there is an estimate, else 0.
  const ContadorAciertos& k = c.contador;
  DesenlacePendiente d{columna, {k[15], k[14], k[13], k[12], k[11], k[10]}, 0};
  if (c.estimacion) d.euros = c.estimacion->premios.ganancia;
  return d;
}

}  // namespace

// Order matters: the controls exist before anything is connected. LeerEntradas fills the boxes,
// entradas_ then copies the session's inputs so that Aplicar sees no change until the user edits,
// and Seguir starts the first computation because ultimo_ is still empty.
frmLoQueFalta::frmLoQueFalta(Sesion& sesion, Plataforma& plataforma, QWidget* propietario)
    : QWidget(propietario), sesion_(sesion), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmLoQueFalta"));
  setWindowTitle(QStringLiteral("VELARION - Lo que falta"));
  setWindowIcon(IconoPrograma());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // The window deletes itself on closing, so its destructor runs as soon as the close is accepted.
  setAttribute(Qt::WA_DeleteOnClose);
  // Its own size shows every column of the longest table; it may grow, the
  // table taking the room.
  resize(Px(kAncho), Px(kAlto));
  // The starting size is the smallest allowed; Distribuir also clamps any shrink to zero.
  setMinimumSize(size());
  PonerFondo(this, ColorQt(kGris));
  CrearControles();

  connect(&sesion_, &Sesion::PendientesTerminados, this, &frmLoQueFalta::Terminado);
  // Progress from an older request, or from one already cancelled here, is ignored.
  connect(&sesion_, &Sesion::PendientesAvanzan, this, [this](int numero, double hecho) {
    if (numero == numero_ && enCurso_) barProgreso->setValue(static_cast<int>(hecho * kPasosProgreso));
  });
  connect(&sesion_, &Sesion::Cambio, this, &frmLoQueFalta::Seguir);
  connect(&sesion_, &Sesion::NombresCambiados, this, &frmLoQueFalta::MostrarColumna);
  connect(cmdPegar, &QPushButton::clicked, this, &frmLoQueFalta::cmdPegar_Click);
  connect(cmdAbrir, &QPushButton::clicked, this, &frmLoQueFalta::cmdAbrir_Click);
  connect(cmdReparto, &QPushButton::clicked, this, &frmLoQueFalta::cmdReparto_Click);
  connect(cmdPropias, &QPushButton::clicked, this, &frmLoQueFalta::cmdPropias_Click);
  connect(cmdInforme, &QPushButton::clicked, this, &frmLoQueFalta::cmdInforme_Click);
  connect(cmdPasarCalculadora, &QPushButton::clicked, this, &frmLoQueFalta::cmdPasarCalculadora_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmLoQueFalta::cmdCancelar_Click);
  // Restarted by every text change in TextoCambiado, so Aplicar runs 300 ms after the last key.
  espera_.setSingleShot(true);
  espera_.setInterval(kEsperaTeclas);
  connect(&espera_, &QTimer::timeout, this, &frmLoQueFalta::Aplicar);

  LeerEntradas();
  entradas_ = sesion_.Entradas();
  Seguir();
}

// The boxes die with the window's base class and lose the focus as they go:
// their filters must not call back into a window that is no longer one.
frmLoQueFalta::~frmLoQueFalta() {
  // A computation still under way is stopped in the session as the window goes.
  if (enCurso_) sesion_.CancelarPendientes();
  for (FiltroTeclado* filtro : filtros_) delete filtro;
}

// Builds the four areas from the design rows, then finds each control again by name; a name that
// differs from the design leaves a null pointer.
void frmLoQueFalta::CrearControles() {
  picColumna = NuevaArea(this, {"picColumna", 120, 120, 4800, 5280});
  picEstimacion = NuevaArea(this, {"picEstimacion", 120, 5520, 4800, kAltoAreasAbajo});
  picDesenlaces = NuevaArea(this, {"picDesenlaces", 5040, 120, kAnchoAreaDesenlaces, 5280});
  picResumen = NuevaArea(this, {"picResumen", 5040, 5520, kAnchoAreaDesenlaces, kAltoAreasAbajo});
  for (const Control& c : DisenoColumna()) Crear(c, picColumna);
  for (const Control& c : DisenoEstimacion()) Crear(c, picEstimacion);
  Crear(Etiqueta_(QStringLiteral("lblDesenlaces"), 120, 60, 6000,
                  QStringLiteral("Los mejores desenlaces de lo que falta")),
        picDesenlaces);
  for (const Control& c : DisenoResumen()) Crear(c, picResumen);
  // The hidden image is only the source that paintEvent draws as the window's background.
  Crear({.nombre = QStringLiteral("imgFondo"),
         .clase = Clase::Imagen,
         .x = 0,
         .y = 0,
         .ancho = 1440,
         .alto = 1155,
         .opciones = kOculto,
         .imagen = QStringLiteral("fondo.png")},
        this);

  // Same bound as the design: the pleno row has a name and a result but no sign boxes.
  for (int i = 0; i <= kPartidos; ++i) {
    const auto f = static_cast<std::size_t>(i);
    txtNombre[f] = Hijo<QLineEdit>(this, Miembro("txtNombre", i));
    // Shown, never typed in: out of the way of the keyboard.
    txtNombre[f]->setFocusPolicy(Qt::NoFocus);
    lblResultado[f] = Hijo<Etiqueta>(this, Miembro("lblResultado", i));
    if (i == kPartidos) break;
    txtPorcentaje[f] = {Hijo<QLineEdit>(this, Miembro("txtPorcentaje1", i)),
                        Hijo<QLineEdit>(this, Miembro("txtPorcentajeX", i)),
                        Hijo<QLineEdit>(this, Miembro("txtPorcentaje2", i))};
    txtPropia[f] = {Hijo<QLineEdit>(this, Miembro("txtPropia1", i)), Hijo<QLineEdit>(this, Miembro("txtPropiaX", i)),
                    Hijo<QLineEdit>(this, Miembro("txtPropia2", i))};
  }
  for (int g = 0; g < 4; ++g) {
    const auto i = static_cast<std::size_t>(g);
    txtPleno[0][i] = Hijo<QLineEdit>(this, Miembro("txtPlenoCasa", g));
    txtPleno[1][i] = Hijo<QLineEdit>(this, Miembro("txtPlenoFuera", g));
    txtPropiaPleno[0][i] = Hijo<QLineEdit>(this, Miembro("txtPropiaCasa", g));
    txtPropiaPleno[1][i] = Hijo<QLineEdit>(this, Miembro("txtPropiaFuera", g));
  }
  for (int s = 0; s < 3; ++s) lblCabecera[static_cast<std::size_t>(s)] = Hijo<Etiqueta>(this, Miembro("lblCabecera", s));
  txtRecaudacion = Hijo<QLineEdit>(this, QStringLiteral("txtRecaudacion"));
  for (std::size_t i = 0; i < kCategoriasDePremio; ++i) {
    const int r = static_cast<int>(i);
    txtReparto[i] = Hijo<QLineEdit>(this, Miembro("txtReparto", r));
    lblReparto[i] = Hijo<Etiqueta>(this, Miembro("lblReparto", r));
    lblRepartoPorCiento[i] = Hijo<Etiqueta>(this, Miembro("lblRepartoPorCiento", r));
  }
  lblRepartoSuma = Hijo<Etiqueta>(this, QStringLiteral("lblRepartoSuma"));
  for (int b = 0; b < 2; ++b) txtBote[static_cast<std::size_t>(b)] = Hijo<QLineEdit>(this, Miembro("txtBote", b));
  cmdReparto = Hijo<QPushButton>(this, QStringLiteral("cmdReparto"));
  // Checkable so that it toggles the shares panel; MostrarEntradas also checks it from code.
  cmdReparto->setCheckable(true);
  cmdPropias = Hijo<QPushButton>(this, QStringLiteral("cmdPropias"));
  cmdPropias->setCheckable(true);
  cmdPegar = Hijo<QPushButton>(this, QStringLiteral("cmdPegar"));
  cmdAbrir = Hijo<QPushButton>(this, QStringLiteral("cmdAbrir"));
  lblEsperanza = Hijo<Etiqueta>(this, QStringLiteral("lblEsperanza"));
  lblProbabilidad = Hijo<Etiqueta>(this, QStringLiteral("lblProbabilidad"));
  lblCategorias = Hijo<Etiqueta>(this, QStringLiteral("lblCategorias"));
  lblEstado = Hijo<Etiqueta>(this, QStringLiteral("lblEstado"));
  lblEstado->setWordWrap(true);
  Hijo<Etiqueta>(this, QStringLiteral("lblNota"))->setWordWrap(true);
  cmdInforme = Hijo<QPushButton>(this, QStringLiteral("cmdInforme"));
  cmdPasarCalculadora = Hijo<QPushButton>(this, QStringLiteral("cmdPasarCalculadora"));
  cmdCancelar = Hijo<QPushButton>(this, QStringLiteral("cmdCancelar"));
  // Hidden until a computation lasts longer than a frame or a command waits for one.
  cmdCancelar->hide();
  imgFondo = Hijo<Etiqueta>(this, QStringLiteral("imgFondo"));

  // The tables, the chart and the progress bar have no kind in the design's rows.
  modelo_ = new ModeloDesenlaces(this);
  tblDesenlaces = new QTableView(picDesenlaces);
  tblDesenlaces->setObjectName(QStringLiteral("tblDesenlaces"));
  tblDesenlaces->setAccessibleName(QStringLiteral("Los mejores desenlaces de lo que falta"));
  picDesenlaces->Colocar(tblDesenlaces, 120, 360, 10680, 4800);
  tblDesenlaces->setModel(modelo_);
  tblDesenlaces->setFont(FuenteQt(kArial825N));
  tblDesenlaces->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblDesenlaces->setSelectionMode(QAbstractItemView::SingleSelection);
  tblDesenlaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths set once the columns are known: measuring every cell at each
  // computation would cost more than a frame.
  tblDesenlaces->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tblDesenlaces->horizontalHeader()->setMinimumSectionSize(20);
  // After each reset the model gives the width of every column once, in place of measuring every
  // cell.
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
    for (int c = 0; c < modelo_->columnCount(); ++c) tblDesenlaces->setColumnWidth(c, modelo_->AnchoColumna(c));
  });
  // Rows fixed at 240 twips, the height of a box.
  tblDesenlaces->verticalHeader()->setMinimumSectionSize(Px(240));
  tblDesenlaces->verticalHeader()->setDefaultSectionSize(Px(240));
  tblDesenlaces->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each change of the current row values the newly chosen outcome again.
  connect(tblDesenlaces->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmLoQueFalta::FilaElegida);

  categorias_ = new ModeloCategorias(this);
  tblCategorias = TablaDeLectura(picResumen, QStringLiteral("tblCategorias"),
                                 QStringLiteral("Premios estimados del desenlace elegido"), categorias_, 120, 1020, 6600,
                                 1560, 210);
  tblCategorias->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tblCategorias->horizontalHeader()->setFixedHeight(Px(270));

  grafico_ = new GraficoCategorias(picResumen);
  grafico_->setObjectName(QStringLiteral("graficoCategorias"));
  grafico_->setAccessibleName(QStringLiteral("Probabilidad de cada categoría"));
  picResumen->Colocar(grafico_, 6960, 120, 3840, 2760);
  grafico_->setFont(FuenteQt(kArial825N));
  grafico_->setToolTip(QStringLiteral("Probabilidad de tener al menos una apuesta de cada categoría"));

  // Sits left of the Cancel button; its range maps the session's fractions to whole steps.
  barProgreso = new QProgressBar(picResumen);
  barProgreso->setObjectName(QStringLiteral("barProgreso"));
  barProgreso->setAccessibleName(QStringLiteral("Progreso del cálculo"));
  picResumen->Colocar(barProgreso, 4560, 2640, 1080, 285);
  barProgreso->setRange(0, kPasosProgreso);
  barProgreso->hide();

  // How the status line names each box.
  const QString partido = QStringLiteral("Partido %1, %2 %3");
  // For example, m = 2 and s = 1 give "Partido 3, % X" and "Partido 3, probabilidad de X".
  for (std::size_t m = 0; m < kPartidos; ++m) {
    for (std::size_t s = 0; s < 3; ++s) {
      nombresCajas_[txtPorcentaje[m][s]] = partido.arg(m + 1).arg(QStringLiteral("%")).arg(QLatin1String(kSignos[s]));
      nombresCajas_[txtPropia[m][s]] =
          partido.arg(m + 1).arg(QStringLiteral("probabilidad de")).arg(QLatin1String(kSignos[s]));
    }
  }
  const char* const equipos[2] = {"casa", "fuera"};
  for (std::size_t e = 0; e < 2; ++e) {
    for (std::size_t g = 0; g < 4; ++g) {
      // For example, team 0 and goal 2 give "Pleno, casa, 2 goles".
      nombresCajas_[txtPleno[e][g]] =
          QStringLiteral("Pleno, %1, %2 goles").arg(QLatin1String(equipos[e]), QLatin1String(kGoles[g]));
      nombresCajas_[txtPropiaPleno[e][g]] = QStringLiteral("Pleno, %1, probabilidad de %2 goles")
                                                .arg(QLatin1String(equipos[e]), QLatin1String(kGoles[g]));
    }
  }
  nombresCajas_[txtRecaudacion] = QStringLiteral("Recaudación");
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r)
    nombresCajas_[txtReparto[r]] = QStringLiteral("Reparto de %1").arg(AciertosDeCategoria(r));
  // The jackpots are named after the first two categories, matching their labels 15 and 14.
  for (std::size_t b = 0; b < 2; ++b) nombresCajas_[txtBote[b]] = QStringLiteral("Bote de %1").arg(AciertosDeCategoria(b));

  // Every box in the amount mode of the keystroke filter; Enter, the focus
  // leaving it and a moment without keys each apply what it holds. Whatever
  // else puts a text there (a paste from the menu, a drop) is checked as it
  // comes.
  for (const auto& [caja, nombre] : nombresCajas_) {
    auto* editable = const_cast<QLineEdit*>(caja);
    editable->setAccessibleName(nombre);
    // Up to 10^12 euros with its grouping and cents; a percentage with decimals.
    const int limite = editable == txtRecaudacion || editable == txtBote[0] || editable == txtBote[1] ? 20 : 8;
    auto* filtro = new FiltroTeclado(editable, ModoTecla::Importes, limite, plataforma_, [this] { Aplicar(); });
    filtro->AlPulsarIntro([this] { Aplicar(); });
    // Kept so that the destructor deletes the filters before the boxes die.
    filtros_.push_back(filtro);
    // textChanged fires for changes made by code as well, so shown values are checked too.
    connect(editable, &QLineEdit::textChanged, this, [this, editable] { TextoCambiado(editable); });
  }

  // The starting geometry from which Distribuir grows; while tamanoInicial_ is empty Distribuir
  // does nothing.
  tamanoInicial_ = size();
  areasIniciales_ = {picColumna->geometry(), picEstimacion->geometry(), picDesenlaces->geometry(),
                     picResumen->geometry()};
  tablaInicial_ = tblDesenlaces->geometry();
  graficoInicial_ = grafico_->geometry();
}

// The background is drawn from the hidden imgFondo.
void frmLoQueFalta::paintEvent(QPaintEvent* /*evento*/) { PintarFondo(*this, *imgFondo); }

void frmLoQueFalta::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Distribuir();
}

// The room a larger window gives goes to the table of outcomes; the summary
// below it moves down and stretches with it.
void frmLoQueFalta::Distribuir() {
  if (tamanoInicial_.isEmpty()) return;
  // For example, a window 600 px wider gives dw = 600: the outcomes area and its table widen by
  // 600, the chart moves right by 600, and the summary moves down by dh.
  const int dw = std::max(0, width() - tamanoInicial_.width());
  const int dh = std::max(0, height() - tamanoInicial_.height());
  picDesenlaces->setGeometry(areasIniciales_[2].adjusted(0, 0, dw, dh));
  tblDesenlaces->setGeometry(tablaInicial_.adjusted(0, 0, dw, dh));
  picResumen->setGeometry(areasIniciales_[3].translated(0, dh).adjusted(0, 0, dw, 0));
  grafico_->setGeometry(graficoInicial_.translated(dw, 0));
  // The estimate area only moves down; the column area keeps its place and size.
  picEstimacion->setGeometry(areasIniciales_[1].translated(0, dh));
  // The areas' texture covers them as they grow.
  for (Area* area : {picDesenlaces, picResumen}) {
    // The texture is rebuilt at each area's new size, so it still covers the whole area.
    area->PonerImagen(ImagenParaPintar(QStringLiteral("textura.png"), area->contentsRect().size()));
  }
}

// ---- Following the session ----

void frmLoQueFalta::MostrarColumna() {
  // Refreshes names and results from the session; a match without a result shows "?" on the
  // pending background.
  const ColumnaGanadora& columna = sesion_.Columna();
  std::array<QString, kPartidos + 1> nombres;
  for (std::size_t i = 0; i <= kPartidos; ++i) {
    nombres[i] = sesion_.NombrePartido(i);
    MostrarTexto(txtNombre[i], nombres[i]);
    txtNombre[i]->setToolTip(nombres[i]);
    const std::uint8_t e = columna[i];
    const bool pendiente = e == kSinResultado;
    QString texto = QStringLiteral("?");
    if (!pendiente) {
      // The pleno's result is turned into text by HallarRESULTADOPOSICION; any other match shows
      // its sign character.
      texto =
          i == kEntradaPleno ? QString::fromStdString(HallarRESULTADOPOSICION(e)) : QString(QLatin1Char(TextoSigno(e)));
    }
    lblResultado[i]->setText(texto);
    PonerFondo(lblResultado[i], ColorQt(pendiente ? kPendiente : kGris));
    lblResultado[i]->setToolTip(pendiente ? QStringLiteral("Sin resultado") : QString());
  }
  // The model receives the names as well, for the table's headers.
  modelo_->PonerNombres(nombres);
}

// Runs on each session change: the names always refresh, and the outcomes only when the bets or
// the column differ from the last computation.
void frmLoQueFalta::Seguir() {
  MostrarColumna();
  // The bets are being read: the session says when they are there.
  if (sesion_.Importando()) return;
  const TablaApuestas& tabla = sesion_.Apuestas().tabla;
  // Bets count as the same when they are stored at the same address with the same total; their
  // contents are not compared.
  const bool mismos = ultimo_ && ultimo_->columna == sesion_.Columna() &&
                      ultimo_->tabla.Empaquetadas().data() == tabla.Empaquetadas().data() &&
                      ultimo_->tabla.Total() == tabla.Total();
  if (!mismos) Calcular();
}

// Starts again only a computation that was cancelled and is not running now.
void frmLoQueFalta::Reabrir() {
  if (cancelado_ && !enCurso_) Calcular();
}

// ultimo_ keeps the request, so that Terminado and EstimacionElegida value results with the same
// inputs they were computed from.
void frmLoQueFalta::Calcular() {
  Calculo calculo;
  calculo.tabla = sesion_.Apuestas().tabla;
  calculo.columna = sesion_.Columna();
  // When the inputs give no model, the computation still runs, just without euros.
  const Esperado<ModeloEstimacion, QString> modelo = ModeloDeEntradas(entradas_);
  if (modelo) calculo.opciones.estimacion = *modelo;
  // Nothing typed yet is no fault to tell.
  sinEstimacion_.reset();
  // The model's error is shown only when some input has been given.
  if (!modelo && !SinEntradas(entradas_)) sinEstimacion_ = modelo.error();
  calculo.opciones.pendientes = true;
  calculo.opciones.mostrar = kMostrar;
  ultimo_ = calculo;
  enCurso_ = true;
  cancelado_ = false;
  // The earlier result and its errors are dropped, so commands wait for the new one.
  escrutada_.reset();
  sinMemoria_.reset();
  // The table in sight stays, greyed, with its own headers, until the new one comes.
  modelo_->PonerAnticuado(true);
  categorias_->Vaciar();
  lblCategorias->clear();
  grafico_->Poner(std::nullopt);
  lblEsperanza->clear();
  lblProbabilidad->clear();
  MostrarEstado();
  cmdPasarCalculadora->setEnabled(false);
  barProgreso->setValue(0);
  cmdCancelar->setText(QStringLiteral("Cancelar"));
  cmdCancelar->hide();
  // The session replaces the computation under way, if any.
  numero_ = sesion_.CalcularPendientes(calculo.opciones);
  // Longer than a frame, or a command waits for it: the progress and the
  // way to stop it show.
  const int este = numero_;
  // If another computation has started, or this one has ended, by the end of the frame, nothing
  // shows.
  QTimer::singleShot(kUnFotograma, this, [this, este] {
    if (este == numero_ && enCurso_) {
      barProgreso->show();
      cmdCancelar->show();
    }
  });
}

// Does nothing when no computation is running.
void frmLoQueFalta::Cancelar() {
  if (!enCurso_) return;
  // Stopped, not waited for: it ends at its next progress report.
  sesion_.CancelarPendientes();
  enCurso_ = false;
  cancelado_ = true;
  // A command that was waiting for this computation is dropped with it.
  pendiente_.reset();
  barProgreso->hide();
  // In the same place, the way to start it again.
  cmdCancelar->setText(QStringLiteral("Calcular"));
  cmdCancelar->show();
  MostrarEstado();
}

// One button both stops a computation and starts one again, depending on the state.
void frmLoQueFalta::cmdCancelar_Click() {
  if (enCurso_) {
    Cancelar();
  } else {
    Calcular();
  }
}

void frmLoQueFalta::Terminado(int numero, const Resultado<ColumnaEscrutada>& escrutada) {
  // Answers to an older number, or arriving after a cancel, are dropped.
  if (numero != numero_ || !enCurso_) return;
  enCurso_ = false;
  barProgreso->hide();
  cmdCancelar->hide();
  // ultimo_ is set by Calcular before any request; without it there is nothing to show.
  if (!ultimo_) return;
  // A failed computation keeps its text for the status line and empties the table.
  if (!escrutada) {
    sinMemoria_ = escrutada.error();
    modelo_->Vaciar();
    MostrarEstado();
    return;
  }
  escrutada_ = *escrutada;
  const ColumnaEscrutada& c = *escrutada_;
  const bool conEuros = ultimo_->opciones.estimacion.has_value();
  std::vector<DesenlacePendiente> filas;
  // One row per pending outcome when the result has them; otherwise the column's own result.
  if (c.pendientes) {
    for (std::size_t i = 0; i < c.pendientes->size(); ++i) filas.push_back((*c.pendientes)[i]);
  } else {
    filas.push_back(ElResultado(c, ultimo_->columna));
  }
  modelo_->Poner(ultimo_->columna, std::move(filas), conEuros);
  // The expectation and the chart show only when the computation produced an expectation for the
  // system.
  if (c.pendientes && c.pendientes->EsperanzaDelSistema()) {
    const Esperanza& e = *c.pendientes->EsperanzaDelSistema();
    lblEsperanza->setText(QStringLiteral("Esperanza : %1 Euros (invertido %2 Euros)")
                              .arg(ImporteDelUsuario(e.valor), ImporteDelUsuario(c.invertido)));
    lblProbabilidad->setText(QStringLiteral("Probabilidad de premio : %1 %").arg(EnCifras(e.probabilidadPremio * 100)));
    grafico_->Poner(e.probabilidadCategoria);
  }
  // The first outcome is the one whose prizes show until another is chosen.
  tblDesenlaces->selectRow(0);
  // Called directly as well, so the prizes show even when selecting the row reports no change.
  FilaElegida();
  MostrarEstado();
  // Any waiting command runs once now; exchange clears pendiente_ before the call, so the command
  // may set another.
  if (const std::optional<Orden> orden = std::exchange(pendiente_, std::nullopt)) (this->*(*orden))();
}

// The prizes of the chosen outcome, a complete result, estimated as the
// command line estimates a complete column.
std::optional<EstimacionColumna> frmLoQueFalta::EstimacionElegida() const {
  // There is nothing to value without a model, or while the table is greyed awaiting a new result.
  if (!ultimo_ || !ultimo_->opciones.estimacion || modelo_->Anticuado()) return std::nullopt;
  const QModelIndex actual = tblDesenlaces->currentIndex();
  // With no current row the first row is valued, as Terminado selects it.
  const DesenlacePendiente* d = modelo_->Fila(actual.isValid() ? actual.row() : 0);
  if (d == nullptr) return std::nullopt;
  ModeloEstimacion modelo = *ultimo_->opciones.estimacion;
  modelo.datos.apuestasUsuario = ultimo_->tabla.Total();  // the user's bets are part of the public
  EstimacionColumna e;
  e.recaudacion = modelo.datos.recaudacion;
  e.premiados = d->premiados;
  // The prizes are estimated from the public's chances of this one complete column and from the
  // counts it would win.
  e.premios = EstimarPremios(modelo.datos, ProbabilidadesPublico(modelo.datos.publico, d->columna), e.premiados);
  return e;
}

// Fills the prize table of the chosen outcome, or empties it and turns off the button that passes
// prizes on.
void frmLoQueFalta::FilaElegida() {
  const std::optional<EstimacionColumna> e = EstimacionElegida();
  if (!e) {
    categorias_->Vaciar();
    lblCategorias->clear();
    cmdPasarCalculadora->setEnabled(false);
    return;
  }
  categorias_->Poner(*e);
  const QModelIndex actual = tblDesenlaces->currentIndex();
  const DesenlacePendiente* d = modelo_->Fila(actual.isValid() ? actual.row() : 0);
  lblCategorias->setText(QStringLiteral("Premios estimados de %1 (ganancia %2 Euros) :")
                             .arg(TextoColumna(d->columna), ImporteDelUsuario(e->premios.ganancia)));
  cmdPasarCalculadora->setEnabled(true);
}

// One line says what the user needs to know first: a box that holds no
// number, why nothing is estimated, a computation stopped, one that found no
// memory, a revenue below the system's own stake.
void frmLoQueFalta::MostrarEstado() {
  // The first case that applies wins, in the order of the comment above; with none, the line is
  // cleared.
  QString texto;
  if (textoMalo_) {
    texto = *textoMalo_;
  } else if (sinEstimacion_) {
    texto = *sinEstimacion_ + QLatin1Char('.');
  } else if (sinMemoria_) {
    // The error's first letter is raised to upper case and a full stop is added.
    texto = sinMemoria_->at(0).toUpper() + sinMemoria_->mid(1) + QLatin1Char('.');
  } else if (cancelado_) {
    texto = QStringLiteral("Cálculo cancelado.");
  } else if (entradas_.recaudacion > 0 && entradas_.recaudacion < sesion_.TotalApuestas() * kEurosApuesta) {
    texto = QStringLiteral("La recaudación es menor que lo que cuesta el propio sistema (%1 Euros).")
                .arg(ImporteDelUsuario(sesion_.TotalApuestas() * kEurosApuesta));
  }
  lblEstado->setText(texto);
}

// ---- The estimate's inputs ----

std::optional<double> frmLoQueFalta::Valor(QLineEdit* caja) {
  // A box still showing the text MostrarValor put there returns the exact number kept, not the
  // rounded text. Blank reads as 0; unreadable or negative text gives no value.
  const QString texto = caja->text();
  if (const auto puesto = puestos_.find(caja); puesto != puestos_.end() && puesto->second.texto == texto) {
    return puesto->second.valor;
  }
  if (texto.trimmed().isEmpty()) return 0.0;
  const std::optional<double> valor = LeerNumero(texto.toStdString(), SeparadoresDelUsuario());
  if (!valor || *valor < 0) return std::nullopt;
  return valor;
}

// Every box is read even after a bad one, but a single unreadable box makes the whole result
// empty.
std::optional<EntradasEstimacion> frmLoQueFalta::Entradas() {
  bool bien = true;
  const auto Fila = [&](const auto& cajas) {
    std::array<double, std::tuple_size_v<std::decay_t<decltype(cajas)>>> valores{};
    for (std::size_t k = 0; k < cajas.size(); ++k) {
      const std::optional<double> v = Valor(cajas[k]);
      bien = bien && v.has_value();
      valores[k] = v.value_or(0);
    }
    return valores;
  };
  const auto Filas = [&](const auto& signos, const auto& pleno) {
    FilasPorcentajes f;
    for (std::size_t m = 0; m < kPartidos; ++m) f.signos[m] = Fila(signos[m]);
    f.pleno = {{Fila(pleno[0]), Fila(pleno[1])}};
    // A pleno with both teams all zero counts as not given.
    if (Vacia((*f.pleno)[0]) && Vacia((*f.pleno)[1])) f.pleno.reset();
    return f;
  };
  EntradasEstimacion e;
  e.porcentajes = Filas(txtPorcentaje, txtPleno);
  const FilasPorcentajes propias = Filas(txtPropia, txtPropiaPleno);
  // Own chances count once some match has them; a row left empty is then a
  // fault to tell.
  if (std::any_of(propias.signos.begin(), propias.signos.end(), [](const auto& f) { return !Vacia(f); })) {
    e.probabilidades = propias;
  }
  // Read through the same Fila, so that a bad revenue box also marks the result as bad.
  const std::array<QLineEdit*, 1> recaudacion{txtRecaudacion};
  e.recaudacion = Fila(recaudacion)[0];
  e.reparto = Fila(txtReparto);
  e.bote = Fila(txtBote);
  if (!bien) return std::nullopt;
  return e;
}

// Percentages are shown rounded to three places, so 33.33333 shows as 33.333 while Valor still
// returns 33.33333.
void frmLoQueFalta::MostrarValor(QLineEdit* caja, double valor, bool importe) {
  // Shown as the user reads it; the number itself is kept, so that a value
  // with more decimals than shown is not rounded unless the user edits it.
  const QString texto =
      importe ? ImporteDelUsuario(valor)
              : QString::fromStdString(FormatoGeneral(RedondearPar(valor, 3), SeparadoresDelUsuario()));
  puestos_[caja] = {texto, valor};
  MostrarTexto(caja, texto);
}

// An all-zero row clears its boxes and drops their kept numbers; any other row shows each value.
void frmLoQueFalta::MostrarEntradas(const EntradasEstimacion& entradas) {
  const auto Poner = [this](const auto& cajas, const auto& valores, bool importe) {
    const bool vacia = Vacia(valores);
    for (std::size_t k = 0; k < cajas.size(); ++k) {
      if (vacia) {
        puestos_.erase(cajas[k]);
        cajas[k]->clear();
      } else {
        MostrarValor(cajas[k], valores[k], importe);
      }
    }
  };
  const auto PonerFilas = [&](const auto& signos, const auto& pleno, const FilasPorcentajes& filas) {
    for (std::size_t m = 0; m < kPartidos; ++m) Poner(signos[m], filas.signos[m], false);
    // A missing pleno shows as empty goal boxes.
    const auto enPleno = filas.pleno.value_or(std::array<std::array<double, 4>, 2>{});
    for (std::size_t e = 0; e < 2; ++e) Poner(pleno[e], enPleno[e], false);
  };
  PonerFilas(txtPorcentaje, txtPleno, entradas.porcentajes);
  PonerFilas(txtPropia, txtPropiaPleno, entradas.probabilidades.value_or(FilasPorcentajes{}));
  Poner(std::array<QLineEdit*, 1>{txtRecaudacion}, std::array<double, 1>{entradas.recaudacion}, true);
  // Shares always show, zeros included; a jackpot shows only when it is above zero.
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) MostrarValor(txtReparto[r], entradas.reparto[r], false);
  for (std::size_t b = 0; b < 2; ++b) {
    if (entradas.bote[b] > 0) {
      MostrarValor(txtBote[b], entradas.bote[b], true);
    } else {
      puestos_.erase(txtBote[b]);
      txtBote[b]->clear();
    }
  }
  // Shares of their own are worth seeing: the panel opens by itself.
  if (entradas.reparto != kRepartoPorDefecto && !cmdReparto->isChecked()) {
    cmdReparto->setChecked(true);
    // setChecked emits no clicked signal, so the handler that shows the panel is called directly.
    cmdReparto_Click();
  }
  if (entradas.probabilidades && !cmdPropias->isChecked()) {
    cmdPropias->setChecked(true);
    cmdPropias_Click();
  }
  // The sum follows the shares just shown.
  MostrarReparto();
}

// Every change of a box's text, whatever made it: a text that is no number
// is marked in red and named on the status line, and counts for nothing.
void frmLoQueFalta::TextoCambiado(QLineEdit* caja) {
  // After colouring this box, every box is scanned for the first bad one, so the message still
  // names a bad box after this one is fixed.
  const bool bueno = Valor(caja).has_value();
  PonerTexto(caja, ColorQt(bueno ? kNegro : kTextoMalo));
  textoMalo_.reset();
  for (const auto& [otra, nombre] : nombresCajas_) {
    if (!Valor(const_cast<QLineEdit*>(otra))) {
      textoMalo_ = QStringLiteral("%1: «%2» no es un número").arg(nombre, otra->text());
      break;
    }
  }
  MostrarReparto();
  MostrarEstado();
  // Each change restarts the wait, so the inputs apply only after a pause in typing.
  espera_.start();
}

// Unreadable boxes add 0; shares of 40, 30 and 30 show as a sum of 100.00 with the user's
// separators.
void frmLoQueFalta::MostrarReparto() {
  double suma = 0;
  for (QLineEdit* caja : txtReparto) suma += Valor(caja).value_or(0);
  lblRepartoSuma->setText(QStringLiteral("Suma : %1 %").arg(EnCifras(suma)));
}

// The inputs as they stand, taken: the same bets and column valued anew
// when they changed.
void frmLoQueFalta::Aplicar() {
  // Stops the timer, so that Enter and the timer do not apply the same text twice.
  espera_.stop();
  const std::optional<EntradasEstimacion> nuevas = Entradas();
  // An unreadable box applies nothing, and unchanged inputs start no new computation.
  if (!nuevas || *nuevas == entradas_) return;
  entradas_ = *nuevas;
  sesion_.PonerEntradas(*nuevas);
  // While bets are being imported, the session's later change signal leads to Seguir, which
  // computes then.
  if (!sesion_.Importando()) Calcular();
}

void frmLoQueFalta::LeerEntradas() {
  // A file its reader refused at start stays as it was, and says why, until
  // the user changes an input.
  if (sesion_.FalloEntradas() && sesion_.Entradas() == EntradasEstimacion{}) {
    // Shown only when the session's inputs are still empty after its reader refused the file.
    plataforma_.Mensaje(this, IconoMensaje::Error, *sesion_.FalloEntradas());
  }
  MostrarEntradas(sesion_.Entradas());
}

void frmLoQueFalta::closeEvent(QCloseEvent* evento) {
  // Text typed but not yet applied reaches the session before the window closes; then the
  // computation is stopped and the frame reported.
  Aplicar();
  Cancelar();
  emit Cerrandose(frameGeometry());
  evento->accept();
}

// Shares read from the clipboard or a file, as they are written there, over
// the boxes in sight: the public's, or the own chances when those are shown.
void frmLoQueFalta::TomarPorcentajes(const Resultado<FilasPorcentajes>& leidas) {
  if (!leidas) {
    plataforma_.Mensaje(this, IconoMensaje::Error, leidas.error());
    return;
  }
  // Starts from the boxes, or from the last inputs applied if a box is unreadable, so every box
  // not pasted over keeps its value.
  EntradasEstimacion e = Entradas().value_or(entradas_);
  if (cmdPropias->isChecked()) {
    e.probabilidades = *leidas;
  } else {
    e.porcentajes = *leidas;
  }
  // The boxes show the new rows first; Aplicar then reads them back and recomputes if they
  // changed.
  MostrarEntradas(e);
  Aplicar();
}

void frmLoQueFalta::cmdPegar_Click() {
  // The clipboard text is passed as UTF-8 bytes, with a name for the source that its messages can
  // use.
  TomarPorcentajes(LeerFilasPorcentajes(QApplication::clipboard()->text().toUtf8(), QStringLiteral("El portapapeles"),
                                        FilasVacias::Prohibidas));
}

void frmLoQueFalta::cmdAbrir_Click() {
  modCommonDialog dialogo(plataforma_);
  dialogo.DialogoPropietario = this;
  dialogo.DialogoFiltro = QStringLiteral("Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|");
  dialogo.DialogoTitulo = QStringLiteral("Abrir Fichero de Porcentajes");
  const QString ruta = dialogo.MostrarDialogoAbrir();
  // An empty path means the dialog was closed without choosing a file.
  if (ruta.isEmpty()) return;
  const Resultado<QByteArray> contenido = LeerContenidoPorcentajes(ruta);
  if (!contenido) {
    plataforma_.Mensaje(this, IconoMensaje::Error, contenido.error());
    return;
  }
  TomarPorcentajes(LeerFilasPorcentajes(*contenido, NombreDeFichero(RutaLegible(ruta)), FilasVacias::Prohibidas));
}

// Shows or hides every share row and their sum together.
void frmLoQueFalta::cmdReparto_Click() {
  const bool ver = cmdReparto->isChecked();
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    lblReparto[r]->setVisible(ver);
    txtReparto[r]->setVisible(ver);
    lblRepartoPorCiento[r]->setVisible(ver);
  }
  lblRepartoSuma->setVisible(ver);
}

// The grid of the matches shows the own chances in the place of the
// public's percentages, and the other way round.
void frmLoQueFalta::cmdPropias_Click() {
  const bool propias = cmdPropias->isChecked();
  for (std::size_t m = 0; m < kPartidos; ++m) {
    for (std::size_t s = 0; s < 3; ++s) {
      txtPorcentaje[m][s]->setVisible(!propias);
      txtPropia[m][s]->setVisible(propias);
    }
  }
  for (std::size_t e = 0; e < 2; ++e) {
    for (std::size_t g = 0; g < 4; ++g) {
      txtPleno[e][g]->setVisible(!propias);
      txtPropiaPleno[e][g]->setVisible(propias);
    }
  }
  for (std::size_t s = 0; s < 3; ++s) {
    lblCabecera[s]->setText((propias ? QStringLiteral("Prob. ") : QStringLiteral("% ")) + QLatin1String(kSignos[s]));
  }
}

// A command acts on the inputs as they stand when it is given: what was
// typed is applied, and the command waits for the computation it needs.
void frmLoQueFalta::Actuar(Orden orden) {
  // Applies any typed text first, which may start a new computation that the command must then
  // wait for.
  Aplicar();
  if (!enCurso_ && !escrutada_) Calcular();  // a cancelled one: worked out again for it
  // While a computation runs, the command is held for Terminado, and the progress and Cancel
  // button are shown.
  if (enCurso_) {
    pendiente_ = orden;
    barProgreso->show();
    cmdCancelar->show();
    return;
  }
  (this->*orden)();
}

void frmLoQueFalta::cmdInforme_Click() { Actuar(&frmLoQueFalta::Informe); }

void frmLoQueFalta::cmdPasarCalculadora_Click() { Actuar(&frmLoQueFalta::PasarCalculadora); }

// Writes the report of the last result to the session's report file and opens it.
void frmLoQueFalta::Informe() {
  if (!escrutada_) {
    plataforma_.Mensaje(this, IconoMensaje::Error, QStringLiteral("NO HAY DATOS PARA MOSTRAR EN EL BLOC DE NOTAS"));
    return;
  }
  // CR LF throughout, as every report the program writes.
  QString texto = TextoColumnaEscrutada(*escrutada_);
  texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  GenerarFicheroBlocNotas(plataforma_, this, texto, sesion_.Ruta(kFicheroInforme));
}

// Categories with no estimated prize keep the amount the calculator already had.
void frmLoQueFalta::PasarCalculadora() {
  const std::optional<EstimacionColumna> e = EstimacionElegida();
  if (!e) {
    lblEstado->setText(QStringLiteral("Sin premios estimados no hay nada que pasar a la calculadora."));
    return;
  }
  PorCategoria<double> importes = sesion_.PremiosEuros();
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    if (e->premios.premio[r]) importes[r] = *e->premios.premio[r];
  }
  sesion_.PonerPremiosEuros(importes);
  // A missing current row gives -1, taken as row 0, the same row EstimacionElegida values.
  lblEstado->setText(QStringLiteral("Los premios estimados de %1 están en la calculadora.")
                         .arg(TextoColumna(modelo_->Fila(std::max(0, tblDesenlaces->currentIndex().row()))->columna)));
}

}  // namespace velarion
