#pragma once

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

namespace velarion {

class Area;
class Etiqueta;
class FiltroTeclado;
class GraficoCategorias;
class ModeloDesenlaces;
class Plataforma;
class Sesion;

// "Lo que falta": what the matches still without result can bring to the
// session's bets. It follows the session's column and bets, has its work
// done on the session's worker so that no window ever waits, and keeps the
// estimate's inputs in the session.
class frmLoQueFalta : public QWidget {
  Q_OBJECT

 public:
  // Owned by `propietario`, the main window, over which it opens.
  frmLoQueFalta(Sesion& sesion, Plataforma& plataforma, QWidget* propietario);
  ~frmLoQueFalta() override;

  // The session's bets or column changed: the outcomes are worked out again
  // when they are not those of the last computation.
  void Seguir();
  // Whether a computation is under way.
  bool Calculando() const;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  // What a computation started from.
  struct Calculo {
    TablaApuestas tabla;
    ColumnaGanadora columna = ColumnaSinResultado();
    OpcionesColumna opciones;
  };

  void CrearControles();
  void MostrarColumna();
  void Calcular();
  void Terminado(int numero, const std::optional<ColumnaEscrutada>& escrutada);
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

  Sesion& sesion_;
  Plataforma& plataforma_;
  int numero_ = 0;                             // the session's number of the last computation started
  bool enCurso_ = false;                       // one started has neither ended nor been stopped
  std::optional<Calculo> ultimo_;              // what the last computation started from
  std::optional<ColumnaEscrutada> escrutada_;  // its result, when it ended
  EntradasEstimacion entradas_;                // the inputs as the last computation took them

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
