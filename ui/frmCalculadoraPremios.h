#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "Calculadora.h"

class QLineEdit;
class QLabel;

namespace velarion {

class Etiqueta;
class FiltroTeclado;
class Plataforma;

// The prize calculator: counts of the top categories from the last
// scrutiny, amounts kept for the run, the total won and the percentage of the
// stake recovered. Modal over the main window; it closes through "Volver".
class frmCalculadoraPremios : public QDialog {
  Q_OBJECT

 public:
  frmCalculadoraPremios(QWidget* propietario, Plataforma& plataforma, DatosCalculadora datos);
  ~frmCalculadoraPremios() override;

  void Form_Load();
  void CalcularTotales();
  // The amounts to keep once "Volver" closed the window; one that did not
  // convert keeps the amount it opened with.
  const PorCategoria<double>& PremiosEuros() const { return datos_.premiosEuros; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void cmdVolver_Click();
  void cmdVerInformePremios_Click();

  Plataforma& plataforma_;
  DatosCalculadora datos_;
  PorCategoria<QLineEdit*> txtCalculadoraPremios{};
  PorCategoria<QLineEdit*> txtCalculadoraEuros{};
  QLineEdit* txtPremiosTOTAL = nullptr;
  QLineEdit* txtPorcentajeTOTAL = nullptr;
  Etiqueta* cmdVerInformePremios = nullptr;
  QLabel* imgFondo = nullptr;
  QImage textura_;  // the window's own picture, ready to paint
  std::vector<FiltroTeclado*> filtros_;
};

}  // namespace velarion
