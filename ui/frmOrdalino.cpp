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
#include "frmCalculadoraPremios.h"
#include "frmLoQueFalta.h"

namespace velarion {

namespace {

constexpr Color kUsado = 0x0080C0FF;
constexpr Color kNoUsado = kBlanco;
constexpr Color kSeleccionado = kGris;
constexpr Color kMarcaVerde = 0x0080FF80;
constexpr Color kMarcaRoja = 0x008080FF;
constexpr Color kEnlace = kBlanco;
constexpr Color kEnlaceResaltado = kGris;

// The file name: the part of a path after its last separator.
QString NombreDeFichero(const QString& ruta) {
  qsizetype ultimo = ruta.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
  ultimo = qMax(ultimo, ruta.lastIndexOf(QLatin1Char('\\')));
#endif
  return ruta.mid(ultimo + 1);
}

// Counts a scope as under way for as long as it runs, whatever way it ends.
class Mientras {
 public:
  explicit Mientras(int& cuenta) : cuenta_(cuenta) { ++cuenta_; }
  ~Mientras() { --cuenta_; }
  Mientras(const Mientras&) = delete;
  Mientras& operator=(const Mientras&) = delete;

 private:
  int& cuenta_;
};

}  // namespace

frmOrdalino::frmOrdalino(QString directorioPrograma, Plataforma& plataforma, QWidget* padre)
    : QWidget(padre), directorio_(std::move(directorioPrograma)), plataforma_(plataforma), dialogo_(plataforma) {
  setObjectName(QStringLiteral("frmOrdalino"));
  setWindowTitle(kTituloVentana);
  setWindowIcon(IconoPrograma());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(Px(7935), Px(6840));
  PonerFondo(this, ColorQt(kGris));
  hilos_.setMaxThreadCount(1);
  CrearControles();
  ConectarEventos();
}

// The "Lo que falta" window goes first: its computation is stopped before
// the thread pool waits for it.
frmOrdalino::~frmOrdalino() { delete loQueFalta_; }

void frmOrdalino::ConectarEventos() {
  connect(cmdAbrirFichero, &Etiqueta::Click, this, &frmOrdalino::cmdAbrirFichero_Click);
  for (int i = 0; i < kPartidos; ++i) {
    connect(lblResultado1[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSigno1); });
    connect(lblResultadoX[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSignoX); });
    connect(lblResultado2[i], &Etiqueta::Click, this, [this, i] { lblResultado_Click(i, kSigno2); });
  }
  for (int k = 0; k <= 15; ++k) {
    connect(cmdVerDetalle[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
            [this, k] { cmdVerDetalle_Click(k); });
  }
  connect(cmdVerenBlocdeNotas, &Etiqueta::Click, this, &frmOrdalino::cmdVerenBlocdeNotas_Click);
  connect(cmdCalculadoraPremios, &QPushButton::clicked, this, &frmOrdalino::cmdCalculadoraPremios_Click);
  connect(cmdLoQueFalta, &Etiqueta::Click, this, &frmOrdalino::cmdLoQueFalta_Click);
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
}

QString frmOrdalino::Ruta(const QString& nombre) const { return QDir(directorio_).filePath(nombre); }

// ---- Start-up and shut-down ----

void frmOrdalino::Form_Load() {
  arrancando_ = true;
  Arrancar();
  arrancando_ = false;
  // A stop signal during start-up: the one shut-down, now that it has ended.
  if (cierrePedido_) close();
}

void frmOrdalino::PedirCierre() {
  if (!arrancando_) {
    close();
    return;
  }
  // Start-up runs to its end first: an import under way stops at its next
  // progress report, and a message box open now is answered.
  cierrePedido_ = true;
  plataforma_.CerrarMensaje();
}

void frmOrdalino::Avisar(IconoMensaje icono, const QString& texto) {
  // Once the window is to close, no new box waits for an answer.
  if (cierrePedido_) return;
  plataforma_.Mensaje(this, icono, texto);
}

void frmOrdalino::Arrancar() {
  BorrarTemporalesAbandonados(directorio_);
  Cargando = true;
  cboJornada->clear();
  cboJornada->addItem(QStringLiteral("----"));
  for (int n = 1; n <= 99; ++n) cboJornada->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  cboJornada->setCurrentIndex(0);
  cboJornadaPLENOGOLES->setCurrentIndex(0);
  CargarFicheroPartidos(kFicheroPartidos);
  Cargando = false;

  ColumnaGanadora_ = ColumnaSinResultado();
  LeerColumnaGanadora();

  const QString ultimo = Ruta(kFicheroUltimo);
  if (QFileInfo::exists(ultimo)) {
    const Resultado<QByteArray> linea = LeerPrimeraLinea(ultimo);
    // The path as it was written, byte for byte: no trimming, no check. A
    // failure is quiet: the window opens as at a first start.
    if (!linea || !ImportarApuestas(TextoDesdeBytes(*linea))) {
      HabilitarControles();
      return;
    }
  }
  ActualizarMarcasColor();
}

