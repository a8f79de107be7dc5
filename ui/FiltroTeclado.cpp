#include "FiltroTeclado.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "FiltrarTecla.h"
#include "Plataforma.h"
#include "Windows1252.h"

namespace velarion {

namespace {

// DEL: what Ctrl+Backspace types; nothing a text box enters.
constexpr std::int16_t kCodigoSupr = 127;

class CajaDeLinea : public CajaTexto {
 public:
  explicit CajaDeLinea(QLineEdit& caja) : caja_(caja) {}
  QString Texto() const override { return caja_.text(); }
  void PonerTexto(const QString& texto) override { caja_.setText(texto); }
  void PonerCursor(int posicion) override { caja_.setCursorPosition(posicion); }
  int LongitudSeleccion() const override { return static_cast<int>(caja_.selectedText().size()); }

 private:
  QLineEdit& caja_;
};

// Keys that only move the caret or edit the text: the box's own, whatever
// text the platform attaches to them (X11 gives Delete the text "\x7f").
bool SoloMueveOEdita(int tecla) {
  switch (tecla) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
  }
}

// The key code a key press gives in Windows-1252, as a KeyPress event would
// carry it; nothing for keys that only move or edit.
std::optional<std::int16_t> CodigoDeTecla(const QKeyEvent& tecla) {
  if (SoloMueveOEdita(tecla.key())) return std::nullopt;
  const bool control = (tecla.modifiers() & Qt::ControlModifier) != 0;
  switch (tecla.key()) {
    case Qt::Key_Backspace: return control ? kCodigoSupr : std::int16_t{8};  // Ctrl+Backspace is DEL
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  if (control && tecla.key() >= Qt::Key_A && tecla.key() <= Qt::Key_Z) {
    return static_cast<std::int16_t>(tecla.key() - Qt::Key_A + 1);  // Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24
  }
  const QString texto = tecla.text();
  if (texto.isEmpty() || texto[0].unicode() < 32) return std::nullopt;
  // More than one UTF-16 unit (an emoji, a mathematical digit) is no
  // character of the code page, as is one it has no place for.
  const std::optional<unsigned char> codigo = texto.size() == 1 ? HaciaWindows1252(texto[0].unicode()) : std::nullopt;
  return static_cast<std::int16_t>(codigo ? *codigo : '?');
}

}  // namespace

FiltroTeclado::FiltroTeclado(QLineEdit* caja, ModoTecla modo, int limite, Plataforma& plataforma,
                             std::function<void()> alSalir)
    : QObject(caja), caja_(caja), modo_(modo), limite_(limite), plataforma_(plataforma), alSalir_(std::move(alSalir)) {
  caja_->installEventFilter(this);
}

bool FiltroTeclado::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != caja_) return false;
  if (evento->type() == QEvent::FocusOut) {
    if (alSalir_) alSalir_();
    return false;
  }
  if (evento->type() == QEvent::ShortcutOverride) {
    // Claimed as keys, so that no shortcut takes them before the filter does.
    if (CodigoDeTecla(*static_cast<QKeyEvent*>(evento))) evento->accept();
    return false;
  }
  if (evento->type() != QEvent::KeyPress) return false;

  const std::optional<std::int16_t> original = CodigoDeTecla(*static_cast<QKeyEvent*>(evento));
  if (!original) return false;
  if (*original == 13 && alIntro_) {
    alIntro_();
    return true;
  }
  std::int16_t codigo = *original;
  CajaDeLinea caja(*caja_);
  for (int pitidos = FiltrarTecla(caja, codigo, modo_); pitidos > 0; --pitidos) plataforma_.Pitido();

  if (codigo == 8) return false;                          // Backspace: the line edit's own
  if (codigo < 32 || codigo == kCodigoSupr) return true;  // discarded, or a control key a box does nothing with
  if (caja_->text().size() - caja_->selectedText().size() >= limite_) return true;
  caja_->insert(QString(QChar(DesdeWindows1252(static_cast<unsigned char>(codigo)))));
  return true;
}

}  // namespace velarion
