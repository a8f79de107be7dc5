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

// What a box lets through, by the number each mode has always had.
enum class ModoTecla : std::int16_t {
  Enteros = 1,               // digits
  SinCifras = 2,             // anything but digits
  Alfanumericos = 3,         // letters without accents and digits
  Importes = 4,              // digits, ".", one ","
  AlfanumericosEIntro = 5,   // as 3, and Enter
  Fecha = 6,                 // dd/mm/yyyy, its "/" put by itself, 10 characters at most
  FechaSinLimite = 7,        // digits, "/" put after the day and the month
  ConSigno = 8,              // digits, "+" or "-" first
  AlfanumericosYBlanco = 9,  // as 3, and the blank
  Mayusculas = 10,           // digits and capitals, small letters made capitals
  Imprimibles = 11,          // printable characters but the apostrophe
  SoloRetroceso = 12,        // Backspace alone, silently
  Codigo = 13,               // capitals and digits, 14 characters at most
  SinAcentos = 14,           // no accented vowel, the rest made capitals
  Hora = 15,                 // hh:mm, its ":" put by itself
  Formato = 16,              // the characters of a number or date format
  CifrasEIntro = 17,         // digits and Enter
  Signos = 18,               // 1, X, x, 2
  SignosYBlanco = 19,        // as 18, Enter and the blank
};

// Decides for one key press, before the box enters it, whether its character
// (a Windows-1252 code; 8 Backspace, 13 Enter, 27 Esc) passes as it is, in
// another form (upper-cased), or is discarded (`codigo` 0), by its mode; a
// value that is no mode discards every key silently. Modes Fecha,
// FechaSinLimite and Hora complete the box's text themselves. Returns how
// many times the system beeps (0 to 2).
int FiltrarTecla(CajaTexto& caja, std::int16_t& codigo, ModoTecla modo);

}  // namespace velarion
