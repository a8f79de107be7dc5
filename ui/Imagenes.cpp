#include "Imagenes.h"

#include <QAccessible>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The pictures are built into this static library: register them before the
// first use, since nothing else links their initialiser in.
static void RegistrarImagenes() { Q_INIT_RESOURCE(imagenes); }

namespace velarion {

QPixmap Imagen(const QString& nombre, QSize tamano) {
  static const bool registradas = (RegistrarImagenes(), true);
  Q_UNUSED(registradas);
  const QString ruta = QStringLiteral(":/imagenes/") + nombre;
  if (!nombre.endsWith(QStringLiteral(".svg"))) return QPixmap(ruta);
  QSvgRenderer dibujo(ruta);
  if (!tamano.isValid()) tamano = dibujo.defaultSize();
  QPixmap imagen(tamano);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  dibujo.render(&pintor);
  return imagen;
}

void PrepararHilosDeQt() {
#ifdef __GLIBC__
  // Every thread shares the one heap: an arena of its own would take 64 MB
  // of address space each.
  mallopt(M_ARENA_MAX, 1);
#endif
  QThreadPool* hilos = QThreadPool::globalInstance();
  hilos->setExpiryTimeout(-1);      // idle threads stay
  hilos->setStackSize(512 * 1024);  // painting needs little
  // As many tasks as threads, each held until all have started: every
  // thread is made now.
  // (Not waitForDone: it ends the pool's threads.)
  const int cuantos = hilos->maxThreadCount();
  const auto empezados = std::make_shared<QSemaphore>();
  const auto seguir = std::make_shared<QSemaphore>();
  for (int i = 0; i < cuantos; ++i) {
    hilos->start([empezados, seguir] {
      empezados->release();
      seguir->acquire();
    });
  }
  empezados->acquire(cuantos);
  seguir->release(cuantos);
  // The question starts the platform's accessibility, with its thread.
  static_cast<void>(QAccessible::isActive());
}

QImage ImagenParaPintar(const QString& nombre, QSize recorte) {
  const QImage original = Imagen(nombre).toImage().convertToFormat(QImage::Format_RGB32);
  if (original.rect().contains(QRect(QPoint(0, 0), recorte))) return original.copy(QRect(QPoint(0, 0), recorte));
  // An area larger than the picture has it tiled, as a window's background is.
  QImage mosaico(recorte.expandedTo({1, 1}), QImage::Format_RGB32);
  QPainter pintor(&mosaico);
  pintor.drawTiledPixmap(mosaico.rect(), QPixmap::fromImage(original));
  return mosaico;
}

QIcon IconoPrograma() {
  QIcon icono;
  for (const int lado : {16, 24, 32, 48, 64, 128, 256})
    icono.addPixmap(Imagen(QStringLiteral("icono.svg"), {lado, lado}));
  return icono;
}

}  // namespace velarion
