#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstring>

#include "PocaMemoria.h"

int main(int argc, char** argv) {
  // One screen of 1280 x 1024, where windows are placed as on a usual desk.
  QTemporaryDir dir;
  const QString pantalla = dir.filePath(QStringLiteral("pantalla.json"));
  QFile configuracion(pantalla);
  if (configuracion.open(QIODevice::WriteOnly)) {
    configuracion.write(R"({"screens":[{"name":"pantalla","x":0,"y":0,"width":1280,"height":1024,)"
                        R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    configuracion.close();
  }
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pantalla));
  QApplication aplicacion(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  // Started again by a test, as a process of its own: see PocaMemoria.h.
  if (argc == 3 && std::strcmp(argv[1], velarion::pruebas::kPintarConPocaMemoria) == 0) {
    return velarion::pruebas::PintarConPocaMemoria(argv[2]);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
