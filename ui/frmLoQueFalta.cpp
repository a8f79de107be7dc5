#include "frmLoQueFalta.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "Columna.h"
#include "Fondo.h"
#include "Desenlaces.h"
#include "Diseno.h"
#include "Escritura.h"
#include "FicherosPrograma.h"
#include "FiltroTeclado.h"
#include "Formato.h"
#include "Imagenes.h"
#include "BlocDeNotas.h"
#include "Numeros.h"
#include "Plataforma.h"
#include "Rutas.h"
#include "Sesion.h"
#include "Signos.h"
#include "modCommonDialog.h"

namespace velarion {

namespace {

constexpr Color kPendiente = 0x0080FFFF;  // light yellow
constexpr int kMostrar = 100;
// How long a computation may take before its progress shows: one frame.
constexpr int kUnFotograma = 16;
constexpr int kPasosProgreso = 1000;

// Rows of the column area: the headings, then matches 1 to 14 and the pleno.
constexpr int FilaPartido(int i) { return 360 + 240 * i; }
constexpr int kColumnaPorcentaje[3] = {2460, 3180, 3900};
constexpr int kColumnaGoles[4] = {1740, 2460, 3180, 3900};
constexpr int kAnchoCasilla = 690;

Control Etiqueta_(QString nombre, int x, int y, int ancho, QString titulo, unsigned opciones = 0) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Etiqueta,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 240,
          .texto = kBlanco,
          .fuente = kArial825N,
          .titulo = std::move(titulo),
          .opciones = kTransparente | opciones};
}

Control Casilla(QString nombre, int x, int y, int ancho = kAnchoCasilla) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Texto,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 240,
          .fondo = kBlanco,
          .texto = kNegro,
          .fuente = kArial825N,
          .opciones = kDerecha};
}

Control Boton(QString nombre, int x, int y, int ancho, QString titulo, QString ayuda = {}) {
  return {.nombre = std::move(nombre),
          .clase = Clase::Boton,
          .x = x,
          .y = y,
          .ancho = ancho,
          .alto = 285,
          .fondo = kGris,
          .texto = kNegro,
          .fuente = kArial825N,
          .titulo = std::move(titulo),
          .ayuda = std::move(ayuda),
          .opciones = kMano};
}

std::vector<Control> DisenoColumna() {
  std::vector<Control> filas{
      Etiqueta_(QStringLiteral("lblPartidos"), 345, 60, 1650, QStringLiteral("Partido")),
      Etiqueta_(QStringLiteral("lblResultados"), 2010, 60, 420, QStringLiteral("Res."), kCentrado),
      Etiqueta_(QStringLiteral("lblPorcentaje1"), kColumnaPorcentaje[0], 60, kAnchoCasilla, QStringLiteral("% 1"),
                kCentrado),
      Etiqueta_(QStringLiteral("lblPorcentajeX"), kColumnaPorcentaje[1], 60, kAnchoCasilla, QStringLiteral("% X"),
                kCentrado),
      Etiqueta_(QStringLiteral("lblPorcentaje2"), kColumnaPorcentaje[2], 60, kAnchoCasilla, QStringLiteral("% 2"),
                kCentrado),
  };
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
    if (i == kPartidos) break;
    for (int s = 0; s < 3; ++s) {
      filas.push_back(Casilla(Miembro(s == 0   ? "txtPorcentaje1"
                                      : s == 1 ? "txtPorcentajeX"
                                               : "txtPorcentaje2",
                                      i),
                              kColumnaPorcentaje[s], y));
    }
  }
  const int cabeceraGoles = FilaPartido(kPartidos + 1);
  const char* const goles[] = {"0", "1", "2", "M"};
  for (int g = 0; g < 4; ++g) {
    filas.push_back(Etiqueta_(Miembro("lblGoles", g), kColumnaGoles[g], cabeceraGoles, kAnchoCasilla,
                              QString::fromLatin1(goles[g]), kCentrado));
  }
  const char* const equipos[] = {"Pleno: casa", "Pleno: fuera"};
  const char* const casillas[] = {"txtPlenoCasa", "txtPlenoFuera"};
  for (int e = 0; e < 2; ++e) {
    const int y = FilaPartido(kPartidos + 2 + e);
    filas.push_back(Etiqueta_(Miembro("lblEquipo", e), 345, y, 1350, QString::fromUtf8(equipos[e])));
    for (int g = 0; g < 4; ++g) filas.push_back(Casilla(Miembro(casillas[e], g), kColumnaGoles[g], y));
  }
  filas.push_back(Boton(QStringLiteral("cmdPegar"), 345, 4800, 1200, QStringLiteral("Pegar"),
                        QStringLiteral("Pegar los porcentajes copiados: 14 líneas de 1, X y 2, y si se quiere "
                                       "2 del pleno")));
  filas.push_back(Boton(QStringLiteral("cmdAbrir"), 1665, 4800, 1200, QStringLiteral("Abrir"),
                        QStringLiteral("Abrir un fichero de porcentajes")));
  return filas;
}

