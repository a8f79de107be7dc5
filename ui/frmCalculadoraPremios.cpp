/*
 * A modal prize calculator. It builds its controls from a layout list, then finds each prize
 * category's count and amount boxes by name and puts a keystroke filter on each; a focus loss in
 * any box recomputes the totals. Form_Load fills the boxes from the data it was given and computes
 * the totals. Volver writes the amounts that parse back into that data and accepts. The report
 * picture writes the same rows and totals to a text file. Painting lays down a window-sized
 * texture and then the hidden picture's tiles.
 */
#include "frmCalculadoraPremios.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "Calculadora.h"
#include "Fondo.h"
#include "Diseno.h"
#include "FiltroTeclado.h"
#include "Formato.h"
#include "Imagenes.h"
#include "BlocDeNotas.h"
#include "InformePremios.h"

namespace velarion {

namespace {

constexpr Fuente kCourier975N{"Courier New", 9.75, true};
constexpr Color kRojo = 0x000000FF;
constexpr Color kVerde = 0x00008000;

// Keystroke filter modes of the two kinds of box.

std::vector<Control> DisenoCalculadora() {
  // The outline first: it lies under every control.
  std::vector<Control> filas{
      {.nombre = Miembro("Shape4", 4),
       .clase = Clase::Rectangulo,
       .x = 240,
       .y = 360,
       .ancho = 2415,
       .alto = 3255,
       .texto = kNegro},
      {.nombre = Miembro("lbltitulo", 2),
       .clase = Clase::Etiqueta,
       .x = 240,
       .y = 120,
       .ancho = 2415,
       .alto = 255,
       .fondo = kGris,
       .texto = kNegro,
       .fuente = kArial9N,
       .titulo = QStringLiteral("Calculadora"),
       .opciones = kBorde | kCentrado},
      {.nombre = QStringLiteral("cmdVerInformePremios"),
       .clase = Clase::Imagen,
       .x = 2280,
       .y = 80,
       .ancho = 380,
       .alto = 380,
       .ayuda = QStringLiteral("Ver informe resumen de los premios"),
       .opciones = kMano | kEstirada,
       .imagen = QStringLiteral("bloc.svg")},
      {.nombre = QStringLiteral("Label11"),
       .clase = Clase::Etiqueta,
       .x = 330,
       .y = 430,
       .ancho = 1860,
       .alto = 210,
       .texto = kBlanco,
       .fuente = kArial825N,
       .titulo = QStringLiteral("Nº PREMIOS") + QString(9, QLatin1Char(' ')) + QStringLiteral("EUROS"),
       .opciones = kTransparente | kAjustado},
  };
  // These two arrays are read by category index and hold six entries each, so kCategoriasDePremio
  // must not exceed six.
  const char* const etiquetas[] = {"Label1", "Label10", "Label13", "Label14", "Label15", "Label16"};
  const int alturas[] = {730, 1095, 1455, 1815, 2175, 2535};
  // Each category adds three controls: its caption, its count box and its amount box, in rows 360
  // apart starting at 720.
  for (std::size_t c = 0; c < kCategoriasDePremio; ++c) {
    const int k = static_cast<int>(c);
    filas.push_back({.nombre = QString::fromLatin1(etiquetas[c]),
                     .clase = Clase::Etiqueta,
                     .x = 315,
                     .y = alturas[c],
                     .ancho = 270,
                     .alto = 210,
                     .texto = kBlanco,
                     .fuente = kArial825N,
                     .titulo = QStringLiteral("%1 :").arg(AciertosDeCategoria(c)),
                     .opciones = kTransparente | kDerecha | kAjustado});
    // Named by Miembro with the category index, the same name the constructor searches for.
    filas.push_back({.nombre = Miembro("txtCalculadoraPremios", k),
                     .clase = Clase::Texto,
                     .x = 600,
                     .y = 720 + 360 * k,
                     .ancho = 615,
                     .alto = 315,
                     .texto = kNegro,
                     .fuente = kArial825N,
                     .titulo = QStringLiteral("0")});
    filas.push_back({.nombre = Miembro("txtCalculadoraEuros", k),
                     .clase = Clase::Texto,
                     .x = 1320,
                     .y = 720 + 360 * k,
                     .ancho = 1215,
                     .alto = 315,
                     .fondo = kBlanco,
                     .fuente = kArial825N,
                     .titulo = QStringLiteral("0"),
                     .opciones = kDerecha});
  }
  // Read-only: CalcularTotales writes the sum here, and the percentage in the box below.
  filas.push_back({.nombre = QStringLiteral("txtPremiosTOTAL"),
                   .clase = Clase::Texto,
                   .x = 600,
                   .y = 2880,
                   .ancho = 1935,
                   .alto = 300,
                   .fondo = kGrisClaro,
                   .fuente = kCourier975N,
                   .opciones = kSoloLectura | kDerecha});
  filas.push_back({.nombre = QStringLiteral("txtPorcentajeTOTAL"),
                   .clase = Clase::Texto,
                   .x = 600,
                   .y = 3240,
                   .ancho = 1935,
                   .alto = 300,
                   .fondo = kGrisClaro,
                   .texto = kRojo,
                   .fuente = kCourier975N,
                   .opciones = kSoloLectura | kDerecha});
  filas.push_back({.nombre = QStringLiteral("cmdVolver"),
                   .clase = Clase::Boton,
                   .x = 840,
                   .y = 3840,
                   .ancho = 1215,
                   .alto = 255,
                   .fondo = kGris,
                   .fuente = kArial9N,
                   .titulo = QStringLiteral("Volver"),
                   .opciones = kMano});
  // Hidden and placed beyond the 2880-wide design: only its picture is used, as the tile for
  // paintEvent.
  filas.push_back({.nombre = QStringLiteral("imgFondo"),
                   .clase = Clase::Imagen,
                   .x = 3600,
                   .y = 960,
                   .ancho = 1440,
                   .alto = 1155,
                   .opciones = kOculto,
                   .imagen = QStringLiteral("fondo.png")});
  return filas;
}

// Returns the raw text pairs, count then amount, in category order; both arrays must already be
// filled by the constructor.
FilasPremios Filas(const PorCategoria<QLineEdit*>& cuentas, const PorCategoria<QLineEdit*>& importes) {
  FilasPremios filas;
  for (std::size_t k = 0; k < filas.size(); ++k) filas[k] = {cuentas[k]->text(), importes[k]->text()};
  return filas;
}

}  // namespace

frmCalculadoraPremios::frmCalculadoraPremios(QWidget* propietario, Plataforma& plataforma, DatosCalculadora datos)
    : QDialog(propietario), plataforma_(plataforma), datos_(std::move(datos)) {
  setObjectName(QStringLiteral("frmCalculadoraPremios"));
  setWindowTitle(QStringLiteral("Calculadora de Premios"));
  setWindowIcon(QIcon(Imagen(QStringLiteral("calculadora.svg"), {32, 32})));
  // A title bar without a control box: "Volver" is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(2880), Px(4185));
  // The texture is cut to size() only after the size is fixed, so it covers the whole window
  // exactly.
  textura_ = ImagenParaPintar(QStringLiteral("textura.png"), size());
  setModal(true);

  // Every control is created before the lookups below, which find them by name.
  for (const Control& c : DisenoCalculadora()) Crear(c, this);
  for (std::size_t i = 0; i < kCategoriasDePremio; ++i) {
    const int k = static_cast<int>(i);
    txtCalculadoraPremios[i] = findChild<QLineEdit*>(Miembro("txtCalculadoraPremios", k));
    txtCalculadoraEuros[i] = findChild<QLineEdit*>(Miembro("txtCalculadoraEuros", k));
    // The limits are for typing: counts set from the scrutiny may be longer.
    filtros_.push_back(
        new FiltroTeclado(txtCalculadoraPremios[i], ModoTecla::Enteros, 5, plataforma_, [this] { CalcularTotales(); }));
    filtros_.push_back(
        new FiltroTeclado(txtCalculadoraEuros[i], ModoTecla::Importes, 13, plataforma_, [this] { CalcularTotales(); }));
  }
  txtPremiosTOTAL = findChild<QLineEdit*>(QStringLiteral("txtPremiosTOTAL"));
  txtPorcentajeTOTAL = findChild<QLineEdit*>(QStringLiteral("txtPorcentajeTOTAL"));
  cmdVerInformePremios = findChild<Etiqueta*>(QStringLiteral("cmdVerInformePremios"));
  imgFondo = findChild<QLabel*>(QStringLiteral("imgFondo"));
  auto* volver = findChild<QPushButton*>(QStringLiteral("cmdVolver"));
  volver->setAutoDefault(false);  // Enter in a box is a key for the filter, never a click here
  volver->setDefault(false);
  connect(volver, &QPushButton::clicked, this, &frmCalculadoraPremios::cmdVolver_Click);
  connect(cmdVerInformePremios, &Etiqueta::Click, this, &frmCalculadoraPremios::cmdVerInformePremios_Click);

  // Centred on the main window.
  if (propietario != nullptr) move(propietario->geometry().center() - rect().center());
}

// The boxes die with the dialog's base class and lose the focus as they go:
// their filters must not call back into a window that is no longer one.
frmCalculadoraPremios::~frmCalculadoraPremios() {
  // The filters are children of their boxes; deleting each one now also takes it off its box, so
  // the boxes neither call it nor delete it again.
  for (FiltroTeclado* filtro : filtros_) delete filtro;
}

// Must run after construction, since it reads the boxes the constructor found.
void frmCalculadoraPremios::Form_Load() {
  const Separadores separadores = SeparadoresDelUsuario();
  for (std::size_t k = 0; k < kCategoriasDePremio; ++k) {
    // The count is read by the category's number of hits, not by its index, so contador is indexed
    // by hits.
    const auto aciertos = static_cast<std::size_t>(AciertosDeCategoria(k));
    MostrarTexto(txtCalculadoraPremios[k], QString::number(datos_.contador[aciertos]));
    MostrarTexto(txtCalculadoraEuros[k],
                 QString::fromStdString(FormatoDosDecimales(datos_.premiosEuros[k], separadores)));
  }
  // Computed only once every box is filled, since it reads all of them.
  CalcularTotales();
}

void frmCalculadoraPremios::CalcularTotales() {
  // Recomputed from the boxes' current text each time, never from stored values.
  const Totales totales = velarion::CalcularTotales(Filas(txtCalculadoraPremios, txtCalculadoraEuros),
                                                    datos_.totalApuestas, SeparadoresDelUsuario());
  MostrarTexto(txtPremiosTOTAL, totales.total);
  txtPremiosTOTAL->setToolTip(totales.ayudaTotal);
  // Green or red according to totales.verde, set before the percentage text is shown.
  PonerTexto(txtPorcentajeTOTAL, ColorQt(totales.verde ? kVerde : kRojo));
  MostrarTexto(txtPorcentajeTOTAL, totales.porcentaje);
}

void frmCalculadoraPremios::cmdVolver_Click() {
  // Amounts are parsed with the user's separators, the same ones Form_Load used to show them.
  const Separadores separadores = SeparadoresDelUsuario();
  for (std::size_t k = 0; k < kCategoriasDePremio; ++k) {
    // An amount that does not convert keeps the one stored before.
    if (const auto importe = LeerNumero(txtCalculadoraEuros[k]->text().toStdString(), separadores)) {
      datos_.premiosEuros[k] = *importe;
    }
  }
  // Accepts only after the amounts are copied, so datos_ already holds them when exec returns.
  accept();
}

void frmCalculadoraPremios::cmdVerInformePremios_Click() {
  // Refreshed from the boxes first, so the report's totals match their text even when no focus
  // loss has recomputed them.
  CalcularTotales();
  DatosInformePremios datos;
  datos.fichero = datos_.fichero;
  datos.totalApuestas = datos_.totalApuestas;
  datos.columna = datos_.columna;
  datos.filas = Filas(txtCalculadoraPremios, txtCalculadoraEuros);
  datos.total = txtPremiosTOTAL->text();
  datos.porcentaje = txtPorcentajeTOTAL->text();
  GenerarFicheroBlocNotas(plataforma_, this, TextoInformePremios(datos, SeparadoresDelUsuario()), datos_.rutaInforme);
}

void frmCalculadoraPremios::paintEvent(QPaintEvent* /*evento*/) {
  {
    // The window's own picture, the matches area's, under the tiles.
    QPainter pintor(this);
    // The painter ends at the closing brace, before PintarFondo opens its own on the same widget;
    // Qt allows only one active painter per device.
    pintor.drawImage(0, 0, textura_);
  }
  PintarFondo(*this, *imgFondo);
}

// Esc would reject the dialog: the window closes only through "Volver".
void frmCalculadoraPremios::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(evento);
}

}  // namespace velarion
