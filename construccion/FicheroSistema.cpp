/*
 * Reads a system file's bytes into a DefinicionSistema and writes one back as text. LeerSistema
 * splits the decoded text into lines, passes each "name: value" pair to AplicarOpcion, and records
 * the line of each condition. Once every line is in, it checks the base and each condition's
 * needed files, so a file option may come after the condition that needs it. LeerFicheroSistema
 * only reads bytes up to the size limit and hands them over. EscribirSistema emits the options in
 * table order in the same format.
 */
#include "FicheroSistema.h"

#include <memory>
#include <vector>

#include "Base.h"
#include "FicheroLectura.h"
#include "Utf8.h"

namespace velarion {

namespace {

constexpr std::string_view kNoEsSistema = "no es un fichero de sistema";
// The UTF-8 byte order mark, skipped when it starts the file.
constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

std::string_view SinBlancos(std::string_view texto) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  return texto;
}

std::string Linea(std::size_t numero, std::string_view opcion) {
  std::string texto = "línea " + std::to_string(numero);
  if (!opcion.empty()) texto += " (" + std::string(opcion) + ")";
  return texto + ": ";
}

}  // namespace

Esperado<DefinicionSistema, std::string> LeerSistema(std::string_view bytes) {
  if (bytes.size() > kMaxFicheroSistema) return Fallo{std::string(kNoEsSistema) + ": pasa de 1 MiB"};
  // A NUL byte anywhere marks the bytes as not text, before any decoding.
  if (bytes.find('\0') != std::string_view::npos) return Fallo{std::string(kNoEsSistema) + ": no es texto"};
  if (bytes.substr(0, kMarcaUtf8.size()) == kMarcaUtf8) bytes.remove_prefix(kMarcaUtf8.size());
  // The whole file is decoded one way: any invalid UTF-8 makes all of it Windows-1252.
  const std::string texto = EsUtf8(bytes) ? std::string(bytes) : Utf8DesdeWindows1252(bytes);

  DefinicionSistema d;
  std::vector<std::size_t> lineasCondiciones;
  std::size_t numero = 0;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    std::size_t fin = texto.find_first_of("\r\n", inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string_view linea = SinBlancos(std::string_view(texto).substr(inicio, fin - inicio));
    ++numero;
    // CR LF consumes two bytes and a lone CR or LF one, so "a\n\r" yields two lines, the second
    // empty. On the last line fin equals the size, inicio passes it, and the loop ends.
    inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    // A line is a comment only when "#" is its first non-blank character.
    if (linea.empty() || linea.front() == '#') continue;

    // Splits at the first colon, so a value may hold more colons: "porcentajes: C:\datos.csv"
    // keeps "C:\datos.csv".
    const std::size_t dos = linea.find(':');
    const std::string_view nombre = SinBlancos(linea.substr(0, dos));
    const std::string_view valor = dos == std::string_view::npos ? std::string_view() : linea.substr(dos + 1);
    // A line without a colon is taken as a bare option name. If it holds blanks, as in "base 1X
    // 1", the colon was left out. "externas" alone goes on with an empty value.
    if (dos == std::string_view::npos && nombre.find_first_of(" \t") != std::string_view::npos) {
      return Fallo{Linea(numero, "") + "falta «:» entre la opción y su valor, como en «base: 1X 1 1X2 ...»"};
    }
    if (Esperado<void, std::string> r = AplicarOpcion(d, nombre, valor); !r) {
      return Fallo{Linea(numero, nombre) + r.error()};
    }
    // Each line adds at most one condition, so this vector stays parallel to d.condiciones and can
    // name each condition's line.
    if (d.condiciones.size() > lineasCondiciones.size()) lineasCondiciones.push_back(numero);
  }

  // Repeats ComprobarDefinicion's checks but names the condition's line in the message.
  if (!d.base) return Fallo{std::string("el fichero no tiene base (base: 1X 1 1X2 ...)")};
  for (std::size_t k = 0; k < d.condiciones.size(); ++k) {
    if (Esperado<void, std::string> r = ComprobarCondicion(d, d.condiciones[k]); !r) {
      return Fallo{Linea(lineasCondiciones[k], "condicion") + r.error()};
    }
  }
  return d;
}

Esperado<DefinicionSistema, std::string> LeerFicheroSistema(const std::filesystem::path& ruta) {
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(ruta);
  if (!fichero) return Fallo{fichero.error()};
  // Refuses a file reported as too long before reading any of it.
  if (fichero->Longitud() > kMaxFicheroSistema) return Fallo{std::string(kNoEsSistema) + ": pasa de 1 MiB"};
  // One byte more than the limit: a file that grew since it was opened is refused too.
  std::string bytes(kMaxFicheroSistema + 1, '\0');
  std::size_t leidos = 0;
  while (leidos < bytes.size()) {
    const Lectura<std::size_t> n = fichero->Leer(leidos, bytes.data() + leidos, bytes.size() - leidos);
    if (!n) return Fallo{n.error()};
    // A zero-byte read is taken as the end of the file.
    if (*n == 0) break;
    leidos += *n;
  }
  bytes.resize(leidos);
  return LeerSistema(bytes);
}

std::string EscribirSistema(const DefinicionSistema& d) {
  // The heading is a comment line, which LeerSistema skips on reading.
  std::string texto = "# Sistema de Velarion\r\n";
  const auto linea = [&texto](std::string_view nombre, const std::string& valor) {
    texto += nombre;
    // A flag is written as its bare name without a colon, as LeerSistema expects.
    if (!valor.empty()) texto += ": " + valor;
    texto += "\r\n";
  };
  if (d.base) linea("base", TextoBase(*d.base));
  for (const CodigoPleno p : d.plenos) linea("pleno", FormaAlmacenada(p));
  for (const Condicion& c : d.condiciones) linea("condicion", TextoCondicion(c));
  if (d.fallos) linea("fallos", std::to_string(*d.fallos));
  if (d.reducir) linea("reducir", std::to_string(*d.reducir));
  if (d.externas) linea("externas", "");
  if (d.semilla) linea("semilla", std::to_string(*d.semilla));
  if (d.segundos) linea("segundos", std::to_string(*d.segundos));
  if (d.porcentajes) linea("porcentajes", *d.porcentajes);
  if (d.probabilidades) linea("probabilidades", *d.probabilidades);
  return texto;
}

}  // namespace velarion