std::vector<Control> DisenoEstimacion() {
  std::vector<Control> filas{
      Etiqueta_(QStringLiteral("lblRecaudacion"), 120, 150, 1200, QStringLiteral("Recaudación :")),
      Casilla(QStringLiteral("txtRecaudacion"), 1380, 150, 1800),
      Etiqueta_(QStringLiteral("lblEuros"), 3270, 150, 900, QStringLiteral("Euros")),
      Boton(QStringLiteral("cmdReparto"), 120, 570, 1200, QStringLiteral("Reparto"),
            QStringLiteral("El porcentaje de la recaudación de cada categoría")),
  };
  for (int r = 0; r < 6; ++r) {
    const int x = 120 + 1500 * (r % 3);
    const int y = 1020 + 360 * (r / 3);
    filas.push_back(
        Etiqueta_(Miembro("lblReparto", r), x, y, 420, QStringLiteral("%1 :").arg(15 - r), kDerecha | kOculto));
    Control casilla = Casilla(Miembro("txtReparto", r), x + 480, y, 780);
    casilla.opciones |= kOculto;
    filas.push_back(casilla);
  }
  Control nota = Etiqueta_(QStringLiteral("lblNota"), 120, 1860, 4500,
                           QStringLiteral("Con los porcentajes de los 14 partidos y la recaudación se estiman "
                                          "los premios."));
  nota.alto = 480;
  filas.push_back(nota);
  return filas;
}

std::vector<Control> DisenoResumen() {
  return {
      {.nombre = QStringLiteral("lblEsperanza"),
       .clase = Clase::Etiqueta,
       .x = 120,
       .y = 120,
       .ancho = 4560,
       .alto = 285,
       .texto = kBlanco,
       .fuente = kArial9N,
       .opciones = kTransparente},
      {.nombre = QStringLiteral("lblProbabilidad"),
       .clase = Clase::Etiqueta,
       .x = 120,
       .y = 420,
       .ancho = 4560,
       .alto = 285,
       .texto = kBlanco,
       .fuente = kArial9N,
       .opciones = kTransparente},
      Boton(QStringLiteral("cmdInforme"), 120, 900, 1500, QStringLiteral("Informe"),
            QStringLiteral("Ver lo que falta en el Bloc de Notas")),
      Boton(QStringLiteral("cmdPasarCalculadora"), 1740, 900, 2700, QStringLiteral("Pasar a la calculadora"),
            QStringLiteral("Los premios estimados de este resultado, a la calculadora")),
      Boton(QStringLiteral("cmdCancelar"), 3240, 1440, 1200, QStringLiteral("Cancelar")),
      {.nombre = QStringLiteral("lblEstado"),
       .clase = Clase::Etiqueta,
       .x = 120,
       .y = 1920,
       .ancho = 4560,
       .alto = 480,
       .texto = kBlanco,
       .fuente = kArial825N,
       .opciones = kTransparente},
  };
}

// A number of a box as the user writes it; nothing in it is 0.
double Valor(const QLineEdit* caja) {
  if (caja->text().trimmed().isEmpty()) return 0;
  const std::optional<double> valor = LeerNumero(caja->text().toStdString(), SeparadoresDelUsuario());
  return valor && *valor > 0 ? *valor : 0;
}

