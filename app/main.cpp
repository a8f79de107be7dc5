#include <QApplication>

#include "frmOrdalino.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  velarion::frmOrdalino ventana;
  ventana.show();
  return QApplication::exec();
}
