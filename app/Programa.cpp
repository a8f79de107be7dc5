/*
 * Builds the session and the main window, then answers the main window's requests for the prize
 * calculator, the "Lo que falta" window and the construction window. The calculator runs modally
 * as a local object, and its prizes go into the session only when it is accepted. The other two
 * windows are held in QPointer members, so they are null once destroyed. They are made on first
 * request, reused afterwards, and placed where the user last left them in this run. When the main
 * window signals that it is unloading, both are closed.
 */
#include "Programa.h"

#include "Colocacion.h"
#include "frmCalculadoraPremios.h"
#include "frmConstruir.h"
#include "frmLoQueFalta.h"

namespace velarion {

Programa::Programa(QString directorioPrograma, Plataforma& plataforma)
    : plataforma_(plataforma), sesion_(std::move(directorioPrograma)), principal_(sesion_, plataforma) {
  connect(&principal_, &frmOrdalino::CalculadoraPedida, this, &Programa::AbrirCalculadora);
  connect(&principal_, &frmOrdalino::LoQueFaltaPedida, this, &Programa::AbrirLoQueFalta);
  connect(&principal_, &frmOrdalino::ConstruirPedido, this, &Programa::AbrirConstruir);
  connect(&principal_, &frmOrdalino::Descargando, this, [this] {
    if (loQueFalta_) loQueFalta_->close();
    if (construir_) construir_->close();
  });
}

// The windows go before the session whose signals they follow.
Programa::~Programa() {
  // Deleting a null QPointer does nothing, so a window never opened, or already destroyed by Qt,
  // needs no check here.
  delete loQueFalta_;
  delete construir_;
}

void Programa::PedirCierre() {
  // reject() makes exec() in AbrirCalculadora return something other than Accepted, so no prizes
  // reach the session.
  if (calculadora_) calculadora_->reject();
  principal_.PedirCierre();
}

void Programa::AbrirCalculadora() {
  frmCalculadoraPremios calculadora(&principal_, plataforma_, sesion_.ParaCalculadora());
  calculadora.Form_Load();
  // Set only for the span of exec(). The dialog lives on the stack and dies when this method
  // returns, so PedirCierre must never see it after that.
  calculadora_ = &calculadora;
  const int respuesta = calculadora.exec();
  calculadora_ = nullptr;
  if (respuesta == QDialog::Accepted) sesion_.PonerPremiosEuros(calculadora.PremiosEuros());
}

namespace {

// A window opened beside the main window the first time, and then where the
// user left it, inside the screen as it is now.
void Colocar(QWidget& ventana, const QWidget& principal, const QRect& dejada) {
  // The remembered frame is only written by the window's Cerrandose signal, so a null rect means
  // it has not closed yet in this run.
  if (dejada.isNull()) {
    ColocarJunto(ventana, principal);
    return;
  }
  if (ventana.minimumSize() != ventana.maximumSize()) {
    const QSize bordes = dejada.size() - ventana.size();
    ventana.resize(ventana.size().expandedTo(dejada.size() - bordes));
  }
  ventana.move(DentroDe(dejada, PantallaDe(principal)));
}

}  // namespace

void Programa::AbrirConstruir() {
  if (!construir_) {
    construir_ = new frmConstruir(sesion_, plataforma_, &principal_);
    // The frame is kept in Programa, so a window made again later still gets the place the
    // previous one had.
    connect(construir_, &frmConstruir::Cerrandose, this, [this](const QRect& marco) { marcoConstruir_ = marco; });
    // Placement happens only when a new window is made; an existing window is shown where it
    // already is.
    Colocar(*construir_, principal_, marcoConstruir_);
  }
  // show, raise and activateWindow together bring an open but hidden or covered window to the
  // front.
  construir_->show();
  construir_->raise();
  construir_->activateWindow();
}

void Programa::AbrirLoQueFalta() {
  if (loQueFalta_) {
    // An existing window is reused through Reabrir instead of being made anew.
    loQueFalta_->Reabrir();
  } else {
    loQueFalta_ = new frmLoQueFalta(sesion_, plataforma_, &principal_);
    connect(loQueFalta_, &frmLoQueFalta::Cerrandose, this, [this](const QRect& marco) { marcoLoQueFalta_ = marco; });
    Colocar(*loQueFalta_, principal_, marcoLoQueFalta_);
  }
  loQueFalta_->show();
  loQueFalta_->raise();
  loQueFalta_->activateWindow();
}

}  // namespace velarion