void MostrarValor(QLineEdit* caja, double valor) {
  MostrarTexto(caja, QString::fromStdString(FormatoGeneral(RedondearPar(valor, 2), SeparadoresDelUsuario())));
}

// A row of zeros is a row left empty.
template <std::size_t N>
bool Vacia(const std::array<double, N>& valores) {
  return std::all_of(valores.begin(), valores.end(), [](double v) { return v == 0; });
}

template <std::size_t N>
void MostrarFila(const std::array<QLineEdit*, N>& cajas, const std::array<double, N>& valores) {
  const bool vacia = Vacia(valores);
  for (std::size_t k = 0; k < N; ++k) {
    if (vacia) {
      cajas[k]->clear();
    } else {
      MostrarValor(cajas[k], valores[k]);
    }
  }
}

template <std::size_t N>
std::array<double, N> Fila(const std::array<QLineEdit*, N>& cajas) {
  std::array<double, N> valores{};
  for (std::size_t k = 0; k < N; ++k) valores[k] = Valor(cajas[k]);
  return valores;
}

QString EnCifras(double euros) { return QString::fromStdString(FormatoDosDecimales(euros, SeparadoresDelUsuario())); }

// The column as the table shows it when nothing is pending: itself, with
// what its bets win.
DesenlacePendiente ElResultado(const ColumnaEscrutada& c, const ColumnaGanadora& columna) {
  const ContadorAciertos& k = c.contador;
  DesenlacePendiente d{columna, {k[15], k[14], k[13], k[12], k[11], k[10]}, 0};
  if (c.estimacion) d.euros = c.estimacion->premios.ganancia;
  return d;
}

}  // namespace

frmLoQueFalta::frmLoQueFalta(Sesion& sesion, Plataforma& plataforma, QWidget* propietario)
    : QWidget(propietario), sesion_(sesion), plataforma_(plataforma) {
  setObjectName(QStringLiteral("frmLoQueFalta"));
  setWindowTitle(QStringLiteral("VELARION - Lo que falta"));
  setWindowIcon(IconoPrograma());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(14400), Px(8400));
  PonerFondo(this, ColorQt(kGris));
  CrearControles();

  connect(&sesion_, &Sesion::PendientesTerminados, this, &frmLoQueFalta::Terminado);
  connect(&sesion_, &Sesion::PendientesAvanzan, this, [this](int numero, double hecho) {
    if (numero == numero_ && enCurso_) barProgreso->setValue(static_cast<int>(hecho * kPasosProgreso));
  });
  connect(&sesion_, &Sesion::Cambio, this, &frmLoQueFalta::Seguir);
  connect(&sesion_, &Sesion::NombresCambiados, this, &frmLoQueFalta::MostrarColumna);
  connect(cmdPegar, &QPushButton::clicked, this, &frmLoQueFalta::cmdPegar_Click);
  connect(cmdAbrir, &QPushButton::clicked, this, &frmLoQueFalta::cmdAbrir_Click);
  connect(cmdReparto, &QPushButton::clicked, this, &frmLoQueFalta::cmdReparto_Click);
  connect(cmdInforme, &QPushButton::clicked, this, &frmLoQueFalta::cmdInforme_Click);
  connect(cmdPasarCalculadora, &QPushButton::clicked, this, &frmLoQueFalta::cmdPasarCalculadora_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmLoQueFalta::Cancelar);

  LeerEntradas();
  entradas_ = Entradas();
  if (propietario != nullptr && propietario->isVisible()) move(propietario->geometry().center() - rect().center());
  Seguir();
}

// The boxes die with the window's base class and lose the focus as they go:
// their filters must not call back into a window that is no longer one.
frmLoQueFalta::~frmLoQueFalta() {
  Cancelar();
  for (FiltroTeclado* filtro : filtros_) delete filtro;
}

