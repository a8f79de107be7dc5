#include "Programa.h"

#include "frmCalculadoraPremios.h"
#include "frmLoQueFalta.h"

namespace velarion {

Programa::Programa(QString directorioPrograma, Plataforma& plataforma)
    : plataforma_(plataforma), sesion_(std::move(directorioPrograma)), principal_(sesion_, plataforma) {
  connect(&principal_, &frmOrdalino::CalculadoraPedida, this, &Programa::AbrirCalculadora);
  connect(&principal_, &frmOrdalino::LoQueFaltaPedida, this, &Programa::AbrirLoQueFalta);
  connect(&principal_, &frmOrdalino::Descargando, this, [this] {
    if (loQueFalta_) loQueFalta_->close();
  });
}

// The windows go before the session whose signals they follow.
Programa::~Programa() { delete loQueFalta_; }

void Programa::PedirCierre() {
  if (calculadora_) calculadora_->reject();
  principal_.PedirCierre();
}

void Programa::AbrirCalculadora() {
  frmCalculadoraPremios calculadora(&principal_, plataforma_, sesion_.ParaCalculadora());
  calculadora.Form_Load();
  calculadora_ = &calculadora;
  const int respuesta = calculadora.exec();
  calculadora_ = nullptr;
  if (respuesta == QDialog::Accepted) sesion_.PonerPremiosEuros(calculadora.PremiosEuros());
}

void Programa::AbrirLoQueFalta() {
  if (!loQueFalta_) loQueFalta_ = new frmLoQueFalta(sesion_, plataforma_, &principal_);
  loQueFalta_->show();
  loQueFalta_->raise();
  loQueFalta_->activateWindow();
}

}  // namespace velarion
