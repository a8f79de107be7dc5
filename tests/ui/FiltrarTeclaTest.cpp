// The keystroke filter, mode by mode, on a text box of its own.

#include <gtest/gtest.h>

#include "FiltrarTecla.h"

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace velarion {
namespace {

// A text box as the filter sees it.
class Caja : public CajaTexto {
 public:
  Caja(QString texto, int seleccion) : texto_(std::move(texto)), seleccion_(seleccion) {}
  QString Texto() const override { return texto_; }
  void PonerTexto(const QString& texto) override { texto_ = texto; }
  void PonerCursor(int posicion) override { cursor_ = posicion; }
  int LongitudSeleccion() const override { return seleccion_; }
  int Cursor() const { return cursor_; }

 private:
  QString texto_;
  int seleccion_;
  int cursor_ = -1;  // untouched
};

struct Tecla {
  int modo;
  const char* texto;  // UTF-8
  int seleccion;
  int codigo;     // Windows-1252
  int resultado;  // the key the box enters; 0: discarded
  const char* textoFinal;
  int cursor;  // -1: the filter left the caret alone
  int pitidos;
};

constexpr int BS = 8, CR = 13, ESC = 27;

const Tecla kTeclas[] = {
    // Mode 1, counts: digits, Backspace and Esc.
    {1, "", 0, '7', '7', "", -1, 0},
    {1, "12", 0, 'a', 0, "12", -1, 1},
    {1, "12", 0, '-', 0, "12", -1, 1},
    {1, "12", 0, '.', 0, "12", -1, 1},
    {1, "12", 0, ' ', 0, "12", -1, 1},
    {1, "12", 0, CR, 0, "12", -1, 1},
    {1, "12", 0, 3, 0, "12", -1, 1},   // Ctrl+C
    {1, "12", 0, 22, 0, "12", -1, 1},  // Ctrl+V
    {1, "12", 0, 24, 0, "12", -1, 1},  // Ctrl+X
    {1, "12", 0, BS, BS, "12", -1, 0},
    {1, "12", 0, ESC, ESC, "12", -1, 0},
    // Mode 2: anything but digits.
    {2, "", 0, 'a', 'a', "", -1, 0},
    {2, "", 0, '5', 0, "", -1, 1},
    // Mode 3: alphanumerics.
    {3, "", 0, 'Z', 'Z', "", -1, 0},
    {3, "", 0, ' ', 0, "", -1, 1},
    {3, "", 0, 241, 0, "", -1, 1},  // "ñ" is no alphanumeric here
    // Mode 4, amounts: one "," per text, any number of ".".
    {4, "12,5", 0, ',', 0, "12,5", -1, 1},
    {4, "12,5", 0, '.', '.', "12,5", -1, 0},
    {4, "12,5", 0, '3', '3', "12,5", -1, 0},
    {4, "1.2.3", 0, '.', '.', "1.2.3", -1, 0},
    {4, "", 0, ',', ',', "", -1, 0},
    {4, "12,5", 4, ',', 0, "12,5", -1, 1},  // over a selected "," too
    {4, "12", 0, 'e', 0, "12", -1, 1},
    {4, "12", 0, CR, 0, "12", -1, 1},
    // Mode 5: Enter and alphanumerics.
    {5, "", 0, CR, CR, "", -1, 0},
    {5, "", 0, '-', 0, "", -1, 1},
    // Mode 6, dates with separators, at most 10 characters.
    {6, "2", 0, '5', 0, "25/", 3, 0},
    {6, "25/1", 0, '2', 0, "25/12/", 6, 0},
    {6, "25/12/201", 0, '5', '5', "25/12/201", -1, 0},
    {6, "25/12/2015", 0, BS, 0, "25/12/2015", -1, 1},
    {6, "25/12/2015", 0, 'x', 0, "25/12/2015", -1, 2},  // a second beep for the length
    {6, "25", 0, '1', 0, "25/", 3, 0},                  // the "1" is lost
    {6, "", 0, '2', '2', "", -1, 0},
    {6, "", 0, 'a', 0, "", -1, 1},
    // Mode 7, dates without a limit.
    {7, "2", 0, '5', 0, "25/", 3, 0},
    {7, "25", 0, '1', '1', "25", -1, 0},
    {7, "25/12/20155", 0, '1', '1', "25/12/20155", -1, 0},
    {7, "", 0, '/', 0, "", -1, 1},
    // Mode 8: a sign only in an empty box; elsewhere dropped without a beep.
    {8, "", 0, '-', '-', "", -1, 0},
    {8, "3", 0, '-', 0, "3", -1, 0},
    {8, "3", 0, '+', 0, "3", -1, 0},
    {8, "3", 0, 'a', 0, "3", -1, 1},
    // Mode 9: the blank too.
    {9, "", 0, ' ', ' ', "", -1, 0},
    {9, "", 0, '.', 0, "", -1, 1},
    // Mode 10: upper-cased letters and Ñ.
    {10, "", 0, 241, 209, "", -1, 0},  // ñ -> Ñ
    {10, "", 0, 'q', 'Q', "", -1, 0},
    {10, "", 0, 209, 209, "", -1, 0},
    {10, "", 0, 233, 0, "", -1, 1},  // é
    // Mode 11: printable codes but the apostrophe and 255.
    {11, "", 0, '&', '&', "", -1, 0},
    {11, "", 0, '\'', 0, "", -1, 1},
    {11, "", 0, 255, 0, "", -1, 1},
    {11, "", 0, 254, 254, "", -1, 0},
    {11, "", 0, CR, 0, "", -1, 1},
    // Mode 12: Backspace only; the rest silently.
    {12, "ab", 0, BS, BS, "ab", -1, 0},
    {12, "ab", 0, ESC, 0, "ab", -1, 0},
    {12, "ab", 0, 'c', 0, "ab", -1, 0},
    // Mode 13: at most 14 characters unless a selection is replaced.
    {13, "ABCDEFGHIJKLMN", 0, 'A', 0, "ABCDEFGHIJKLMN", -1, 1},
    {13, "ABCDEFGHIJKLMN", 2, 'a', 'A', "ABCDEFGHIJKLMN", -1, 0},
    {13, "ABCDEFGHIJKLMN", 0, BS, BS, "ABCDEFGHIJKLMN", -1, 0},
    {13, "AB", 0, '-', 0, "AB", -1, 1},
    // Mode 14: upper case, no accented vowels.
    {14, "", 0, 'a', 'A', "", -1, 0},
    {14, "", 0, 252, 220, "", -1, 0},  // ü -> Ü
    {14, "", 0, 225, 0, "", -1, 1},    // á
    {14, "", 0, 218, 0, "", -1, 1},    // Ú
    {14, "", 0, '5', '5', "", -1, 0},
    {14, "", 0, CR, CR, "", -1, 0},
    {14, "", 0, 255, 159, "", -1, 0},  // ÿ -> Ÿ, which Windows-1252 has
    {14, "", 0, 223, 223, "", -1, 0},  // ß has no single upper case
    // Mode 15, time: four digits give two digits, a colon, two, a colon, and a beep.
    {15, "", 0, '1', '1', "", -1, 0},
    {15, "1", 0, '2', 0, "12:", 3, 0},
    {15, "12:3", 0, '4', 0, "12:34:", 6, 1},
    {15, "12:34:", 0, '5', 0, "12:34:", -1, 1},
    {15, "12:34:", 0, 'x', 0, "12:34:", -1, 2},
    {15, "12:34:", 0, BS, BS, "12:34:", -1, 0},
    // Mode 16: the characters of a format pattern.
    {16, "", 0, '#', '#', "", -1, 0},
    {16, "", 0, '\\', '\\', "", -1, 0},
    {16, "", 0, '1', 0, "", -1, 1},
    {16, "", 0, 'D', 0, "", -1, 1},
    // Modes 17 to 19.
    {17, "", 0, CR, CR, "", -1, 0},
    {17, "", 0, 'a', 0, "", -1, 1},
    {18, "", 0, 'x', 'x', "", -1, 0},  // entered as typed
    {18, "", 0, CR, 0, "", -1, 1},
    {19, "", 0, ' ', ' ', "", -1, 0},
    {19, "", 0, '0', 0, "", -1, 1},
    // Any other mode: every key silently.
    {0, "", 0, '1', 0, "", -1, 0},
    {20, "", 0, BS, 0, "", -1, 0},
};

TEST(FiltrarTecla, Tabla) {
  for (const Tecla& t : kTeclas) {
    SCOPED_TRACE(testing::Message() << "modo " << t.modo << ", texto \"" << t.texto << "\", tecla " << t.codigo);
    Caja caja(QString::fromUtf8(t.texto), t.seleccion);
    auto codigo = static_cast<std::int16_t>(t.codigo);
    const int pitidos = FiltrarTecla(caja, codigo, static_cast<ModoTecla>(t.modo));
    EXPECT_EQ(codigo, t.resultado);
    EXPECT_EQ(caja.Texto(), QString::fromUtf8(t.textoFinal));
    EXPECT_EQ(caja.Cursor(), t.cursor);
    EXPECT_EQ(pitidos, t.pitidos);
  }
}

TEST(FiltrarTecla, OchoCifrasDanUnaFecha) {
  Caja caja("", 0);
  for (const char c : QByteArray("25122015")) {
    auto codigo = static_cast<std::int16_t>(static_cast<unsigned char>(c));
    EXPECT_EQ(FiltrarTecla(caja, codigo, ModoTecla::Fecha), 0);
    if (codigo != 0) caja.PonerTexto(caja.Texto() + QChar(codigo));  // the box enters what passed
  }
  EXPECT_EQ(caja.Texto(), "25/12/2015");
}

}  // namespace
}  // namespace velarion