void frmLoQueFalta::CrearControles() {
  picColumna = NuevaArea(this, {"picColumna", 120, 120, 4800, 5280});
  picEstimacion = NuevaArea(this, {"picEstimacion", 120, 5520, 4800, 2760});
  picDesenlaces = NuevaArea(this, {"picDesenlaces", 5040, 120, 9240, 5280});
  picResumen = NuevaArea(this, {"picResumen", 5040, 5520, 9240, 2760});
  for (const Control& c : DisenoColumna()) Crear(c, picColumna);
  for (const Control& c : DisenoEstimacion()) Crear(c, picEstimacion);
  Crear(Etiqueta_(QStringLiteral("lblDesenlaces"), 120, 60, 6000,
                  QStringLiteral("Los mejores desenlaces de lo que falta")),
        picDesenlaces);
  for (const Control& c : DisenoResumen()) Crear(c, picResumen);
  Crear({.nombre = QStringLiteral("imgFondo"),
         .clase = Clase::Imagen,
         .x = 0,
         .y = 0,
         .ancho = 1440,
         .alto = 1155,
         .opciones = kOculto,
         .imagen = QStringLiteral("fondo.png")},
        this);

  for (int i = 0; i <= kPartidos; ++i) {
    const auto f = static_cast<std::size_t>(i);
    txtNombre[f] = Hijo<QLineEdit>(this, Miembro("txtNombre", i));
    lblResultado[f] = Hijo<Etiqueta>(this, Miembro("lblResultado", i));
    if (i == kPartidos) break;
    txtPorcentaje[f] = {Hijo<QLineEdit>(this, Miembro("txtPorcentaje1", i)),
                        Hijo<QLineEdit>(this, Miembro("txtPorcentajeX", i)),
                        Hijo<QLineEdit>(this, Miembro("txtPorcentaje2", i))};
  }
  for (int g = 0; g < 4; ++g) {
    txtPleno[0][static_cast<std::size_t>(g)] = Hijo<QLineEdit>(this, Miembro("txtPlenoCasa", g));
    txtPleno[1][static_cast<std::size_t>(g)] = Hijo<QLineEdit>(this, Miembro("txtPlenoFuera", g));
  }
  txtRecaudacion = Hijo<QLineEdit>(this, QStringLiteral("txtRecaudacion"));
  for (int r = 0; r < 6; ++r) {
    txtReparto[static_cast<std::size_t>(r)] = Hijo<QLineEdit>(this, Miembro("txtReparto", r));
    lblReparto[static_cast<std::size_t>(r)] = Hijo<Etiqueta>(this, Miembro("lblReparto", r));
  }
  cmdReparto = Hijo<QPushButton>(this, QStringLiteral("cmdReparto"));
  cmdReparto->setCheckable(true);
  cmdPegar = Hijo<QPushButton>(this, QStringLiteral("cmdPegar"));
  cmdAbrir = Hijo<QPushButton>(this, QStringLiteral("cmdAbrir"));
  lblEsperanza = Hijo<Etiqueta>(this, QStringLiteral("lblEsperanza"));
  lblProbabilidad = Hijo<Etiqueta>(this, QStringLiteral("lblProbabilidad"));
  lblEstado = Hijo<Etiqueta>(this, QStringLiteral("lblEstado"));
  lblEstado->setWordWrap(true);
  Hijo<Etiqueta>(this, QStringLiteral("lblNota"))->setWordWrap(true);
  cmdInforme = Hijo<QPushButton>(this, QStringLiteral("cmdInforme"));
  cmdPasarCalculadora = Hijo<QPushButton>(this, QStringLiteral("cmdPasarCalculadora"));
  cmdCancelar = Hijo<QPushButton>(this, QStringLiteral("cmdCancelar"));
  cmdCancelar->hide();
  imgFondo = Hijo<Etiqueta>(this, QStringLiteral("imgFondo"));

  // The table, the chart and the progress bar have no kind in the design's rows.
  modelo_ = new ModeloDesenlaces(this);
  tblDesenlaces = new QTableView(picDesenlaces);
  tblDesenlaces->setObjectName(QStringLiteral("tblDesenlaces"));
  picDesenlaces->Colocar(tblDesenlaces, 120, 360, 8940, 4800);
  tblDesenlaces->setModel(modelo_);
  tblDesenlaces->setFont(FuenteQt(kArial825N));
  tblDesenlaces->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblDesenlaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths set once the columns are known: measuring every cell at each
  // computation would cost more than a frame.
  tblDesenlaces->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tblDesenlaces->horizontalHeader()->setMinimumSectionSize(20);
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
    for (int c = 0; c < modelo_->columnCount(); ++c) tblDesenlaces->setColumnWidth(c, modelo_->AnchoColumna(c));
  });
  tblDesenlaces->verticalHeader()->setDefaultSectionSize(Px(240));
  tblDesenlaces->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  grafico_ = new GraficoCategorias(picResumen);
  grafico_->setObjectName(QStringLiteral("graficoCategorias"));
  picResumen->Colocar(grafico_, 4800, 120, 4260, 2400);
  grafico_->setFont(FuenteQt(kArial825N));
  grafico_->setToolTip(QStringLiteral("Probabilidad de tener al menos una apuesta de cada categoría"));

  barProgreso = new QProgressBar(picResumen);
  barProgreso->setObjectName(QStringLiteral("barProgreso"));
  picResumen->Colocar(barProgreso, 120, 1440, 3000, 285);
  barProgreso->setRange(0, kPasosProgreso);
  barProgreso->hide();

  // Amounts and percentages alike: the amount mode of the keystroke filter.
  const auto Filtrar = [this](QLineEdit* caja, int limite) {
    filtros_.push_back(new FiltroTeclado(caja, ModoTecla::Importes, limite, plataforma_, [this] { EntradasCambiadas(); }));
  };
  for (const auto& fila : txtPorcentaje) {
    for (QLineEdit* caja : fila) Filtrar(caja, 6);
  }
  for (const auto& fila : txtPleno) {
    for (QLineEdit* caja : fila) Filtrar(caja, 6);
  }
  Filtrar(txtRecaudacion, 13);
  for (QLineEdit* caja : txtReparto) Filtrar(caja, 6);
}

