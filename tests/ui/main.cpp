#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <cstring>

#include "PocaMemoria.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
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
