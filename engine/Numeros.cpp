/*
 * Converts between numbers and the text the user reads or types, with the user's decimal and group
 * separators. FormatoFijo works on exact integer units, so it never rounds. FormatoDosDecimales
 * rounds on the decimal digits of the shortest form rather than on the binary value.
 * FormatoGeneral and FormatoExacto are thin layers over std::to_chars. LeerNumero checks the typed
 * text and rebuilds it as plain "-digits.digits" for std::from_chars, and LeerEntero rounds what
 * LeerNumero returns.
 */
#include "Numeros.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace velarion {

std::string FormatoFijo(std::int64_t unidades, int decimales, bool agrupar, const Separadores& separadores) {
  const bool negativo = unidades < 0;
  // Digits of the absolute value, with at least one integer digit.
  std::string digitos = std::to_string(unidades);
  if (negativo) digitos.erase(0, 1);
  // Pads with zeros so at least one integer digit stays. For example, 5 units with 2 decimals
  // turns "5" into "005", which gives "0.05".
  if (digitos.size() < static_cast<std::size_t>(decimales) + 1) {
    digitos.insert(0, static_cast<std::size_t>(decimales) + 1 - digitos.size(), '0');
  }
  const std::size_t enteros = digitos.size() - static_cast<std::size_t>(decimales);

  std::string texto = negativo ? "-" : "";
  for (std::size_t i = 0; i < enteros; ++i) {
    // A separator goes before every digit that leaves a multiple of three integer digits after it.
    // With "1234567" (7 digits) that is before i=1 and i=4, which gives "1,234,567".
    if (agrupar && i > 0 && (enteros - i) % 3 == 0) texto += separadores.miles;
    texto += digitos[i];
  }
  if (decimales > 0) texto += separadores.decimal + digitos.substr(enteros);
  return texto;
}

namespace {

// Adds one unit to the last digit of a string of digits, carrying.
void SumarUnoAlFinal(std::string& digitos) {
  for (std::size_t i = digitos.size(); i-- > 0;) {
    if (digitos[i] != '9') {
      ++digitos[i];
      return;
    }
    digitos[i] = '0';
  }
  // Reached only when every digit was 9 and became 0, so "999" becomes "1000".
  digitos.insert(digitos.begin(), '1');
}

}  // namespace

std::string FormatoDosDecimales(double valor, const Separadores& separadores) {
  if (!std::isfinite(valor)) return FormatoGeneral(valor, separadores);
  char buffer[400];
  // Fixed format without a precision gives the shortest decimals that read back as the same
  // double, so 1.005 appears as "1.005" and not as its longer binary expansion.
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(valor), std::chars_format::fixed);
  if (error != std::errc{}) return FormatoGeneral(valor, separadores);
  const std::string_view corto(buffer, static_cast<std::size_t>(fin - buffer));
  const std::size_t punto = corto.find('.');
  std::string enteros(corto.substr(0, punto));
  std::string decimales = punto == std::string_view::npos ? std::string() : std::string(corto.substr(punto + 1));
  // At least three decimals, so decimales[2] always exists. "12" becomes "000" here.
  decimales.resize(std::max<std::size_t>(decimales.size(), 3), '0');
  // cifras holds the value in hundredths. For 1.005 this is "1"+"00" = "100", and the third
  // decimal '5' carries it to "101", which prints as "1.01".
  std::string cifras = enteros + decimales.substr(0, 2);
  if (decimales[2] >= '5') SumarUnoAlFinal(cifras);
  // A negative value that rounds to zero, such as -0.004 or -0.0, prints without a sign.
  const bool cero = cifras.find_first_not_of('0') == std::string::npos;
  return (std::signbit(valor) && !cero ? "-" : "") + cifras.substr(0, cifras.size() - 2) + separadores.decimal +
         cifras.substr(cifras.size() - 2);
}

std::string FormatoExacto(double valor) {
  if (valor == 0 || !std::isfinite(valor)) return "0";
  char buffer[400];  // the longest plain form of a double has 309 integer digits
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
  return error == std::errc{} ? std::string(buffer, fin) : "0";
}

std::string FormatoGeneral(double valor, const Separadores& separadores) {
  if (valor == 0) return "0";
  char buffer[64];
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 15);
  if (error != std::errc{}) return "0";
  std::string texto(buffer, fin);
  for (char& c : texto) {
    // to_chars writes "1e+20", and the shown form is "1E+20".
    if (c == 'e') c = 'E';
  }
  const std::size_t punto = texto.find('.');
  if (punto != std::string::npos) texto.replace(punto, 1, separadores.decimal);
  return texto;
}

std::optional<double> LeerNumero(std::string_view texto, const Separadores& separadores) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  std::string normal;
  if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) {
    if (texto.front() == '-') normal += '-';
    texto.remove_prefix(1);
  }
  // The integer part: digits, and group separators between proper groups.
  std::size_t grupo = 0;
  bool agrupado = false;
  bool cifras = false;
  while (!texto.empty()) {
    if (texto.front() >= '0' && texto.front() <= '9') {
      normal += texto.front();
      texto.remove_prefix(1);
      ++grupo;
      cifras = true;
      continue;
    }
    if (!separadores.miles.empty() && texto.starts_with(separadores.miles)) {
      if (grupo == 0 || grupo > 3 || (agrupado && grupo != 3)) return std::nullopt;
      agrupado = true;
      grupo = 0;
      texto.remove_prefix(separadores.miles.size());
      continue;
    }
    break;
  }
  // The last group must also be full, so "1,23" is refused.
  if (agrupado && grupo != 3) return std::nullopt;
  if (!texto.empty() && texto.starts_with(separadores.decimal)) {
    texto.remove_prefix(separadores.decimal.size());
    normal += '.';
    while (!texto.empty() && texto.front() >= '0' && texto.front() <= '9') {
      normal += texto.front();
      texto.remove_prefix(1);
      cifras = true;
    }
  }
  // Leftover characters, or no digit at all (as in "-" or a lone separator), give nothing.
  if (!texto.empty() || !cifras) return std::nullopt;
  double valor = 0;
  const char* inicio = normal.data();
  const auto [fin, error] = std::from_chars(inicio, inicio + normal.size(), valor);
  // A value too large for a double comes back from from_chars as an error and is refused.
  if (error != std::errc{} || fin != inicio + normal.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::optional<std::int32_t> LeerEntero(std::string_view texto, const Separadores& separadores) {
  const std::optional<double> valor = LeerNumero(texto, separadores);
  if (!valor) return std::nullopt;
  const double redondeado = std::nearbyint(*valor);  // the default rounding: a tie to even
  // The range is checked on the double, so the cast below never overflows.
  if (redondeado < -2147483648.0 || redondeado > 2147483647.0) return std::nullopt;
  return static_cast<std::int32_t>(redondeado);
}

double RedondearPar(double valor, int decimales) {
  const double escala = std::pow(10.0, decimales);
  // With the default rounding mode, ties go to even on the scaled value. For example, 2.5 with 0
  // decimals gives 2.
  return std::nearbyint(valor * escala) / escala;
}

}  // namespace velarion
