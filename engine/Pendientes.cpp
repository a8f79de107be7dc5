#include "Pendientes.h"

#include <algorithm>
#include <queue>

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;
using Cuentas = std::vector<std::uint32_t>;

// Decided hits of a bet: the same bit arithmetic as the scrutiny's.
inline unsigned AciertosDecididos(Apuesta a, Apuesta signos, Apuesta decididos) {
  const Apuesta distintos = a ^ signos;
  Apuesta x = ~(distintos | (distintos >> TablaApuestas::kDesplazamiento2)) & decididos;
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return (x + (x >> 8)) & 0x1Fu;
}

struct Planteamiento {
  std::vector<int> pendientes;  // matches without result, in order
  int decididos = 0;
  Apuesta signos = 0;   // the decided signs' bit planes
  Apuesta mascara = 0;  // bit m set when match m + 1 has a result
  bool plenoPendiente = false;
  unsigned pleno = 0;             // code - 1 when decided
  std::size_t combinaciones = 1;  // 3^k
  // For a 14-bit plane restricted to the pending matches: the base-3 index
  // its set bits make, pending match j weighing 3^j.
  std::vector<std::uint32_t> indice;
};

Planteamiento Plantear(const ColumnaGanadora& columna) {
  Planteamiento p;
  for (int m = 0; m < kPartidos; ++m) {
    const std::uint8_t s = columna[static_cast<std::size_t>(m)];
    if (s > kSigno2) {
      p.pendientes.push_back(m);
      p.combinaciones *= 3;
      continue;
    }
    ++p.decididos;
    p.mascara |= 1u << m;
    p.signos |= static_cast<Apuesta>(s == kSignoX) << m;
    p.signos |= static_cast<Apuesta>(s == kSigno2) << (TablaApuestas::kDesplazamiento2 + m);
  }
  const std::uint8_t pleno = columna[kEntradaPleno];
  p.plenoPendiente = pleno < 1 || pleno > kPlenos;
  p.pleno = p.plenoPendiente ? 0u : pleno - 1u;
  p.indice.assign(std::size_t{1} << kPartidos, 0);
  for (std::size_t bits = 1; bits < p.indice.size(); ++bits) {
    std::uint32_t indice = 0;
    std::uint32_t peso = 1;
    for (const int m : p.pendientes) {
      if (bits & (std::size_t{1} << m)) indice += peso;
      peso *= 3;
    }
    p.indice[bits] = indice;
  }
  return p;
}

// Base-3 index of a bet's signs on the pending matches ("1" 0, "X" 1, "2" 2).
inline std::uint32_t IndicePendiente(const Planteamiento& p, Apuesta a) {
  const Apuesta x = a & TablaApuestas::kMascaraPartidos & ~p.mascara;
  const Apuesta dos = (a >> TablaApuestas::kDesplazamiento2) & TablaApuestas::kMascaraPartidos & ~p.mascara;
  return p.indice[x] + 2 * p.indice[dos];
}

}  // namespace

