#pragma once

// Plain, literal versions of the engine's algorithms, written for clarity
// only, to check the fast ones against on the same input.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Categorias.h"

namespace velarion::referencia {

struct Apuesta {
  std::array<std::uint8_t, 15> codigos{};  // 14 signs, then the pleno code
};

struct Importacion {
  std::vector<Apuesta> apuestas;
  std::array<std::array<std::int32_t, 3>, 14> conteo{};
  std::array<bool, 16> plenos{};
  bool invalidos = false;
  bool limite = false;
};

inline std::uint8_t Pleno(std::string texto) {
  for (char& c : texto) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  static const char* const kFormas[16] = {"00", "01", "02", "0M", "10", "11", "12", "1M",
                                          "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
  for (int i = 0; i < 16; ++i) {
    if (texto == kFormas[i]) return static_cast<std::uint8_t>(i + 1);
  }
  return 1;
}

// Lines end at CR LF, CR or LF; the last one needs no line end.
inline std::vector<std::string> Lineas(std::string_view bytes) {
  std::vector<std::string> lineas;
  std::string actual;
  bool pendiente = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lineas.push_back(actual);
      actual.clear();
      pendiente = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      actual += c;
      pendiente = true;
    }
  }
  if (pendiente) lineas.push_back(actual);
  return lineas;
}

inline Importacion Importar(std::string_view bytes) {
  Importacion r;
  for (const std::string& linea : Lineas(bytes)) {
    if (linea.size() < 14) continue;
    Apuesta a;
    for (int m = 0; m < 14; ++m) {
      const char c = linea[static_cast<std::size_t>(m)];
      std::uint8_t s = 0;
      if (c == '1') {
        s = 0;
      } else if (c == 'X' || c == 'x') {
        s = 1;
      } else if (c == '2') {
        s = 2;
      } else {
        r.invalidos = true;
      }
      a.codigos[static_cast<std::size_t>(m)] = s;
      ++r.conteo[static_cast<std::size_t>(m)][s];
    }
    a.codigos[14] = Pleno(linea.substr(14, 2));
    r.plenos[a.codigos[14] - 1u] = true;
    r.apuestas.push_back(a);
    if (r.apuestas.size() == 4782969) {
      r.limite = true;
      break;
    }
  }
  return r;
}

// The double loop: bets outside, matches inside. Each bet's hits are
// written to `aciertos` when it is given (one a bet).
inline std::array<std::int32_t, 16> Contar(const std::vector<Apuesta>& apuestas,
                                           const std::array<std::uint8_t, 15>& columna,
                                           std::span<std::int32_t> aciertos = {}) {
  std::array<std::int32_t, 16> contador{};
  for (std::size_t b = 0; b < apuestas.size(); ++b) {
    const Apuesta& a = apuestas[b];
    int hits = 0;
    for (int m = 0; m < 14; ++m) {
      if (a.codigos[static_cast<std::size_t>(m)] == columna[static_cast<std::size_t>(m)]) ++hits;
    }
    ++contador[static_cast<std::size_t>(hits)];
    if (hits == 14 && a.codigos[14] == columna[14]) {
      hits = 15;
      ++contador[15];
    }
    if (!aciertos.empty()) aciertos[b] = hits;
  }
  return contador;
}

// An entry of a column without result (the engine's kSinResultado).
inline constexpr std::uint8_t kSinResultado = 99;

// One outcome of the entries without result, recounted.
struct Desenlace {
  std::array<std::uint8_t, 15> columna{};   // the column with the outcome filled in
  PorCategoria<std::int32_t> premiados{};  // bets of 15, 14, ... 10 hits, as the calculator counts them
  double euros = 0;                         // what they win at the amounts given
};

