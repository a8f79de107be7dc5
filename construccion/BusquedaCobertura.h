#pragma once

// A local search for small covers: a set of candidates such that every
// element has a chosen candidate among those that cover it. Row weighting
// in the manner of the unicost set-cover searches: at a fixed size, drop the
// codeword whose loss is least, add the best candidate for a random
// uncovered element, and make every element still uncovered weigh one more,
// so that the hard ones draw the search; each full cover found is kept and
// the search goes on one codeword smaller (with costs, one cheaper).
//
// The graph G gives indices below Elementos() and Candidatos() and
//   template <class F> void Cubiertas(std::uint32_t candidato, F&& f) const  // f(element) for each it covers
//   template <class F> void Cubridoras(std::uint32_t elemento, F&& f) const  // f(candidate) for each covering it
// the same relation read both ways; every index it gives is a real element or candidate.

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace velarion {

// SplitMix64: small, fast and the same on every platform, so that a search
// is a function of its seed and steps alone.
class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : estado_(semilla) {}
  std::uint64_t operator()() {
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0).
  std::uint32_t Menor(std::size_t n) { return n == 0 ? 0 : static_cast<std::uint32_t>((*this)() % n); }

 private:
  std::uint64_t estado_;
};

// Which codeword goes out after each one comes in: the one whose elements
// covered by it alone weigh least (kPorPeso, best on small tight codes), or
// the one that alone covers the fewest, by weight among equals (kPorCuenta:
// on large codes weights alone let the uncovered pile up).
enum class ModoBusqueda { kPorPeso, kPorCuenta };

template <class G>
class BusquedaCobertura {
 public:
  static constexpr std::uint32_t kNinguno = 0xFFFFFFFFu;

  using Modo = ModoBusqueda;

  // `costes`, when not empty, one per candidate (and outliving the search):
  // the cover sought is the one of least total cost, not of fewest
  // candidates.
  BusquedaCobertura(const G& grafo, std::uint64_t semilla, Modo modo = Modo::kPorPeso,
                    std::span<const std::uint32_t> costes = {})
      : g_(grafo),
        costes_(costes),
        modo_(modo),
        azar_(semilla),
        cuenta_(grafo.Elementos(), 0),
        xor_(grafo.Elementos(), 0),
        peso_(grafo.Elementos(), 1),
        lugarDescubierto_(grafo.Elementos(), kNinguno),
        puntos_(grafo.Candidatos(), 0),
        edad_(grafo.Candidatos(), 0),
        lugarCodigo_(grafo.Candidatos(), kNinguno),
        unicos_(grafo.Candidatos(), 0) {}

  // The search from this code (which need not cover every element), over
  // the elements listed (each once), every one of weight 1.
  void Empezar(std::span<const std::uint32_t> elementos, std::span<const std::uint32_t> codigo) {
    for (const std::uint32_t c : codigo) {
      lugarCodigo_[c] = static_cast<std::uint32_t>(codigo_.size());
      codigo_.push_back(c);
      coste_ += Coste(c);
      g_.Cubiertas(c, [&](std::uint32_t e) {
        ++cuenta_[e];
        xor_[e] ^= c;
      });
    }
    for (const std::uint32_t e : elementos) {
      if (cuenta_[e] == 0) {
        Descubrir(e);
        g_.Cubridoras(e, [&](std::uint32_t c) { puntos_[c] += 1; });
      } else if (cuenta_[e] == 1) {
        puntos_[xor_[e]] -= 1;
        ++unicos_[xor_[e]];
      }
    }
    for (const std::uint32_t c : codigo_) Apuntar(c);
    if (descubiertos_.empty()) Guardar();
  }

