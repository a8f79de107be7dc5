/*
 * Converts between single bytes and UTF-16 code units. Bytes outside 0x80 to 0x9F map to the code
 * unit of the same value. The 32 bytes in that range go through one table, which is read in both
 * directions.
 */
#include "Windows1252.h"

#include <array>

namespace velarion {

namespace {

// Bytes 0x80 to 0x9F; the five that Windows-1252 leaves undefined keep their code.
constexpr std::array<char16_t, 32> kAltos{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t DesdeWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kAltos[byte - 0x80] : char16_t{byte};
}

std::optional<unsigned char> HaciaWindows1252(char16_t caracter) {
  // Code units below 0x80 and from 0xA0 to 0xFF give back the byte of the same value. Anything
  // else is found only by a linear search of the table, and a character not in it gives nothing.
  if (caracter < 0x80 || (caracter >= 0xA0 && caracter <= 0xFF)) return static_cast<unsigned char>(caracter);
  for (std::size_t i = 0; i < kAltos.size(); ++i) {
    // Index i is the byte's offset from 0x80, the inverse of the lookup in DesdeWindows1252.
    if (kAltos[i] == caracter) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace velarion
