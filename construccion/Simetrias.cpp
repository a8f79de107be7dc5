#include "Simetrias.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace velarion {

namespace {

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

}  // namespace

std::vector<Orbitas> OrbitasDe(const EspacioBase& e, std::span<const std::uint32_t> elementos,
                               const std::vector<std::uint8_t>& esElemento, std::span<const std::uint32_t> candidatos,
                               const std::vector<std::uint8_t>& esCandidato, bool todaLaBase) {
  const int n = e.Posiciones();
  // Maps of the base onto itself keep the whole base: only the listed
  // candidates need looking at.
  const auto guarda = [&](const Aplicacion& a) {
    return Guarda(e, a, elementos, esElemento) && (todaLaBase || Guarda(e, a, candidatos, esCandidato));
  };
  std::vector<Aplicacion> generadores;
  std::vector<Aplicacion> ampliacion;  // what the larger group adds

  // Positions any two of which may be exchanged: those of matches with the
  // same signs, joined when the exchange keeps both sets (exchanges of p, q
  // and of q, r give that of p, r).
  std::array<int, kPartidos> clase{};
  std::iota(clase.begin(), clase.end(), 0);
  const auto claseDe = [&](int q) {
    while (clase[static_cast<std::size_t>(q)] != q) q = clase[static_cast<std::size_t>(q)];
    return q;
  };
  for (int p = 0; p < n; ++p) {
    for (int q = p + 1; q < n; ++q) {
      if (e.Base()[static_cast<std::size_t>(e.Partido(p))] != e.Base()[static_cast<std::size_t>(e.Partido(q))]) continue;
      if (claseDe(p) == claseDe(q)) continue;
      Aplicacion a(e);
      a.origen[static_cast<std::size_t>(p)] = q;
      a.origen[static_cast<std::size_t>(q)] = p;
      if (guarda(a)) clase[static_cast<std::size_t>(claseDe(q))] = claseDe(p);
    }
  }
  std::vector<std::vector<int>> clases;
  for (int raiz = 0; raiz < n; ++raiz) {
    std::vector<int> miembros;
    for (int q = 0; q < n; ++q) {
      if (claseDe(q) == raiz) miembros.push_back(q);
    }
    if (!miembros.empty()) clases.push_back(miembros);
    if (miembros.size() < 2) continue;
    Aplicacion a(e);
    for (std::size_t i = 0; i < miembros.size(); ++i) {
      a.origen[static_cast<std::size_t>(miembros[i])] = miembros[(i + 1) % miembros.size()];
    }
    generadores.push_back(a);
    // i-th to (m i)-th, m the least above 1 prime to the size that is not
    // a reversal (reversals fix too many columns to help).
    const std::size_t k = miembros.size();
    std::size_t m = 2;
    while (m + 1 < k && std::gcd(m, k) != 1) ++m;
    if (m + 1 < k) {
      Aplicacion producto(e);
      for (std::size_t i = 0; i < k; ++i) producto.origen[static_cast<std::size_t>(miembros[i])] = miembros[(m * i) % k];
      ampliacion.push_back(producto);
    }
  }

  // The first exchange of signs, in order, that keeps both sets when made
  // in the positions of `zona` whose matches' signs it keeps.
  const auto cambioDeSignos = [&](const std::vector<int>& zona) -> std::optional<Aplicacion> {
    std::array<Signo, 3> imagen = {0, 1, 2};
    while (std::next_permutation(imagen.begin(), imagen.end())) {
      Aplicacion a(e);
      bool mueve = false;
      for (const int q : zona) {
        const std::uint8_t signos = e.Base()[static_cast<std::size_t>(e.Partido(q))];
        std::uint8_t imagenes = 0;
        for (Signo s = 0; s < 3; ++s) {
          if ((signos >> s) & 1u) imagenes = static_cast<std::uint8_t>(imagenes | (1u << imagen[s]));
        }
        if (imagenes != signos) continue;
        for (std::uint32_t d = 0; d < e.Radix(q); ++d) {
          std::uint32_t otro = 0;
          while (e.SignoDe(q, otro) != imagen[e.SignoDe(q, d)]) ++otro;
          a.valor[static_cast<std::size_t>(q)][d] = otro;
          mueve = mueve || otro != d;
        }
      }
      if (mueve && guarda(a)) return a;
    }
    return std::nullopt;
  };
  // One in every position; failing that, one in each set of positions.
  std::vector<int> todas(static_cast<std::size_t>(n));
  std::iota(todas.begin(), todas.end(), 0);
  if (const auto a = cambioDeSignos(todas)) {
    generadores.push_back(*a);
  } else {
    for (const std::vector<int>& zona : clases) {
      if (const auto b = cambioDeSignos(zona)) generadores.push_back(*b);
    }
  }

  if (generadores.empty()) return {};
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
  grupos.push_back(orbitasBajo(generadores));
  if (!ampliacion.empty()) {
    generadores.insert(generadores.end(), ampliacion.begin(), ampliacion.end());
    grupos.push_back(orbitasBajo(generadores));
  }
  return grupos;
}

}  // namespace velarion
