#include "Simetrias.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace velarion {

namespace {

// A map of the signs onto themselves.
using Giro = std::array<Signo, 3>;

Giro Inverso(const Giro& g) {
  Giro i{};
  for (Signo s = 0; s < 3; ++s) i[g[s]] = s;
  return i;
}

Giro Compuesto(const Giro& despues, const Giro& antes) {
  Giro c{};
  for (Signo s = 0; s < 3; ++s) c[s] = despues[antes[s]];
  return c;
}

// The set of the images of a set of signs.
std::uint8_t ImagenDe(std::uint8_t signos, const Giro& g) {
  std::uint8_t imagenes = 0;
  for (Signo s = 0; s < 3; ++s) {
    if ((signos >> s) & 1u) imagenes = static_cast<std::uint8_t>(imagenes | (1u << g[s]));
  }
  return imagenes;
}

// A map of the base onto itself: the digit at each position taken from
// another position, then exchanged.
struct Aplicacion {
  std::array<int, kPartidos> origen{};
  std::array<std::array<std::uint32_t, 3>, kPartidos> valor{};

  explicit Aplicacion(const EspacioBase& e) {
    for (int q = 0; q < e.Posiciones(); ++q) {
      origen[static_cast<std::size_t>(q)] = q;
      valor[static_cast<std::size_t>(q)] = {0, 1, 2};
    }
  }

