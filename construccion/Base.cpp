/*
 * Reads and writes a base, one set of signs per match, and works out what it costs. Each set is a
 * bit mask with bit s set for sign s, so 7 means all three signs. LeerBase splits the text on
 * blanks, checks the number of groups and every sign, and builds the masks. TextoBase,
 * ColumnasDeBase, ColumnaEnBase and ResumirBase read those masks. LeerPleno checks the two goal
 * characters of a pleno.
 */
#include "Base.h"

#include <bit>

#include "Estimacion.h"

namespace velarion {

namespace {

constexpr bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

std::string Citado(std::string_view texto) { return "«" + std::string(texto) + "»"; }

}  // namespace

Esperado<SignosBase, std::string> LeerBase(std::string_view texto) {
  std::vector<std::string_view> grupos;
  // Runs of blanks at either end or between groups never produce an empty group.
  for (std::size_t i = 0; i < texto.size();) {
    if (EsBlanco(texto[i])) {
      ++i;
      continue;
    }
    const std::size_t inicio = i;
    while (i < texto.size() && !EsBlanco(texto[i])) ++i;
    grupos.push_back(texto.substr(inicio, i - inicio));
  }
  if (grupos.empty())
    return Fallo{std::string("la base está vacía: debe tener 14 grupos de signos, como 1X 1 1X2 ...")};
  if (grupos.size() != kPartidos) {
    // For example, "1X 2 1" gives "«1X 2 1»: la base tiene 3 grupos de signos y debe tener 14, uno
    // por partido".
    return Fallo{Citado(texto) + ": la base tiene " + std::to_string(grupos.size()) +
                 (grupos.size() == 1 ? " grupo" : " grupos") + " de signos y debe tener 14, uno por partido"};
  }
  SignosBase base{};
  for (std::size_t m = 0; m < grupos.size(); ++m) {
    const std::string partido = "el partido " + std::to_string(m + 1);
    for (const char c : grupos[m]) {
      const std::uint8_t signo = LeerSigno(c);
      if (signo == kSinResultado) {
        // A byte of a longer character is not quoted alone: it would not be text.
        std::string mensaje = Citado(grupos[m]);
        mensaje += ": " + partido + " lleva ";
        // Only a printable ASCII byte other than a space is quoted.
        mensaje += c > ' ' && c < 0x7F ? Citado(std::string_view(&c, 1)) : std::string("un carácter");
        mensaje += ", que no es 1, X ni 2";
        return Fallo{mensaje};
      }
      const auto bit = static_cast<std::uint8_t>(1u << signo);
      // A sign repeated within a group, such as "11", is an error rather than being ignored.
      if ((base[m] & bit) != 0) {
        std::string mensaje = Citado(grupos[m]);
        mensaje += ": " + partido + " repite el signo ";
        mensaje += TextoSigno(signo);
        return Fallo{mensaje};
      }
      base[m] |= bit;
    }
  }
  return base;
}

std::string TextoBase(const SignosBase& base) {
  std::string texto;
  for (std::size_t m = 0; m < base.size(); ++m) {
    if (m > 0) texto += ' ';
    // Looping from kSigno1 to kSigno2 writes each group in that fixed order, whatever order it was
    // read in.
    for (Signo s = kSigno1; s <= kSigno2; ++s) {
      if ((base[m] >> s) & 1u) texto += TextoSigno(s);
    }
  }
  return texto;
}

Esperado<CodigoPleno, std::string> LeerPleno(std::string_view texto) {
  // The code is taken from the text only after both characters pass RangoGoles; any other length
  // or character gives the message below.
  if (texto.size() == 2 && RangoGoles(texto[0]) >= 0 && RangoGoles(texto[1]) >= 0) {
    return static_cast<CodigoPleno>(HallarPOSICIONRESULTADO(texto));
  }
  return Fallo{Citado(texto) +
               ": el pleno son dos caracteres, los goles de casa y de fuera, cada uno 0, 1, 2 o M (de 00 a MM)"};
}

std::vector<CodigoPleno> PlenosDeLineas(std::span<const CodigoPleno> plenos) {
  // With no plenos given, a single code 1 is used.
  if (plenos.empty()) return {CodigoPleno{1}};
  return {plenos.begin(), plenos.end()};
}

std::int64_t ColumnasDeBase(const SignosBase& base) {
  std::int64_t columnas = 1;
  // The result is the product of the group sizes: two doubles and one triple, with every other
  // match fixed, give 2*2*3 = 12. Masks from LeerBase are never 0, because every group has at
  // least one sign.
  for (const std::uint8_t signos : base) columnas *= std::popcount(static_cast<unsigned>(signos));
  return columnas;
}

bool ColumnaEnBase(const SignosBase& base, NumeroColumna columna) {
  // Numbers out of range are rejected before any sign is decoded.
  if (columna >= kTotalColumnas) return false;
  for (int m = 0; m < kPartidos; ++m) {
    if (((base[static_cast<std::size_t>(m)] >> SignoDeColumna(columna, m)) & 1u) == 0) return false;
  }
  return true;
}

ResumenBase ResumirBase(const SignosBase& base, std::span<const CodigoPleno> plenos) {
  ResumenBase r;
  for (const std::uint8_t signos : base) {
    switch (std::popcount(static_cast<unsigned>(signos))) {
      case 3: ++r.triples; break;
      case 2: ++r.dobles; break;
      // A single sign counts as a fixed match; a mask of 0 would land here too.
      default: ++r.fijos; break;
    }
  }
  r.columnas = ColumnasDeBase(base);
  r.plenoPorDefecto = plenos.empty();
  // No plenos counts as one line per column.
  r.plenos = r.plenoPorDefecto ? 1 : static_cast<int>(plenos.size());
  r.apuestas = r.columnas * r.plenos;
  // For example, 12 columns with 2 plenos make 24 bets, which costs 24 * kEurosApuesta.
  r.euros = static_cast<double>(r.apuestas) * kEurosApuesta;
  return r;
}

}  // namespace velarion
