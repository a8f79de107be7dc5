#include "frmOrdalino.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "ColumnaBase.h"
#include "Fondo.h"
#include "Controles.h"
#include "DetalleApuesta.h"
#include "Escritura.h"
#include "Escrutinio.h"
#include "FicherosJornada.h"
#include "FicherosPrograma.h"
#include "Formato.h"
#include "Imagenes.h"
#include "BlocDeNotas.h"
#include "Plataforma.h"
#include "ResumenAciertos.h"
#include "Rutas.h"
#include "Textos.h"

namespace velarion {

namespace {

constexpr Color kUsado = 0x0080C0FF;
constexpr Color kNoUsado = kBlanco;
constexpr Color kSeleccionado = kGris;
constexpr Color kMarcaVerde = 0x0080FF80;
constexpr Color kMarcaRoja = 0x008080FF;
constexpr Color kEnlace = kBlanco;
constexpr Color kEnlaceResaltado = kGris;

}  // namespace

frmOrdalino::frmOrdalino(Sesion& sesion, Plataforma& plataforma, QWidget* padre)
    : QWidget(padre), sesion_(sesion), plataforma_(plataforma), dialogo_(plataforma) {
  setObjectName(QStringLiteral("frmOrdalino"));
  setWindowTitle(kTituloVentana);
  setWindowIcon(IconoPrograma());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(7935), Px(6840));
  PonerFondo(this, ColorQt(kGris));
  CrearControles();
  ConectarEventos();
}

frmOrdalino::~frmOrdalino() = default;

void frmOrdalino::ConectarEventos() {
  connect(cmdAbrirFichero, &Etiqueta::Click, this, &frmOrdalino::cmdAbrirFichero_Click);
  for (int i = 0; i < kPartidos; ++i) {
    connect(lblResultado1[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSigno1); });
    connect(lblResultadoX[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSignoX); });
    connect(lblResultado2[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSigno2); });
  }
  // The names are the boxes' texts, whatever puts them there: the design, a
  // fixtures file, the user.
  for (std::size_t i = 0; i < txtPartido.size(); ++i) {
    sesion_.PonerNombrePartido(i, txtPartido[i]->text());
    connect(txtPartido[i], &QLineEdit::textChanged, this,
            [this, i](const QString& nombre) { sesion_.PonerNombrePartido(i, nombre); });
  }
  for (int k = 0; k <= 15; ++k) {
    connect(cmdVerDetalle[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { cmdVerDetalle_Click(k); });
  }
  connect(cmdVerenBlocdeNotas, &Etiqueta::Click, this, &frmOrdalino::cmdVerenBlocdeNotas_Click);
  connect(cmdCalculadoraPremios, &QPushButton::clicked, this, &frmOrdalino::cmdCalculadoraPremios_Click);
  connect(cmdLoQueFalta, &Etiqueta::Click, this, &frmOrdalino::cmdLoQueFalta_Click);
  connect(cmdConstruir, &Etiqueta::Click, this, &frmOrdalino::ConstruirPedido);
  connect(lblJornadaPLENOGOLES, &Etiqueta::Click, this, &frmOrdalino::lblJornadaPLENOGOLES_Click);
  // The user's choice, also of the entry already selected.
  connect(cboJornadaPLENOGOLES, &QComboBox::activated, this, &frmOrdalino::cboJornadaPLENOGOLES_Click);
  connect(cboJornada, &QComboBox::activated, this, &frmOrdalino::cboJornada_Click);
  connect(chkComprobacionAciertos, &QCheckBox::clicked, this, &frmOrdalino::chkComprobacionAciertos_Click);
  connect(lblVelarion, &Etiqueta::MouseMove, this, &frmOrdalino::lblVelarion_MouseMove);
  connect(lblDespacho, &Etiqueta::MouseMove, this, &frmOrdalino::lblDespacho_MouseMove);
  const auto AbrirVelarion = [this] { plataforma_.AbrirDireccion(QUrl(kWebVelarion)); };
  connect(imgTamberlo, &Etiqueta::Click, this, AbrirVelarion);
  connect(lblVelarion, &Etiqueta::Click, this, AbrirVelarion);
  connect(lblDespacho, &Etiqueta::Click, this, [this] { plataforma_.AbrirDireccion(QUrl(kWebPrestovalia)); });

  connect(&sesion_, &Sesion::ImportacionAvanza, this,
          [this](std::int32_t n) { lblApuImportadas->setText(QString::number(n)); });
  connect(&sesion_, &Sesion::ImportacionEmpezada, this, &frmOrdalino::ImportacionEmpezada);
  connect(&sesion_, &Sesion::ImportacionTerminada, this, &frmOrdalino::ImportacionTerminada);
  connect(&sesion_, &Sesion::RecuentoTerminado, this, [this] {
    if (AutoComprobacion()) MostrarLineasAciertos();
  });
}

