/*
 * Turns the text of a condition into a Condicion and back. LeerCondicion first strips the blanks
 * and refuses any that split a word or number. It then splits the text at '=' and takes an
 * optional list of matches from before the last ':' of the left side. The kind name is looked up
 * in kNombres, and for "columna" a 14-sign reference is read. The range is parsed with the
 * decimals of its kind and checked against what that kind can reach over the chosen matches.
 * TextoCondicion writes the same parts back with TextoPartidos and TextoNumero, in the order
 * LeerCondicion expects.
 */
#include "Condiciones.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace velarion {

namespace {

struct Nombre {
  std::string_view texto;
  TipoCondicion tipo;
  std::string_view cuenta;  // what the range counts, for the messages
};

// NombreDe indexes this table by the enum's value, so its nine entries must keep TipoCondicion's
// order. The texts are lowercase because LeerCondicion compares them with the lowered kind name.
constexpr std::array<Nombre, 9> kNombres{{
    {"1", TipoCondicion::Unos, "los unos"},
    {"x", TipoCondicion::Equis, "las equis"},
    {"2", TipoCondicion::Doses, "los doses"},
    {"variantes", TipoCondicion::Variantes, "las variantes"},
    {"interrupciones", TipoCondicion::Interrupciones, "las interrupciones"},
    {"seguidos", TipoCondicion::Seguidos, "los seguidos"},
    {"columna", TipoCondicion::Columna, "los aciertos"},
    {"porcentajes", TipoCondicion::Porcentajes, "los porcentajes"},
    {"valor", TipoCondicion::Valor, "el valor"},
}};

// The decimals a range of each kind may have.
constexpr int kDecimalesPorcentajes = 4;
constexpr int kDecimalesValor = 12;
// The top of the "valor" range in Alcance, also quoted whole in its error message.
constexpr double kValorMaximo = 1e12;
// Longer numbers are no one's range: refused before any conversion.
constexpr std::size_t kCifrasMaximas = 32;

const Nombre& NombreDe(TipoCondicion t) { return kNombres[static_cast<std::size_t>(t)]; }

std::string Citado(std::string_view texto) { return "«" + std::string(texto) + "»"; }

int Decimales(TipoCondicion t) {
  if (t == TipoCondicion::Porcentajes) return kDecimalesPorcentajes;
  if (t == TipoCondicion::Valor) return kDecimalesValor;
  return 0;
}

// A number as a range writes it: digits, and for the kinds with decimals a
// "." or "," and up to `decimales` more digits.
std::optional<double> LeerNumero(std::string_view texto, int decimales) {
  // A text within the limit makes `digitos` non-empty, since every character either adds to it or
  // returns, so front() and back() below have something to read.
  if (texto.empty() || texto.size() > kCifrasMaximas) return std::nullopt;
  std::string digitos;
  bool separador = false;
  int tras = 0;
  for (const char c : texto) {
    if (c >= '0' && c <= '9') {
      digitos += c;
      if (separador) ++tras;
    } else if ((c == '.' || c == ',') && !separador && decimales > 0) {
      separador = true;
      digitos += '.';
    } else {
      return std::nullopt;
    }
  }
  // Refuses "5." and ".5" and too many decimals: "1,23456" with 4 allowed gives tras = 5 and is
  // refused.
  if (digitos.front() == '.' || digitos.back() == '.' || tras > decimales) return std::nullopt;
  double valor = 0;
  const auto [fin, error] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
  if (error != std::errc() || fin != digitos.data() + digitos.size()) return std::nullopt;
  return valor;
}

std::string TextoNumero(double valor, TipoCondicion t) {
  char texto[64];
  // Whole kinds are cut to an integer. The others use fixed notation with no set precision, the
  // shortest form that reads back to the same double.
  const auto r = Decimales(t) == 0 ? std::to_chars(texto, texto + sizeof texto, static_cast<std::int64_t>(valor))
                                   : std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
  return {texto, r.ptr};
}

// The least and the most a kind can reach over `n` matches (at least one).
std::pair<double, double> Alcance(TipoCondicion t, int n) {
  // Over 14 matches: interruptions 0-13, runs 1-14, percentages 0-1400, the counts 0-14. The lower
  // bound of "seguidos" is 1 because a run has at least one match.
  switch (t) {
    case TipoCondicion::Interrupciones: return {0, n - 1};
    case TipoCondicion::Seguidos: return {1, n};
    case TipoCondicion::Porcentajes: return {0, 100.0 * n};
    case TipoCondicion::Valor: return {0, kValorMaximo};
    default: return {0, n};
  }
}

// "1-5,9": the matches listed, or what is wrong with the list.
Esperado<MascaraPartidos, std::string> LeerPartidos(std::string_view lista) {
  if (lista.empty()) return Fallo{std::string("falta la lista de partidos antes de «:»")};
  MascaraPartidos mascara = 0;
  std::size_t inicio = 0;
  for (;;) {
    // With no comma left, find gives npos and the min turns it into the end of the list. A piece
    // with no '-' names one match, because b is then a.
    const std::size_t coma = std::min(lista.find(',', inicio), lista.size());
    const std::string_view tramo = lista.substr(inicio, coma - inicio);
    const std::size_t guion = tramo.find('-');
    const std::string_view a = tramo.substr(0, guion);
    const std::string_view b = guion == std::string_view::npos ? a : tramo.substr(guion + 1);
    const std::optional<double> desde = LeerNumero(a, 0);
    const std::optional<double> hasta = LeerNumero(b, 0);
    if (!desde || !hasta) {
      return Fallo{"la lista de partidos " + Citado(lista) + " no es de números o tramos como 1-5,9"};
    }
    // Checks both ends against 1..14 and quotes each as written. An empty end, as in "3-" or
    // "1,,2", already failed LeerNumero.
    for (const auto& [numero, escrito] : {std::pair(*desde, a), std::pair(*hasta, b)}) {
      if (numero < 1 || numero > kPartidos)
        return Fallo{"no hay partido " + std::string(escrito) + ": van del 1 al 14"};
    }
    if (*desde > *hasta) return Fallo{"el tramo de partidos " + Citado(tramo) + " va al revés"};
    for (auto p = static_cast<int>(*desde); p <= static_cast<int>(*hasta); ++p) {
      // Match p is bit p - 1. Overlaps are refused: "1-5,3" fails when it reaches 3, so every
      // listed match sets a new bit.
      const auto bit = static_cast<MascaraPartidos>(1u << (p - 1));
      if ((mascara & bit) != 0) return Fallo{"el partido " + std::to_string(p) + " está dos veces en la lista"};
      mascara |= bit;
    }
    if (coma == lista.size()) break;
    inicio = coma + 1;
  }
  return mascara;
}

std::string TextoPartidos(MascaraPartidos mascara) {
  std::string texto;
  // Joins set bits into runs: bits 0-4 and 8 give "1-5,9". A single match is written without '-'.
  for (int p = 0; p < kPartidos;) {
    if (((mascara >> p) & 1u) == 0) {
      ++p;
      continue;
    }
    int q = p;
    while (q + 1 < kPartidos && ((mascara >> (q + 1)) & 1u) != 0) ++q;
    if (!texto.empty()) texto += ',';
    texto += std::to_string(p + 1);
    if (q > p) texto += '-' + std::to_string(q + 1);
    p = q + 1;
  }
  return texto;
}

// Lowers ASCII letters only, enough for the names in kNombres.
std::string EnMinusculas(std::string_view texto) {
  std::string s(texto);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

Esperado<Condicion, std::string> LeerCondicion(std::string_view texto) {
  // Blanks may stand around the signs of a condition, never inside a
  // number or a word: "X=1 2" is no "X=12".
  const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
  const auto letraOCifra = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  const std::string citado = Citado(texto);
  std::string s;
  // Blanks are dropped, but a run of them between two letters or digits is refused. "X = 2-5" is
  // accepted, "X=1 2" is not.
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (!blanco(texto[i])) {
      s += texto[i];
      continue;
    }
    std::size_t fin = i;
    while (blanco(texto[fin])) ++fin;  // the text ends in no blank
    if (!s.empty() && letraOCifra(s.back()) && letraOCifra(texto[fin])) {
      return Fallo{citado + ": sobra un espacio entre «" + s.back() + "» y «" + texto[fin] +
                   "»: se esperaba TIPO=DESDE-HASTA, como X=2-5"};
    }
    // Leaves i just before the next non-blank, so the loop's ++i lands on it.
    i = fin - 1;
  }
  if (s.empty()) return Fallo{std::string("la condición está vacía: se esperaba TIPO=DESDE-HASTA, como X=2-5")};
  const std::size_t igual = s.find('=');
  if (igual == std::string::npos) {
    return Fallo{citado + ": falta «=»: se esperaba TIPO=DESDE-HASTA, como X=2-5"};
  }

  Condicion c;
  std::string_view izquierda = std::string_view(s).substr(0, igual);
  std::string_view derecha = std::string_view(s).substr(igual + 1);
  // The last ':' on the left of '=' ends the match list, as in "1-5,9:X". The text after it must
  // be the kind name alone.
  if (const std::size_t dos = izquierda.rfind(':'); dos != std::string_view::npos) {
    const Esperado<MascaraPartidos, std::string> partidos = LeerPartidos(izquierda.substr(0, dos));
    if (!partidos) return Fallo{citado + ": " + partidos.error()};
    c.partidos = *partidos;
    izquierda = izquierda.substr(dos + 1);
  }
  const std::string nombre = EnMinusculas(izquierda);
  const Nombre* tipo = nullptr;
  for (const Nombre& n : kNombres) {
    if (n.texto == nombre) tipo = &n;
  }
  if (tipo == nullptr) {
    return Fallo{citado + ": no hay condición " + Citado(izquierda) +
                 "; las hay 1, X, 2, variantes, interrupciones, seguidos, columna, porcentajes y valor"};
  }
  c.tipo = tipo->tipo;

  if (c.tipo == TipoCondicion::Columna) {
    const std::size_t dos = derecha.find(':');
    if (dos == std::string_view::npos) {
      return Fallo{citado + ": se esperaba columna=COLUMNA:DESDE-HASTA, como columna=1X21X21X21X21X:10-14"};
    }
    const std::string_view referencia = derecha.substr(0, dos);
    // Bad signs are reported before a wrong length, so "1X?" is named for its '?' first.
    for (const char signo : referencia) {
      if (LeerSigno(signo) == kSinResultado) {
        return Fallo{citado + ": la columna de referencia " + Citado(referencia) + " lleva algo que no es 1, X ni 2"};
      }
    }
    if (referencia.size() != kPartidos) {
      return Fallo{citado + ": la columna de referencia tiene " + std::to_string(referencia.size()) +
                   (referencia.size() == 1 ? " signo" : " signos") + " y debe tener 14"};
    }
    for (std::size_t m = 0; m < referencia.size(); ++m) c.referencia[m] = LeerSigno(referencia[m]);
    derecha = derecha.substr(dos + 1);
  }

  const int decimales = Decimales(c.tipo);
  // With no '-', substr(0, npos) takes the whole right side, and one number stands for both
  // bounds.
  const std::size_t guion = derecha.find('-');
  const std::optional<double> desde = LeerNumero(derecha.substr(0, guion), decimales);
  const std::optional<double> hasta =
      guion == std::string_view::npos ? desde : LeerNumero(derecha.substr(guion + 1), decimales);
  if (!desde || !hasta) {
    std::string esperado =
        decimales == 0 ? "números enteros" : "números con " + std::to_string(decimales) + " decimales como mucho";
    return Fallo{citado + ": el rango " + Citado(derecha) + " no es un número ni dos separados por «-» (" + esperado +
                 ")"};
  }
  if (*desde > *hasta) return Fallo{citado + ": el rango va al revés"};
  // LeerPartidos only returns lists with at least one match, so n is at least 1. For example,
  // "1-3:X=0-4" is refused because 3 matches hold 0 to 3 X.
  const int n = std::popcount(static_cast<unsigned>(c.partidos));
  const auto [minimo, maximo] = Alcance(c.tipo, n);
  if (*desde < minimo || *hasta > maximo) {
    // Its bound is printed as kind Unos so that it comes out as a whole number.
    if (c.tipo == TipoCondicion::Valor) {
      return Fallo{citado + ": el valor va de 0 a " + TextoNumero(kValorMaximo, TipoCondicion::Unos)};
    }
    return Fallo{citado + ": en " + std::to_string(n) + (n == 1 ? " partido " : " partidos ") +
                 std::string(tipo->cuenta) + " van de " + TextoNumero(minimo, c.tipo) + " a " +
                 TextoNumero(maximo, c.tipo)};
  }
  c.desde = *desde;
  c.hasta = *hasta;
  return c;
}

std::string TextoCondicion(const Condicion& c) {
  std::string texto;
  // All 14 matches are left unwritten; LeerCondicion gives that default when no list is present,
  // so the text reads back to the same mask.
  if (c.partidos != kTodosLosPartidos) texto = TextoPartidos(c.partidos) + ':';
  const Nombre& nombre = NombreDe(c.tipo);
  // "X" is written in capitals because the table holds "x"; the reader lowers it either way.
  texto += c.tipo == TipoCondicion::Equis ? std::string("X") : std::string(nombre.texto);
  texto += '=';
  if (c.tipo == TipoCondicion::Columna) {
    for (const Signo s : c.referencia) texto += TextoSigno(s);
    texto += ':';
  }
  texto += TextoNumero(c.desde, c.tipo);
  // Equal bounds are written as one number, which LeerCondicion reads back as desde == hasta.
  if (c.hasta != c.desde) texto += '-' + TextoNumero(c.hasta, c.tipo);
  return texto;
}

}  // namespace velarion
