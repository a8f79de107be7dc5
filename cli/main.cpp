#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "Programa.h"

int main(int argc, char* argv[]) {
  QCoreApplication aplicacion(argc, argv);
  QTextStream salida(stdout);
  QTextStream errores(stderr);
  return velarion::Escrutar(QCoreApplication::arguments(), salida, errores);
}
