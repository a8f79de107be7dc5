#pragma once

#include <string>
#include <string_view>

namespace velarion {

// Whether the bytes are UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool EsUtf8(std::string_view bytes);

// Text written on Windows (Windows-1252) as UTF-8.
std::string Utf8DesdeWindows1252(std::string_view bytes);

}  // namespace velarion
