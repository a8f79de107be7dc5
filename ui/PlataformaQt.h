#pragma once

#include <QPointer>

#include "Plataforma.h"

class QFileDialog;
class QMessageBox;

namespace velarion {

// The platform on Qt: QMessageBox, Qt's own QFileDialog, QDesktopServices.
class PlataformaQt : public Plataforma {
 public:
  void Mensaje(QWidget* propietario, IconoMensaje icono, const QString& texto) override;
  QString ElegirFichero(QWidget* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                        int& indiceFiltro) override;
  void AbrirDireccion(const QUrl& direccion) override;
  bool AbrirEnVisor(const QString& ruta, QString& descripcion) override;
  void Pitido() override;
  void CerrarMensaje() override;

  // The dialog ElegirFichero shows, ready to run; for tests of the dialog itself.
  static QFileDialog* CrearDialogo(QWidget* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                                   int indiceFiltro);

 private:
  QPointer<QMessageBox> abierta_;
};

}  // namespace velarion
