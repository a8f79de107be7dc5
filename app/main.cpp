#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>

#include "PlataformaQt.h"
#include "frmOrdalino.h"

namespace {

// Where the program keeps its files: beside the executable when that folder
// is writable (a portable copy), otherwise the user's data folder.
QString DirectorioDelPrograma() {
  QString ejecutable = QCoreApplication::applicationDirPath();
  if (QFileInfo(ejecutable).isWritable()) return ejecutable;
  QString usuario = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(usuario);
  return usuario;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velarion"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  // The standard buttons and dialogs speak Spanish, as the program does.
  QTranslator traduccion;
  if (traduccion.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&traduccion);
  }

  velarion::PlataformaQt plataforma;
  velarion::frmOrdalino ventana(DirectorioDelPrograma(), plataforma);
  ventana.Form_Load();
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    ventana.move(pantalla->availableGeometry().center() - ventana.rect().center());
  }
  ventana.show();
  return QApplication::exec();
}
