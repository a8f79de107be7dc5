#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <cstdint>

class QLineEdit;
class QStyle;

namespace velarion {

// Window geometry comes in twips: 15 to a pixel at 96 dots per inch.
constexpr int Px(int twips) { return (twips + 7) / 15; }

// A colour written &H00BBGGRR, or &H800000nn for system colour nn.
using Color = std::uint32_t;
inline constexpr Color kFondoVentana = 0x80000005;   // system colour 5: window background
inline constexpr Color kTextoVentana = 0x80000008;   // system colour 8: window text
inline constexpr Color kTextoAtenuado = 0x80000000;  // system colour 0: dimmed text
inline constexpr Color kBlanco = 0x00FFFFFF;
inline constexpr Color kNegro = 0x00000000;
inline constexpr Color kGris = 0x00C0C0C0;
inline constexpr Color kGrisClaro = 0x00E0E0E0;

QColor ColorQt(Color color);

// Background and text colours of a control, in the palette roles its kind
// paints with. Only the active and inactive groups are set, so that a control
// that is really disabled takes the toolkit's disabled look.
void PonerColores(QWidget* control, const QColor& fondo, const QColor& texto);
void PonerFondo(QWidget* control, const QColor& fondo);
void PonerTexto(QWidget* control, const QColor& texto);
QColor ColorFondo(const QWidget* control);
QColor ColorTexto(const QWidget* control);

// A font as the design names it: family, size in points, bold or not.
struct Fuente {
  const char* familia;
  double puntos;
  bool negrita;
};

QFont FuenteQt(const Fuente& fuente);

// The look of a button or closed list "in graphical style": its back colour,
// flat, in a raised bevel that sinks only while it is pressed. One style for
// the whole run, owned by the application.
QStyle* EstiloGrafico();

// A text the program puts in a text box, shown from its start: a line edit
// puts its caret at the end and scrolls a long text to show it there.
void MostrarTexto(QLineEdit* caja, const QString& texto);

// A label, or a picture that acts as a button, with Click and MouseMove
// events as the design's handlers take them.
class Etiqueta : public QLabel {
  Q_OBJECT

 public:
  explicit Etiqueta(QWidget* padre);

 signals:
  void Click();
  void MouseMove();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  bool pulsada_ = false;
};

// A picture box: background colour, an optional picture drawn at its own size
// from the top-left corner, an optional three-dimensional border. While
// bloqueada it passes no mouse or keyboard input to anything inside it, and
// the controls inside keep their look.
class Area : public QFrame {
  Q_OBJECT

 public:
  Area(QWidget* padre, bool borde3D);

  // A picture from ImagenParaPintar, drawn as it is.
  void PonerImagen(const QImage& imagen);
  // Places a child by twips measured from inside the border.
  void Colocar(QWidget* hijo, int x, int y, int ancho, int alto) const;

  // Takes in every control inside the area; call once they all exist.
  void VigilarEntradas();
  void Bloquear(bool bloqueada) { bloqueada_ = bloqueada; }
  bool Bloqueada() const { return bloqueada_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QImage imagen_;
  bool bloqueada_ = false;
};

}  // namespace velarion
