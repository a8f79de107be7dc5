/*
 * Checks one typed key for a text box by mode. The key's Windows-1252 code is passed by reference,
 * and the call may leave it, replace it (for upper case) or set it to 0 to discard it. Date and
 * time modes also write separators into the box directly. Filtro gathers the box, the code and a
 * beep count, so every mode routine shares the same discard, beep, append and change steps.
 * FiltrarTecla returns how many beeps the caller should sound.
 */
#include "FiltrarTecla.h"

#include <QChar>
#include <initializer_list>

#include "Windows1252.h"

namespace velarion {

namespace {

// Key codes as they arrive. Only escape and backspace count as control keys, so enter and space
// pass only in the modes that name them.
constexpr std::int16_t kRetroceso = 8;
constexpr std::int16_t kIntro = 13;
constexpr std::int16_t kEscape = 27;
constexpr std::int16_t kBlanco = 32;

bool EsCifra(std::int16_t c) { return c >= '0' && c <= '9'; }
bool EsMayuscula(std::int16_t c) { return c >= 'A' && c <= 'Z'; }
bool EsMinuscula(std::int16_t c) { return c >= 'a' && c <= 'z'; }
bool EsAlfanumerico(std::int16_t c) { return EsCifra(c) || EsMayuscula(c) || EsMinuscula(c); }
bool EsControl(std::int16_t c) { return c == kEscape || c == kRetroceso; }

bool EsUnoDe(std::int16_t c, std::initializer_list<int> codigos) {
  for (const int x : codigos) {
    if (c == x) return true;
  }
  return false;
}

// The code of the upper-case form of a character, in the same code page; the
// character itself when it has none there.
std::int16_t Mayuscula(std::int16_t c) {
  // Works by round trip: the code becomes a character, is upper-cased, and is turned back into a
  // code; the comments below pair 241 with 209. A code outside 0..255, or an upper form with no
  // code in the page, comes back unchanged.
  if (c < 0 || c > 255) return c;
  const QChar mayuscula = QChar(DesdeWindows1252(static_cast<unsigned char>(c))).toUpper();
  const auto codigo = HaciaWindows1252(mayuscula.unicode());
  return codigo ? static_cast<std::int16_t>(*codigo) : c;
}

// Holds references to the caller's box and code, so it lives only for one FiltrarTecla call.
class Filtro {
 public:
  Filtro(CajaTexto& caja, std::int16_t& codigo) : caja_(caja), codigo_(codigo) {}

  void Descartar() { codigo_ = 0; }
  void DescartarConPitido() {
    codigo_ = 0;
    ++pitidos_;
  }
  // Sets the text to itself followed by `cola`, the caret at its end; the key
  // is not entered (the routine entered what belongs in the text).
  void Anadir(const QString& cola) {
    // The text is always appended at the end, wherever the caret was.
    const QString texto = caja_.Texto() + cola;
    caja_.PonerTexto(texto);
    caja_.PonerCursor(static_cast<int>(texto.size()));
    codigo_ = 0;
  }
  int Longitud() const { return static_cast<int>(caja_.Texto().size()); }
  std::int16_t Codigo() const { return codigo_; }
  // Turns the current code back into a one-character string, which the date and time modes use
  // when they write the digit themselves.
  QString Caracter() const { return QString(QChar(DesdeWindows1252(static_cast<unsigned char>(codigo_)))); }
  int Pitidos() const { return pitidos_; }
  void Cambiar(std::int16_t nuevo) { codigo_ = nuevo; }