// ---- Start-up and shut-down ----

void frmOrdalino::Form_Load() {
  arrancando_ = true;
  Arrancar();
}

void frmOrdalino::TerminarArranque() {
  arrancando_ = false;
  // A stop signal during start-up: the one shut-down, now that it has ended.
  if (cierrePedido_) close();
  emit ArranqueTerminado();
}

void frmOrdalino::PedirCierre() {
  if (!arrancando_) {
    // A box or dialog open now is answered first; the shut-down runs once
    // its own event loop has returned, never inside it.
    plataforma_.CerrarDialogos();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  // Start-up runs to its end first: an import under way stops at its next
  // progress report, and a message box open now is answered.
  cierrePedido_ = true;
  sesion_.DetenerImportacion();
  plataforma_.CerrarDialogos();
}

void frmOrdalino::Avisar(IconoMensaje icono, const QString& texto) {
  // Once the window is to close, no new box waits for an answer.
  if (cierrePedido_) return;
  plataforma_.Mensaje(this, icono, texto);
}

void frmOrdalino::Arrancar() {
  sesion_.CargarFicheros();
  Cargando = true;
  cboJornada->clear();
  cboJornada->addItem(QStringLiteral("----"));
  for (int n = 1; n <= 99; ++n) cboJornada->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  cboJornada->setCurrentIndex(0);
  cboJornadaPLENOGOLES->setCurrentIndex(0);
  CargarFicheroPartidos(kFicheroPartidos);
  Cargando = false;

  // The winning column its file kept, with the looks of its labels.
  sesion_.PonerContarSiempre(AutoComprobacion());
  if (sesion_.ColumnaLeida()) {
    for (int m = 0; m < kPartidos; ++m) MostrarResultado(m);
    for (std::size_t fila = 0; fila < 2; ++fila) {
      for (Etiqueta* gol : {lblSignoGOLES0[fila], lblSignoGOLES1[fila], lblSignoGOLES2[fila], lblSignoGOLESM[fila]}) {
        PonerColores(gol, ColorQt(kBlanco), ColorQt(kTextoAtenuado));
      }
    }
    lblJornadaPLENOGOLES->setText(
        QString::fromStdString(HallarRESULTADOPOSICION(sesion_.Columna()[kEntradaPleno])));
  }

  const std::optional<Resultado<QString>>& ultimo = sesion_.UltimoFichero();
  if (!ultimo) {
    ActualizarMarcasColor();
    TerminarArranque();
    return;
  }
  if (!*ultimo) {
    // A record without a line: quietly, the window opens as at a first start.
    HabilitarControles();
    TerminarArranque();
    return;
  }
  importacionDeArranque_ = true;
  sesion_.Importar(**ultimo);
}

void frmOrdalino::closeEvent(QCloseEvent* evento) {
  if (sesion_.Importando() || arrancando_) {
    // The import stops at its next progress report; the window closes once it
    // has ended.
    cierrePedido_ = true;
    sesion_.DetenerImportacion();
    evento->ignore();
    return;
  }
  Form_Unload();
  evento->accept();
}

void frmOrdalino::Form_Unload() {
  if (descargada_) return;
  descargada_ = true;
  emit Descargando();
  // A failure here is as quiet as the rest of the shut-down.
  sesion_.GuardarFicheros();
  sesion_.VaciarApuestas();
}

void frmOrdalino::paintEvent(QPaintEvent* /*evento*/) { PintarFondo(*this, *imgFondo); }

// ---- Busy state ----

void frmOrdalino::DeshabilitarControles() {
  for (Area* area : {picNombreFichero, picCombinacion, picEstadisticas}) area->Bloquear(true);
  for (QWidget* control : std::initializer_list<QWidget*>{lblVelarion, lblDespacho, cmdCalculadoraPremios}) {
    control->setEnabled(false);
  }
}

void frmOrdalino::HabilitarControles() {
  for (Area* area : {picNombreFichero, picCombinacion, picEstadisticas}) area->Bloquear(false);
  for (QWidget* control : std::initializer_list<QWidget*>{lblVelarion, lblDespacho, cmdCalculadoraPremios}) {
    control->setEnabled(true);
  }
}

bool frmOrdalino::Ocupada() const { return picCombinacion->Bloqueada(); }

// ---- Bets import ----

void frmOrdalino::cmdAbrirFichero_Click() {
  dialogo_.DialogoPropietario = this;
  dialogo_.DialogoFiltro = kFiltroApuestas;
  dialogo_.DialogoFichero.clear();
  dialogo_.DialogoTitulo = kTituloAbrir;
  NombreFichero = dialogo_.MostrarDialogoAbrir();
  if (NombreFichero.isEmpty()) return;

  importacionDeArranque_ = false;
  sesion_.Importar(NombreFichero);
}

// Bets start to come in: a file imported, or a system built in another
// window. Whatever counts they had goes, and the window is busy until they
// are in.
void frmOrdalino::ImportacionEmpezada() {
  ReiniciarImportacion();
  ReiniciarColumnaBase();
  DeshabilitarControles();
  MostrarFichero();
}

void frmOrdalino::ImportacionTerminada(const Esperado<ResultadoImportacion, FalloImportacion>& importada) {
  const bool arranque = std::exchange(importacionDeArranque_, false);
  if (!importada) {
    // The failure path: a stop, or a failure at start-up, shows no message.
    if (!importada.error().detenida && !arranque) {
      Avisar(IconoMensaje::Error,
             kErrorImportar + QString::fromStdString(importada.error().descripcion) + QStringLiteral(")"));
    }
    ReiniciarImportacion();
    HabilitarControles();
    // The hit lines would otherwise still count bets that are gone.
    if (!arranque && AutoComprobacion()) RellenarCombosAciertos();
  } else {
    const ResultadoImportacion& resultado = *importada;
    if (resultado.limiteAlcanzado) Avisar(IconoMensaje::Aviso, kLimiteApuestas);

    const std::int64_t n = sesion_.TotalApuestas();
    lblApuImportadas->setText(Numero(n, 0, true));
    // 0.75 euros and 124.7895 pesetas a bet, exactly: the pesetas rounded half up.
    lblApuImportadasEURO->setText(Numero(n * 75, 2, true));
    lblApuImportadasEURO->setToolTip(Numero((n * 1247895 + 5) / 10, 3, true) + QStringLiteral(" Pts"));
    MostrarColumnaBase();
    for (Etiqueta* linea : Label1) linea->clear();
    if (AutoComprobacion()) MostrarLineasAciertos();  // counted by the import itself
    HabilitarControles();

    if (resultado.caracteresInvalidos) {
      Avisar(IconoMensaje::Aviso, kAvisoCaracteres);
    } else if (n == 0) {
      Avisar(IconoMensaje::Aviso, kAvisoCeroApuestas);
    }
    ActualizarMarcasColor();
  }
  if (arrancando_) {
    TerminarArranque();
  } else if (cierrePedido_) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void frmOrdalino::ReiniciarImportacion() {
  lblApuImportadas->setText(QStringLiteral("0"));
  lblApuImportadasEURO->setText(QStringLiteral("0"));
  lblApuImportadasEURO->setToolTip(QStringLiteral("0 Pts"));
  for (QPushButton* boton : cmdVerDetalle) boton->hide();
}

void frmOrdalino::MostrarFichero() {
  const QString legible = RutaLegible(sesion_.RutaApuestas());
  MostrarTexto(txtFichero, NombreDeFichero(legible));
  txtFichero->setToolTip(legible);
  setWindowTitle(kTituloVentana + kTituloConFichero + txtFichero->text());
}

// ---- Base column summary ----

void frmOrdalino::MarcarSigno(int fila, Signo signo, bool usado) {
  static constexpr std::array<std::array<Etiqueta*, kPartidos> frmOrdalino::*, 3> kColumnas{
      &frmOrdalino::lblSigno1, &frmOrdalino::lblSignoX, &frmOrdalino::lblSigno2};
  signosUsados_[static_cast<std::size_t>(fila)][signo] = usado;
  PonerColores((this->*kColumnas[signo])[static_cast<std::size_t>(fila)], ColorQt(usado ? kUsado : kNoUsado),
               ColorQt(usado ? kNegro : kTextoAtenuado));
}

void frmOrdalino::MarcarGol(Etiqueta* gol, bool usado) {
  PonerColores(gol, ColorQt(usado ? kUsado : kNoUsado), ColorQt(usado ? kNegro : kTextoAtenuado));
}

void frmOrdalino::ReiniciarColumnaBase() {
  lblNDobles->setText(QStringLiteral("0 Dobles"));
  lblNTriples->setText(QStringLiteral("0 Triples"));
  for (int m = 0; m < kPartidos; ++m) {
    for (Signo s = 0; s < 3; ++s) MarcarSigno(m, s, false);
  }
}

void frmOrdalino::MostrarColumnaBase() {
  const ResumenColumnaBase resumen = CalcularColumnaBase(sesion_.Apuestas().conteoSignos, sesion_.Apuestas().plenosUsados);
  for (int m = 0; m < kPartidos; ++m) {
    for (Signo s = 0; s < 3; ++s) MarcarSigno(m, s, resumen.signosUsados[static_cast<std::size_t>(m)][s]);
  }
  for (std::size_t fila = 0; fila < 2; ++fila) {
    const std::array<Etiqueta*, 4> goles{lblSignoGOLES0[fila], lblSignoGOLES1[fila], lblSignoGOLES2[fila],
                                         lblSignoGOLESM[fila]};
    for (std::size_t g = 0; g < 4; ++g) MarcarGol(goles[g], resumen.golesUsados[fila][g]);
  }
  lblNDobles->setText(QStringLiteral("%1 Dobles").arg(resumen.dobles));
  lblNTriples->setText(QStringLiteral("%1 Triples").arg(resumen.triples));
}

// ---- Scrutiny and hits table ----

bool frmOrdalino::AutoComprobacion() const { return chkComprobacionAciertos->isChecked(); }

// The count runs on the session's worker; the lines fill when it ends.
void frmOrdalino::RellenarCombosAciertos() { sesion_.Recontar(); }

void frmOrdalino::MostrarLineasAciertos() {
  const ContadorAciertos& contador = sesion_.Contador();
  for (int k = 0; k <= 15; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Label1[i]->setText(QString::fromStdString(LineaAciertos(k, contador[i])));
    if (k >= 10) cmdVerDetalle[i]->setVisible(BotonDetalleVisible(contador, k));
  }
}

void frmOrdalino::chkComprobacionAciertos_Click() {
  sesion_.PonerContarSiempre(AutoComprobacion());
  if (AutoComprobacion()) {
    chkComprobacionAciertos->setToolTip(kAyudaComprobacionActivada);
    RellenarCombosAciertos();
  } else {
    chkComprobacionAciertos->setToolTip(kAyudaComprobacionDesactivada);
    for (std::size_t k = 0; k <= 15; ++k) {
      Label1[k]->clear();
      cmdVerDetalle[k]->hide();
    }
  }
}

// The bet of a top category that holds one, match by match, with its misses.
void frmOrdalino::cmdVerDetalle_Click(int k) {
  // Against the column as it is: a count not yet back is made here.
  sesion_.ContadorAlDia();
  const ApuestasCargadas& apuestas = sesion_.Apuestas();
  const std::optional<std::string> detalle =
      TextoDetalleApuesta(apuestas.tabla, apuestas.aciertos, sesion_.Columna(), sesion_.Nombres(), k);
  if (detalle) Avisar(IconoMensaje::Aviso, QString::fromStdString(*detalle));
}

// ---- Reports ----

void frmOrdalino::cmdVerenBlocdeNotas_Click() {
  if (Label1[0]->text().isEmpty()) {
    Avisar(IconoMensaje::Error, QStringLiteral("NO HAY DATOS PARA MOSTRAR EN EL BLOC DE NOTAS"));
    return;
  }
  // The lines show the counters of the last scrutiny whenever they show at all.
  GenerarFicheroBlocNotas(plataforma_, this, TextoResumenAciertos(sesion_.Contador()), sesion_.Ruta(kFicheroInforme));
}

// ---- Prize calculator and what is left: windows of their own ----

void frmOrdalino::cmdCalculadoraPremios_Click() {
  if (sesion_.TotalApuestas() <= 0) {
    Avisar(IconoMensaje::Error, QStringLiteral("ERROR: HAY 0 APUESTAS CARGADAS"));
    return;
  }
  emit CalculadoraPedida();
}

void frmOrdalino::cmdLoQueFalta_Click() {
  if (sesion_.TotalApuestas() <= 0) {
    Avisar(IconoMensaje::Error, QStringLiteral("ERROR: HAY 0 APUESTAS CARGADAS"));
    return;
  }
  emit LoQueFaltaPedida();
}

// ---- Winning column ----

void frmOrdalino::MostrarResultado(int fila) {
  const auto i = static_cast<std::size_t>(fila);
  const std::uint8_t signo = sesion_.Columna()[i];
  const std::array<Etiqueta*, 3> etiquetas{lblResultado1[i], lblResultadoX[i], lblResultado2[i]};
  for (std::size_t s = 0; s < 3; ++s) {
    const bool seleccionada = s == signo;
    PonerColores(etiquetas[s], ColorQt(seleccionada ? kSeleccionado : kBlanco), ColorQt(seleccionada ? kNegro : kGris));
  }
}

void frmOrdalino::lblResultado_Click(int fila, Signo signo) {
  const auto i = static_cast<std::size_t>(fila);
  // A second click on the selected sign clears the match's result.
  sesion_.PonerEntrada(i, sesion_.Columna()[i] == signo ? kSinResultado : signo);
  MostrarResultado(fila);
  ActualizarMarcasColor();
}

void frmOrdalino::lblJornadaPLENOGOLES_Click() {
  if (sesion_.TotalApuestas() <= 0) return;
  DeshabilitarControles();
  cboJornadaPLENOGOLES->show();
  cboJornadaPLENOGOLES->raise();
  cboJornadaPLENOGOLES->setFocus();
}

void frmOrdalino::cboJornadaPLENOGOLES_Click() {
  if (Cargando) return;
  lblJornadaPLENOGOLES->setText(cboJornadaPLENOGOLES->currentText());
  const QString almacenado = lblJornadaPLENOGOLES->text().remove(QLatin1Char('-'));
  cboJornadaPLENOGOLES->hide();
  HabilitarControles();
  sesion_.PonerEntrada(kEntradaPleno, static_cast<std::uint8_t>(HallarPOSICIONRESULTADO(almacenado.toStdString())));
  ActualizarMarcasColor();
}

void frmOrdalino::ActualizarMarcasColor() {
  for (std::size_t i = 0; i < kPartidos; ++i) {
    const std::uint8_t signo = sesion_.Columna()[i];
    if (signo > kSigno2) {
      lblColor[i]->hide();
      continue;
    }
    PonerFondo(lblColor[i], ColorQt(signosUsados_[i][signo] ? kMarcaVerde : kMarcaRoja));
    lblColor[i]->show();
  }
}

// ---- Matchday fixtures ----

bool frmOrdalino::CargarFicheroPartidos(const QString& nombre) {
  const LecturaPartidos lectura = CargarPartidos(sesion_.Directorio(), nombre);
  if (lectura.jornada) cboJornada->setCurrentIndex(*lectura.jornada);
  MostrarFilas(lectura.filas);
  if (!lectura.completo) return false;
  cboJornada->setEnabled(false);  // until the program ends
  return true;
}

void frmOrdalino::MostrarFilas(const QStringList& filas) {
  for (qsizetype k = 0; k < filas.size(); ++k) MostrarTexto(txtPartido[static_cast<std::size_t>(k)], filas[k]);
}

void frmOrdalino::cboJornada_Click() {
  if (Cargando) return;
  if (cboJornada->currentIndex() <= 0) return;
  const QString jornada = cboJornada->currentText();
  // The text file's rows as far as it goes, then the XML file when it fell short.
  const LecturaJornadaTexto texto = CargarJornadaTexto(sesion_.Directorio(), jornada);
  MostrarFilas(texto.filas);
  if (!texto.completo) CargarJornadaXml(jornada);
}

void frmOrdalino::CargarJornadaXml(const QString& jornada) {
  const LecturaJornadaXml lectura = velarion::CargarJornadaXml(sesion_.Directorio(), jornada);
  switch (lectura.estado) {
    case LecturaJornadaXml::Estado::Malformado: Avisar(IconoMensaje::Error, ErrorJornada(jornada)); return;
    case LecturaJornadaXml::Estado::Erroneo:
      Avisar(IconoMensaje::Error, ErrorJornada(jornada));
      for (QLineEdit* fila : txtPartido) fila->clear();
      return;
    case LecturaJornadaXml::Estado::Correcto:
      for (const LecturaJornadaXml::Entrada& entrada : lectura.entradas) {
        MostrarTexto(txtPartido[static_cast<std::size_t>(entrada.numero - 1)], entrada.equipos);
      }
      return;
  }
}

// ---- Links bar ----

void frmOrdalino::ResaltarEnlace(Etiqueta* resaltado, Etiqueta* normal) {
  PonerTexto(resaltado, ColorQt(kEnlaceResaltado));
  QFont subrayada = resaltado->font();
  subrayada.setUnderline(true);
  resaltado->setFont(subrayada);
  PonerTexto(normal, ColorQt(kEnlace));
  QFont llana = normal->font();
  llana.setUnderline(false);
  normal->setFont(llana);
}

void frmOrdalino::lblDespacho_MouseMove() {
  ResaltarEnlace(lblDespacho, lblVelarion);
  imgBola[0]->hide();
  imgBola[1]->show();
}

void frmOrdalino::lblVelarion_MouseMove() {
  ResaltarEnlace(lblVelarion, lblDespacho);
  imgBola[0]->show();
  imgBola[1]->hide();
}

}  // namespace velarion
