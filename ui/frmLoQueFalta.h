#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ColumnaGanadora.h"
#include "EntradasEstimacion.h"
#include "InformeColumna.h"
#include "Resultado.h"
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
class ModeloCategorias;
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
  // Owned by `propietario`, the main window, beside which it opens.
  frmLoQueFalta(Sesion& sesion, Plataforma& plataforma, QWidget* propietario);
  ~frmLoQueFalta() override;

  // The session's bets or column changed: the outcomes are worked out again
  // when they are not those of the last computation.
  void Seguir();
  // Asked for again while open: worked out again if the last computation
  // was cancelled.
  void Reabrir();
  // Whether a computation is under way.
  bool Calculando() const { return enCurso_; }

 signals:
  // It is closing, where the user left it.
  void Cerrandose(const QRect& marco);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  // What a computation started from.
  struct Calculo {
    TablaApuestas tabla;
    ColumnaGanadora columna = ColumnaSinResultado();
    OpcionesColumna opciones;
  };
  // A box's number as the program put it there: while the box shows that
  // text, that number counts, not what the text reads back as.
  struct ValorPuesto {
    QString texto;
    double valor = 0;
  };
  // A command that acts on the result: it waits for the computation its
  // inputs need.
  using Orden = void (frmLoQueFalta::*)();

  void CrearControles();
  void Distribuir();
  void MostrarColumna();
  void Calcular();
  void Terminado(int numero, const Resultado<ColumnaEscrutada>& escrutada);
  void Cancelar();
  void cmdCancelar_Click();
  void MostrarEntradas(const EntradasEstimacion& entradas);
  void MostrarValor(QLineEdit* caja, double valor, bool importe);
  // The inputs as the boxes hold them; nothing when some box holds no number.
  std::optional<EntradasEstimacion> Entradas();
  std::optional<double> Valor(QLineEdit* caja);
  void TextoCambiado(QLineEdit* caja);
  void Aplicar();
  void MostrarEstado();
  void MostrarReparto();
  void LeerEntradas();
  void TomarPorcentajes(const Resultado<FilasPorcentajes>& leidas);
  void Actuar(Orden orden);
  void FilaElegida();
  // The selected outcome with its prizes estimated, when there is an estimate.
  std::optional<EstimacionColumna> EstimacionElegida() const;
  void cmdPegar_Click();
  void cmdAbrir_Click();
  void cmdReparto_Click();
  void cmdPropias_Click();
  void cmdInforme_Click();
  void cmdPasarCalculadora_Click();
  void Informe();
  void PasarCalculadora();

  Sesion& sesion_;
  Plataforma& plataforma_;
  int numero_ = 0;                             // the session's number of the last computation started
  bool enCurso_ = false;                       // one started has neither ended nor been stopped
  bool cancelado_ = false;                     // the last one was stopped by the user
  std::optional<Calculo> ultimo_;              // what the last computation started from
  std::optional<ColumnaEscrutada> escrutada_;  // its result, when it ended
  std::optional<QString> sinMemoria_;          // why it could not end
  EntradasEstimacion entradas_;                // the inputs as the last computation took them
  std::optional<QString> sinEstimacion_;       // why those estimate nothing
  std::optional<Orden> pendiente_;             // a command waiting for the computation
  std::map<const QLineEdit*, ValorPuesto> puestos_;
  std::map<const QLineEdit*, QString> nombresCajas_;  // how the status line names each box
  std::optional<QString> textoMalo_;           // the first box that holds no number, as the status names it
  QTimer espera_;                              // a moment after the last key, the inputs apply

  Area* picColumna = nullptr;
  Area* picEstimacion = nullptr;
  Area* picDesenlaces = nullptr;
  Area* picResumen = nullptr;
  std::array<QLineEdit*, kPartidos + 1> txtNombre{};
  std::array<Etiqueta*, kPartidos + 1> lblResultado{};
  std::array<std::array<QLineEdit*, 3>, kPartidos> txtPorcentaje{};
  std::array<std::array<QLineEdit*, 4>, 2> txtPleno{};
  std::array<std::array<QLineEdit*, 3>, kPartidos> txtPropia{};
  std::array<std::array<QLineEdit*, 4>, 2> txtPropiaPleno{};
  std::array<Etiqueta*, 3> lblCabecera{};
  QLineEdit* txtRecaudacion = nullptr;
  PorCategoria<QLineEdit*> txtReparto{};
  PorCategoria<Etiqueta*> lblReparto{};
  PorCategoria<Etiqueta*> lblRepartoPorCiento{};
  Etiqueta* lblRepartoSuma = nullptr;
  std::array<QLineEdit*, 2> txtBote{};
  QPushButton* cmdReparto = nullptr;
  QPushButton* cmdPropias = nullptr;
  QPushButton* cmdPegar = nullptr;
  QPushButton* cmdAbrir = nullptr;
  QTableView* tblDesenlaces = nullptr;
  ModeloDesenlaces* modelo_ = nullptr;
  QTableView* tblCategorias = nullptr;
  ModeloCategorias* categorias_ = nullptr;
  Etiqueta* lblCategorias = nullptr;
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
  // The areas' places at the window's own size, which a larger size grows from.
  QSize tamanoInicial_;
  std::array<QRect, 4> areasIniciales_{};
  QRect tablaInicial_;
  QRect graficoInicial_;
};

}  // namespace velarion
