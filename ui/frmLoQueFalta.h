#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "ColumnaGanadora.h"
#include "EntradasEstimacion.h"
#include "InformeColumna.h"
#include "TablaApuestas.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QThreadPool;

namespace velarion {

class Area;
class Etiqueta;
class FiltroTeclado;
class GraficoCategorias;
class ModeloDesenlaces;
class Plataforma;
class frmOrdalino;

// "Lo que falta": what the matches still without result can bring to the
// main window's bets. It follows the main window's column and bets, works
// on a thread of its own so that neither window ever waits, and keeps the
// estimate's inputs in the program's folder.
class frmLoQueFalta : public QWidget {
  Q_OBJECT

 public:
  // `hilos` runs the computations; it outlives the window, so that one
  // stopped by a close ends on its own.
  frmLoQueFalta(frmOrdalino& principal, Plataforma& plataforma, QThreadPool& hilos);
  ~frmLoQueFalta() override;

  // The main window's bets, column or names changed: the names are shown
  // again, and the outcomes worked out again when the bets or the column
  // are not those of the last computation.
  void Seguir();
  // Whether a computation is under way.
  bool Calculando() const;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  // What a computation needs, taken from both windows when it starts.
  struct Calculo {
    TablaApuestas tabla;
    ColumnaGanadora columna = ColumnaSinResultado();
    FicheroEscrutado fichero;
    OpcionesColumna opciones;
  };

  void CrearControles();
  void MostrarColumna();
  void Calcular();
  void Terminado();
  void Cancelar();
  void MostrarEntradas(const EntradasEstimacion& entradas);
  EntradasEstimacion Entradas() const;
  void EntradasCambiadas();
  void LeerEntradas();
  void TomarPorcentajes(const Resultado<PorcentajesJornada>& leidos);
  void cmdPegar_Click();
  void cmdAbrir_Click();
  void cmdReparto_Click();
  void cmdInforme_Click();
  void cmdPasarCalculadora_Click();

  frmOrdalino& principal_;
  Plataforma& plataforma_;
  QThreadPool& hilos_;
  QFutureWatcher<ColumnaEscrutada> vigilante_;
  int calculos_ = 0;                           // computations started
  bool enCurso_ = false;                       // one started has neither ended nor been stopped
  std::optional<Calculo> ultimo_;              // what the last computation started from
  std::optional<ColumnaEscrutada> escrutada_;  // its result, when it ended
  EntradasEstimacion entradas_;                // the inputs as the last computation took them
  // The file read at opening was bad: it is kept until the user changes an input.
  bool conservarFichero_ = false;

  Area* picColumna = nullptr;
  Area* picEstimacion = nullptr;
  Area* picDesenlaces = nullptr;
  Area* picResumen = nullptr;
  std::array<QLineEdit*, kPartidos + 1> txtNombre{};
  std::array<Etiqueta*, kPartidos + 1> lblResultado{};
  std::array<std::array<QLineEdit*, 3>, kPartidos> txtPorcentaje{};
  std::array<std::array<QLineEdit*, 4>, 2> txtPleno{};
  QLineEdit* txtRecaudacion = nullptr;
  std::array<QLineEdit*, 6> txtReparto{};
  std::array<Etiqueta*, 6> lblReparto{};
  QPushButton* cmdReparto = nullptr;
  QPushButton* cmdPegar = nullptr;
  QPushButton* cmdAbrir = nullptr;
  QTableView* tblDesenlaces = nullptr;
  ModeloDesenlaces* modelo_ = nullptr;
  Etiqueta* lblEsperanza = nullptr;
  Etiqueta* lblProbabilidad = nullptr;
  Etiqueta* lblEstado = nullptr;
  GraficoCategorias* grafico_ = nullptr;
  QPushButton* cmdInforme = nullptr;
  QPushButton* cmdPasarCalculadora = nullptr;
  QProgressBar* barProgreso = nullptr;
  QPushButton* cmdCancelar = nullptr;
  Etiqueta* imgFondo = nullptr;
  std::vector<FiltroTeclado*> filtros_;
};

}  // namespace velarion