void frmLoQueFalta::paintEvent(QPaintEvent* /*evento*/) { PintarFondo(*this, *imgFondo); }

// ---- Following the main window ----

void frmLoQueFalta::MostrarColumna() {
  const ColumnaGanadora& columna = sesion_.Columna();
  for (std::size_t i = 0; i <= kPartidos; ++i) {
    MostrarTexto(txtNombre[i], sesion_.NombrePartido(i));
    const std::uint8_t e = columna[i];
    const bool pendiente = e == kSinResultado;
    QString texto = QStringLiteral("?");
    if (!pendiente) {
      texto =
          i == kEntradaPleno ? QString::fromStdString(HallarRESULTADOPOSICION(e)) : QString(QLatin1Char(TextoSigno(e)));
    }
    lblResultado[i]->setText(texto);
    PonerFondo(lblResultado[i], ColorQt(pendiente ? kPendiente : kGris));
    lblResultado[i]->setToolTip(pendiente ? QStringLiteral("Sin resultado") : QString());
  }
}

void frmLoQueFalta::Seguir() {
  MostrarColumna();
  // The bets are being read: the session says when they are there.
  if (sesion_.Importando()) return;
  const TablaApuestas& tabla = sesion_.Apuestas().tabla;
  const bool mismos = ultimo_ && ultimo_->columna == sesion_.Columna() &&
                      ultimo_->tabla.Empaquetadas().data() == tabla.Empaquetadas().data() &&
                      ultimo_->tabla.Total() == tabla.Total();
  if (!mismos) Calcular();
}

bool frmLoQueFalta::Calculando() const { return enCurso_; }

