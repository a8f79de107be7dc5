#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include "Resultado.h"

namespace velarion {

enum class IconoMensaje { Error, Aviso };

// One choice of the open-file dialog: what the user reads, and the pattern.
struct FiltroFichero {
  QString descripcion;
  QString patron;
};

// What the program asks of the system: message boxes, the open-file dialog,
// opening web addresses, the text viewer. Tests put a recording
// implementation in its place. A box or dialog belongs to the window that
// asks for it, passed as its object: which windows there are is the
// user interface's business.
class Plataforma {
 public:
  virtual ~Plataforma() = default;

  // A modal message box with one OK button and the title "VELARION". The text
  // comes as built, sentences joined by CR LF, and is shown as plain text.
  virtual void Mensaje(QObject* propietario, IconoMensaje icono, const QString& texto) = 0;

  // The modal open-file dialog, owned by `propietario`; it accepts only an
  // existing file. `indiceFiltro` is the filter selected when it opens
  // (counted from 1; 0: the first); on a confirmed choice it becomes the
  // filter in use and the full path is returned; "" on a cancel.
  virtual QString ElegirFichero(QObject* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                                int& indiceFiltro) = 0;

  // The modal save-file dialog, owned by `propietario`, opening on
  // `propuesto` (a file name, or a path); it asks before a file is replaced.
  // The full path chosen, "" on a cancel.
  virtual QString ElegirFicheroParaGuardar(QObject* propietario, const QString& titulo,
                                           const QList<FiltroFichero>& filtros, const QString& propuesto) = 0;

  // Asks the system to open a web address with its default handler; whatever
  // it answers is not looked at.
  virtual void AbrirDireccion(const QUrl& direccion) = 0;

  // Starts the system's text viewer on a file, in a window of its own,
  // without waiting for it; no shell and no command line built from text.
  // The system's description of the failure when it cannot.
  virtual Resultado<void> AbrirEnVisor(const QString& ruta) = 0;

  // The system's default beep.
  virtual void Pitido() = 0;

  // Answers every message box and open-file dialog open now, as their OK and
  // Cancel buttons would: a stop signal does not wait for the user. Each
  // returns to its caller as it would after the user's answer.
  virtual void CerrarDialogos() = 0;
};

}  // namespace velarion
