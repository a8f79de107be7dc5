#include "CodigoMixto.h"

#include <algorithm>
#include <optional>
#include <random>

#include "BusquedaCobertura.h"
#include "GrafoCobertura.h"
#include "Ternario.h"

namespace velarion {

namespace {

// The group Z3^k x Z2^m, its elements numbered u 2^m + v.
struct Grupo {
  int k = 0;
  int m = 0;
  std::uint32_t Tamano() const { return Potencia(3, k) << m; }
  std::uint32_t Sumar(std::uint32_t a, std::uint32_t b) const {
    const std::uint32_t mascara = (1u << m) - 1;
    return (SumarTernario(a >> m, b >> m, k) << m) | ((a ^ b) & mascara);
  }
};

struct Intento {
  Grupo grupo;
  std::vector<std::uint32_t> elementos;  // per position
  std::vector<std::uint32_t> sindromes;  // S
};

// An element of A for each position: the triples' distinct elements of
// Z3^k up to sign, the doubles' distinct ones of Z2^m, in an order from
// `semilla`, repeated when there are fewer than positions.
std::vector<std::uint32_t> Elementos(const EspacioBase& e, const Grupo& a, std::uint64_t semilla) {
  std::vector<std::uint32_t> ternarios = Rectas(a.k);
  for (std::uint32_t& u : ternarios) u <<= a.m;
  std::vector<std::uint32_t> binarios;
  for (std::uint32_t v = 1; v < (1u << a.m); ++v) binarios.push_back(v);
  std::mt19937_64 azar(semilla);
  std::shuffle(ternarios.begin(), ternarios.end(), azar);
  std::shuffle(binarios.begin(), binarios.end(), azar);
  std::vector<std::uint32_t> elementos;
  std::size_t t = 0;
  std::size_t d = 0;
  for (int p = 0; p < e.Posiciones(); ++p) {
    if (e.Radix(p) == 3) {
      elementos.push_back(ternarios.empty() ? 0 : ternarios[t++ % ternarios.size()]);
    } else {
      elementos.push_back(binarios.empty() ? 0 : binarios[d++ % binarios.size()]);
    }
  }
  return elementos;
}

// The moves of the sum that `radio` changes of sign in distinct positions
// make, 0 among them.
std::vector<std::uint32_t> Movimientos(const EspacioBase& e, const Grupo& a, const std::vector<std::uint32_t>& el,
                                       int radio) {
  std::vector<std::uint8_t> visto(a.Tamano(), 0);
  std::vector<std::uint32_t> movimientos;
  const auto anadir = [&](std::uint32_t x) {
    if (visto[x] == 0) {
      visto[x] = 1;
      movimientos.push_back(x);
    }
  };
  const auto recorrer = [&](const auto& self, int desde, int quedan, std::uint32_t suma) -> void {
    anadir(suma);
    if (quedan == 0) return;
    for (int p = desde; p < e.Posiciones(); ++p) {
      std::uint32_t paso = suma;
      for (std::uint32_t veces = 1; veces < e.Radix(p); ++veces) {
        paso = a.Sumar(paso, el[static_cast<std::size_t>(p)]);
        self(self, p + 1, quedan - 1, paso);
      }
    }
  };
  recorrer(recorrer, 0, radio, 0);
  return movimientos;
}

}  // namespace

std::vector<std::uint32_t> CodigoMixto(const EspacioBase& e, int radio, std::uint64_t trabajo,
                                       std::chrono::steady_clock::time_point hasta,
                                       const std::function<bool()>& seguir) {
  int triples = 0;
  int dobles = 0;
  for (int p = 0; p < e.Posiciones(); ++p) (e.Radix(p) == 3 ? triples : dobles)++;
  if (triples == 0 || dobles == 0 || radio < 1 || radio > 2) return {};
  // Groups large enough for the sums to spread, small enough to search.
  const std::uint32_t mayor = radio == 1 ? 2000 : 6000;
  std::vector<Grupo> grupos;
  for (int k = 1; k <= triples; ++k) {
    for (int m = 1; m <= dobles; ++m) {
      const Grupo a{k, m};
      // Beyond a third of the base the search is as large as over the base.
      if (a.Tamano() <= mayor && a.Tamano() <= e.Tamano() / 3) grupos.push_back(a);
    }
  }
  constexpr std::uint64_t kSemillas = 2;
  // The code takes this share of the base.
  const auto proporcion = [](const Intento& i) { return static_cast<double>(i.sindromes.size()) / i.grupo.Tamano(); };
  std::optional<Intento> mejor;
  for (const Grupo& a : grupos) {
    for (std::uint64_t semilla = 0; semilla < kSemillas; ++semilla) {
      if (std::chrono::steady_clock::now() >= hasta) break;
      const std::vector<std::uint32_t> el =
          Elementos(e, a, semilla * 1000 + static_cast<std::uint64_t>(a.k * 16 + a.m));
      const std::vector<std::uint32_t> mov = Movimientos(e, a, el, radio);
      // The moves must reach every element: otherwise the code is that of
      // a smaller group, tried on its own.
      std::vector<std::uint32_t> alcanzados = {0};
      std::vector<std::uint8_t> visto(a.Tamano(), 0);
      visto[0] = 1;
      for (std::size_t i = 0; i < alcanzados.size(); ++i) {
        for (const std::uint32_t x : el) {
          const std::uint32_t y = a.Sumar(alcanzados[i], x);
          if (visto[y] == 0) {
            visto[y] = 1;
            alcanzados.push_back(y);
          }
        }
      }
      if (alcanzados.size() != a.Tamano()) continue;
      // Each element s of A is a set covering s + every move.
      std::vector<std::uint32_t> inicio = {0};
      std::vector<std::uint32_t> cubiertas;
      cubiertas.reserve(std::size_t{a.Tamano()} * mov.size());
      for (std::uint32_t s = 0; s < a.Tamano(); ++s) {
        for (const std::uint32_t x : mov) cubiertas.push_back(a.Sumar(s, x));
        inicio.push_back(static_cast<std::uint32_t>(cubiertas.size()));
      }
      const GrafoExplicito g(a.Tamano(), std::move(inicio), std::move(cubiertas));
      std::vector<std::uint32_t> todos(a.Tamano());
      std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
      for (std::uint32_t s = 0; s < a.Tamano(); ++s) {
        todos[s] = s;
        inicial.emplace_back(static_cast<std::uint32_t>(mov.size()), s);
      }
      std::vector<std::uint32_t> s = CubrirVoraz(g, todos, std::move(inicial));
      BusquedaCobertura<GrafoExplicito> b(g, semilla + 1);
      b.Empezar(todos, s);
      const std::uint64_t pasos = trabajo / (grupos.size() * kSemillas * mov.size());
      const std::size_t cota = (a.Tamano() + mov.size() - 1) / mov.size();
      for (std::uint64_t hechos = 0; hechos < pasos && std::chrono::steady_clock::now() < hasta;) {
        if (!seguir()) return {};
        hechos += b.Avanzar(std::min<std::uint64_t>(pasos - hechos, 4096), cota);
        if (b.Mejor().size() <= cota) break;
      }
      if (!b.Mejor().empty() && b.Mejor().size() < s.size()) s = b.Mejor();
      Intento este{a, el, std::move(s)};
      if (!mejor || proporcion(este) < proporcion(*mejor)) mejor = std::move(este);
    }
  }
  if (!mejor) return {};
  std::vector<std::uint8_t> enS(mejor->grupo.Tamano(), 0);
  for (const std::uint32_t s : mejor->sindromes) enS[s] = 1;
  // The sum of each number of the base, digit by digit from the last.
  std::vector<std::uint32_t> codigo;
  std::vector<std::uint32_t> digitos(static_cast<std::size_t>(e.Posiciones()), 0);
  std::vector<std::uint32_t> sumas(static_cast<std::size_t>(e.Posiciones()) + 1, 0);  // of the first i digits
  const Grupo& a = mejor->grupo;
  for (std::uint32_t x = 0; x < e.Tamano(); ++x) {
    if (enS[sumas.back()] != 0) codigo.push_back(x);
    // The next number: the last digit that is not at its top goes up, the
    // ones after it go back to 0.
    int p = e.Posiciones() - 1;
    while (p >= 0 && digitos[static_cast<std::size_t>(p)] + 1 == e.Radix(p)) {
      digitos[static_cast<std::size_t>(p)] = 0;
      --p;
    }
    if (p < 0) break;
    ++digitos[static_cast<std::size_t>(p)];
    for (int q = p; q < e.Posiciones(); ++q) {
      std::uint32_t suma = sumas[static_cast<std::size_t>(q)];
      for (std::uint32_t veces = 0; veces < digitos[static_cast<std::size_t>(q)]; ++veces) {
        suma = a.Sumar(suma, mejor->elementos[static_cast<std::size_t>(q)]);
      }
      sumas[static_cast<std::size_t>(q) + 1] = suma;
    }
  }
  return codigo;
}

}  // namespace velarion
