// velarion_renderizar_icono SVG PNG LADO: draws an SVG picture into a square
// PNG of LADO pixels; the build makes the window icon's PNG sizes with it.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
  if (argc != 4) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  QSvgRenderer dibujo(QString::fromLocal8Bit(argv[1]));
  if (!dibujo.isValid()) return 1;
  const int lado = QString::fromLocal8Bit(argv[3]).toInt();
  QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  dibujo.render(&pintor);
  pintor.end();
  return imagen.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
