#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "ColumnaGanadora.h"
#include "ImportarApuestas.h"
#include "Plataforma.h"
#include "Sesion.h"
#include "modCommonDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velarion {

class Area;
class Etiqueta;

// The program's working window: the bets, their base column, the winning
// column and the hit lines of the session it shows, and the commands on
// them. Other windows it only asks for, by its signals.
class frmOrdalino : public QWidget {
  Q_OBJECT

 public:
  frmOrdalino(Sesion& sesion, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmOrdalino() override;

  // The Load event: lists, remembered winning column, last bets file. The
  // start-up ends with ArranqueTerminado, once the last bets file is read.
  void Form_Load();
  bool Arrancando() const { return arrancando_; }
  // A stop signal: the window closes as by its close box. During start-up
  // it is kept until start-up has ended, and the shut-down runs right after.
  void PedirCierre();
  // The shut-down has run: the program has nothing left to do.
  bool Descargada() const { return descargada_; }

  void DeshabilitarControles();
  void HabilitarControles();
  void ReiniciarImportacion();
  void ReiniciarColumnaBase();
  void MostrarColumnaBase();
  void RellenarCombosAciertos();
  void ActualizarMarcasColor();
  // Reads a fixed fixtures file of the program's directory; true when read whole.
  bool CargarFicheroPartidos(const QString& nombre);

  bool Ocupada() const;
  Sesion& LaSesion() { return sesion_; }

  // The path last returned by the open-file dialog.
  QString NombreFichero;

 signals:
  void ArranqueTerminado();
  // Its buttons ask for the prize calculator and for "Lo que falta"; bets are loaded.
  void CalculadoraPedida();
  void LoQueFaltaPedida();
  // Its button asks for the window that builds a system, with or without bets.
  void ConstruirPedido();
  // The shut-down is running: the windows it owns close first.
  void Descargando();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Arrancar();
  void TerminarArranque();
  void Avisar(IconoMensaje icono, const QString& texto);
  void CrearControles();
  void ConectarEventos();

  void cmdAbrirFichero_Click();
  void lblResultado_Click(int fila, Signo signo);
  void lblJornadaPLENOGOLES_Click();
  void cboJornadaPLENOGOLES_Click();
  void cboJornada_Click();
  void cmdVerDetalle_Click(int k);
  void cmdVerenBlocdeNotas_Click();
  void cmdCalculadoraPremios_Click();
  void cmdLoQueFalta_Click();
  void CargarJornadaXml(const QString& jornada);
  void MostrarFilas(const QStringList& filas);
  void chkComprobacionAciertos_Click();
  void lblVelarion_MouseMove();
  void lblDespacho_MouseMove();
  void Form_Unload();

  // The session's bets file in the box and the title.
  void MostrarFichero();
  void ImportacionEmpezada();
  // The import's end, by command or at start-up.
  void ImportacionTerminada(const Esperado<ResultadoImportacion, FalloImportacion>& resultado);
  void MostrarLineasAciertos();
  // The looks of a result row as the session's column has it.
  void MostrarResultado(int fila);
  // A base column label's used state and colours, together.
  void MarcarSigno(int fila, Signo signo, bool usado);
  void MarcarGol(Etiqueta* gol, bool usado);
  void ResaltarEnlace(Etiqueta* resaltado, Etiqueta* normal);
  bool AutoComprobacion() const;

  Sesion& sesion_;
  Plataforma& plataforma_;
  modCommonDialog dialogo_;

  std::array<std::array<bool, 3>, kPartidos> signosUsados_{};
  bool Cargando = false;
  // From the Load event's start to the end of its import.
  bool arrancando_ = false;
  // The import under way was started by start-up: its failure is quiet.
  bool importacionDeArranque_ = false;
  bool cierrePedido_ = false;
  bool descargada_ = false;

  // Areas and controls, named as the window's design names them.
  Area* picLinks = nullptr;
  Area* picNombreFichero = nullptr;
  Area* picCombinacion = nullptr;
  Area* picEstadisticas = nullptr;
  Area* picPlenoGOLES = nullptr;
  std::array<Etiqueta*, 2> imgBola{};
  Etiqueta* lblVelarion = nullptr;
  Etiqueta* lblDespacho = nullptr;
  QLineEdit* txtFichero = nullptr;
  Etiqueta* cmdAbrirFichero = nullptr;
  Etiqueta* lblNTriples = nullptr;
  Etiqueta* lblNDobles = nullptr;
  Etiqueta* lblApuImportadas = nullptr;
  Etiqueta* lblApuImportadasEURO = nullptr;
  QComboBox* cboJornada = nullptr;
  QCheckBox* chkComprobacionAciertos = nullptr;
  Etiqueta* lblJornadaPLENOGOLES = nullptr;
  QComboBox* cboJornadaPLENOGOLES = nullptr;
  std::array<QLineEdit*, kPartidos + 1> txtPartido{};
  std::array<Etiqueta*, kPartidos> lblSigno1{};
  std::array<Etiqueta*, kPartidos> lblSignoX{};
  std::array<Etiqueta*, kPartidos> lblSigno2{};
  std::array<Etiqueta*, kPartidos> lblColor{};
  std::array<Etiqueta*, kPartidos> lblResultado1{};
  std::array<Etiqueta*, kPartidos> lblResultadoX{};
  std::array<Etiqueta*, kPartidos> lblResultado2{};
  std::array<Etiqueta*, 2> lblSignoGOLES0{};
  std::array<Etiqueta*, 2> lblSignoGOLES1{};
  std::array<Etiqueta*, 2> lblSignoGOLES2{};
  std::array<Etiqueta*, 2> lblSignoGOLESM{};
  Etiqueta* imgTamberlo = nullptr;
  QPushButton* cmdCalculadoraPremios = nullptr;
  std::array<Etiqueta*, 16> Label1{};
  std::array<QPushButton*, 16> cmdVerDetalle{};
  Etiqueta* cmdVerenBlocdeNotas = nullptr;
  Etiqueta* cmdLoQueFalta = nullptr;
  Etiqueta* cmdConstruir = nullptr;
  Etiqueta* imgFondo = nullptr;
};

}  // namespace velarion
