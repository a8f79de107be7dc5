#include "Imagenes.h"

#include <QPainter>
#include <QSvgRenderer>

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

QIcon IconoPrograma() {
  QIcon icono;
  for (const int lado : {16, 24, 32, 48, 64, 128, 256})
    icono.addPixmap(Imagen(QStringLiteral("icono.svg"), {lado, lado}));
  return icono;
}

}  // namespace velarion
