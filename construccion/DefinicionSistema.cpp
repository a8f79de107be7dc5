/*
 * Turns named options into a DefinicionSistema and checks that the result can be built.
 * AplicarOpcion normalises the name, finds it in kOpcionesSistema, checks whether a value is
 * present against conValor, and then parses that option's value. Options allowed once go through
 * Una, which refuses a second value and leaves the field unchanged. ComprobarCondicion and
 * ComprobarDefinicion are meant to run after all options are in, because a condition's required
 * file may be given by a later option.
 */
#include "DefinicionSistema.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "Base.h"
#include "Utf8.h"

namespace velarion {

namespace {

std::string Citado(std::string_view texto) { return "«" + std::string(texto) + "»"; }

std::string_view SinBlancos(std::string_view texto) {
  // Only spaces and tabs are trimmed, so a stray CR or other whitespace stays part of the text.
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  return texto;
}

// A whole number of plain digits from `minimo` to `maximo`.
template <typename T>
std::optional<T> LeerEntero(std::string_view texto, T minimo, T maximo) {
  // Only plain digits are accepted before from_chars runs, which refuses a leading sign such as
  // "-1" or "+1" and also the empty text.
  if (texto.empty() || !std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  T valor{};
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // A value too large for T fails in from_chars, and a parsed value outside the bounds fails too.
  // For example, "14" for reducir is refused by its maximum of 13.
  if (error != std::errc() || fin != texto.data() + texto.size() || valor < minimo || valor > maximo) {
    return std::nullopt;
  }
  return valor;
}

Esperado<std::string, std::string> LeerNombreFichero(std::string_view valor) {
  if (valor.empty()) return Fallo{std::string("falta el nombre del fichero")};
  for (const char c : valor) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses bytes below 0x20 other than tab, and DEL. Bytes from 0x80 up are left to the UTF-8
    // check that follows.
    if ((u < 0x20 && c != '\t') || u == 0x7F) {
      return Fallo{std::string("el nombre del fichero lleva caracteres de control")};
    }
  }
  if (!EsUtf8(valor)) return Fallo{std::string("el nombre del fichero no es texto UTF-8")};
  return std::string(valor);
}

template <typename T>
Esperado<void, std::string> Una(std::optional<T>& destino, std::string_view nombre, Esperado<T, std::string> valor) {
  // Repetition is checked before the value, so a second occurrence is reported as repeated even
  // when its value is also bad.
  if (destino) return Fallo{Citado(nombre) + " ya se ha dado: va una vez como mucho"};
  if (!valor) return Fallo{valor.error()};
  destino = std::move(*valor);
  return {};
}

template <typename T>
Esperado<T, std::string> Numero(std::string_view valor, T minimo, T maximo, std::string_view esperado) {
  if (const std::optional<T> n = LeerEntero<T>(valor, minimo, maximo)) return *n;
  return Fallo{Citado(valor) + ": se esperaba " + std::string(esperado)};
}

std::string ListaOpciones() {
  std::string lista;
  for (std::size_t k = 0; k < kOpcionesSistema.size(); ++k) {
    // Joins the names with ", " and puts " y " before the last one, giving "base, pleno, …,
    // porcentajes y probabilidades".
    if (k > 0) lista += k + 1 == kOpcionesSistema.size() ? " y " : ", ";
    lista += kOpcionesSistema[k].nombre;
  }
  return lista;
}

}  // namespace

Esperado<void, std::string> AplicarOpcion(DefinicionSistema& d, std::string_view nombreDado, std::string_view valor) {
  std::string nombre(SinBlancos(nombreDado));
  // Only ASCII letters are lowered, so an accented capital such as "CONDICIÓN" matches no option.
  for (char& c : nombre) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (nombre == "condición") nombre = "condicion";
  const auto opcion = std::find_if(kOpcionesSistema.begin(), kOpcionesSistema.end(),
                                   [&](const OpcionSistema& o) { return o.nombre == nombre; });
  if (opcion == kOpcionesSistema.end()) {
    // The message quotes the name as given, trimmed but not lowered.
    return Fallo{"no hay opción " + Citado(SinBlancos(nombreDado)) + "; las hay " + ListaOpciones()};
  }
  valor = SinBlancos(valor);
  // A flag given a value, such as "externas: sí", is refused.
  if (!opcion->conValor && !valor.empty()) return Fallo{Citado(nombre) + " no lleva valor"};
  if (opcion->conValor && valor.empty()) {
    return Fallo{Citado(nombre) + " necesita un valor: " + std::string(opcion->valor)};
  }

  if (nombre == "base") return Una(d.base, nombre, LeerBase(valor));
  if (nombre == "pleno") {
    const Esperado<CodigoPleno, std::string> pleno = LeerPleno(valor);
    if (!pleno) return Fallo{pleno.error()};
    // Plenos may be given many times, but the same pleno twice is refused.
    if (std::find(d.plenos.begin(), d.plenos.end(), *pleno) != d.plenos.end()) {
      return Fallo{Citado(valor) + ": ese pleno ya está en el sistema"};
    }
    d.plenos.push_back(*pleno);
    return {};
  }
  if (nombre == "condicion") {
    // The limit is checked before parsing, so one condition too many is refused whatever its text.
    if (d.condiciones.size() >= kMaxCondiciones) {
      return Fallo{"caben " + std::to_string(kMaxCondiciones) + " condiciones como mucho"};
    }
    Esperado<Condicion, std::string> condicion = LeerCondicion(valor);
    if (!condicion) return Fallo{condicion.error()};
    d.condiciones.push_back(*condicion);
    return {};
  }
  if (nombre == "fallos") {
    return Una(d.fallos, nombre,
               Numero<int>(
                   valor, 0, static_cast<int>(kMaxCondiciones),
                   "el número de condiciones que una columna puede fallar, de 0 a " + std::to_string(kMaxCondiciones)));
  }
  if (nombre == "reducir") {
    Esperado<int, std::string> r = Numero<int>(valor, 11, 13, "13, 12 u 11");
    return Una(d.reducir, nombre, std::move(r));
  }
  if (nombre == "externas") {
    // Handled here rather than through Una because a flag has no value to parse.
    if (d.externas) return Fallo{Citado(nombre) + " ya se ha dado: va una vez como mucho"};
    d.externas = true;
    return {};
  }
  if (nombre == "semilla") {
    return Una(
        d.semilla, nombre,
        Numero<std::uint64_t>(valor, 0, std::numeric_limits<std::uint64_t>::max(),
                              "un número entero de 0 a " + std::to_string(std::numeric_limits<std::uint64_t>::max())));
  }
  if (nombre == "segundos") {
    return Una(d.segundos, nombre,
               Numero<int>(valor, 1, kMaxSegundos, "un número de segundos de 1 a " + std::to_string(kMaxSegundos)));
  }
  if (nombre == "porcentajes") return Una(d.porcentajes, nombre, LeerNombreFichero(valor));
  // The lookup above leaves only probabilidades as the remaining name.
  return Una(d.probabilidades, nombre, LeerNombreFichero(valor));
}

Esperado<void, std::string> ComprobarCondicion(const DefinicionSistema& d, const Condicion& c) {
  const std::string citada = Citado(TextoCondicion(c));
  // Only the presence of a file name is checked here; the file itself is not read.
  if (NecesitaPublico(c.tipo) && !d.porcentajes) {
    return Fallo{citada + " necesita el fichero de porcentajes del público (porcentajes: FICHERO)"};
  }
  if (NecesitaProbabilidades(c.tipo) && !d.probabilidades) {
    return Fallo{citada + " necesita el fichero de probabilidades propias (probabilidades: FICHERO)"};
  }
  return {};
}

Esperado<void, std::string> ComprobarDefinicion(const DefinicionSistema& d) {
  if (!d.base) return Fallo{std::string("falta la base (base: 1X 1 1X2 ...)")};
  for (const Condicion& c : d.condiciones) {
    // Stops at the first condition that lacks its file.
    if (Esperado<void, std::string> r = ComprobarCondicion(d, c); !r) return r;
  }
  return {};
}

}  // namespace velarion