void frmOrdalino::closeEvent(QCloseEvent* evento) {
  if (importando_ > 0) {
    // The import stops at its next progress report; the window closes once it
    // has unwound, outside its event loop.
    cierrePedido_ = true;
    evento->ignore();
    return;
  }
  Form_Unload();
  evento->accept();
}

void frmOrdalino::Form_Unload() {
  if (descargada_) return;
  descargada_ = true;
  if (loQueFalta_) loQueFalta_->close();
  if (GuardarColumnaGanadora()) {
    // Blanks only decide whether there is a path: a file name may begin or end
    // with one. The path goes back as the bytes it came as, not as shown.
    // A failure here is as quiet as the rest of the shut-down.
    if (!rutaApuestas_.trimmed().isEmpty()) {
      static_cast<void>(EscribirFichero(Ruta(kFicheroUltimo), BytesDesdeTexto(rutaApuestas_) + "\r\n"));
    }
  }
  apuestas_.Vaciar();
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

  ReiniciarImportacion();
  ReiniciarColumnaBase();
  {
    // From here a close waits for the command to end.
    const Mientras importando(importando_);
    QCoreApplication::processEvents();  // shows the cleared counts before the busy state
    if (const Esperado<void, FalloImportacion> hecha = ImportarApuestas(NombreFichero); hecha) {
      ActualizarMarcasColor();
    } else {
      FalloDeImportacion(hecha.error());
    }
  }
  emit Cambio();
  if (cierrePedido_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The import command's failure path: a stop shows no message.
void frmOrdalino::FalloDeImportacion(const FalloImportacion& fallo) {
  if (!fallo.detenida) {
    Avisar(IconoMensaje::Error, kErrorImportar + QString::fromStdString(fallo.descripcion) + QStringLiteral(")"));
  }
  ReiniciarImportacion();
  apuestas_.Vaciar();
  HabilitarControles();
  // The hit lines would otherwise still count bets that are gone.
  if (AutoComprobacion()) RellenarCombosAciertos();
}

void frmOrdalino::ReiniciarImportacion() {
  lblApuImportadas->setText(QStringLiteral("0"));
  lblApuImportadasEURO->setText(QStringLiteral("0"));
  lblApuImportadasEURO->setToolTip(QStringLiteral("0 Pts"));
  for (QPushButton* boton : cmdVerDetalle) boton->hide();
}

void frmOrdalino::MostrarFichero(const QString& ruta) {
  rutaApuestas_ = ruta;
  const QString legible = RutaLegible(ruta);
  MostrarTexto(txtFichero, NombreDeFichero(legible));
  txtFichero->setToolTip(legible);
  setWindowTitle(kTituloVentana + kTituloConFichero + txtFichero->text());
}

Esperado<void, FalloImportacion> frmOrdalino::ImportarApuestas(const QString& ruta) {
  conteoAlDia_ = false;
  DeshabilitarControles();
  MostrarFichero(ruta);

  Esperado<ResultadoImportacion, FalloImportacion> importada = Fallo{FalloImportacion{}};
  {
    const Mientras importando(importando_);
    // A repaint costs; the count shows about once a frame, always at 1,000.
    QElapsedTimer reloj;
    reloj.start();
    importada = velarion::ImportarApuestas(RutaDelSistema(ruta), apuestas_, [&](std::int32_t n) {
      if (n == 1000 || reloj.elapsed() >= 16) {
        lblApuImportadas->setText(QString::number(n));
        reloj.restart();
      }
      QCoreApplication::processEvents();
      return !cierrePedido_;
    });
  }
  if (!importada) return Fallo{importada.error()};
  const ResultadoImportacion& resultado = *importada;
  if (resultado.limiteAlcanzado) Avisar(IconoMensaje::Aviso, kLimiteApuestas);

  const std::int64_t n = apuestas_.TotalApuestas();
  lblApuImportadas->setText(Numero(n, 0, true));
  // 0.75 euros and 124.7895 pesetas a bet, exactly: the pesetas rounded half up.
  lblApuImportadasEURO->setText(Numero(n * 75, 2, true));
  lblApuImportadasEURO->setToolTip(Numero((n * 1247895 + 5) / 10, 3, true) + QStringLiteral(" Pts"));
  MostrarColumnaBase();
  for (Etiqueta* linea : Label1) linea->clear();
  if (AutoComprobacion()) RellenarCombosAciertos();
  HabilitarControles();

  if (resultado.caracteresInvalidos) {
    Avisar(IconoMensaje::Aviso, kAvisoCaracteres);
  } else if (n == 0) {
    Avisar(IconoMensaje::Aviso, kAvisoCeroApuestas);
  }
  return {};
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
  const ResumenColumnaBase resumen = CalcularColumnaBase(apuestas_.conteoSignos, apuestas_.plenosUsados);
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

void frmOrdalino::RellenarCombosAciertos() {
  ContadorAciertos_.fill(0);
  DeshabilitarControles();
  ContarAciertos(apuestas_.tabla, ColumnaGanadora_, apuestas_.aciertos, ContadorAciertos_);
  conteoAlDia_ = true;
  for (int k = 0; k <= 15; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Label1[i]->setText(QString::fromStdString(LineaAciertos(k, ContadorAciertos_[i])));
    if (k >= 10) cmdVerDetalle[i]->setVisible(BotonDetalleVisible(ContadorAciertos_, k));
  }
  HabilitarControles();
}

void frmOrdalino::chkComprobacionAciertos_Click() {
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
  NombresPartidos nombres;
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = txtPartido[i]->text().toStdString();
  const std::optional<std::string> detalle =
      TextoDetalleApuesta(apuestas_.tabla, apuestas_.aciertos, ColumnaGanadora_, nombres, k);
  if (detalle) Avisar(IconoMensaje::Aviso, QString::fromStdString(*detalle));
}

// ---- Reports ----

void frmOrdalino::cmdVerenBlocdeNotas_Click() {
  if (Label1[0]->text().isEmpty()) {
    Avisar(IconoMensaje::Error, QStringLiteral("NO HAY DATOS PARA MOSTRAR EN EL BLOC DE NOTAS"));
    return;
  }
  // The lines show the counters of the last scrutiny whenever they show at all.
  GenerarFicheroBlocNotas(plataforma_, this, TextoResumenAciertos(ContadorAciertos_), Ruta(kFicheroInforme));
}

// ---- Prize calculator ----

void frmOrdalino::cmdCalculadoraPremios_Click() {
  if (TotalApuestas() <= 0) {
    Avisar(IconoMensaje::Error, QStringLiteral("ERROR: HAY 0 APUESTAS CARGADAS"));
    return;
  }
  // With the auto-check box unticked the counters may belong to other bets or
  // an older column: they are made afresh, the hit lines left as they are.
  if (!conteoAlDia_) {
    ContarAciertos(apuestas_.tabla, ColumnaGanadora_, apuestas_.aciertos, ContadorAciertos_);
    conteoAlDia_ = true;
  }
  frmCalculadoraPremios calculadora(this, plataforma_, DatosParaCalculadora());
  calculadora.Form_Load();
  if (calculadora.exec() == QDialog::Accepted) PremiosEuros = calculadora.PremiosEuros();
}

// ---- What is left ----

void frmOrdalino::cmdLoQueFalta_Click() {
  if (TotalApuestas() <= 0) {
    Avisar(IconoMensaje::Error, QStringLiteral("ERROR: HAY 0 APUESTAS CARGADAS"));
    return;
  }
  if (!loQueFalta_) {
    loQueFalta_ = new frmLoQueFalta(*this, plataforma_, hilos_);
    connect(this, &frmOrdalino::Cambio, loQueFalta_, &frmLoQueFalta::Seguir);
  }
  loQueFalta_->show();
  loQueFalta_->raise();
  loQueFalta_->activateWindow();
}

QString frmOrdalino::NombrePartido(int fila) const { return txtPartido[static_cast<std::size_t>(fila)]->text(); }

DatosCalculadora frmOrdalino::DatosParaCalculadora() const {
  return {.contador = ContadorAciertos_,
          .totalApuestas = TotalApuestas(),
          .columna = ColumnaGanadora_,
          .fichero = txtFichero->text(),
          .rutaInforme = Ruta(kFicheroInforme),
          .premiosEuros = PremiosEuros};
}

// ---- Winning column ----

void frmOrdalino::PonerResultado(int fila, std::uint8_t signo) {
  const auto i = static_cast<std::size_t>(fila);
  const std::array<Etiqueta*, 3> etiquetas{lblResultado1[i], lblResultadoX[i], lblResultado2[i]};
  for (std::size_t s = 0; s < 3; ++s) {
    const bool seleccionada = s == signo;
    PonerColores(etiquetas[s], ColorQt(seleccionada ? kSeleccionado : kBlanco), ColorQt(seleccionada ? kNegro : kGris));
  }
  ColumnaGanadora_[i] = signo <= kSigno2 ? signo : kSinResultado;
  conteoAlDia_ = false;
}

void frmOrdalino::lblResultado_Click(int fila, Signo signo) {
  // A second click on the selected sign clears the match's result.
  PonerResultado(fila, ColumnaGanadora_[static_cast<std::size_t>(fila)] == signo ? kSinResultado : signo);
  // First, so that what is left is worked out on its thread while this one counts.
  emit Cambio();
  if (AutoComprobacion()) RellenarCombosAciertos();
  ActualizarMarcasColor();
}

void frmOrdalino::lblJornadaPLENOGOLES_Click() {
  if (TotalApuestas() <= 0) return;
  DeshabilitarControles();
  cboJornadaPLENOGOLES->show();
  cboJornadaPLENOGOLES->raise();
  cboJornadaPLENOGOLES->setFocus();
}

void frmOrdalino::cboJornadaPLENOGOLES_Click() {
  if (Cargando) return;
  lblJornadaPLENOGOLES->setText(cboJornadaPLENOGOLES->currentText());
  const QString almacenado = lblJornadaPLENOGOLES->text().remove(QLatin1Char('-'));
  ColumnaGanadora_[kEntradaPleno] = static_cast<std::uint8_t>(HallarPOSICIONRESULTADO(almacenado.toStdString()));
  conteoAlDia_ = false;
  cboJornadaPLENOGOLES->hide();
  HabilitarControles();
  emit Cambio();
  if (AutoComprobacion()) RellenarCombosAciertos();
  ActualizarMarcasColor();
}

void frmOrdalino::ActualizarMarcasColor() {
  for (std::size_t i = 0; i < kPartidos; ++i) {
    const std::uint8_t signo = ColumnaGanadora_[i];
    if (signo > kSigno2) {
      lblColor[i]->hide();
      continue;
    }
    PonerFondo(lblColor[i], ColorQt(signosUsados_[i][signo] ? kMarcaVerde : kMarcaRoja));
    lblColor[i]->show();
  }
}

// ---- Winning column file ----

void frmOrdalino::LeerColumnaGanadora() {
  const QString nombre = BuscarFichero(directorio_, kFicheroColumna);
  if (nombre.isEmpty()) return;
  ficheroColumna_ = nombre;  // written back over the same file

  // Only the first 16 characters of the first line count.
  const Resultado<QByteArray> principio = LeerPrincipio(Ruta(nombre), 64);
  if (!principio) return;
  const std::optional<ColumnaGanadora> columna =
      LeerLineaColumnaGanadora(std::string_view(principio->constData(), static_cast<std::size_t>(principio->size())));
  if (!columna) return;  // an empty file has no line

  for (int m = 0; m < kPartidos; ++m) PonerResultado(m, (*columna)[static_cast<std::size_t>(m)]);
  for (std::size_t fila = 0; fila < 2; ++fila) {
    for (Etiqueta* gol : {lblSignoGOLES0[fila], lblSignoGOLES1[fila], lblSignoGOLES2[fila], lblSignoGOLESM[fila]}) {
      PonerColores(gol, ColorQt(kBlanco), ColorQt(kTextoAtenuado));
    }
  }
  ColumnaGanadora_[kEntradaPleno] = (*columna)[kEntradaPleno];
  conteoAlDia_ = false;
  lblJornadaPLENOGOLES->setText(QString::fromStdString(HallarRESULTADOPOSICION(ColumnaGanadora_[kEntradaPleno])));
}

bool frmOrdalino::GuardarColumnaGanadora() {
  const QString nombre = ficheroColumna_.isEmpty() ? kFicheroColumna : ficheroColumna_;
  return static_cast<bool>(
      EscribirFichero(Ruta(nombre), QByteArray::fromStdString(EscribirLineaColumnaGanadora(ColumnaGanadora_))));
}

// ---- Matchday fixtures ----

bool frmOrdalino::CargarFicheroPartidos(const QString& nombre) {
  const LecturaPartidos lectura = CargarPartidos(directorio_, nombre);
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
  const LecturaJornadaTexto texto = CargarJornadaTexto(directorio_, jornada);
  MostrarFilas(texto.filas);
  if (!texto.completo) CargarJornadaXml(jornada);
  emit Cambio();
}

void frmOrdalino::CargarJornadaXml(const QString& jornada) {
  const LecturaJornadaXml lectura = velarion::CargarJornadaXml(directorio_, jornada);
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
