#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

#include "CierrePorSenal.h"
#include "DirectorioPrograma.h"
#include "Imagenes.h"
#include "PlataformaQt.h"
#include "frmOrdalino.h"

int main(int argc, char* argv[]) {
  velarion::CierrePorSenal senales;
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velarion"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  velarion::PrepararHilosDeQt();

  // The standard buttons and dialogs speak Spanish, as the program does.
  QTranslator traduccion;
  if (traduccion.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&traduccion);
  }

  velarion::PlataformaQt plataforma;
  velarion::frmOrdalino ventana(velarion::DirectorioDelPrograma(QApplication::applicationDirPath()), plataforma);
  senales.Vigilar(ventana, [&ventana] { ventana.PedirCierre(); });
  ventana.Form_Load();
  if (ventana.Descargada()) return 0;  // a stop signal came during start-up
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    ventana.move(pantalla->availableGeometry().center() - ventana.rect().center());
  }
  ventana.show();
  return QApplication::exec();
}
