#include <QCoreApplication>
#include <new>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "ConstruirSistema.h"
#include "Rutas.h"
#include "Salida.h"

int main(int argc, char* argv[]) {
  // Out of memory anywhere, even while writing a message: a fixed one, with
  // no memory asked for.
  try {
    QCoreApplication aplicacion(argc, argv);
#ifdef Q_OS_WIN
    const QStringList argumentos = QCoreApplication::arguments();
    const bool terminal = false;
#else
    // Paths as bytes: a file name that is not UTF-8 still names its file.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << velarion::TextoDesdeBytes(argv[i]);
    // The reduction's progress only for someone reading it.
    const bool terminal = isatty(2) == 1;
#endif
    velarion::SalidaDescriptor salida(1);
    velarion::SalidaDescriptor errores(2);
    velarion::SalidaDescriptor progreso(2);
    return velarion::ConstruirSistema(argumentos, salida, errores, terminal ? &progreso : nullptr);
  } catch (const std::bad_alloc&) {
    velarion::AvisarSinMemoria("velarion-sistema");
    return 1;
  }
}
