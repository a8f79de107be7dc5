// The keystroke filter over random sequences of keys in random modes: at most
// two beeps a key, a key passes as it is, upper-cased (modes 10, 13, 14) or
// not at all, and the text changes only in modes 6, 7 and 15, by appending.

#include <QChar>
#include <QString>
#include <cstdint>

#include "Comprobar.h"
#include "FiltrarTecla.h"
#include "Windows1252.h"

using namespace velarion;

namespace {

class Caja : public CajaTexto {
 public:
  QString texto;
  int cursor = 0;
  int seleccion = 0;
  QString Texto() const override { return texto; }
  void PonerTexto(const QString& t) override { texto = t; }
  void PonerCursor(int p) override { cursor = p; }
  int LongitudSeleccion() const override { return seleccion; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  Caja caja;
  for (std::size_t i = 0; i + 3 <= tamano; i += 3) {
    const auto modo = static_cast<std::int16_t>(datos[i] % 22);
    const auto original = static_cast<std::int16_t>(datos[i + 1]);
    caja.seleccion = std::min<int>(datos[i + 2] % 3, static_cast<int>(caja.texto.size()));
    const QString antes = caja.texto;
    std::int16_t codigo = original;
    const int pitidos = FiltrarTecla(caja, codigo, static_cast<ModoTecla>(modo));

    COMPROBAR(pitidos >= 0 && pitidos <= 2);
    if (modo < 1 || modo > 19) COMPROBAR(codigo == 0 && pitidos == 0);
    if (modo == 12) COMPROBAR(codigo == 0 || codigo == 8);
    if (codigo != 0 && codigo != original) {
      COMPROBAR(modo == 10 || modo == 13 || modo == 14);
      const QChar mayuscula = QChar(DesdeWindows1252(static_cast<unsigned char>(original))).toUpper();
      COMPROBAR(QChar(DesdeWindows1252(static_cast<unsigned char>(codigo))) == mayuscula);
    }
    if (caja.texto != antes) {
      COMPROBAR(modo == 6 || modo == 7 || modo == 15);
      COMPROBAR(caja.texto.startsWith(antes) && caja.cursor == caja.texto.size() && codigo == 0);
    }
    if (modo == 6) COMPROBAR(caja.texto.size() <= 11 || caja.texto == antes);

    // The box enters what passed.
    if (codigo == 8) {
      caja.texto.chop(1);
    } else if (codigo >= 32) {
      caja.texto.chop(caja.seleccion);
      caja.texto += QChar(DesdeWindows1252(static_cast<unsigned char>(codigo)));
    }
    if (caja.texto.size() > 64) caja.texto.clear();
  }
  return 0;
}
