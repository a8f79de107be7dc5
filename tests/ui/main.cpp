#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
