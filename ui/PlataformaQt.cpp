#include "PlataformaQt.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

namespace velarion {

namespace {

const QString kTituloMensajes = QStringLiteral("VELARION");

// A pattern as the dialog's model must see it. "*.*" means every file, as on
// Windows; on Linux it would hide names without a dot.
QString PatronDelModelo(const QString& patron) {
  return patron == QStringLiteral("*.*") ? QStringLiteral("*") : patron;
}

}  // namespace

void PlataformaQt::Mensaje(QObject* propietario, IconoMensaje icono, const QString& texto) {
  // Sentences come joined by CR LF; the box shows a line break.
  QString mostrado = texto;
  mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Centred on its window once that is shown; before, on the screen, rather
  // than on a window that is not there yet.
  auto* ventana = qobject_cast<QWidget*>(propietario);
  QWidget* padre = ventana != nullptr && ventana->isVisible() ? ventana : nullptr;
  QMessageBox caja(icono == IconoMensaje::Error ? QMessageBox::Critical : QMessageBox::Warning, kTituloMensajes,
                   mostrado, QMessageBox::Ok, padre);
  caja.setTextFormat(Qt::PlainText);  // match names and paths are never markup
  abiertos_.push_back(&caja);
  caja.exec();
  abiertos_.pop_back();
}

void PlataformaQt::CerrarDialogos() {
  // Innermost first; each loop returns once control comes back to it.
  for (auto i = abiertos_.rbegin(); i != abiertos_.rend(); ++i) {
    if (auto* caja = qobject_cast<QMessageBox*>(*i)) {
      caja->done(QMessageBox::Ok);
    } else {
      (*i)->reject();
    }
  }
}

QFileDialog* PlataformaQt::CrearDialogo(QWidget* propietario, const QString& titulo,
                                        const QList<FiltroFichero>& filtros, int indiceFiltro) {
  auto* dialogo = new QFileDialog(propietario, titulo);
  dialogo->setOption(QFileDialog::DontUseNativeDialog);
  dialogo->setFileMode(QFileDialog::ExistingFile);
  dialogo->setAcceptMode(QFileDialog::AcceptOpen);
  QStringList nombres;
  for (const FiltroFichero& f : filtros) nombres << f.descripcion;
  dialogo->setNameFilters(nombres);

  // The dialog takes its patterns from the descriptions' brackets; every
  // change of filter puts the filter's own pattern back into the model.
  auto* modelo = dialogo->findChild<QFileSystemModel*>();
  auto* lista = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  const auto Aplicar = [modelo, filtros](int indice) {
    if (modelo != nullptr && indice >= 0 && indice < filtros.size()) {
      modelo->setNameFilters({PatronDelModelo(filtros[indice].patron)});
    }
  };
  if (lista != nullptr) QObject::connect(lista, &QComboBox::activated, dialogo, Aplicar);

  const int inicial = indiceFiltro >= 1 && indiceFiltro <= filtros.size() ? indiceFiltro - 1 : 0;
  if (!nombres.isEmpty()) dialogo->selectNameFilter(nombres[inicial]);
  Aplicar(inicial);
  return dialogo;
}

QString PlataformaQt::ElegirFichero(QObject* propietario, const QString& titulo, const QList<FiltroFichero>& filtros,
                                    int& indiceFiltro) {
  QFileDialog* dialogo = CrearDialogo(qobject_cast<QWidget*>(propietario), titulo, filtros, indiceFiltro);
  QString elegido;
  abiertos_.push_back(dialogo);
  const int respuesta = dialogo->exec();
  abiertos_.pop_back();
  if (respuesta == QDialog::Accepted && !dialogo->selectedFiles().isEmpty()) {
    elegido = dialogo->selectedFiles().constFirst();
    QStringList nombres;
    for (const FiltroFichero& f : filtros) nombres << f.descripcion;
    indiceFiltro = static_cast<int>(nombres.indexOf(dialogo->selectedNameFilter())) + 1;
  }
  delete dialogo;
  return elegido;
}

QString PlataformaQt::ElegirFicheroParaGuardar(QObject* propietario, const QString& titulo,
                                              const QList<FiltroFichero>& filtros, const QString& propuesto) {
  QFileDialog dialogo(qobject_cast<QWidget*>(propietario), titulo);
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  QStringList nombres;
  for (const FiltroFichero& f : filtros) nombres << f.descripcion;
  dialogo.setNameFilters(nombres);
  if (!propuesto.isEmpty()) dialogo.selectFile(propuesto);
  abiertos_.push_back(&dialogo);
  const int respuesta = dialogo.exec();
  abiertos_.pop_back();
  if (respuesta != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

void PlataformaQt::AbrirDireccion(const QUrl& direccion) { QDesktopServices::openUrl(direccion); }

void PlataformaQt::Pitido() { QApplication::beep(); }

Resultado<void> PlataformaQt::AbrirEnVisor(const QString& ruta) {
#ifdef Q_OS_WIN
  // Notepad with the path as one argument: blanks and quotes in it run nothing.
  QProcess bloc;
  bloc.setProgram(QStringLiteral("notepad.exe"));
  bloc.setArguments({QDir::toNativeSeparators(ruta)});
  if (bloc.startDetached()) return {};
  return Fallo{bloc.errorString()};
#else
  // The system's own handler for text files.
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) return {};
  return Fallo{QStringLiteral("no se ha encontrado ningún programa para mostrar ficheros de texto")};
#endif
}

}  // namespace velarion
