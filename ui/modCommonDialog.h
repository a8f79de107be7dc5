#pragma once

#include <QString>

class QObject;

namespace velarion {

class Plataforma;

// The open-file dialog with the settings its caller gives, and the filter in
// use remembered for the rest of the run.
class modCommonDialog {
 public:
  explicit modCommonDialog(Plataforma& plataforma) : plataforma_(plataforma) {}

  QObject* DialogoPropietario = nullptr;
  // Descriptions and patterns alternately, each followed by "|".
  QString DialogoFiltro;
  QString DialogoTitulo;
  // The chosen path after a call; "" after a cancel.
  QString DialogoFichero;
  // The filter the dialog opens with (counted from 1; 0: the first); after a
  // confirmed choice, the filter that was in use.
  int DialogoIndiceFiltro = 0;

  // Shows the dialog and returns DialogoFichero.
  QString MostrarDialogoAbrir();

 private:
  Plataforma& plataforma_;
};

// The part of a text before its first NUL character; the whole text without one.
QString CortarEnNulo(const QString& texto);

}  // namespace velarion