  std::uint32_t operator()(const EspacioBase& e, std::uint32_t x) const {
    std::array<std::uint32_t, kPartidos> d{};
    for (int q = e.Posiciones() - 1; q >= 0; --q) {
      d[static_cast<std::size_t>(q)] = x % e.Radix(q);
      x /= e.Radix(q);
    }
    std::uint32_t y = 0;
    for (int q = 0; q < e.Posiciones(); ++q) {
      const std::size_t i = static_cast<std::size_t>(q);
      y += valor[i][d[static_cast<std::size_t>(origen[i])]] * e.Peso(q);
    }
    return y;
  }
  // Position p takes its digit from position q, each sign s of q read as
  // g(s) at p.
  void Tomar(const EspacioBase& e, int p, int q, const Giro& g) {
    origen[static_cast<std::size_t>(p)] = q;
    for (std::uint32_t d = 0; d < e.Radix(q); ++d) {
      std::uint32_t otro = 0;
      while (e.SignoDe(p, otro) != g[e.SignoDe(q, d)]) ++otro;
      valor[static_cast<std::size_t>(p)][d] = otro;
    }
  }
};

bool Guarda(const EspacioBase& e, const Aplicacion& a, std::span<const std::uint32_t> lista,
            const std::vector<std::uint8_t>& marca) {
  return std::all_of(lista.begin(), lista.end(), [&](std::uint32_t x) { return marca[a(e, x)] != 0; });
}

std::uint32_t Raiz(std::vector<std::uint32_t>& padre, std::uint32_t x) {
  while (padre[x] != x) {
    padre[x] = padre[padre[x]];
    x = padre[x];
  }
  return x;
}

struct Grupo {
  std::vector<Aplicacion> generadores;
  std::vector<Aplicacion> ampliacion;  // what the larger group adds
};

// The group of the maps `guarda` accepts, as described in the header.
// Without `conGiros`, only matches with the same signs are exchanged, each
// sign for itself.
template <class Prueba>
Grupo GrupoDe(const EspacioBase& e, const Prueba& guarda, bool conGiros) {
  const int n = e.Posiciones();
  Grupo grupo;
  std::vector<Aplicacion>& generadores = grupo.generadores;
  std::vector<Aplicacion>& ampliacion = grupo.ampliacion;
  // Positions any two of which may be exchanged, each with the signs of
  // the other put for its own: those of matches with as many signs, joined
  // when the exchange keeps both sets (exchanges of p, q and of q, r give
  // that of p, r). `giro[q]` takes each sign of its set's first position
  // to the one it stands for at q.
  std::array<int, kPartidos> primera{};
  std::iota(primera.begin(), primera.end(), 0);
  std::array<Giro, kPartidos> giro{};
  giro.fill({0, 1, 2});
  const auto signosDe = [&](int q) { return e.Base()[static_cast<std::size_t>(e.Partido(q))]; };
  for (int p = 0; p < n; ++p) {
    for (int q = p + 1; q < n; ++q) {
      if (e.Radix(p) != e.Radix(q) || primera[static_cast<std::size_t>(p)] == primera[static_cast<std::size_t>(q)]) {
        continue;
      }
      if (!conGiros && signosDe(p) != signosDe(q)) continue;
      Giro g = {0, 1, 2};  // the signs of p to those of q, the same first
      do {
        if (ImagenDe(signosDe(p), g) != signosDe(q)) continue;
        Aplicacion a(e);
        a.Tomar(e, p, q, Inverso(g));
        a.Tomar(e, q, p, g);
        if (!guarda(a)) continue;
        // q's set joins p's: r stands for giro[r] of q's first, that is
        // giro[q]^-1 g giro[p] of p's first.
        const int deQ = primera[static_cast<std::size_t>(q)];
        const Giro puente =
            Compuesto(Inverso(giro[static_cast<std::size_t>(q)]), Compuesto(g, giro[static_cast<std::size_t>(p)]));
        for (int r = 0; r < n; ++r) {
          if (primera[static_cast<std::size_t>(r)] != deQ) continue;
          primera[static_cast<std::size_t>(r)] = primera[static_cast<std::size_t>(p)];
          giro[static_cast<std::size_t>(r)] = Compuesto(giro[static_cast<std::size_t>(r)], puente);
        }
        break;
      } while (conGiros && std::next_permutation(g.begin(), g.end()));
    }
  }
  std::vector<std::vector<int>> clases;
  for (int raiz = 0; raiz < n; ++raiz) {
    std::vector<int> miembros;
    for (int q = 0; q < n; ++q) {
      if (primera[static_cast<std::size_t>(q)] == raiz) miembros.push_back(q);
    }
    if (!miembros.empty()) clases.push_back(miembros);
    if (miembros.size() < 2) continue;
    // The i-th position takes the digit of the j(i)-th, its sign read as
    // the one it stands for.
    const auto desplazamiento = [&](auto j) {
      Aplicacion a(e);
      for (std::size_t i = 0; i < miembros.size(); ++i) {
        const int p = miembros[i];
        const int q = miembros[j(i)];
        a.Tomar(e, p, q, Compuesto(giro[static_cast<std::size_t>(p)], Inverso(giro[static_cast<std::size_t>(q)])));
      }
      return a;
    };
    const std::size_t k = miembros.size();
    generadores.push_back(desplazamiento([&](std::size_t i) { return (i + 1) % k; }));
    // i-th to (m i)-th, m the least above 1 prime to the size that is not
    // a reversal (reversals fix too many columns to help).
    std::size_t m = 2;
    while (m + 1 < k && std::gcd(m, k) != 1) ++m;
    if (m + 1 < k) ampliacion.push_back(desplazamiento([&](std::size_t i) { return (m * i) % k; }));
  }

  // The first exchange of signs, in order, that keeps both sets when made
  // in the positions of `zona` whose matches' signs it keeps; in a set of
  // positions, made at each as its signs stand for the first's.
  const auto cambioDeSignos = [&](const std::vector<int>& zona, bool enUnaClase) -> std::optional<Aplicacion> {
    Giro cambio = {0, 1, 2};
    while (std::next_permutation(cambio.begin(), cambio.end())) {
      Aplicacion a(e);
      bool mueve = false;
      for (const int q : zona) {
        const Giro& g = giro[static_cast<std::size_t>(q)];
        const Giro aqui = enUnaClase ? Compuesto(g, Compuesto(cambio, Inverso(g))) : cambio;
        if (ImagenDe(signosDe(q), aqui) != signosDe(q)) continue;
        a.Tomar(e, q, q, aqui);
        for (std::uint32_t d = 0; d < e.Radix(q); ++d) mueve = mueve || a.valor[static_cast<std::size_t>(q)][d] != d;
      }
      if (mueve && guarda(a)) return a;
    }
    return std::nullopt;
  };
  // One in every position; failing that, one in each set of positions.
  std::vector<int> todas(static_cast<std::size_t>(n));
  std::iota(todas.begin(), todas.end(), 0);
  if (const auto a = cambioDeSignos(todas, false)) {
    generadores.push_back(*a);
  } else {
    for (const std::vector<int>& zona : clases) {
      if (const auto c = cambioDeSignos(zona, true)) generadores.push_back(*c);
    }
  }

  return grupo;
}

}  // namespace