std::vector<DesenlacePendiente> EscrutarPendientes(const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                   const std::array<double, 6>* importes, int mostrar) {
  const Planteamiento p = Plantear(columna);
  const int k = static_cast<int>(p.pendientes.size());
  const std::size_t n = p.combinaciones;
  const int plenos = p.plenoPendiente ? kPlenos : 1;

  // Levels of hits kept: those that can still reach 10 with the matches to come.
  // nivel[h] counts, per index, bets with h hits so far; while matches are
  // pending the index holds the bets' own signs, once spread the outcome's.
  const int minimoFinal = 10;
  std::vector<Cuentas> nivel(kPartidos + 1);
  const auto Necesario = [&](int h, int quedan) { return h + quedan >= minimoFinal; };
  for (int h = 0; h <= p.decididos; ++h) {
    if (Necesario(h, k)) nivel[static_cast<std::size_t>(h)].assign(n, 0);
  }
  // Bets with every decided match right, by pending signs and pleno: they make the 15s.
  Cuentas quince(n * static_cast<std::size_t>(plenos), 0);

  for (const Apuesta a : tabla.Empaquetadas()) {
    const unsigned h = AciertosDecididos(a, p.signos, p.mascara);
    if (!Necesario(static_cast<int>(h), k)) continue;
    const std::uint32_t indice = IndicePendiente(p, a);
    ++nivel[h][indice];
    if (static_cast<int>(h) == p.decididos) {
      const unsigned pleno = a >> TablaApuestas::kDesplazamientoPleno;
      if (p.plenoPendiente) {
        ++quince[static_cast<std::size_t>(pleno) * n + indice];
      } else if (pleno == p.pleno) {
        ++quince[indice];
      }
    }
  }

  // Spread over the outcomes one pending match at a time: for each triple of
  // entries that differ only in that match, a bet keeps its level where its
  // sign is not the outcome and rises one where it is.
  std::size_t paso = 1;  // 3^j
  for (int j = 0; j < k; ++j) {
    const int quedan = k - j - 1;
    for (int h = kPartidos; h >= 0; --h) {
      Cuentas& actual = nivel[static_cast<std::size_t>(h)];
      if (!Necesario(h, quedan)) {
        actual.clear();
        actual.shrink_to_fit();
        continue;
      }
      const Cuentas* inferior =
          h > 0 && !nivel[static_cast<std::size_t>(h - 1)].empty() ? &nivel[static_cast<std::size_t>(h - 1)] : nullptr;
      if (actual.empty()) {
        if (inferior == nullptr) continue;
        actual.assign(n, 0);
      }
      std::uint32_t* v = actual.data();
      const std::uint32_t* w = inferior != nullptr ? inferior->data() : nullptr;
      for (std::size_t bloque = 0; bloque < n; bloque += 3 * paso) {
        std::uint32_t* a0 = v + bloque;
        std::uint32_t* a1 = a0 + paso;
        std::uint32_t* a2 = a1 + paso;
        if (w != nullptr) {
          const std::uint32_t* b0 = w + bloque;
          const std::uint32_t* b1 = b0 + paso;
          const std::uint32_t* b2 = b1 + paso;
          for (std::size_t i = 0; i < paso; ++i) {
            const std::uint32_t suma = a0[i] + a1[i] + a2[i];
            a0[i] = suma - a0[i] + b0[i];
            a1[i] = suma - a1[i] + b1[i];
            a2[i] = suma - a2[i] + b2[i];
          }
        } else {
          for (std::size_t i = 0; i < paso; ++i) {
            const std::uint32_t suma = a0[i] + a1[i] + a2[i];
            a0[i] = suma - a0[i];
            a1[i] = suma - a1[i];
            a2[i] = suma - a2[i];
          }
        }
      }
    }
    paso *= 3;
  }

  // Rank the outcomes, keeping the best `mostrar`. The order of an outcome
  // (match by match, the first pending match first, then the pleno) only
  // breaks ties, so it is worked out only when needed.
  struct Candidato {
    std::array<std::int32_t, 6> premiados;
    double euros;
    std::size_t orden;
  };
  const auto Clave = [&](const Candidato& a, const Candidato& b) {  // -1: a better, 1: b better, 0: tie
    if (importes != nullptr) return a.euros > b.euros ? -1 : (a.euros < b.euros ? 1 : 0);
    return a.premiados > b.premiados ? -1 : (a.premiados < b.premiados ? 1 : 0);
  };
  const auto Mejor = [&](const Candidato& a, const Candidato& b) {
    const int clave = Clave(a, b);
    return clave != 0 ? clave < 0 : a.orden < b.orden;
  };
  const auto Orden = [&](std::size_t i, std::size_t pleno) {
    std::size_t orden = 0;
    for (int jj = 0; jj < k; ++jj) {
      orden = orden * 3 + i % 3;
      i /= 3;
    }
    return orden * static_cast<std::size_t>(plenos) + pleno;
  };
  std::priority_queue<Candidato, std::vector<Candidato>, decltype(Mejor)> mejores(Mejor);  // the worst on top
  const std::size_t cupo = static_cast<std::size_t>(std::max(mostrar, 0));
  const auto Cuenta = [&](int h, std::size_t i) -> std::int32_t {
    const Cuentas& c = nivel[static_cast<std::size_t>(h)];
    return c.empty() ? 0 : static_cast<std::int32_t>(c[i]);
  };
  for (std::size_t i = 0; i < n && cupo > 0; ++i) {
    for (int pl = 0; pl < plenos; ++pl) {
      Candidato c{};
      c.premiados[0] = static_cast<std::int32_t>(quince[static_cast<std::size_t>(pl) * n + i]);
      for (int h = 14; h >= 10; --h) c.premiados[static_cast<std::size_t>(15 - h)] = Cuenta(h, i);
      if (importes != nullptr) {
        for (std::size_t r = 0; r < 6; ++r) c.euros += (*importes)[r] * c.premiados[r];
      }
      if (mejores.size() == cupo) {
        const int clave = Clave(c, mejores.top());
        if (clave > 0) continue;
        c.orden = Orden(i, static_cast<std::size_t>(pl));
        if (clave == 0 && c.orden > mejores.top().orden) continue;
        mejores.pop();
      } else {
        c.orden = Orden(i, static_cast<std::size_t>(pl));
      }
      mejores.push(c);
    }
  }

  std::vector<DesenlacePendiente> resultado(mejores.size());
  for (std::size_t r = resultado.size(); r-- > 0;) {
    const Candidato c = mejores.top();
    mejores.pop();
    DesenlacePendiente& d = resultado[r];
    d.premiados = c.premiados;
    d.euros = c.euros;
    d.columna = columna;
    const std::size_t pl = c.orden % static_cast<std::size_t>(plenos);
    std::size_t orden = c.orden / static_cast<std::size_t>(plenos);
    for (int jj = k - 1; jj >= 0; --jj) {
      d.columna[static_cast<std::size_t>(p.pendientes[static_cast<std::size_t>(jj)])] =
          static_cast<std::uint8_t>(orden % 3);
      orden /= 3;
    }
    if (p.plenoPendiente) d.columna[kEntradaPleno] = static_cast<std::uint8_t>(pl + 1);
  }
  return resultado;
}

}  // namespace velarion
