#include "CodigosConocidos.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

#include "BusquedaCobertura.h"
#include "CodigosDatos.h"
#include "EspacioBase.h"
#include "GrafoCobertura.h"
#include "Ternario.h"

namespace velarion {

namespace {

// The words of a matrix code, lengthened to n (n >= m.n) by free signs at the end.
std::vector<std::uint32_t> Expandir(const CodigoMatriz& m, int n) {
  const int bajos = std::min(m.n, 7);
  const int altos = m.n - bajos;
  // Syndromes of the first `altos` signs and of the last `bajos`.
  const auto sindromes = [&](int desde, int cuantos) {
    std::vector<std::uint32_t> s(Potencia(3, cuantos), 0);
    for (std::uint32_t v = 0; v < s.size(); ++v) {
      std::uint32_t resto = v;
      for (int j = desde + cuantos - 1; j >= desde; --j) {
        const std::uint32_t h = m.columnas[static_cast<std::size_t>(j)];
        for (std::uint32_t veces = resto % 3; veces > 0; --veces) s[v] = SumarTernario(s[v], h, m.k);
        resto /= 3;
      }
    }
    return s;
  };
  const std::vector<std::uint32_t> alta = sindromes(0, altos);
  const std::vector<std::uint32_t> baja = sindromes(altos, bajos);
  std::vector<std::uint8_t> enS(Potencia(3, m.k), 0);
  for (const std::uint32_t s : m.sindromes) enS[s] = 1;
  const std::uint32_t libres = Potencia(3, n - m.n);
  std::vector<std::uint32_t> palabras;
  palabras.reserve(m.sindromes.size() * Potencia(3, n - m.k));
  for (std::uint32_t a = 0; a < alta.size(); ++a) {
    for (std::uint32_t b = 0; b < baja.size(); ++b) {
      if (enS[SumarTernario(alta[a], baja[b], m.k)] == 0) continue;
      const std::uint32_t x = a * static_cast<std::uint32_t>(baja.size()) + b;
      for (std::uint32_t l = 0; l < libres; ++l) palabras.push_back(x * libres + l);
    }
  }
  return palabras;
}

// The ternary Hamming code of redundancy k: every syndrome zero, the
// columns one of each line through the origin of GF(3)^k (length (3^k - 1) / 2).
CodigoMatriz Hamming(int k) {
  CodigoMatriz m{0, 1, k, Rectas(k), {0}};
  m.n = static_cast<int>(m.columnas.size());
  return m;
}

// The ternary Golay code [11, 6], perfect of radius 2: the multiples of
// g(x) = x^5 + x^4 - x^3 + x^2 - 1, a factor of x^11 - 1 over GF(3).
std::vector<std::uint32_t> Golay() {
  constexpr std::array<std::uint32_t, 6> g{2, 0, 1, 2, 1, 1};  // coefficients of x^0 .. x^5
  std::vector<std::uint32_t> palabras;
  for (std::uint32_t m = 0; m < 729; ++m) {
    std::array<std::uint32_t, 11> c{};
    std::uint32_t resto = m;
    for (std::size_t i = 0; i < 6; ++i, resto /= 3) {
      for (std::size_t j = 0; j < g.size(); ++j) c[i + j] = (c[i + j] + (resto % 3) * g[j]) % 3;
    }
    std::uint32_t x = 0;
    for (const std::uint32_t d : c) x = x * 3 + d;
    palabras.push_back(x);
  }
  return palabras;
}

// A code of length n from one of length n - 1: any last sign.
std::vector<std::uint32_t> Alargar(const std::vector<std::uint32_t>& codigo, std::uint32_t signos) {
  std::vector<std::uint32_t> r;
  r.reserve(codigo.size() * signos);
  for (const std::uint32_t w : codigo) {
    for (std::uint32_t s = 0; s < signos; ++s) r.push_back(w * signos + s);
  }
  return r;
}

// The ways to a code of length n and radius r; each gives its size before it is built.
std::size_t TamanoTernario(int n, int r);

struct Receta {
  std::size_t tamano;
  std::function<std::vector<std::uint32_t>()> construir;
};

std::vector<Receta> Recetas(int n, int r) {
  std::vector<Receta> recetas;
  // The repetition code: some sign takes at least ceil(n / 3) places.
  if (n - (n + 2) / 3 <= r || n == 0) {
    recetas.push_back({n == 0 ? 1u : 3u, [n] {
                         std::vector<std::uint32_t> w;
                         const std::uint32_t unos = (Potencia(3, n) - 1) / 2;  // 11..1 in base 3
                         for (std::uint32_t s = 0; s < (n == 0 ? 1u : 3u); ++s) w.push_back(s * unos);
                         return w;
                       }});
  }
  for (const CodigoLista& l : ListasConocidas()) {
    if (l.radio == r && l.n == n) recetas.push_back({l.palabras.size(), [&l] { return l.palabras; }});
  }
  std::vector<CodigoMatriz> matrices = MatricesConocidas();
  if (r == 1) {
    matrices.push_back(Hamming(2));
    matrices.push_back(Hamming(3));
  }
  for (const CodigoMatriz& m : matrices) {
    if (m.radio != r || m.n > n) continue;
    recetas.push_back({m.sindromes.size() * Potencia(3, n - m.k), [m, n] { return Expandir(m, n); }});
  }
  if (r == 2 && n >= 11) {
    recetas.push_back({729 * std::size_t{Potencia(3, n - 11)}, [n] {
                         std::vector<std::uint32_t> c = Golay();
                         for (int i = 11; i < n; ++i) c = Alargar(c, 3);
                         return c;
                       }});
  }
  return recetas;
}

// The smallest recipe for (n, r) that covers, lengthening the code of
// n - 1 among them; each built once.
const std::vector<std::uint32_t>& ConstruirTernario(int n, int r) {
  static std::mutex cerrojo;
  static std::array<std::array<std::optional<std::vector<std::uint32_t>>, 3>, kPartidos + 1> hechos;
  {
    const std::lock_guard<std::mutex> l(cerrojo);
    auto& hecho = hechos[static_cast<std::size_t>(n)][static_cast<std::size_t>(r - 1)];
    if (hecho) return *hecho;
  }
  std::vector<Receta> recetas = Recetas(n, r);
  if (n > 0) {
    recetas.push_back({3 * TamanoTernario(n - 1, r), [n, r] { return Alargar(ConstruirTernario(n - 1, r), 3); }});
  }
  std::stable_sort(recetas.begin(), recetas.end(),
                   [](const Receta& a, const Receta& b) { return a.tamano < b.tamano; });
  std::vector<std::uint32_t> codigo;
  for (const Receta& receta : recetas) {
    codigo = receta.construir();
    if (!codigo.empty()) break;
  }
  std::sort(codigo.begin(), codigo.end());
  codigo.erase(std::unique(codigo.begin(), codigo.end()), codigo.end());
  const std::lock_guard<std::mutex> l(cerrojo);
  auto& hecho = hechos[static_cast<std::size_t>(n)][static_cast<std::size_t>(r - 1)];
  if (!hecho) hecho = std::move(codigo);
  return *hecho;
}

std::size_t TamanoTernario(int n, int r) { return ConstruirTernario(n, r).size(); }

// A binary code from constructions: the repetition code, the Hamming code
// [7, 4], lengthening.
std::vector<std::uint32_t> ConstruirBinario(int n, int r) {
  if (n <= r) return {0};
  if (n / 2 <= r) return {0, Potencia(2, n) - 1};  // the repetition code
  if (n == 7 && r == 1) {
    std::vector<std::uint32_t> hamming;
    for (std::uint32_t x = 0; x < 128; ++x) {
      // Syndrome zero: the positions (1 .. 7) of its ones add to 0 bit by bit.
      std::uint32_t sindrome = 0;
      for (std::uint32_t j = 1; j <= 7; ++j) sindrome ^= ((x >> (j - 1)) & 1u) * j;
      if (sindrome == 0) hamming.push_back(x);
    }
    return hamming;
  }
  return Alargar(ConstruirBinario(n - 1, r), 2);
}

}  // namespace

std::vector<std::uint32_t> CodigoBinario(int n, int radio) {
  assert(n >= 0 && n <= kPartidos && radio >= 0 && radio <= 3);
  std::vector<std::uint32_t> c = ConstruirBinario(n, radio);
  // A short search of its own where it leaves room: a few thousand steps on
  // at most 2^10 words.
  if (n >= 4 && n <= 10 && c.size() > 2) {
    SignosBase base{};
    for (std::size_t m = 0; m < base.size(); ++m) base[m] = static_cast<int>(m) < kPartidos - n ? 1 : 3;
    const EspacioBase espacio(base);
    std::vector<std::uint32_t> todos(espacio.Tamano());
    for (std::uint32_t i = 0; i < todos.size(); ++i) todos[i] = i;
    const GrafoHamming h(espacio, radio, std::vector<std::uint8_t>(todos.size(), 1),
                         std::vector<std::uint8_t>(todos.size(), 1));
    const GrafoExplicito g = Explicitar(h, todos, todos);
    BusquedaCobertura<GrafoExplicito> b(g, 1);
    b.Empezar(todos, c);
    b.Avanzar(20000, 1);
    if (b.Mejor().size() < c.size()) c = b.Mejor();
  }
  std::sort(c.begin(), c.end());
  return c;
}

std::vector<NumeroColumna> CodigoDeBase(const SignosBase& base, int radio) {
  const EspacioBase e(base);
  std::vector<int> triples;
  std::vector<int> dobles;
  for (int p = 0; p < e.Posiciones(); ++p) (e.Radix(p) == 3 ? triples : dobles).push_back(p);
  const int t = static_cast<int>(triples.size());
  const int d = static_cast<int>(dobles.size());
  // A number of the base from a word on the triples and one on the doubles.
  const auto indice = [&](std::uint32_t ternaria, std::uint32_t binaria) {
    std::uint32_t x = 0;
    for (int i = t - 1; i >= 0; --i, ternaria /= 3) x += (ternaria % 3) * e.Peso(triples[static_cast<std::size_t>(i)]);
    for (int i = d - 1; i >= 0; --i, binaria /= 2) x += (binaria % 2) * e.Peso(dobles[static_cast<std::size_t>(i)]);
    return x;
  };
  std::vector<std::uint32_t> mejor;
  if (d == 0) {
    for (const std::uint32_t w : CodigoTernario(t, radio)) mejor.push_back(w);
  } else {
    // A ternary code on every position, a double's third sign read as its second.
    const std::vector<std::uint32_t> todo = CodigoTernario(t + d, radio);
    for (const std::uint32_t w : todo) {
      std::uint32_t x = 0;
      std::uint32_t resto = w;
      for (int p = e.Posiciones() - 1; p >= 0; --p, resto /= 3) x += std::min(resto % 3, e.Radix(p) - 1) * e.Peso(p);
      mejor.push_back(x);
    }
    std::sort(mejor.begin(), mejor.end());
    mejor.erase(std::unique(mejor.begin(), mejor.end()), mejor.end());
    // Direct sums: radius r1 on the triples and r - r1 on the doubles.
    for (int r1 = 0; r1 <= radio; ++r1) {
      const std::size_t tamanoT = r1 == 0 ? Potencia(3, t) : TamanoTernario(t, r1);
      const std::vector<std::uint32_t> binario =
          radio - r1 == 0 ? std::vector<std::uint32_t>{} : CodigoBinario(d, radio - r1);
      const std::size_t tamanoB = radio - r1 == 0 ? Potencia(2, d) : binario.size();
      if (tamanoT * tamanoB >= mejor.size()) continue;
      std::vector<std::uint32_t> ternario;
      if (r1 == 0) {
        for (std::uint32_t w = 0; w < tamanoT; ++w) ternario.push_back(w);
      } else {
        ternario = CodigoTernario(t, r1);
      }
      std::vector<std::uint32_t> suma;
      for (const std::uint32_t a : ternario) {
        if (radio - r1 == 0) {
          for (std::uint32_t b = 0; b < tamanoB; ++b) suma.push_back(indice(a, b));
        } else {
          for (const std::uint32_t b : binario) suma.push_back(indice(a, b));
        }
      }
      mejor.swap(suma);
    }
  }
  std::vector<NumeroColumna> columnas;
  columnas.reserve(mejor.size());
  for (const std::uint32_t x : mejor) columnas.push_back(e.Columna(x));
  std::sort(columnas.begin(), columnas.end());
  return columnas;
}

std::vector<std::uint32_t> CodigoTernario(int n, int radio) {
  assert(n >= 0 && n <= kPartidos && radio >= 1 && radio <= 3);
  return ConstruirTernario(n, radio);
}

}  // namespace velarion