void frmLoQueFalta::Calcular() {
  Calculo calculo;
  calculo.tabla = sesion_.Apuestas().tabla;
  calculo.columna = sesion_.Columna();
  calculo.opciones.estimacion = ModeloDeEntradas(entradas_);
  calculo.opciones.pendientes = true;
  calculo.opciones.mostrar = kMostrar;
  ultimo_ = calculo;
  enCurso_ = true;
  escrutada_.reset();
  modelo_->Vaciar();
  grafico_->Poner(std::nullopt);
  lblEsperanza->clear();
  lblProbabilidad->clear();
  lblEstado->clear();
  cmdPasarCalculadora->setEnabled(false);
  barProgreso->setValue(0);
  // The session replaces the computation under way, if any.
  numero_ = sesion_.CalcularPendientes(calculo.opciones);
  // Longer than a frame: the progress and the way to stop it show.
  const int este = numero_;
  QTimer::singleShot(kUnFotograma, this, [this, este] {
    if (este == numero_ && enCurso_) {
      barProgreso->show();
      cmdCancelar->show();
    }
  });
}

void frmLoQueFalta::Cancelar() {
  if (!enCurso_) return;
  // Stopped, not waited for: it ends at its next progress report.
  sesion_.CancelarPendientes();
  enCurso_ = false;
  barProgreso->hide();
  cmdCancelar->hide();
  lblEstado->setText(QStringLiteral("Cálculo cancelado."));
}

void frmLoQueFalta::Terminado(int numero, const std::optional<ColumnaEscrutada>& escrutada) {
  if (numero != numero_ || !enCurso_) return;
  enCurso_ = false;
  barProgreso->hide();
  cmdCancelar->hide();
  if (!escrutada || !ultimo_) {
    lblEstado->setText(QStringLiteral("Cálculo cancelado."));
    return;
  }
  escrutada_ = escrutada;
  const ColumnaEscrutada& c = *escrutada_;
  if (!c.error.isEmpty()) {
    lblEstado->setText(c.error.at(0).toUpper() + c.error.mid(1) + QLatin1Char('.'));
    return;
  }
  const bool conEuros = ultimo_->opciones.estimacion.has_value();
  std::vector<DesenlacePendiente> filas;
  if (c.pendientes) {
    for (std::size_t i = 0; i < c.pendientes->size(); ++i) filas.push_back((*c.pendientes)[i]);
  } else {
    filas.push_back(ElResultado(c, ultimo_->columna));
  }
  modelo_->Poner(ultimo_->columna, std::move(filas), conEuros);
  if (c.pendientes && c.pendientes->EsperanzaDelSistema()) {
    const Esperanza& e = *c.pendientes->EsperanzaDelSistema();
    lblEsperanza->setText(
        QStringLiteral("Esperanza : %1 Euros (invertido %2 Euros)").arg(EnCifras(e.valor), EnCifras(c.invertido)));
    lblProbabilidad->setText(QStringLiteral("Probabilidad de premio : %1 %").arg(EnCifras(e.probabilidadPremio * 100)));
    grafico_->Poner(e.probabilidadCategoria);
  }
  cmdPasarCalculadora->setEnabled(c.estimacion.has_value());
}

// ---- The estimate's inputs ----

EntradasEstimacion frmLoQueFalta::Entradas() const {
  EntradasEstimacion e;
  for (std::size_t m = 0; m < kPartidos; ++m) e.porcentajes.signos[m] = Fila(txtPorcentaje[m]);
  e.porcentajes.pleno = {{Fila(txtPleno[0]), Fila(txtPleno[1])}};
  if (Vacia((*e.porcentajes.pleno)[0]) && Vacia((*e.porcentajes.pleno)[1])) e.porcentajes.pleno.reset();
  e.recaudacion = Valor(txtRecaudacion);
  e.reparto = Fila(txtReparto);
  return e;
}

void frmLoQueFalta::MostrarEntradas(const EntradasEstimacion& entradas) {
  for (std::size_t m = 0; m < kPartidos; ++m) MostrarFila(txtPorcentaje[m], entradas.porcentajes.signos[m]);
  const auto pleno = entradas.porcentajes.pleno.value_or(std::array<std::array<double, 4>, 2>{});
  for (std::size_t e = 0; e < 2; ++e) MostrarFila(txtPleno[e], pleno[e]);
  if (entradas.recaudacion > 0) {
    MostrarTexto(txtRecaudacion, EnCifras(entradas.recaudacion));
  } else {
    txtRecaudacion->clear();
  }
  for (std::size_t r = 0; r < 6; ++r) MostrarValor(txtReparto[r], entradas.reparto[r]);
}