  // Up to `pasos` steps, fewer once a cover of at most `objetivo` codewords
  // is found; the steps done.
  std::uint64_t Avanzar(std::uint64_t pasos, std::size_t objetivo) {
    std::uint64_t hechos = 0;
    for (; hechos < pasos; ++hechos) {
      if (!mejor_.empty() && mejor_.size() <= objetivo) break;
      ++reloj_;
      if (!costes_.empty() && modo_ == Modo::kPorPeso) {
        if (!PasoConCostes(objetivo)) break;
        continue;
      }
      if (descubiertos_.empty()) {
        if (mejor_.empty() || coste_ < costeMejor_) Guardar();
        if (codigo_.size() <= objetivo || codigo_.size() <= 1) break;
        Quitar(modo_ == Modo::kPorPeso ? ElegirMuestra(kNinguno) : ElegirQuitar(kNinguno));
        continue;
      }
      std::uint32_t quitado = kNinguno;
      if (modo_ == Modo::kPorPeso) {
        quitado = ElegirMuestra(ultimoAnadido_);
        Quitar(quitado);
      }
      const std::uint32_t e = descubiertos_[azar_.Menor(descubiertos_.size())];
      std::uint32_t elegido = kNinguno;
      const std::uint32_t vetado = modo_ == Modo::kPorPeso ? quitado : ultimoQuitado_;
      g_.Cubridoras(e, [&](std::uint32_t c) {
        if (c == vetado || (modo_ == Modo::kPorCuenta && edad_[c] != 0 && reloj_ - edad_[c] < tenencia_)) {
          return;
        }
        if (elegido == kNinguno || Antes(c, elegido)) elegido = c;
      });
      if (elegido == kNinguno) elegido = vetado;  // nothing else covers e
      if (elegido == kNinguno) break;             // nothing covers e at all
      Anadir(elegido);
      ultimoAnadido_ = elegido;
      if (modo_ == Modo::kPorCuenta) {
        // Add first, so that the codeword then dropped is the cheapest with
        // the newcomer in: one it made redundant, when there is one.
        ultimoQuitado_ = ElegirQuitar(elegido);
        Quitar(ultimoQuitado_);
      }
      for (const std::uint32_t d : descubiertos_) {
        ++peso_[d];
        g_.Cubridoras(d, [&](std::uint32_t c) { puntos_[c] += 1; });
      }
    }
    if (descubiertos_.empty() && (mejor_.empty() || coste_ < costeMejor_)) Guardar();
    return hechos;
  }

  // The smallest full cover found, in no order; empty before the first.
  const std::vector<std::uint32_t>& Mejor() const { return mejor_; }
  // Its cost: its size without costs.
  std::uint64_t CosteMejor() const { return costeMejor_; }
  std::size_t Tamano() const { return codigo_.size(); }
  std::size_t Descubiertos() const { return descubiertos_.size(); }

 private:
  // With costs, the code is not kept at a size: each step adds the best
  // candidate for an uncovered element, then drops the codewords that lose
  // least for their cost until the code is again cheaper than the cheapest
  // cover found (never the one just added). So a dear codeword may give
  // way to two cheap ones, which a fixed size forbids: over orbits, whose
  // costs differ widely, it ends cheaper. False when the search can go no
  // further: a cover of `objetivo` codewords, or an element nothing covers.
  bool PasoConCostes(std::size_t objetivo) {
    const auto abaratar = [&] {
      while (!mejor_.empty() && coste_ >= costeMejor_ && !codigo_.empty()) {
        ultimoQuitado_ = ElegirMuestra(ultimoAnadido_);
        Quitar(ultimoQuitado_);
      }
    };
    if (descubiertos_.empty()) {
      if (mejor_.empty() || coste_ < costeMejor_) Guardar();
      if (codigo_.size() <= objetivo) return false;
      abaratar();
      return true;
    }
    const std::uint32_t e = descubiertos_[azar_.Menor(descubiertos_.size())];
    std::uint32_t elegido = kNinguno;
    g_.Cubridoras(e, [&](std::uint32_t c) {
      if (c != ultimoQuitado_ && (elegido == kNinguno || Antes(c, elegido))) elegido = c;
    });
    if (elegido == kNinguno) elegido = ultimoQuitado_;  // nothing else covers e
    if (elegido == kNinguno) return false;              // nothing covers e at all
    Anadir(elegido);
    ultimoAnadido_ = elegido;
    abaratar();
    for (const std::uint32_t d : descubiertos_) {
      ++peso_[d];
      g_.Cubridoras(d, [&](std::uint32_t c) { puntos_[c] += 1; });
    }
    return true;
  }

