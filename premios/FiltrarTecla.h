#pragma once

#include <QString>
#include <cstdint>

namespace velarion {

// What the keystroke filter uses of a text box.
class CajaTexto {
 public:
  virtual ~CajaTexto() = default;
  virtual QString Texto() const = 0;
  virtual void PonerTexto(const QString& texto) = 0;
  virtual void PonerCursor(int posicion) = 0;
  virtual int LongitudSeleccion() const = 0;
};

// Decides for one key press, before the box enters it, whether its character
// (a Windows-1252 code; 8 Backspace, 13 Enter, 27 Esc) passes as it is, in
// another form (upper-cased), or is discarded (`codigo` 0), by mode 1 to 19;
// any other mode discards every key silently. Modes 6, 7 and 15 complete the
// box's text themselves. Returns how many times the system beeps (0 to 2).
int FiltrarTecla(CajaTexto& caja, std::int16_t& codigo, std::int16_t modo);

}  // namespace velarion
