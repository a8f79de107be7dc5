#pragma once

#include <QDialog>
#include <array>
#include <vector>

class QLineEdit;
class QLabel;

namespace velarion {

class Etiqueta;
class FiltroTeclado;
class Plataforma;
class frmOrdalino;

// The prize calculator: counts of the top categories from the last
// scrutiny, amounts kept for the run, the total won and the percentage of the
// stake recovered. Modal over the main window; it closes through "Volver".
class frmCalculadoraPremios : public QDialog {
  Q_OBJECT

 public:
  frmCalculadoraPremios(frmOrdalino& principal, Plataforma& plataforma);
  ~frmCalculadoraPremios() override;

  void Form_Load();
  double SumarPremios() const;
  void CalcularTotales();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void cmdVolver_Click();
  void cmdVerInformePremios_Click();

  frmOrdalino& principal_;
  Plataforma& plataforma_;
  std::array<QLineEdit*, 6> txtCalculadoraPremios{};
  std::array<QLineEdit*, 6> txtCalculadoraEuros{};
  QLineEdit* txtPremiosTOTAL = nullptr;
  QLineEdit* txtPorcentajeTOTAL = nullptr;
  Etiqueta* cmdVerInformePremios = nullptr;
  QLabel* imgFondo = nullptr;
  std::vector<FiltroTeclado*> filtros_;
};

}  // namespace velarion