  std::uint64_t Coste(std::uint32_t c) const { return costes_.empty() ? 1 : costes_[c]; }
  // Whether candidate a goes before b: the higher score for its cost (in or
  // out of the code alike); among equals, out of the code the cheaper and
  // in it the dearer; then the one that has waited longer.
  bool Antes(std::uint32_t a, std::uint32_t b) const {
    const std::int64_t pa = puntos_[a] * static_cast<std::int64_t>(Coste(b));
    const std::int64_t pb = puntos_[b] * static_cast<std::int64_t>(Coste(a));
    if (pa != pb) return pa > pb;
    if (Coste(a) != Coste(b)) return (lugarCodigo_[a] == kNinguno) == (Coste(a) < Coste(b));
    return edad_[a] < edad_[b];
  }
  void Guardar() {
    mejor_ = codigo_;
    costeMejor_ = coste_;
  }
  void Descubrir(std::uint32_t e) {
    lugarDescubierto_[e] = static_cast<std::uint32_t>(descubiertos_.size());
    descubiertos_.push_back(e);
  }
  void Cubrir(std::uint32_t e) {
    const std::uint32_t lugar = lugarDescubierto_[e];
    const std::uint32_t ultimo = descubiertos_.back();
    descubiertos_[lugar] = ultimo;
    lugarDescubierto_[ultimo] = lugar;
    descubiertos_.pop_back();
    lugarDescubierto_[e] = kNinguno;
  }

  // The codeword whose removal loses the least weight, the oldest among
  // equals, other than `prohibido` (unless it is the only one): the top of a
  // heap of (score, age) entries, those that no longer hold dropped as they
  // come up.
  struct Entrada {
    std::uint32_t unicos;
    std::int64_t puntos;
    std::uint64_t edad;
    std::uint32_t c;
  };
  static bool Debajo(const Entrada& a, const Entrada& b) {
    if (a.unicos != b.unicos) return a.unicos > b.unicos;  // 0 for all without kPorCuenta
    if (a.puntos != b.puntos) return a.puntos < b.puntos;
    return a.edad > b.edad || (a.edad == b.edad && a.c > b.c);
  }
  std::uint32_t Clave(std::uint32_t c) const { return modo_ == Modo::kPorCuenta ? unicos_[c] : 0; }
  void Apuntar(std::uint32_t c) {
    if (modo_ != Modo::kPorCuenta) return;
    monton_.push_back({Clave(c), puntos_[c], edad_[c], c});
    std::push_heap(monton_.begin(), monton_.end(), Debajo);
  }
  bool Vigente(const Entrada& e) const {
    return lugarCodigo_[e.c] != kNinguno && puntos_[e.c] == e.puntos && edad_[e.c] == e.edad && Clave(e.c) == e.unicos;
  }
  // The same by weight alone from a sample of the code (all of it when
  // small), never the codeword just added: the sample's chance keeps the
  // search moving where a strict choice would circle.
  std::uint32_t ElegirMuestra(std::uint32_t prohibido) {
    constexpr std::size_t kMuestra = 64;
    std::uint32_t elegido = kNinguno;
    const auto mirar = [&](std::uint32_t c) {
      if (c == prohibido && codigo_.size() > 1) return;
      if (elegido == kNinguno || Antes(c, elegido)) elegido = c;
    };
    if (codigo_.size() <= kMuestra) {
      for (const std::uint32_t c : codigo_) mirar(c);
    } else {
      for (std::size_t i = 0; i < kMuestra; ++i) mirar(codigo_[azar_.Menor(codigo_.size())]);
    }
    if (elegido == kNinguno) elegido = codigo_[azar_.Menor(codigo_.size())];
    return elegido;
  }