 private:
  CajaTexto& caja_;
  std::int16_t& codigo_;
  int pitidos_ = 0;
};

// Modes that only let some keys pass and discard the rest with a beep.
void SoloEstas(Filtro& f, bool pasa) {
  if (!pasa) f.DescartarConPitido();
}

void ModoFecha(Filtro& f) {
  const std::int16_t c = f.Codigo();
  if (!EsControl(c)) {
    if (!EsCifra(c)) {
      f.DescartarConPitido();
    } else {
      // For example, with "1" typed, a "2" makes "12/" and the key is cleared so it is not entered
      // twice. At length 2, a "/" is added first and the digit then still enters.
      if (f.Longitud() == 1 || f.Longitud() == 4) f.Anadir(f.Caracter() + QStringLiteral("/"));
      if (f.Longitud() == 2 || f.Longitud() == 5) f.Anadir(QStringLiteral("/"));
    }
  }
  // This runs after the digit handling, on the length that results, for every key that reaches it.
  if (f.Longitud() > 9) f.DescartarConPitido();
}

void ModoFechaSinLimite(Filtro& f) {
  const std::int16_t c = f.Codigo();
  if (EsControl(c)) return;
  if (!EsCifra(c)) {
    f.DescartarConPitido();
  } else if (f.Longitud() == 1 || f.Longitud() == 4) {
    // Like ModoFecha, but with no "/" added at lengths 2 or 5 and no cap on length.
    f.Anadir(f.Caracter() + QStringLiteral("/"));
  }
}

void ModoHora(Filtro& f) {
  const std::int16_t c = f.Codigo();
  if (EsControl(c)) return;
  if (!EsCifra(c)) {
    f.DescartarConPitido();
  } else {
    // For example, "1" followed by "2" becomes "12:".
    if (f.Longitud() == 1 || f.Longitud() == 4) f.Anadir(f.Caracter() + QStringLiteral(":"));
    if (f.Longitud() == 2 || f.Longitud() == 5 || f.Longitud() == 9) f.Anadir(QStringLiteral(":"));
  }
  if (f.Longitud() > 5) f.DescartarConPitido();
}

}  // namespace

int FiltrarTecla(CajaTexto& caja, std::int16_t& codigo, ModoTecla modo) {
  Filtro f(caja, codigo);
  // The original code is kept, because the routines may change codigo before a later test.
  const std::int16_t c = codigo;
  switch (modo) {
    case ModoTecla::Enteros: SoloEstas(f, EsControl(c) || EsCifra(c)); break;
    case ModoTecla::SinCifras: SoloEstas(f, EsControl(c) || !EsCifra(c)); break;
    case ModoTecla::Alfanumericos: SoloEstas(f, EsControl(c) || EsAlfanumerico(c)); break;
    case ModoTecla::Importes:
      SoloEstas(f, EsControl(c) || EsCifra(c) || c == '.' || c == ',');
      // A second comma is refused. The check reads f.Codigo(), so a key already discarded is not
      // tested again.
      if (f.Codigo() == ',' && caja.Texto().contains(QLatin1Char(','))) f.DescartarConPitido();
      break;
    case ModoTecla::AlfanumericosEIntro: SoloEstas(f, EsControl(c) || c == kIntro || EsAlfanumerico(c)); break;
    case ModoTecla::Fecha: ModoFecha(f); break;
    case ModoTecla::FechaSinLimite: ModoFechaSinLimite(f); break;
    case ModoTecla::ConSigno:
      // A sign is accepted only into an empty box. Otherwise it is dropped without a beep.
      if (c == '+' || c == '-') {
        if (!caja.Texto().isEmpty()) f.Descartar();
      } else {
        SoloEstas(f, EsControl(c) || EsCifra(c));
      }
      break;
    case ModoTecla::AlfanumericosYBlanco: SoloEstas(f, EsControl(c) || c == kBlanco || EsAlfanumerico(c)); break;
    case ModoTecla::Mayusculas:
      if (EsMinuscula(c) || c == 241) {  // "ñ"
        f.Cambiar(Mayuscula(c));
      } else {
        SoloEstas(f, EsControl(c) || EsCifra(c) || EsMayuscula(c) || c == 209);  // "Ñ"
      }
      break;
    // Every code from 32 to 254 passes except 39.
    case ModoTecla::Imprimibles: SoloEstas(f, EsControl(c) || (c >= 32 && c <= 38) || (c >= 40 && c <= 254)); break;
    case ModoTecla::SoloRetroceso:
      if (c != kRetroceso) f.Descartar();
      break;
    case ModoTecla::Codigo:
      // The length test comes first: past 14 characters any non-control key is refused unless a
      // selection would be replaced, lower-case letters included.
      if (!EsControl(c) && caja.LongitudSeleccion() == 0 && caja.Texto().size() > 13) {
        f.DescartarConPitido();
      } else if (EsMinuscula(c)) {
        f.Cambiar(Mayuscula(c));
      } else {
        SoloEstas(f, EsControl(c) || EsCifra(c) || EsMayuscula(c));
      }
      break;
    case ModoTecla::SinAcentos:
      if (EsUnoDe(c, {225, 233, 237, 243, 250, 193, 201, 205, 211, 218})) {  // á é í ó ú Á É Í Ó Ú
        f.DescartarConPitido();
      } else {
        // Every other key is passed on upper-cased; keys without an upper form in the page pass
        // unchanged.
        f.Cambiar(Mayuscula(c));
      }
      break;
    case ModoTecla::Hora: ModoHora(f); break;
    case ModoTecla::Formato:
      SoloEstas(f, EsControl(c) || EsUnoDe(c, {'d', 'm', 'y', 'h', 'n', ':',  '/', '#', '0', ',',
                                               '>', '<', '.', ' ', '%', '\\', '(', ')', '-', '+'}));
      break;
    case ModoTecla::CifrasEIntro: SoloEstas(f, EsControl(c) || c == kIntro || EsCifra(c)); break;
    case ModoTecla::Signos: SoloEstas(f, EsControl(c) || EsUnoDe(c, {'1', 'X', 'x', '2'})); break;
    case ModoTecla::SignosYBlanco: SoloEstas(f, EsControl(c) || c == kIntro || c == kBlanco || EsUnoDe(c, {'1', 'X', 'x', '2'})); break;
    // A mode not listed lets no key through, and without a beep.
    default: f.Descartar(); break;
  }
  return f.Pitidos();
}

}  // namespace velarion