// Every outcome of the entries of `columna` without result, in outcome
// order: the pending matches as a number in base 3 ("1" 0, "X" 1, "2" 2),
// the first match most significant, then the pleno's 16 results. Each bet's
// hits are counted afresh for every outcome of the matches: the matches
// where the bet has the outcome's sign, as a count of bits (a mask a sign
// of the matches where the bet has it). Priced at `importes` (per bet, 15
// hits first) when they are given.
inline std::vector<Desenlace> Desenlaces(const std::vector<Apuesta>& apuestas,
                                         const std::array<std::uint8_t, 15>& columna,
                                         const PorCategoria<double>* importes = nullptr) {
  using Mascaras = std::array<std::uint32_t, 3>;  // the matches with "1", "X", "2"
  const auto DeSignos = [](const std::array<std::uint8_t, 15>& codigos) {
    Mascaras mascaras{};
    for (std::size_t m = 0; m < 14; ++m) {
      if (codigos[m] < 3) mascaras[codigos[m]] |= 1u << m;
    }
    return mascaras;
  };
  std::vector<Mascaras> signos;
  signos.reserve(apuestas.size());
  for (const Apuesta& a : apuestas) signos.push_back(DeSignos(a.codigos));
  std::vector<std::size_t> pendientes;
  for (std::size_t m = 0; m < 14; ++m) {
    if (columna[m] == kSinResultado) pendientes.push_back(m);
  }
  const bool plenoPendiente = columna[14] == kSinResultado;
  std::size_t total = 1;
  for (std::size_t j = 0; j < pendientes.size(); ++j) total *= 3;
  std::vector<Desenlace> todos;
  for (std::size_t o = 0; o < total; ++o) {
    Desenlace d;
    d.columna = columna;
    std::size_t resto = o;
    for (std::size_t j = pendientes.size(); j-- > 0;) {
      d.columna[pendientes[j]] = static_cast<std::uint8_t>(resto % 3);
      resto /= 3;
    }
    const Mascaras resultado = DeSignos(d.columna);
    // The signs' hits of every bet; the bets of 14 by their pleno.
    std::array<std::int32_t, 15> porAciertos{};
    std::array<std::int32_t, 17> catorcePorPleno{};
    for (std::size_t b = 0; b < apuestas.size(); ++b) {
      const Mascaras& a = signos[b];
      const int hits = std::popcount((a[0] & resultado[0]) | (a[1] & resultado[1]) | (a[2] & resultado[2]));
      ++porAciertos[static_cast<std::size_t>(hits)];
      if (hits == 14) ++catorcePorPleno[apuestas[b].codigos[14]];
    }
    for (int pleno = 1; pleno <= 16; ++pleno) {
      if (!plenoPendiente && pleno != columna[14]) continue;
      d.columna[14] = static_cast<std::uint8_t>(pleno);
      d.premiados[0] = catorcePorPleno[static_cast<std::size_t>(pleno)];
      for (std::size_t r = 1; r < kCategoriasDePremio; ++r) {
        d.premiados[r] = porAciertos[static_cast<std::size_t>(AciertosDeCategoria(r))];
      }
      d.euros = 0;
      if (importes != nullptr) {
        for (std::size_t r = 0; r < kCategoriasDePremio; ++r) d.euros += (*importes)[r] * d.premiados[r];
      }
      todos.push_back(d);
    }
  }
  return todos;
}

// What the prizes are estimated from: the public's shares of each sign and,
// if known, of each team's goals (0, 1, 2, M; home, then away); the chances
// of the outcomes in the same form; the revenue, the share of it of each
// category (percent, 15 hits first), the jackpots and the user's bets.
struct Estimacion {
  using Signos = std::array<std::array<double, 3>, 14>;
  using Goles = std::optional<std::array<std::array<double, 4>, 2>>;
  Signos publico{};
  Goles plenoPublico;
  Signos chances{};
  Goles plenoChances;
  double recaudacion = 0;
  PorCategoria<double> reparto{};
  PorCategoria<double> bote{};
  std::int64_t apuestasUsuario = 0;
};