  std::uint32_t ElegirQuitar(std::uint32_t prohibido) {
    if (monton_.size() > 4 * codigo_.size() + 1024) {
      monton_.clear();
      for (const std::uint32_t c : codigo_) monton_.push_back({Clave(c), puntos_[c], edad_[c], c});
      std::make_heap(monton_.begin(), monton_.end(), Debajo);
    }
    std::vector<Entrada> apartadas;
    std::uint32_t elegido = kNinguno;
    while (!monton_.empty()) {
      const Entrada cima = monton_.front();
      std::pop_heap(monton_.begin(), monton_.end(), Debajo);
      monton_.pop_back();
      if (!Vigente(cima)) continue;
      if ((cima.c == prohibido || (modo_ == Modo::kPorCuenta && reloj_ - edad_[cima.c] < tenencia_)) &&
          codigo_.size() > apartadas.size() + 1) {
        apartadas.push_back(cima);
        continue;
      }
      elegido = cima.c;
      break;
    }
    for (const Entrada& e : apartadas) {
      monton_.push_back(e);
      std::push_heap(monton_.begin(), monton_.end(), Debajo);
    }
    if (elegido == kNinguno) elegido = codigo_[azar_.Menor(codigo_.size())];
    return elegido;
  }

  void Anadir(std::uint32_t c) {
    lugarCodigo_[c] = static_cast<std::uint32_t>(codigo_.size());
    codigo_.push_back(c);
    coste_ += Coste(c);
    edad_[c] = reloj_;
    const std::int64_t antes = puntos_[c];
    unicos_[c] = 0;
    g_.Cubiertas(c, [&](std::uint32_t e) {
      const std::uint16_t cuenta = ++cuenta_[e];
      xor_[e] ^= c;
      const std::int64_t p = peso_[e];
      if (cuenta == 1) {
        ++unicos_[c];
        Cubrir(e);
        g_.Cubridoras(e, [&](std::uint32_t otro) { puntos_[otro] -= p; });
      } else if (cuenta == 2) {
        puntos_[xor_[e] ^ c] += p;
        --unicos_[xor_[e] ^ c];
        Apuntar(xor_[e] ^ c);
      }
    });
    puntos_[c] = -antes;  // what it newly covered, it alone covers
    Apuntar(c);
  }

  void Quitar(std::uint32_t c) {
    const std::uint32_t lugar = lugarCodigo_[c];
    const std::uint32_t ultimo = codigo_.back();
    codigo_[lugar] = ultimo;
    lugarCodigo_[ultimo] = lugar;
    codigo_.pop_back();
    coste_ -= Coste(c);
    lugarCodigo_[c] = kNinguno;
    edad_[c] = reloj_;
    const std::int64_t antes = puntos_[c];
    g_.Cubiertas(c, [&](std::uint32_t e) {
      const std::uint16_t cuenta = --cuenta_[e];
      xor_[e] ^= c;
      const std::int64_t p = peso_[e];
      if (cuenta == 0) {
        Descubrir(e);
        g_.Cubridoras(e, [&](std::uint32_t otro) { puntos_[otro] += p; });
      } else if (cuenta == 1) {
        puntos_[xor_[e]] -= p;
        ++unicos_[xor_[e]];
        Apuntar(xor_[e]);
      }
    });
    puntos_[c] = -antes;
  }

  const G& g_;
  std::span<const std::uint32_t> costes_;
  Modo modo_;
  // kPorCuenta: a codeword stays in, and one dropped stays out, this many steps.
  static constexpr std::uint64_t tenencia_ = 3;
  Azar azar_;
  // Per element: how many codewords cover it, the XOR of their indices
  // (the one codeword when it is one), its weight, its place in descubiertos_.
  std::vector<std::uint16_t> cuenta_;
  std::vector<std::uint32_t> xor_;
  std::vector<std::uint32_t> peso_;
  std::vector<std::uint32_t> lugarDescubierto_;
  // Per candidate: outside the code, the weight of the uncovered elements it
  // covers; inside, minus the weight of those it alone covers. When it last
  // came in or out, its place in codigo_.
  std::vector<std::int64_t> puntos_;
  std::vector<std::uint64_t> edad_;
  std::vector<std::uint32_t> lugarCodigo_;
  std::vector<std::uint32_t> unicos_;  // inside: how many elements it alone covers
  std::vector<std::uint32_t> codigo_;
  std::vector<std::uint32_t> descubiertos_;
  std::vector<std::uint32_t> mejor_;
  std::uint64_t coste_ = 0;  // of codigo_
  std::uint64_t costeMejor_ = 0;
  std::vector<Entrada> monton_;  // codewords by score, some entries out of date
  std::uint32_t ultimoQuitado_ = kNinguno;
  std::uint32_t ultimoAnadido_ = kNinguno;
  std::uint64_t reloj_ = 0;
};

}  // namespace velarion

