/*
 * Helpers that colour, style and place the program's widgets, plus two widget classes. Colours set
 * through PonerFondo and PonerTexto go into palette roles chosen by widget kind, and ColorFondo
 * and ColorTexto read back the same roles. The shared style draws command buttons flat with a
 * Windows-style bevel. Etiqueta turns label mouse events into Click and MouseMove signals, and
 * Area paints an image under a frame and can swallow input to itself and its children.
 */
#include "Controles.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace velarion {

QColor ColorQt(Color color) {
  switch (color) {
    case kFondoVentana: return QApplication::palette().color(QPalette::Active, QPalette::Base);
    case kTextoVentana: return QApplication::palette().color(QPalette::Active, QPalette::Text);
    case kTextoAtenuado: return QColor(200, 200, 200);
    default:
      // Other values pack red in the low byte, then green, then blue: 0x0000FF gives red 255,
      // 0xFF0000 gives blue 255.
      return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                    static_cast<int>((color >> 16) & 0xFF));
  }
}

namespace {

bool EsDeEscribir(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) != nullptr || qobject_cast<const QComboBox*>(control) != nullptr;
}

void PonerRol(QWidget* control, QPalette::ColorRole rol, const QColor& color) {
  QPalette paleta = control->palette();
  // Only the Active and Inactive groups change, so a disabled control keeps the palette's disabled
  // colours.
  paleta.setColor(QPalette::Active, rol, color);
  paleta.setColor(QPalette::Inactive, rol, color);
  control->setPalette(paleta);
}

}  // namespace

void PonerFondo(QWidget* control, const QColor& fondo) {
  if (EsDeEscribir(control)) {
    PonerRol(control, QPalette::Base, fondo);
    PonerRol(control, QPalette::Button, fondo);  // a closed list is drawn as a button
  } else if (qobject_cast<QAbstractButton*>(control) != nullptr) {
    PonerRol(control, QPalette::Button, fondo);
    PonerRol(control, QPalette::Window, fondo);
    // Without auto-fill, the Window colour set here would not be painted behind the control.
    control->setAutoFillBackground(true);
  } else {
    PonerRol(control, QPalette::Window, fondo);
    control->setAutoFillBackground(true);
  }
}

void PonerTexto(QWidget* control, const QColor& texto) {
  if (EsDeEscribir(control)) {
    PonerRol(control, QPalette::Text, texto);
    PonerRol(control, QPalette::ButtonText, texto);
  } else if (qobject_cast<QAbstractButton*>(control) != nullptr) {
    PonerRol(control, QPalette::ButtonText, texto);
    PonerRol(control, QPalette::WindowText, texto);
  } else {
    PonerRol(control, QPalette::WindowText, texto);
  }
}

void PonerColores(QWidget* control, const QColor& fondo, const QColor& texto) {
  PonerFondo(control, fondo);
  PonerTexto(control, texto);
}

// Reads the Active group, one of the two that PonerFondo writes, with the same test of the
// control's kind.
QColor ColorFondo(const QWidget* control) {
  if (EsDeEscribir(control)) return control->palette().color(QPalette::Active, QPalette::Base);
  if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
    return control->palette().color(QPalette::Active, QPalette::Button);
  }
  return control->palette().color(QPalette::Active, QPalette::Window);
}

QColor ColorTexto(const QWidget* control) {
  if (EsDeEscribir(control)) return control->palette().color(QPalette::Active, QPalette::Text);
  if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
    return control->palette().color(QPalette::Active, QPalette::ButtonText);
  }
  return control->palette().color(QPalette::Active, QPalette::WindowText);
}

QFont FuenteQt(const Fuente& fuente) {
  QFont qt(QString::fromLatin1(fuente.familia));
  qt.setPointSizeF(fuente.puntos);
  qt.setBold(fuente.negrita);
  return qt;
}

namespace {

class Grafico : public QProxyStyle {
 public:
  Grafico() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* control) const override {
    if (elemento != PE_PanelButtonCommand) {
      QProxyStyle::drawPrimitive(elemento, opcion, pintor, control);
      return;
    }
    // State_On covers checked buttons, so a checked toggle is drawn pressed just as a sunken one
    // is.
    const bool pulsado = (opcion->state & (State_Sunken | State_On)) != 0;
    const QBrush fondo = opcion->palette.brush(QPalette::Button);
    qDrawWinButton(pintor, opcion->rect, opcion->palette, pulsado, &fondo);
  }
};

}  // namespace

QStyle* EstiloGrafico() {
  // One shared instance owned by the application object; the QPointer goes null if it is deleted,
  // and a new one is made on the next call.
  static QPointer<QStyle> estilo;
  if (estilo.isNull()) {
    estilo = new Grafico;
    estilo->setParent(QCoreApplication::instance());
  }
  return estilo;
}

void MostrarTexto(QLineEdit* caja, const QString& texto) {
  caja->setText(texto);
  // Shows the start of a text longer than the box.
  caja->setCursorPosition(0);
}

Etiqueta::Etiqueta(QWidget* padre) : QLabel(padre) {
  // Tracking makes mouse moves arrive, and MouseMove fire, without a button held.
  setMouseTracking(true);
  setTextFormat(Qt::PlainText);  // captions are never markup
}

void Etiqueta::mousePressEvent(QMouseEvent* evento) {
  pulsada_ = evento->button() == Qt::LeftButton;
  QLabel::mousePressEvent(evento);
}

// A click is a press and a release of the left button on the same control.
void Etiqueta::mouseReleaseEvent(QMouseEvent* evento) {
  // Example: pressed inside, dragged out and released outside, the release point is off the
  // rectangle and no Click is emitted.
  const bool clic = pulsada_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
  pulsada_ = false;
  QLabel::mouseReleaseEvent(evento);
  if (clic) emit Click();
}

void Etiqueta::mouseMoveEvent(QMouseEvent* evento) {
  QLabel::mouseMoveEvent(evento);
  emit MouseMove();
}

Area::Area(QWidget* padre, bool borde3D) : QFrame(padre) {
  if (borde3D) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  }
}

void Area::PonerImagen(const QImage& imagen) {
  imagen_ = imagen;
  update();
}

void Area::Colocar(QWidget* hijo, int x, int y, int ancho, int alto) const {
  // Adding frameWidth measures the position from inside the border.
  hijo->setGeometry(Px(x) + frameWidth(), Px(y) + frameWidth(), Px(ancho), Px(alto));
}

void Area::paintEvent(QPaintEvent* evento) {
  {
    // The painter is scoped so it ends before QFrame::paintEvent opens its own to draw the border
    // over the filled inside.
    QPainter pintor(this);
    const QRect dentro = contentsRect();
    pintor.fillRect(dentro, ColorFondo(this));
    pintor.drawImage(dentro.topLeft(), imagen_);  // made at the size of the inside
  }
  QFrame::paintEvent(evento);  // the border
}

void Area::VigilarEntradas() {
  installEventFilter(this);
  // Only children present now are filtered; children added later are not.
  for (QWidget* hijo : findChildren<QWidget*>()) hijo->installEventFilter(this);
}

bool Area::eventFilter(QObject* objeto, QEvent* evento) {
  // Unblocked, every event goes on; blocked, the input events below return true and never reach
  // the area or its filtered children, while painting and other events pass.
  if (!bloqueada_) return QFrame::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::InputMethod: return true;
    default: return QFrame::eventFilter(objeto, evento);
  }
}

}  // namespace velarion
