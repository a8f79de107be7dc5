#include "Programa.h"

#include "Colocacion.h"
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
  if (loQueFalta_) {
    loQueFalta_->Reabrir();
  } else {
    loQueFalta_ = new frmLoQueFalta(sesion_, plataforma_, &principal_);
    connect(loQueFalta_, &frmLoQueFalta::Cerrandose, this, [this](const QRect& marco) { marcoLoQueFalta_ = marco; });
    // Beside the main window the first time; then where the user left it,
    // inside the screen as it is now.
    if (marcoLoQueFalta_.isNull()) {
      ColocarJunto(*loQueFalta_, principal_);
    } else {
      const QSize bordes = marcoLoQueFalta_.size() - loQueFalta_->size();
      loQueFalta_->resize(loQueFalta_->size().expandedTo(marcoLoQueFalta_.size() - bordes));
      loQueFalta_->move(DentroDe(marcoLoQueFalta_, PantallaDe(principal_)));
    }
  }
  loQueFalta_->show();
  loQueFalta_->raise();
  loQueFalta_->activateWindow();
}

}  // namespace velarion
