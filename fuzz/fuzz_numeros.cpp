// The number forms and parsers: what one writes, the other reads back.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "Comprobar.h"
#include "Numeros.h"
#include "Texto.h"

using namespace velarion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  if (tamano < 9) return 0;
  static const Separadores kSeparadores[] = {{",", "."}, {".", ","}, {",", "\xE2\x80\xAF"}, {".", "'"}};
  const Separadores& sep = kSeparadores[datos[0] % 4];
  std::int64_t unidades = 0;
  std::memcpy(&unidades, datos + 1, sizeof unidades);
  const std::string texto(reinterpret_cast<const char*>(datos + 9), tamano - 9);

  // Whatever the text, the parsers agree with each other and with the writers.
  if (const std::optional<double> numero = LeerNumero(texto, sep)) {
    COMPROBAR(std::isfinite(*numero));
    const std::optional<double> otra = LeerNumero(FormatoDosDecimales(*numero, sep), sep);
    COMPROBAR(otra && std::fabs(*otra - *numero) <= 0.005 + std::fabs(*numero) * 1e-12);
    if (const std::optional<std::int32_t> entero = LeerEntero(texto, sep)) {
      COMPROBAR(std::fabs(*entero - *numero) <= 0.5);
    }
  } else {
    COMPROBAR(!LeerEntero(texto, sep).has_value());
  }
  if (const std::optional<int> n =
          NumeroEntero(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())))) {
    COMPROBAR(NumeroEntero(QString::number(*n)) == n);
  }

  // A fixed-point value written with grouping reads back exactly.
  const int decimales = datos[0] / 4 % 4;
  unidades /= 1024;  // keeps the value within a double's exact integers
  const std::string escrito = FormatoFijo(unidades, decimales, true, sep);
  const std::optional<double> leido = LeerNumero(escrito, sep);
  COMPROBAR(leido.has_value());
  COMPROBAR(std::fabs(*leido - static_cast<double>(unidades) / std::pow(10.0, decimales)) <=
            std::fabs(*leido) * 1e-15 + 1e-12);
  return 0;
}
