#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include "Sesion.h"
#include "frmOrdalino.h"

namespace velarion {

class Plataforma;
class frmConstruir;
class frmLoQueFalta;

// The program's session and its windows, wired: the main window asks for
// the others by its signals, and they are made here, each a view of the
// one session.
class Programa : public QObject {
  Q_OBJECT

 public:
  // `directorioPrograma` holds the program's own files.
  Programa(QString directorioPrograma, Plataforma& plataforma);
  ~Programa() override;

  Sesion& LaSesion() { return sesion_; }
  frmOrdalino& Principal() { return principal_; }

  // A stop signal: the prize calculator, if open, is closed as by any way
  // but "Volver", then the main window closes as by its close box.
  void PedirCierre();

 private:
  void AbrirCalculadora();
  void AbrirLoQueFalta();
  void AbrirConstruir();

  Plataforma& plataforma_;
  Sesion sesion_;
  frmOrdalino principal_;
  QPointer<frmLoQueFalta> loQueFalta_;
  QPointer<QDialog> calculadora_;  // while it is open
  QRect marcoLoQueFalta_;          // where the user left "Lo que falta" in this run
  QPointer<frmConstruir> construir_;
  QRect marcoConstruir_;
};

}  // namespace velarion
