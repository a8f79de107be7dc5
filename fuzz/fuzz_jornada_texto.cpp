// The jornada text file and the decoding of fixtures text: rows of at most 28
// characters, numbered in order; valid UTF-8 reads as UTF-8, anything else as
// one character a byte.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "Comprobar.h"
#include "Partidos.h"
#include "Texto.h"

using namespace velarion;

namespace {

// Valid UTF-8 by the standard's rules: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool Utf8Valido(const QByteArray& b) {
  qsizetype i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    int n = 0;
    unsigned minimo = 0;
    unsigned codigo = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1, minimo = 0x80, codigo = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2, minimo = 0x800, codigo = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3, minimo = 0x10000, codigo = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= n; ++k) {
      if (i + k >= b.size()) return false;
      const auto s = static_cast<unsigned char>(b[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      codigo = (codigo << 6) | (s & 0x3F);
    }
    if (codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  const LecturaJornadaTexto l = LeerJornadaTexto(contenido);
  COMPROBAR(l.filas.size() <= 15);
  COMPROBAR(!l.completo || l.filas.size() == 15);
  for (qsizetype k = 0; k < l.filas.size(); ++k) {
    COMPROBAR(l.filas[k].size() <= 28);
    COMPROBAR(l.filas[k].startsWith(QString::number(k + 1) + QLatin1Char('.')));
  }

  // Valid UTF-8 reads back as the same bytes, one leading byte-order mark
  // dropped; anything else reads one character a byte.
  const QString texto = DecodificarTexto(contenido);
  const QByteArray sinMarca = contenido.startsWith("\xEF\xBB\xBF") ? contenido.mid(3) : contenido;
  if (Utf8Valido(sinMarca)) {
    COMPROBAR(texto.toUtf8() == sinMarca);
  } else {
    COMPROBAR(texto.size() == contenido.size());
  }
  return 0;
}
