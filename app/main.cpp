#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "CierrePorSenal.h"
#include "DirectorioPrograma.h"
#include "Imagenes.h"
#include "PlataformaQt.h"
#include "Programa.h"

int main(int argc, char* argv[]) {
  // Answered before any window system is asked for: it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("velarion %s\n", VELARION_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
  }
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
  velarion::Programa programa(velarion::DirectorioDelPrograma(QApplication::applicationDirPath()), plataforma);
  velarion::frmOrdalino& ventana = programa.Principal();
  senales.Vigilar(ventana, [&programa] { programa.PedirCierre(); });
  // The window shows once start-up has read the last bets file, as it was left.
  QObject::connect(&ventana, &velarion::frmOrdalino::ArranqueTerminado, &ventana, [&ventana] {
    if (ventana.Descargada()) {
      QApplication::quit();  // a stop signal came during start-up
      return;
    }
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
      ventana.move(pantalla->availableGeometry().center() - ventana.rect().center());
    }
    ventana.show();
  });
  ventana.Form_Load();
  if (ventana.Descargada()) return 0;
  return QApplication::exec();
}
