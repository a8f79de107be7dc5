#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "DefinicionSistema.h"
#include "Esperado.h"
#include "Filtro.h"
#include "Resultado.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace velarion {

class Area;
class Etiqueta;
class GraficoCategorias;
class ModeloCondiciones;
class ModeloDistribucion;
class Plataforma;
class Sesion;
struct SistemaHecho;

// "Construir sistema": a base of signs, its conditions and a reduction,
// built on the session's worker; what the built system guarantees and what
// it is worth before the matchday; its bets saved, or handed to the main
// window as an import of their file would.
class frmConstruir : public QWidget {
  Q_OBJECT

 public:
  // Owned by `propietario`, the main window, beside which it opens.
  frmConstruir(Sesion& sesion, Plataforma& plataforma, QWidget* propietario);
  ~frmConstruir() override;

  // Whether its count or its building is under way.
  bool Trabajando() const { return contando_ || construyendo_ || guardando_; }
  const std::shared_ptr<const SistemaHecho>& Hecho() const { return hecho_; }

 signals:
  // It is closing, where the user left it.
  void Cerrandose(const QRect& marco);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void CrearControles();
  // The definition as the window holds it.
  DefinicionSistema Definicion() const;
  void MostrarDefinicion(const DefinicionSistema& definicion);
  void MostrarBase();
  void DefinicionCambiada();
  void Contado(int numero, const Esperado<std::int64_t, QString>& columnas);
  void Construido(int numero, const Esperado<std::shared_ptr<const SistemaHecho>, QString>& hecho);
  void Guardado(int numero, const Resultado<void>& guardadas);
  void Estado(const QString& texto);

  void lblSigno_Click(int fila, int signo);
  void lblPleno_Click(int pleno);
  void cmdDesdeBase_Click();
  void cmdAnadir_Click();
  void cmdQuitar_Click();
  void cmdConstruirSistema_Click();
  void cmdCancelar_Click();
  void cmdGuardar_Click();
  void cmdAbrirSistema_Click();
  void cmdGuardarSistema_Click();
  void cmdEscrutar_Click();
  void GuardarApuestas(const QString& ruta, bool escrutar);

  Sesion& sesion_;
  Plataforma& plataforma_;
  SignosBase base_{};
  std::array<bool, 16> plenos_{};
  // A system file's own shares, when it named them; else the estimate's inputs.
  std::optional<DatosCondiciones> datosDelSistema_;
  std::optional<std::string> ficheroPorcentajes_;
  std::optional<std::string> ficheroProbabilidades_;
  int numeroCuenta_ = 0;
  int numeroConstruccion_ = 0;
  int numeroGuardado_ = 0;
  bool contando_ = false;
  bool construyendo_ = false;
  bool guardando_ = false;
  bool escrutarAlGuardar_ = false;
  std::shared_ptr<const SistemaHecho> hecho_;
  QString guardadoEn_;  // where the built bets were saved, as the system's bytes

  Area* picBase = nullptr;
  Area* picCondiciones = nullptr;
  Area* picReduccion = nullptr;
  Area* picResultado = nullptr;
  Area* picOrdenes = nullptr;
  std::array<QLineEdit*, 14> txtNombre{};
  std::array<std::array<Etiqueta*, 3>, 14> lblSigno{};
  std::array<Etiqueta*, 16> lblPleno{};
  Etiqueta* lblResumenBase = nullptr;
  QPushButton* cmdDesdeBase = nullptr;
  QTableView* tblCondiciones = nullptr;
  ModeloCondiciones* condiciones_ = nullptr;
  QComboBox* cboTipo = nullptr;
  QLineEdit* txtPartidos = nullptr;
  QLineEdit* txtColumna = nullptr;
  QLineEdit* txtRango = nullptr;
  QLineEdit* txtFallos = nullptr;
  QPushButton* cmdAnadir = nullptr;
  QPushButton* cmdQuitar = nullptr;
  Etiqueta* lblCumplen = nullptr;
  QComboBox* cboReducir = nullptr;
  QCheckBox* chkExternas = nullptr;
  QLineEdit* txtSegundos = nullptr;
  QPushButton* cmdConstruirSistema = nullptr;
  QProgressBar* barProgreso = nullptr;
  QPushButton* cmdCancelar = nullptr;
  Etiqueta* lblProgreso = nullptr;
  Etiqueta* lblColumnas = nullptr;
  Etiqueta* lblGarantia = nullptr;
  QTableView* tblDistribucion = nullptr;
  ModeloDistribucion* distribucion_ = nullptr;
  Etiqueta* lblEsperanza = nullptr;
  Etiqueta* lblProbabilidad = nullptr;
  GraficoCategorias* grafico_ = nullptr;
  QPushButton* cmdGuardar = nullptr;
  QPushButton* cmdAbrirSistema = nullptr;
  QPushButton* cmdGuardarSistema = nullptr;
  QPushButton* cmdEscrutar = nullptr;
  Etiqueta* lblEstado = nullptr;
  Etiqueta* imgFondo = nullptr;
};

}  // namespace velarion
