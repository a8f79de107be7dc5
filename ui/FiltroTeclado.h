#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "FiltrarTecla.h"

class QLineEdit;

namespace velarion {

class Plataforma;

// Puts a text box's key presses through FiltrarTecla in a mode, as a
// KeyPress event of the design does, before the line edit handles them (so that Enter,
// Esc and Ctrl+C, Ctrl+V, Ctrl+X are keys for the filter, never a default
// button, a closed dialog or a clipboard shortcut). Typed characters stop at
// `limite` characters; text set by the program is not limited. A focus loss
// calls `alSalir`.
class FiltroTeclado : public QObject {
  Q_OBJECT

 public:
  FiltroTeclado(QLineEdit* caja, ModoTecla modo, int limite, Plataforma& plataforma, std::function<void()> alSalir);

  // Enter, instead of going to the filter (which refuses it with a beep in
  // most modes), calls `alIntro`: what the box holds is taken at once.
  void AlPulsarIntro(std::function<void()> alIntro) { alIntro_ = std::move(alIntro); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLineEdit* caja_;
  ModoTecla modo_;
  int limite_;
  Plataforma& plataforma_;
  std::function<void()> alSalir_;
  std::function<void()> alIntro_;
};

}  // namespace velarion
