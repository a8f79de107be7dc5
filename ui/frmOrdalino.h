#pragma once

#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QWidget>
#include <array>

#include "ColumnaGanadora.h"
#include "ImportarApuestas.h"
#include "Plataforma.h"
#include "frmCalculadoraPremios.h"
#include "modCommonDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velarion {

class Area;
class Etiqueta;
class frmLoQueFalta;

// The program's working window. It owns the run's state: the bets and their
// counts, the hits of every bet and the histogram, the winning column.
class frmOrdalino : public QWidget {
  Q_OBJECT

 public:
  // `directorioPrograma` holds the program's own files (the winning column,
  // the last bets file, the fixtures).
  frmOrdalino(QString directorioPrograma, Plataforma& plataforma, QWidget* padre = nullptr);
  ~frmOrdalino() override;

  // The Load event: lists, remembered winning column, last bets file.
  void Form_Load();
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
  void LeerColumnaGanadora();
  bool GuardarColumnaGanadora();
  // Reads a fixed fixtures file of the program's directory; true when read whole.
  bool CargarFicheroPartidos(const QString& nombre);
  // Imports a bets file into the window's state; `ruta` holds the system's
  // bytes of the path as Rutas.h keeps them. It handles no failure itself:
  // the caller's failure path gets it.
  Esperado<void, FalloImportacion> ImportarApuestas(const QString& ruta);

  const ApuestasCargadas& Apuestas() const { return apuestas_; }
  std::int32_t TotalApuestas() const { return apuestas_.TotalApuestas(); }
  const ColumnaGanadora& Columna() const { return ColumnaGanadora_; }
  const ContadorAciertos& Contador() const { return ContadorAciertos_; }
  bool Ocupada() const;
  const QString& DirectorioPrograma() const { return directorio_; }
  // The bets file last asked for, as the system's bytes (see Rutas.h).
  const QString& RutaApuestas() const { return rutaApuestas_; }
  // Where the "Lo que falta" window's work runs.
  QThreadPool& Hilos() { return hilos_; }
  // Row `fila` of the matches' names, 0 to 13, and 14 the pleno's.
  QString NombrePartido(int fila) const;

  // The path last returned by the open-file dialog.
  QString NombreFichero;
  // The prize per bet of each category, 15 hits first; kept for the run.
  std::array<double, 6> PremiosEuros{};

  // What the prize calculator opens with, as things stand.
  DatosCalculadora DatosParaCalculadora() const;

 signals:
  // The bets, the winning column or the matches' names changed.
  void Cambio();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Arrancar();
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

  // The entry of the winning column and the looks of its row, together.
  void PonerResultado(int fila, std::uint8_t signo);
  // A base column label's used state and colours, together.
  void MarcarSigno(int fila, Signo signo, bool usado);
  void MarcarGol(Etiqueta* gol, bool usado);
  void MostrarFichero(const QString& ruta);
  void ResaltarEnlace(Etiqueta* resaltado, Etiqueta* normal);
  bool AutoComprobacion() const;
  void FalloDeImportacion(const FalloImportacion& fallo);
  QString Ruta(const QString& nombre) const;

  QString directorio_;
  Plataforma& plataforma_;
  modCommonDialog dialogo_;

  ApuestasCargadas apuestas_;
  ColumnaGanadora ColumnaGanadora_ = ColumnaSinResultado();
  ContadorAciertos ContadorAciertos_{};
  std::array<std::array<bool, 3>, kPartidos> signosUsados_{};
  // The bets file last asked for, as the system's bytes (see Rutas.h);
  // `txtFichero` shows it readable.
  QString rutaApuestas_;
  // The name "Velarion_CG.txt" was found under, written back at exit.
  QString ficheroColumna_;
  bool Cargando = false;
  // From the Load event's start to its end.
  bool arrancando_ = false;
  // Import commands under way (the start-up import and the command's own).
  int importando_ = 0;
  bool cierrePedido_ = false;
  bool descargada_ = false;
  // The counters belong to the bets and the winning column as they are now.
  bool conteoAlDia_ = false;
  // One thread for the "Lo que falta" window's work: the global pool is
  // Qt's own, for painting.
  QThreadPool hilos_;
  QPointer<frmLoQueFalta> loQueFalta_;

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
  Etiqueta* imgFondo = nullptr;
};

}  // namespace velarion
