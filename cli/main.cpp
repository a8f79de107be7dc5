#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "Programa.h"
#include "Rutas.h"

int main(int argc, char* argv[]) {
  QCoreApplication aplicacion(argc, argv);
  QTextStream salida(stdout);
  QTextStream errores(stderr);
#ifdef Q_OS_WIN
  const QStringList argumentos = QCoreApplication::arguments();
#else
  // Paths as bytes: a file name that is not UTF-8 still names its file.
  QStringList argumentos;
  for (int i = 0; i < argc; ++i) argumentos << velarion::TextoDesdeBytes(argv[i]);
#endif
  return velarion::Escrutar(argumentos, salida, errores);
}