std::vector<Orbitas> OrbitasDe(const EspacioBase& e, std::span<const std::uint32_t> elementos,
                               const std::vector<std::uint8_t>& esElemento, std::span<const std::uint32_t> candidatos,
                               const std::vector<std::uint8_t>& esCandidato, bool todaLaBase) {
  // Maps of the base onto itself keep the whole base: only the listed
  // candidates need looking at.
  const auto guarda = [&](const Aplicacion& a) {
    return Guarda(e, a, elementos, esElemento) && (todaLaBase || Guarda(e, a, candidatos, esCandidato));
  };
  std::vector<std::uint32_t> todos;
  if (todaLaBase) {
    todos.resize(e.Tamano());
    std::iota(todos.begin(), todos.end(), 0);
  }
  const auto orbitasBajo = [&](const std::vector<Aplicacion>& grupo) {
    std::vector<std::uint32_t> padre(e.Tamano());
    std::iota(padre.begin(), padre.end(), 0);
    const auto unir = [&](std::span<const std::uint32_t> lista) {
      for (const Aplicacion& a : grupo) {
        for (const std::uint32_t x : lista) {
          const std::uint32_t rx = Raiz(padre, x);
          const std::uint32_t ry = Raiz(padre, a(e, x));
          if (rx != ry) padre[std::max(rx, ry)] = std::min(rx, ry);
        }
      }
    };
    if (todaLaBase) {
      unir(todos);
    } else {
      unir(elementos);
      unir(candidatos);
    }
    Orbitas o;
    o.deNumero.assign(e.Tamano(), Orbitas::kNinguna);
    std::vector<std::uint32_t> numeroDeRaiz(e.Tamano(), Orbitas::kNinguna);
    const auto numerar = [&](std::span<const std::uint32_t> lista) {
      for (const std::uint32_t x : lista) {
        const std::uint32_t r = Raiz(padre, x);
        if (numeroDeRaiz[r] == Orbitas::kNinguna) {
          numeroDeRaiz[r] = o.cuantas++;
          o.representante.push_back(x);
        }
        o.deNumero[x] = numeroDeRaiz[r];
      }
    };
    numerar(elementos);
    numerar(todaLaBase ? std::span<const std::uint32_t>(todos) : candidatos);
    return o;
  };
  std::vector<Orbitas> grupos;
  for (const bool conGiros : {false, true}) {
    Grupo g = GrupoDe(e, guarda, conGiros);
    if (g.generadores.empty()) continue;
    Orbitas o = orbitasBajo(g.generadores);
    if (conGiros && !grupos.empty() && o.cuantas == grupos.front().cuantas) continue;
    grupos.push_back(std::move(o));
    if (!g.ampliacion.empty()) {
      g.generadores.insert(g.generadores.end(), g.ampliacion.begin(), g.ampliacion.end());
      grupos.push_back(orbitasBajo(g.generadores));
    }
  }
  return grupos;
}

}  // namespace velarion
