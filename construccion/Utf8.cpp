/*
 * Checks bytes for well-formed UTF-8 and re-encodes Windows-1252 bytes as UTF-8; the two functions
 * work independently.
 */
#include "Utf8.h"

#include "Windows1252.h"

namespace velarion {

bool EsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t siguientes = 0;
    char32_t minimo = 0;
    char32_t codigo = 0;
    // 0xC0 and 0xC1 fall outside every range, since they only ever start overlong two-byte forms;
    // 0xF5 and above would exceed U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
      siguientes = 1;
      minimo = 0x80;
      codigo = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      siguientes = 2;
      minimo = 0x800;
      codigo = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      siguientes = 3;
      minimo = 0x10000;
      codigo = c & 0x07u;
    } else {
      return false;
    }
    // The lead byte needs `siguientes` more bytes after it: with 3 bytes, i = 1 and siguientes =
    // 2, 3 - 1 <= 2 rejects a cut-off sequence.
    if (bytes.size() - i <= siguientes) return false;
    for (std::size_t k = 1; k <= siguientes; ++k) {
      const auto d = static_cast<unsigned char>(bytes[i + k]);
      if ((d & 0xC0u) != 0x80) return false;
      codigo = (codigo << 6) | (d & 0x3Fu);
    }
    // `minimo` rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return false;
    i += siguientes + 1;
  }
  return true;
}

std::string Utf8DesdeWindows1252(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  for (const char b : bytes) {
    const char16_t c = DesdeWindows1252(static_cast<unsigned char>(b));
    if (c < 0x80) {
      texto += static_cast<char>(c);
    } else if (c < 0x800) {
      texto += static_cast<char>(0xC0 | (c >> 6));
      texto += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      texto += static_cast<char>(0xE0 | (c >> 12));
      texto += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      texto += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return texto;
}

}  // namespace velarion