void frmLoQueFalta::EntradasCambiadas() {
  const EntradasEstimacion nuevas = Entradas();
  if (nuevas == entradas_) return;
  entradas_ = nuevas;
  sesion_.PonerEntradas(nuevas);
  // The same bets and column, valued anew.
  if (!sesion_.Importando()) Calcular();
}

void frmLoQueFalta::LeerEntradas() {
  // A file its reader refused at start stays as it was, and says why, until
  // the user changes an input.
  if (sesion_.FalloEntradas() && sesion_.Entradas() == EntradasEstimacion{}) {
    plataforma_.Mensaje(this, IconoMensaje::Error, *sesion_.FalloEntradas());
  }
  MostrarEntradas(sesion_.Entradas());
}

void frmLoQueFalta::closeEvent(QCloseEvent* evento) {
  Cancelar();
  evento->accept();
}

// Shares read from the clipboard or a file, in percent, over what the boxes hold.
void frmLoQueFalta::TomarPorcentajes(const Resultado<PorcentajesJornada>& leidos) {
  if (!leidos) {
    plataforma_.Mensaje(this, IconoMensaje::Error, leidos.error());
    return;
  }
  EntradasEstimacion e = Entradas();
  for (std::size_t m = 0; m < kPartidos; ++m) {
    for (std::size_t s = 0; s < 3; ++s) e.porcentajes.signos[m][s] = leidos->signos[m][s] * 100;
  }
  e.porcentajes.pleno.reset();
  if (leidos->pleno) {
    e.porcentajes.pleno.emplace();
    for (std::size_t f = 0; f < 2; ++f) {
      for (std::size_t g = 0; g < 4; ++g) (*e.porcentajes.pleno)[f][g] = (*leidos->pleno)[f][g] * 100;
    }
  }
  MostrarEntradas(e);
  EntradasCambiadas();
}

void frmLoQueFalta::cmdPegar_Click() {
  TomarPorcentajes(LeerPorcentajes(QApplication::clipboard()->text().toUtf8(), QStringLiteral("El portapapeles")));
}

void frmLoQueFalta::cmdAbrir_Click() {
  modCommonDialog dialogo(plataforma_);
  dialogo.DialogoPropietario = this;
  dialogo.DialogoFiltro = QStringLiteral("Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|");
  dialogo.DialogoTitulo = QStringLiteral("Abrir Fichero de Porcentajes");
  const QString ruta = dialogo.MostrarDialogoAbrir();
  if (!ruta.isEmpty()) TomarPorcentajes(LeerFicheroPorcentajes(ruta));
}

void frmLoQueFalta::cmdReparto_Click() {
  const bool ver = cmdReparto->isChecked();
  for (std::size_t r = 0; r < 6; ++r) {
    lblReparto[r]->setVisible(ver);
    txtReparto[r]->setVisible(ver);
  }
}

void frmLoQueFalta::cmdInforme_Click() {
  if (!escrutada_ || !escrutada_->error.isEmpty()) {
    plataforma_.Mensaje(this, IconoMensaje::Error, QStringLiteral("NO HAY DATOS PARA MOSTRAR EN EL BLOC DE NOTAS"));
    return;
  }
  GenerarFicheroBlocNotas(plataforma_, this, TextoColumnaEscrutada(*escrutada_), sesion_.Ruta(kFicheroInforme));
}

void frmLoQueFalta::cmdPasarCalculadora_Click() {
  if (!escrutada_ || !escrutada_->estimacion) return;
  const EstimacionPremios& premios = escrutada_->estimacion->premios;
  std::array<double, 6> importes = sesion_.PremiosEuros();
  for (std::size_t r = 0; r < 6; ++r) {
    if (premios.premio[r]) importes[r] = *premios.premio[r];
  }
  sesion_.PonerPremiosEuros(importes);
  lblEstado->setText(QStringLiteral("Los premios estimados están en la calculadora."));
}

}  // namespace velarion