namespace velarion {

// The plain greedy cover: again and again the candidate that covers the
// most elements still uncovered, the lowest index among equals. `inicial`
// holds (elements covered, candidate) for every candidate that covers any.
// Each candidate's count is kept exact as elements get covered; the heap
// holds counts that may have fallen since, put right as they come up.
// Past `hasta`, what is left is covered in one quicker pass instead: each
// element still uncovered by the best of a few candidates that cover it.
template <class G>
std::vector<std::uint32_t> CubrirVoraz(
    const G& g, std::span<const std::uint32_t> elementos, std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial,
    std::chrono::steady_clock::time_point hasta = std::chrono::steady_clock::time_point::max()) {
  // Highest count first, then lowest candidate.
  const auto antes = [](const std::pair<std::uint32_t, std::uint32_t>& a,
                        const std::pair<std::uint32_t, std::uint32_t>& b) {
    return a.first < b.first || (a.first == b.first && a.second > b.second);
  };
  std::vector<std::uint8_t> falta(g.Elementos(), 0);
  for (const std::uint32_t e : elementos) falta[e] = 1;
  std::vector<std::uint32_t> cuenta(g.Candidatos(), 0);
  for (const auto& [k, c] : inicial) cuenta[c] = k;
  std::size_t quedan = elementos.size();
  std::make_heap(inicial.begin(), inicial.end(), antes);
  std::vector<std::uint32_t> elegidos;
  const bool conPlazo = hasta != std::chrono::steady_clock::time_point::max();
  while (quedan > 0 && !inicial.empty()) {
    // Every 8 choices a look at the clock, a small cost beside theirs.
    if (conPlazo && elegidos.size() % 8 == 7 && std::chrono::steady_clock::now() >= hasta) break;
    std::pop_heap(inicial.begin(), inicial.end(), antes);
    const auto [k, c] = inicial.back();
    inicial.pop_back();
    if (k != cuenta[c]) {
      if (cuenta[c] > 0) {
        inicial.emplace_back(cuenta[c], c);
        std::push_heap(inicial.begin(), inicial.end(), antes);
      }
      continue;
    }
    elegidos.push_back(c);
    g.Cubiertas(c, [&](std::uint32_t e) {
      if (falta[e] == 0) return;
      falta[e] = 0;
      --quedan;
      g.Cubridoras(e, [&](std::uint32_t otro) { --cuenta[otro]; });
    });
  }
  if (quedan > 0 && !inicial.empty()) {
    // Up to kMirar candidates spread over each element's, weighed by a ball each.
    constexpr std::size_t kMirar = 8;
    std::vector<std::uint32_t> cubridoras;
    for (const std::uint32_t e : elementos) {
      if (falta[e] == 0) continue;
      cubridoras.clear();
      g.Cubridoras(e, [&](std::uint32_t c) { cubridoras.push_back(c); });
      if (cubridoras.empty()) continue;
      const std::size_t salto = std::max<std::size_t>(1, cubridoras.size() / kMirar);
      std::uint32_t mejor = cubridoras.front();
      std::uint32_t masCubre = 0;
      for (std::size_t i = 0; i < cubridoras.size(); i += salto) {
        std::uint32_t cubre = 0;
        g.Cubiertas(cubridoras[i], [&](std::uint32_t x) { cubre += falta[x]; });
        if (cubre > masCubre) {
          masCubre = cubre;
          mejor = cubridoras[i];
        }
      }
      elegidos.push_back(mejor);
      g.Cubiertas(mejor, [&](std::uint32_t x) { falta[x] = 0; });
    }
  }
  return elegidos;
}

}  // namespace velarion
