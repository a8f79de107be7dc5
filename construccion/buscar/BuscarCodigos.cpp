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
//   buscar-codigos tabu N R TAMANO PASOS SEMILLA
//       from the smallest code known of length N and radius R, the tabu
//       search of BusquedaTabu over the whole space down to TAMANO words or
//       PASOS steps; prints the smallest code found, word by word.
//   buscar-codigos recocido N R K TAMS PASOS SEMILLA
//       the matrix method by simulated annealing on H and S together: TAMS
//       syndromes (the first 0) and N columns moved one at a time, the
//       number of syndromes out of reach of S plus at most R signed columns
//       minimised; prints H and S once none is left.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "BusquedaCobertura.h"
#include "BusquedaTabu.h"
#include "CodigosConocidos.h"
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

int Tabu(int n, int r, std::size_t objetivo, std::uint64_t pasos, std::uint64_t semilla) {
  SignosBase base{};
  for (std::size_t m = 0; m < base.size(); ++m) base[m] = static_cast<int>(m) < kPartidos - n ? 1 : 7;
  // The numbers of this base are the words themselves.
  const EspacioBase espacio(base);
  const std::vector<std::uint8_t> todos(espacio.Tamano(), 1);
  const std::vector<std::uint32_t> palabras = Todos(espacio.Tamano());
  BusquedaTabu b(espacio, r, todos, todos, semilla);
  b.Empezar(palabras, CodigoTernario(n, r));
  std::size_t mejor = CodigoTernario(n, r).size();
  for (std::uint64_t hechos = 0; hechos < pasos && mejor > objetivo;) {
    hechos += b.Avanzar(std::min<std::uint64_t>(100000, pasos - hechos), objetivo);
    if (!b.Mejor().empty() && b.Mejor().size() < mejor) {
      mejor = b.Mejor().size();
      (void)std::fprintf(stderr, "%llu pasos: %zu\n", static_cast<unsigned long long>(hechos), mejor);
    }
  }
  std::vector<std::uint32_t> codigo = b.Mejor().empty() ? CodigoTernario(n, r) : b.Mejor();
  std::sort(codigo.begin(), codigo.end());
  std::printf("// K3(%d,%d) <= %zu\n{%d, %d, {", n, r, codigo.size(), n, r);
  for (std::size_t i = 0; i < codigo.size(); ++i)
    std::printf("%u%s", codigo[i], i + 1 < codigo.size() ? ", " : "}},\n");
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

// Vectors of GF(3)^k bit-sliced: `uno` has the digits equal to 1, `dos`
// those equal to 2; their index uno | dos << k.
struct Vector3 {
  std::uint32_t uno = 0;
  std::uint32_t dos = 0;
};

Vector3 Mas(Vector3 x, Vector3 y) {
  const std::uint32_t ceroX = ~(x.uno | x.dos);
  const std::uint32_t ceroY = ~(y.uno | y.dos);
  return {(x.uno & ceroY) | (ceroX & y.uno) | (x.dos & y.dos), (x.dos & ceroY) | (ceroX & y.dos) | (x.uno & y.uno)};
}

Vector3 Opuesto(Vector3 x) { return {x.dos, x.uno}; }

Vector3 DesdeNumero(std::uint32_t v, int k) {
  Vector3 r;
  for (int i = 0; i < k; ++i, v /= 3) {
    if (v % 3 == 1) r.uno |= 1u << i;
    if (v % 3 == 2) r.dos |= 1u << i;
  }
  return r;
}

std::uint32_t ANumero(Vector3 x, int k) {
  std::uint32_t v = 0;
  for (int i = k - 1; i >= 0; --i) v = v * 3 + ((x.uno >> i) & 1u) + 2 * ((x.dos >> i) & 1u);
  return v;
}

class Recocido {
 public:
  Recocido(int n, int r, int k, std::size_t tamS, std::uint64_t semilla)
      : n_(n),
        r_(r),
        k_(k),
        azar_(semilla),
        h_(static_cast<std::size_t>(n)),
        s_(tamS),
        cuenta_(std::size_t{1} << (2 * k), 0) {
    for (Vector3& c : h_) c = Aleatorio(true);
    for (std::size_t i = 1; i < s_.size(); ++i) s_[i] = Aleatorio(false);
    fuera_ = Potencia3(k);
    for (const Vector3 s : s_) Bola(s, -1, r_, +1);
  }

  std::size_t Fuera() const { return fuera_; }

  // One move, kept or undone by the Metropolis rule at temperature t.
  void Paso(double t) {
    const std::size_t antes = fuera_;
    const bool columna = s_.size() == 1 || azar_.Menor(4) != 0;
    if (columna) {
      const std::size_t j = azar_.Menor(h_.size());
      const Vector3 viejo = h_[j];
      Vector3 nuevo = Aleatorio(true);
      if (azar_.Menor(2) == 0) nuevo = Mas(viejo, Unidad());  // a near move
      if ((nuevo.uno | nuevo.dos) == 0) return;
      CambiarColumna(j, nuevo);
      if (!Aceptar(antes, t)) CambiarColumna(j, viejo);
    } else {
      const std::size_t i = 1 + azar_.Menor(s_.size() - 1);
      const Vector3 viejo = s_[i];
      const Vector3 nuevo = azar_.Menor(2) == 0 ? Aleatorio(false) : Mas(viejo, Unidad());
      CambiarSindrome(i, nuevo);
      if (!Aceptar(antes, t)) CambiarSindrome(i, viejo);
    }
  }

  void Imprimir() const {
    std::vector<std::uint32_t> s;
    for (const Vector3 x : s_) s.push_back(ANumero(x, k_));
    std::sort(s.begin(), s.end());
    std::printf("// K3(%d,%d) <= %zu x 3^%d = %zu\n", n_, r_, s.size(), n_ - k_,
                s.size() * static_cast<std::size_t>(Potencia3(n_ - k_)));
    std::printf("{%d, %d, %d, {", n_, r_, k_);
    for (std::size_t j = 0; j < h_.size(); ++j) std::printf("%u%s", ANumero(h_[j], k_), j + 1 < h_.size() ? ", " : "");
    std::printf("}, {");
    for (std::size_t j = 0; j < s.size(); ++j) std::printf("%u%s", s[j], j + 1 < s.size() ? ", " : "");
    std::printf("}},\n");
  }

 private:
  Vector3 Aleatorio(bool noNulo) {
    for (;;) {
      const Vector3 v = DesdeNumero(azar_.Menor(Potencia3(k_)), k_);
      if (!noNulo || (v.uno | v.dos) != 0) return v;
    }
  }
  // A vector with one digit non-zero.
  Vector3 Unidad() {
    const std::uint32_t bit = 1u << azar_.Menor(static_cast<std::size_t>(k_));
    return azar_.Menor(2) == 0 ? Vector3{bit, 0} : Vector3{0, bit};
  }
  bool Aceptar(std::size_t antes, double t) {
    if (fuera_ <= antes) return true;
    const double u = static_cast<double>(azar_() >> 11) * 0x1.0p-53;
    return u < std::exp(-static_cast<double>(fuera_ - antes) / t);
  }
  void Marcar(Vector3 v, int d) {
    std::uint32_t& c = cuenta_[v.uno | (v.dos << k_)];
    if (d > 0) {
      if (c++ == 0) --fuera_;
    } else if (--c == 0) {
      ++fuera_;
    }
  }
  // d on every sum of v and at most `quedan` signed columns other than `sin`.
  void Bola(Vector3 v, int sin, int quedan, int d, std::size_t desde = 0) {
    Marcar(v, d);
    if (quedan == 0) return;
    for (std::size_t j = desde; j < h_.size(); ++j) {
      if (static_cast<int>(j) == sin) continue;
      const Vector3 a = Mas(v, h_[j]);
      Bola(a, sin, quedan - 1, d, j + 1);
      Bola(Mas(a, h_[j]), sin, quedan - 1, d, j + 1);
    }
  }
  void CambiarColumna(std::size_t j, Vector3 nuevo) {
    for (int d : {-1, +1}) {
      if (d > 0) h_[j] = nuevo;
      for (const Vector3 s : s_) {
        Bola(Mas(s, h_[j]), static_cast<int>(j), r_ - 1, d);
        Bola(Mas(s, Opuesto(h_[j])), static_cast<int>(j), r_ - 1, d);
      }
    }
  }
  void CambiarSindrome(std::size_t i, Vector3 nuevo) {
    Bola(s_[i], -1, r_, -1);
    s_[i] = nuevo;
    Bola(s_[i], -1, r_, +1);
  }

  int n_;
  int r_;
  int k_;
  Azar azar_;
  std::vector<Vector3> h_;
  std::vector<Vector3> s_;  // s_[0] stays 0
  std::vector<std::uint32_t> cuenta_;
  std::size_t fuera_ = 0;
};

int Recocer(int n, int r, int k, std::size_t tamS, std::uint64_t pasos, std::uint64_t semilla) {
  for (std::uint64_t intento = 0;; ++intento) {
    Recocido b(n, r, k, tamS, semilla + intento);
    std::size_t mejor = b.Fuera();
    const double t0 = 2.0;
    const double t1 = 0.05;
    for (std::uint64_t p = 0; p < pasos && b.Fuera() > 0; ++p) {
      b.Paso(t0 * std::pow(t1 / t0, static_cast<double>(p) / static_cast<double>(pasos)));
      mejor = std::min(mejor, b.Fuera());
    }
    (void)std::fprintf(stderr, "intento %llu: quedan %zu, lo menos %zu\n", static_cast<unsigned long long>(intento),
                       b.Fuera(), mejor);
    if (b.Fuera() == 0) {
      b.Imprimir();
      return 0;
    }
  }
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
  if (modo == "tabu" && argc == 7) {
    return velarion::Tabu(static_cast<int>(entero(2)), static_cast<int>(entero(3)), entero(4), entero(5), entero(6));
  }
  if (modo == "recocido" && argc == 8) {
    return velarion::Recocer(static_cast<int>(entero(2)), static_cast<int>(entero(3)), static_cast<int>(entero(4)),
                             entero(5), entero(6), entero(7));
  }
  (void)std::fprintf(stderr,
                     "uso: buscar-codigos directo N R TAMANO PASOS SEMILLA\n"
                     "     buscar-codigos matriz N R K PRUEBAS PASOS SEMILLA\n"
                     "     buscar-codigos tabu N R TAMANO PASOS SEMILLA\n"
                     "     buscar-codigos recocido N R K TAMS PASOS SEMILLA\n");
  return 2;
}
