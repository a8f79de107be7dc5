#include <QCoreApplication>
#include <new>

#include "Programa.h"
#include "Rutas.h"
#include "Salida.h"

int main(int argc, char* argv[]) {
  // Out of memory anywhere, even while writing a message: a fixed one, with
  // no memory asked for.
  try {
    QCoreApplication aplicacion(argc, argv);
#ifdef Q_OS_WIN
    const QStringList argumentos = QCoreApplication::arguments();
#else
    // Paths as bytes: a file name that is not UTF-8 still names its file.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << velarion::TextoDesdeBytes(argv[i]);
#endif
    velarion::SalidaDescriptor salida(1);
    velarion::SalidaDescriptor errores(2);
    return velarion::Escrutar(argumentos, salida, errores);
  } catch (const std::bad_alloc&) {
    velarion::AvisarSinMemoria("velarion-escrutinio");
    return 1;
  }
}
