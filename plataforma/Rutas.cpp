/*
 * Converts between the system's path bytes and the program's text. On Windows it relies on the
 * local code page and wide strings. Elsewhere it decodes UTF-8 and carries each byte that is not
 * valid UTF-8 as a lone low surrogate, so encoding the text again gives back the same bytes; such
 * bytes are shown as the replacement character.
 */
#include "Rutas.h"

namespace velarion {

#ifdef Q_OS_WIN

QString TextoDesdeBytes(QByteArrayView bytes) { return QString::fromLocal8Bit(bytes); }
QByteArray BytesDesdeTexto(const QString& texto) { return texto.toLocal8Bit(); }
std::filesystem::path RutaDelSistema(const QString& ruta) { return std::filesystem::path(ruta.toStdWString()); }
QString RutaLegible(const QString& ruta) { return ruta; }

#else

namespace {

// Byte b from 0x80 to 0xFF becomes U+DC00 + b; bytes below 0x80 are always valid UTF-8 and never
// need it.
constexpr char16_t kEscape = 0xDC00;

bool EsEscape(char16_t c) { return c >= kEscape + 0x80 && c <= kEscape + 0xFF; }

// The code point of a valid UTF-8 sequence at the start of `b`, and its
// length; length 0 when the sequence is not valid (overlong, a surrogate,
// past U+10FFFF, cut short).
struct Secuencia {
  char32_t punto = 0;
  qsizetype longitud = 0;
};

Secuencia LeerSecuencia(QByteArrayView b) {
  const auto u = [&](qsizetype i) { return static_cast<unsigned char>(b[i]); };
  const unsigned char c = u(0);
  if (c < 0x80) return {c, 1};
  qsizetype n = 0;
  char32_t punto = 0;
  char32_t minimo = 0;
  if ((c & 0xE0) == 0xC0) {
    n = 2, punto = c & 0x1Fu, minimo = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, punto = c & 0x0Fu, minimo = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, punto = c & 0x07u, minimo = 0x10000;
  } else {
    return {};
  }
  if (b.size() < n) return {};
  for (qsizetype i = 1; i < n; ++i) {
    if ((u(i) & 0xC0) != 0x80) return {};
    punto = punto << 6 | (u(i) & 0x3Fu);
  }
  // This rejects overlong forms: C0 80 decodes to 0, below the two-byte minimum 0x80. It also
  // rejects surrogates and points past U+10FFFF.
  if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return {};
  return {punto, n};
}

}  // namespace

QString TextoDesdeBytes(QByteArrayView bytes) {
  QString texto;
  texto.reserve(bytes.size());
  while (!bytes.isEmpty()) {
    const Secuencia s = LeerSecuencia(bytes);
    if (s.longitud == 0) {
      // An invalid lead byte is escaped alone and decoding resumes at the next byte, so one bad
      // byte costs no following characters.
      texto += QChar(static_cast<char16_t>(kEscape + static_cast<unsigned char>(bytes[0])));
      bytes = bytes.sliced(1);
      continue;
    }
    texto += QString::fromUcs4(&s.punto, 1);
    bytes = bytes.sliced(s.longitud);
  }
  return texto;
}

QByteArray BytesDesdeTexto(const QString& texto) {
  QByteArray bytes;
  qsizetype desde = 0;  // start of the run of plain text not yet encoded
  const auto Volcar = [&](qsizetype hasta) { bytes += QStringView(texto).sliced(desde, hasta - desde).toUtf8(); };
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t c = texto[i].unicode();
    // A unit in the escape range right after a high surrogate is the second half of a real pair,
    // not an escape, and is left to the UTF-8 encoding.
    const bool emparejada = i > 0 && QChar::isHighSurrogate(texto[i - 1].unicode());
    if (!EsEscape(c) || emparejada) continue;
    Volcar(i);
    // Example: U+DCE9 writes the byte 0xE9 back.
    bytes += static_cast<char>(c - kEscape);
    desde = i + 1;
  }
  Volcar(texto.size());
  return bytes;
}

std::filesystem::path RutaDelSistema(const QString& ruta) {
  return std::filesystem::path(BytesDesdeTexto(ruta).toStdString());
}

QString RutaLegible(const QString& ruta) {
  QString legible = ruta;
  for (qsizetype i = 0; i < legible.size(); ++i) {
    const bool emparejada = i > 0 && legible[i - 1].isHighSurrogate();
    if (EsEscape(legible[i].unicode()) && !emparejada) legible[i] = QChar::ReplacementCharacter;
  }
  return legible;
}

#endif

QString NombreDeFichero(const QString& ruta) {
  qsizetype ultimo = ruta.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
  ultimo = qMax(ultimo, ruta.lastIndexOf(QLatin1Char('\\')));
#endif
  // With no separator, lastIndexOf gives -1 and the whole path is returned.
  return ruta.mid(ultimo + 1);
}

}  // namespace velarion