// The chance of each number of hits of a random public bet for a complete
// column: the product of (1 - q + q x) over the matches, q the public's
// share of the result's sign.
inline std::array<double, 15> ChancesAciertos(const Estimacion& e, const std::array<std::uint8_t, 15>& columna) {
  std::array<double, 15> polinomio{1};
  for (std::size_t m = 0; m < 14; ++m) {
    const double q = e.publico[m][columna[m]];
    std::array<double, 15> producto{};
    for (std::size_t h = 0; h < 14; ++h) {
      producto[h] += polinomio[h] * (1 - q);
      producto[h + 1] += polinomio[h] * q;
    }
    polinomio = producto;
  }
  return polinomio;
}

// What the user's winning bets (`premiados`, as the calculator counts them)
// of a complete column win: each category's fund (its share of the revenue
// and its jackpot) shared among the public's other bets expected to win it
// (the revenue at 0.75 euros a bet, less the user's) and the user's own (one
// at least), down to the cent. Without the public's shares of the pleno, 15
// hits pay nothing.
inline double Ganancia(const Estimacion& e, const std::array<std::uint8_t, 15>& columna,
                       const PorCategoria<std::int32_t>& premiados) {
  const std::array<double, 15> chances = ChancesAciertos(e, columna);
  const double otras = std::max(e.recaudacion / 0.75 - static_cast<double>(e.apuestasUsuario), 0.0);
  double centimos = 0;
  for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
    // of the signs: 15 needs 14 and the pleno
    const auto aciertos = static_cast<std::size_t>(r == 0 ? 14 : AciertosDeCategoria(r));
    double otros = otras * chances[aciertos];
    if (r == 0) {
      if (!e.plenoPublico) continue;
      const std::size_t pleno = columna[14] - 1u;
      otros *= (*e.plenoPublico)[0][pleno / 4] * (*e.plenoPublico)[1][pleno % 4];
    }
    const double fondo = e.reparto[r] / 100 * e.recaudacion + e.bote[r];
    const double premio = fondo / (otros + std::max(premiados[r], 1)) * 100;
    centimos += premiados[r] * std::floor(premio + premio * 1e-12);
  }
  return centimos / 100;
}

// The chance of a complete column `desenlace` among the outcomes of `columna`.
inline double ChanceDesenlace(const Estimacion& e, const std::array<std::uint8_t, 15>& columna,
                              const std::array<std::uint8_t, 15>& desenlace) {
  double chance = 1;
  for (std::size_t m = 0; m < 14; ++m) {
    if (columna[m] == kSinResultado) chance *= e.chances[m][desenlace[m]];
  }
  if (columna[14] == kSinResultado) {
    const std::size_t pleno = desenlace[14] - 1u;
    chance *= e.plenoChances ? (*e.plenoChances)[0][pleno / 4] * (*e.plenoChances)[1][pleno % 4] : 1.0 / 16;
  }
  return chance;
}

// What a system can bring over every outcome.
struct Esperanza {
  double valor = 0;                               // the expected winnings
  double probabilidadPremio = 0;                  // of winning anything
  PorCategoria<double> probabilidadCategoria{};  // of some bet of each category, 15 first
};

// Every outcome priced (its `euros` set) and weighed.
inline Esperanza Estimar(const Estimacion& e, const std::array<std::uint8_t, 15>& columna,
                         std::vector<Desenlace>& desenlaces) {
  Esperanza esperanza;
  for (Desenlace& d : desenlaces) {
    d.euros = Ganancia(e, d.columna, d.premiados);
    const double chance = ChanceDesenlace(e, columna, d.columna);
    esperanza.valor += chance * d.euros;
    if (d.euros > 0) esperanza.probabilidadPremio += chance;
    for (std::size_t r = 0; r < kCategoriasDePremio; ++r) {
      if (d.premiados[r] > 0) esperanza.probabilidadCategoria[r] += chance;
    }
  }
  return esperanza;
}

}  // namespace velarion::referencia
