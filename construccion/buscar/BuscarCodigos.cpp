// buscar-codigos: the searches behind the known codes (CodigosDatos.cpp).
//
//   buscar-codigos directo N R TAMANO PASOS SEMILLA
//       a ternary code of length N and covering radius R of at most TAMANO
//       words, by BusquedaCobertura over the whole space; prints its words.
//   buscar-codigos matriz N R K PRUEBAS PASOS SEMILLA
//       the matrix method: for PRUEBAS random k x N matrices H over GF(3),
//       the fewest syndromes S such that every syndrome is within R signed
//       columns of S; prints the best H and S (the code is {x : Hx in S},
//       |S| 3^(N-K) words).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "BusquedaCobertura.h"
#include "EspacioBase.h"
#include "GrafoCobertura.h"
#include "Ternario.h"

namespace velarion {
namespace {

std::uint32_t Potencia3(int k) {
  std::uint32_t p = 1;
  for (int i = 0; i < k; ++i) p *= 3;
  return p;
}

std::uint32_t Sumar(std::uint32_t a, std::uint32_t b, int k) { return SumarTernario(a, b, k); }

std::uint32_t Doble(std::uint32_t a, int k) { return Sumar(a, a, k); }

int Rango(std::vector<std::uint32_t> columnas, int k) {
  // Gaussian elimination on the columns as vectors.
  int rango = 0;
  for (int d = k - 1; d >= 0 && !columnas.empty(); --d) {
    const std::uint32_t peso = Potencia3(d);
    std::size_t piv = columnas.size();
    for (std::size_t i = 0; i < columnas.size(); ++i) {
      if ((columnas[i] / peso) % 3 != 0) piv = i;
    }
    if (piv == columnas.size()) continue;
    ++rango;
    std::uint32_t p = columnas[piv];
    if ((p / peso) % 3 == 2) p = Doble(p, k);  // leading digit 1
    columnas.erase(columnas.begin() + static_cast<std::ptrdiff_t>(piv));
    for (std::uint32_t& c : columnas) {
      const std::uint32_t t = (c / peso) % 3;  // c - t p
      for (std::uint32_t i = 0; i < (3 - t) % 3; ++i) c = Sumar(c, p, k);
    }
  }
  return rango;
}

// Marks every sum of at most r signed columns of h.
std::vector<std::uint8_t> Bola(const std::vector<std::uint32_t>& h, int r, int k) {
  std::vector<std::uint8_t> bola(Potencia3(k), 0);
  const auto sumar = [&](auto&& self, std::uint32_t s, std::size_t desde, int quedan) -> void {
    bola[s] = 1;
    if (quedan == 0) return;
    for (std::size_t j = desde; j < h.size(); ++j) {
      const std::uint32_t c = Sumar(s, h[j], k);
      self(self, c, j + 1, quedan - 1);
      self(self, Sumar(c, h[j], k), j + 1, quedan - 1);
    }
  };
  sumar(sumar, 0, 0, r);
  return bola;
}

std::size_t Contar(const std::vector<std::uint8_t>& v) {
  std::size_t n = 0;
  for (const std::uint8_t x : v) n += x;
  return n;
}

std::vector<std::uint32_t> Todos(std::uint32_t n) {
  std::vector<std::uint32_t> v(n);
  for (std::uint32_t i = 0; i < n; ++i) v[i] = i;
  return v;
}

template <class G>
std::vector<std::uint32_t> Buscar(const G& g, std::uint32_t n, std::size_t objetivo, std::uint64_t pasos,
                                  std::uint64_t semilla) {
  const std::vector<std::uint32_t> todos = Todos(n);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
  for (std::uint32_t c = 0; c < n; ++c) {
    std::uint32_t k = 0;
    g.Cubiertas(c, [&](std::uint32_t) { ++k; });
    inicial.emplace_back(k, c);
  }
  const std::vector<std::uint32_t> voraz = CubrirVoraz(g, todos, inicial);
  BusquedaCobertura<G> b(g, semilla);
  b.Empezar(todos, voraz);
  b.Avanzar(pasos, objetivo);
  return b.Mejor();
}

int Directo(int n, int r, std::size_t objetivo, std::uint64_t pasos, std::uint64_t semilla) {
  SignosBase base{};
  for (std::size_t m = 0; m < base.size(); ++m) base[m] = static_cast<int>(m) < kPartidos - n ? 1 : 7;
  const EspacioBase espacio(base);
  const std::vector<std::uint32_t> todos = Todos(espacio.Tamano());
  const GrafoHamming h(espacio, r, std::vector<std::uint8_t>(espacio.Tamano(), 1),
                       std::vector<std::uint8_t>(espacio.Tamano(), 1));
  const GrafoExplicito g = Explicitar(h, todos, todos);
  std::vector<std::uint32_t> mejor = Buscar(g, espacio.Tamano(), objetivo, pasos, semilla);
  std::sort(mejor.begin(), mejor.end());
  std::printf("// K3(%d,%d) <= %zu\n", n, r, mejor.size());
  for (std::size_t i = 0; i < mejor.size(); ++i) std::printf("%u,%s", mejor[i], i % 16 == 15 ? "\n" : " ");
  std::printf("\n");
  return 0;
}

int Matriz(int n, int r, int k, int pruebas, std::uint64_t pasos, std::uint64_t semilla) {
  const std::uint32_t total = Potencia3(k);
  Azar azar(semilla);
  std::size_t mejorTamano = 0;
  std::vector<std::uint32_t> mejorH;
  std::vector<std::uint32_t> mejorS;
  for (int prueba = 0; prueba < pruebas; ++prueba) {
    // Distinct columns, none a multiple of another, of full rank.
    std::vector<std::uint32_t> h;
    std::set<std::uint32_t> usados;
    while (static_cast<int>(h.size()) < n) {
      const std::uint32_t c = 1 + azar.Menor(total - 1);
      if (usados.count(c) || usados.count(Doble(c, k))) continue;
      usados.insert(c);
      h.push_back(c);
    }
    // Columns that reach more syndromes with at most r of them: one column
    // at a time replaced by the best of a sample of others.
    std::vector<std::uint8_t> bola = Bola(h, r, k);
    std::size_t alcance = Contar(bola);
    for (int vuelta = 0; vuelta < 40 * n && alcance < total; ++vuelta) {
      const std::size_t j = azar.Menor(h.size());
      const std::uint32_t antes = h[j];
      std::uint32_t mejor = antes;
      for (int intento = 0; intento < 300; ++intento) {
        const std::uint32_t c = 1 + azar.Menor(total - 1);
        if (std::find(h.begin(), h.end(), c) != h.end() || std::find(h.begin(), h.end(), Doble(c, k)) != h.end()) {
          continue;
        }
        h[j] = c;
        const std::size_t a = Contar(Bola(h, r, k));
        if (a >= alcance) {
          alcance = a;
          mejor = c;
        }
      }
      h[j] = mejor;
    }
    if (Rango(h, k) < k) {
      --prueba;
      continue;
    }
    bola = Bola(h, r, k);
    std::vector<std::uint32_t> desplazamientos;
    for (std::uint32_t b = 0; b < total; ++b) {
      if (bola[b] != 0) desplazamientos.push_back(b);
    }
    std::vector<std::uint32_t> inicio{0};
    std::vector<std::uint32_t> lista;
    for (std::uint32_t s = 0; s < total; ++s) {
      for (const std::uint32_t b : desplazamientos) lista.push_back(Sumar(s, b, k));
      inicio.push_back(static_cast<std::uint32_t>(lista.size()));
    }
    const GrafoExplicito g(total, std::move(inicio), std::move(lista));
    const std::size_t cota = (total + desplazamientos.size() - 1) / desplazamientos.size();
    std::vector<std::uint32_t> s = Buscar(g, total, cota, pasos, semilla + static_cast<std::uint64_t>(prueba));
    (void)std::fprintf(stderr, "prueba %d: |B| = %zu, |S| = %zu\n", prueba, desplazamientos.size(), s.size());
    if (mejorS.empty() || s.size() < mejorTamano) {
      mejorTamano = s.size();
      mejorH = h;
      mejorS = s;
    }
  }
  std::sort(mejorS.begin(), mejorS.end());
  std::printf("// K3(%d,%d) <= %zu x 3^%d = %zu\n", n, r, mejorS.size(), n - k,
              mejorS.size() * static_cast<std::size_t>(Potencia3(n - k)));
  std::printf("{%d, %d, %d, {", n, r, k);
  for (std::size_t j = 0; j < mejorH.size(); ++j) std::printf("%u%s", mejorH[j], j + 1 < mejorH.size() ? ", " : "");
  std::printf("}, {");
  for (std::size_t j = 0; j < mejorS.size(); ++j) std::printf("%u%s", mejorS[j], j + 1 < mejorS.size() ? ", " : "");
  std::printf("}},\n");
  return 0;
}

}  // namespace
}  // namespace velarion

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  const auto entero = [&](int i) { return std::strtoull(argv[i], nullptr, 10); };
  if (modo == "directo" && argc == 7) {
    return velarion::Directo(static_cast<int>(entero(2)), static_cast<int>(entero(3)), entero(4), entero(5), entero(6));
  }
  if (modo == "matriz" && argc == 8) {
    return velarion::Matriz(static_cast<int>(entero(2)), static_cast<int>(entero(3)), static_cast<int>(entero(4)),
                            static_cast<int>(entero(5)), entero(6), entero(7));
  }
  (void)std::fprintf(stderr,
                     "uso: buscar-codigos directo N R TAMANO PASOS SEMILLA\n"
                     "     buscar-codigos matriz N R K PRUEBAS PASOS SEMILLA\n");
  return 2;
}
