#pragma once

#include <vector>

#include "Plataforma.h"

class QDialog;
class QFileDialog;

namespace velarion {

// The platform on Qt: QMessageBox, Qt's own QFileDialog, QDesktopServices.
class PlataformaQt : public Plataforma {
 public:
  void Mensaje(QObject* propietario, IconoMensaje icono, const QString& texto) override;
  QString ElegirFichero(QObject* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                        int& indiceFiltro) override;
  QString ElegirFicheroParaGuardar(QObject* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                                   const QString& propuesto) override;
  void AbrirDireccion(const QUrl& direccion) override;
  Resultado<void> AbrirEnVisor(const QString& ruta) override;
  void Pitido() override;
  void CerrarDialogos() override;

  // The dialog ElegirFichero shows, ready to run; for tests of the dialog itself.
  static QFileDialog* CrearDialogo(QWidget* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                                   int indiceFiltro);

 private:
  // The boxes and dialogs open now, the innermost last: one may open inside
  // another's loop.
  std::vector<QDialog*> abiertos_;
};

}  // namespace velarion
