#pragma once

#include <cstdint>
#include <optional>

namespace velarion {

// The Western European code page of key codes and of text files written on
// Windows: a byte to its character, and a character to its byte when it has one.
char16_t DesdeWindows1252(unsigned char byte);
std::optional<unsigned char> HaciaWindows1252(char16_t caracter);

}  // namespace velarion
