#include "Reduccion.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "BusquedaCobertura.h"
#include "BusquedaTabu.h"
#include "CodigoMixto.h"
#include "CodigosConocidos.h"
#include "EspacioBase.h"
#include "Garantia.h"
#include "GrafoCobertura.h"
#include "Simetrias.h"

namespace velarion {

namespace {

// Beyond this many (candidate, element) pairs the balls are enumerated as
// needed instead of listed: 40 million pairs take 320 MB both ways.
constexpr std::size_t kMaximoPares = 40'000'000;

// The greedy cover goes over every (candidate, element) pair about once:
// beyond this many it would take minutes, and the starts from the known code
// (which leave far fewer elements to the greedy) are taken alone.
constexpr std::size_t kMaximoVoraz = 1'000'000'000;

// Starts tried from the known code of the base, its signs exchanged at random
// and then improved, position by position, in at most kPasadas rounds.
constexpr std::uint64_t kVariantes = 3;
constexpr int kPasadas = 4;
// The orbit search is worth its time when orbits hold this many columns on
// average (of the elements and candidates alike) or more.
constexpr std::size_t kColumnasPorOrbita = 4;
// Balls gone over, at most, in weighing exchanges: a fraction of a second.
constexpr std::size_t kTrabajoCambios = 100'000'000;
// Steps times moves of the search of a code by syndromes: about a second.
constexpr std::uint64_t kTrabajoMixto = 40'000'000;

// Numbers of the base of the filtered set and of the candidates, checked.
struct Planteamiento {
  std::vector<std::uint32_t> elementos;
  std::vector<std::uint32_t> candidatos;
  std::vector<std::uint8_t> esElemento;
  std::vector<std::uint8_t> esCandidato;
};

std::optional<std::string> ErrorBase(const SignosBase& base, int radio) {
  if (radio < 1 || radio > 3) return "La reducción ha de ser a 13, 12 u 11 aciertos.";
  for (const std::uint8_t s : base) {
    if (s == 0 || s > 7) return "La base tiene un partido sin signos válidos.";
  }
  return std::nullopt;
}

Esperado<Planteamiento, std::string> Plantear(const EspacioBase& e, std::span<const NumeroColumna> filtrado,
                                              std::span<const NumeroColumna> candidatos, bool todaLaBase) {
  Planteamiento p;
  p.esElemento.assign(e.Tamano(), 0);
  p.esCandidato.assign(e.Tamano(), 0);
  for (std::size_t i = 0; i < filtrado.size(); ++i) {
    const std::uint32_t x = filtrado[i] < kTotalColumnas ? e.Indice(filtrado[i]) : EspacioBase::kFuera;
    if (x == EspacioBase::kFuera || (i > 0 && filtrado[i] <= filtrado[i - 1])) {
      return Fallo{std::string("Las columnas filtradas han de ser de la base, en orden y sin repetir.")};
    }
    p.elementos.push_back(x);
    p.esElemento[x] = 1;
  }
  if (todaLaBase) {
    p.candidatos.resize(e.Tamano());
    for (std::uint32_t x = 0; x < e.Tamano(); ++x) p.candidatos[x] = x;
    p.esCandidato.assign(e.Tamano(), 1);
  } else {
    for (std::size_t i = 0; i < candidatos.size(); ++i) {
      const std::uint32_t x = candidatos[i] < kTotalColumnas ? e.Indice(candidatos[i]) : EspacioBase::kFuera;
      if (x == EspacioBase::kFuera || (i > 0 && candidatos[i] <= candidatos[i - 1])) {
        return Fallo{std::string("Las columnas candidatas han de ser de la base, en orden y sin repetir.")};
      }
      p.candidatos.push_back(x);
      p.esCandidato[x] = 1;
    }
  }
  return p;
}

// For every number of the base, how many elements lie within `radio`
// signs: per distance d, the elements at exactly d, spread one match at a
// time (those at d - 1 over the other signs of the match become d).
std::vector<std::uint16_t> ContarCercanos(const EspacioBase& e, const std::vector<std::uint8_t>& esElemento,
                                          int radio) {
  const std::size_t n = e.Tamano();
  std::vector<std::vector<std::uint16_t>> a(static_cast<std::size_t>(radio) + 1, std::vector<std::uint16_t>(n, 0));
  for (std::size_t x = 0; x < n; ++x) a[0][x] = esElemento[x];
  for (int p = 0; p < e.Posiciones(); ++p) {
    const std::size_t w = e.Peso(p);
    const std::size_t r = e.Radix(p);
    for (std::size_t bloque = 0; bloque < n; bloque += w * r) {
      for (std::size_t i = bloque; i < bloque + w; ++i) {
        for (std::size_t d = static_cast<std::size_t>(radio); d >= 1; --d) {
          std::uint32_t suma = 0;
          for (std::size_t j = 0; j < r; ++j) suma += a[d - 1][i + j * w];
          for (std::size_t j = 0; j < r; ++j) {
            a[d][i + j * w] = static_cast<std::uint16_t>(a[d][i + j * w] + suma - a[d - 1][i + j * w]);
          }
        }
      }
    }
  }
  for (std::size_t d = 1; d < a.size(); ++d) {
    for (std::size_t x = 0; x < n; ++x) a[0][x] = static_cast<std::uint16_t>(a[0][x] + a[d][x]);
  }
  return std::move(a[0]);
}

// Whether every column of `filtrado` has a column of `codigo` within `radio` signs.
bool Cubre(std::span<const NumeroColumna> filtrado, std::span<const NumeroColumna> codigo, int radio) {
  const Comprobacion c = Comprobar(filtrado, codigo);
  return !c.garantia || *c.garantia >= kPartidos - radio;
}

std::vector<NumeroColumna> Columnas(const EspacioBase& e, std::span<const std::uint32_t> indices) {
  std::vector<NumeroColumna> c;
  c.reserve(indices.size());
  for (const std::uint32_t x : indices) c.push_back(e.Columna(x));
  std::sort(c.begin(), c.end());
  return c;
}

double SegundosDesde(std::chrono::steady_clock::time_point comienzo) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - comienzo).count();
}

// Seconds as the clock's duration, at most some days, so that a limit of
// no limit does not overflow it.
std::chrono::steady_clock::duration Duracion(double segundos) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::min(segundos, 1e6)));
}

// Tells the caller how the search goes; false, and the result marked
// stopped, when it asks to stop.
bool Informar(const OpcionesReduccion& o, ResultadoReduccion& r, double segundos, std::size_t mejor) {
  if (o.progreso && !o.progreso({r.pasos, segundos, mejor})) r.detenida = true;
  return !r.detenida;
}

// The local search from `inicio` (numbers of the base) over graph g, whose
// indices are numbers of the base or places in the lists `p`. In rounds:
// when one goes long without a smaller cover, the next starts from the
// best with the other way of dropping codewords and fresh weights, until
// two rounds in a row find nothing smaller. With `costes` (one per
// candidate), smaller is cheaper.
template <class G>
std::vector<std::uint32_t> Buscar(const G& g, const std::vector<std::uint32_t>& elementos,
                                  std::vector<std::uint32_t> inicio, std::size_t objetivo, ModoBusqueda modo,
                                  const OpcionesReduccion& o, std::chrono::steady_clock::time_point comienzo,
                                  ResultadoReduccion& r, std::span<const std::uint32_t> costes = {}) {
  const auto coste = [&](const std::vector<std::uint32_t>& codigo) {
    if (costes.empty()) return static_cast<std::uint64_t>(codigo.size());
    std::uint64_t suma = 0;
    for (const std::uint32_t c : codigo) suma += costes[c];
    return suma;
  };
  // Steps between looks at the clock, from the radius alone so that where
  // the search stops does not depend on the machine's speed.
  const std::uint64_t bloque = o.radio == 1 ? 128 : (o.radio == 2 ? 32 : 8);
  const std::uint64_t plan =
      o.pasos != 0 ? o.pasos : r.pasos + std::max<std::uint64_t>(4'000'000, 400 * elementos.size());
  const std::uint64_t paciencia = std::max<std::uint64_t>(200'000, 20 * elementos.size());
  int enBlanco = 0;
  for (std::uint64_t ronda = 0; enBlanco < 2; ++ronda) {
    BusquedaCobertura<G> b(g, o.semilla + ronda, modo, costes);
    b.Empezar(elementos, inicio);
    std::uint64_t mejor = b.CosteMejor();
    std::uint64_t ultimaMejora = r.pasos;
    bool seguir = true;
    while (seguir && mejor > objetivo && r.pasos - ultimaMejora < paciencia) {
      if (r.pasos >= plan) {
        seguir = false;
        break;
      }
      r.pasos += b.Avanzar(std::min(bloque, plan - r.pasos), objetivo);
      if (b.CosteMejor() < mejor) {
        mejor = b.CosteMejor();
        ultimaMejora = r.pasos;
      }
      const double segundos = SegundosDesde(comienzo);
      seguir = Informar(o, r, segundos, mejor) && segundos < o.segundos;
    }
    enBlanco = b.CosteMejor() < coste(inicio) ? 0 : enBlanco + 1;
    inicio = b.Mejor();
    if (!seguir || mejor <= objetivo) break;
    modo = modo == ModoBusqueda::kPorPeso ? ModoBusqueda::kPorCuenta : ModoBusqueda::kPorPeso;
  }
  return inicio;
}

// The tabu search from `inicio` until the options' steps or time are spent,
// a cover of `objetivo` codewords is found or it has gone long without a
// smaller one.
std::vector<std::uint32_t> BuscarTabu(const EspacioBase& e, const Planteamiento& p, std::vector<std::uint32_t> inicio,
                                      std::size_t objetivo, const OpcionesReduccion& o,
                                      std::chrono::steady_clock::time_point comienzo, ResultadoReduccion& r) {
  // Steps between looks at the clock: a fixed number, as in Buscar.
  const std::uint64_t bloque = o.radio == 1 ? 128 : (o.radio == 2 ? 32 : 8);
  const std::uint64_t plan = o.pasos != 0 ? o.pasos : ~std::uint64_t{0};
  BusquedaTabu b(e, o.radio, p.esElemento, p.esCandidato, o.semilla);
  b.Empezar(p.elementos, inicio);
  const std::uint64_t paciencia = std::max<std::uint64_t>(100'000, 20 * p.elementos.size());
  std::size_t mejor = inicio.size();
  std::uint64_t ultimaMejora = r.pasos;
  while (r.pasos - ultimaMejora < paciencia) {
    if (r.pasos >= plan) break;
    r.pasos += b.Avanzar(std::min(bloque, plan - r.pasos), objetivo);
    if (!b.Mejor().empty() && b.Mejor().size() < mejor) {
      mejor = b.Mejor().size();
      ultimaMejora = r.pasos;
    }
    const double segundos = SegundosDesde(comienzo);
    if (!Informar(o, r, segundos, mejor) || segundos >= o.segundos || mejor <= objetivo) break;
  }
  return b.Mejor().empty() ? inicio : b.Mejor();
}

// An exchange of signs in each position of the base: any keeps a code a code.
using Cambio = std::array<std::array<std::uint32_t, 3>, kPartidos>;

std::uint32_t Aplicar(const EspacioBase& e, const Cambio& cambio, std::uint32_t x) {
  std::uint32_t y = 0;
  for (int q = e.Posiciones() - 1; q >= 0; --q) {
    y += cambio[static_cast<std::size_t>(q)][x % e.Radix(q)] * e.Peso(q);
    x /= e.Radix(q);
  }
  return y;
}

Cambio CambioAlAzar(const EspacioBase& e, std::uint64_t semilla) {
  Cambio cambio{};
  Azar azar(semilla);
  for (int q = 0; q < e.Posiciones(); ++q) {
    auto& c = cambio[static_cast<std::size_t>(q)];
    c = {0, 1, 2};
    if (semilla == 0) continue;
    for (std::uint32_t i = e.Radix(q) - 1; i > 0; --i) std::swap(c[i], c[azar.Menor(i + 1)]);
  }
  return cambio;
}

// How many elements the codewords that may be played cover once exchanged.
std::size_t Alcance(const EspacioBase& e, const Planteamiento& p, int radio, const std::vector<std::uint32_t>& codigo,
                    const Cambio& cambio, std::vector<std::uint32_t>& sello, std::uint32_t& selloActual) {
  const std::uint32_t s = ++selloActual;
  std::size_t cubiertos = 0;
  for (const std::uint32_t x : codigo) {
    const std::uint32_t y = Aplicar(e, cambio, x);
    if (p.esCandidato[y] == 0) continue;
    e.RecorrerBola(y, radio, [&](std::uint32_t z) {
      if (p.esElemento[z] == 0 || sello[z] == s) return;
      sello[z] = s;
      ++cubiertos;
    });
  }
  return cubiertos;
}

// The exchange from `cambio` that leaves the known code covering the most
// elements with columns that may be played: one position's exchange changed
// at a time while that gains, over at most kPasadas rounds of all positions
// and at most `pruebas` exchanges weighed (each costs a ball per codeword).
Cambio MejorCambio(const EspacioBase& e, const Planteamiento& p, int radio, const std::vector<std::uint32_t>& codigo,
                   Cambio cambio, std::size_t pruebas) {
  if (pruebas == 0) return cambio;
  std::vector<std::uint32_t> sello(e.Tamano(), 0);
  std::uint32_t selloActual = 0;
  std::size_t mejor = Alcance(e, p, radio, codigo, cambio, sello, selloActual);
  for (int pasada = 0; pasada < kPasadas; ++pasada) {
    bool mejora = false;
    for (int q = 0; q < e.Posiciones(); ++q) {
      auto& c = cambio[static_cast<std::size_t>(q)];
      const auto antes = c;
      auto elegida = c;
      std::array<std::uint32_t, 3> otra = {0, 1, 2};
      do {
        if (otra == antes || (e.Radix(q) == 2 && otra[2] != 2)) continue;
        if (pruebas-- == 0) return cambio;
        c = otra;
        const std::size_t a = Alcance(e, p, radio, codigo, cambio, sello, selloActual);
        if (a > mejor) {
          mejor = a;
          elegida = otra;
          mejora = true;
        }
        c = elegida;
      } while (std::next_permutation(otra.begin(), otra.end()));
    }
    if (!mejora) break;
  }
  return cambio;
}

// A start from the known code of the whole base (numbers of the base), its
// signs exchanged: its columns that may be played, and the greedy cover of
// what they leave.
std::vector<std::uint32_t> InicioDesdeCodigo(const EspacioBase& e, const Planteamiento& p, int radio,
                                             const std::vector<std::uint32_t>& codigo, const Cambio& cambio,
                                             std::chrono::steady_clock::time_point hasta) {
  std::vector<std::uint8_t> falta(p.esElemento);
  std::vector<std::uint32_t> elegidos;
  for (const std::uint32_t x : codigo) {
    const std::uint32_t y = Aplicar(e, cambio, x);
    if (p.esCandidato[y] == 0) continue;
    elegidos.push_back(y);
    e.RecorrerBola(y, radio, [&](std::uint32_t z) { falta[z] = 0; });
  }
  std::vector<std::uint32_t> resto;
  for (const std::uint32_t x : p.elementos) {
    if (falta[x] != 0) resto.push_back(x);
  }
  if (resto.empty()) return elegidos;
  const std::vector<std::uint16_t> cercanos = ContarCercanos(e, falta, radio);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
  for (const std::uint32_t c : p.candidatos) {
    if (cercanos[c] > 0) inicial.emplace_back(cercanos[c], c);
  }
  const GrafoHamming g(e, radio, std::move(falta), p.esCandidato);
  for (const std::uint32_t c : CubrirVoraz(g, resto, std::move(inicial), hasta)) elegidos.push_back(c);
  return elegidos;
}

// Weights alone lead to 13 hits up to some thousands of columns; beyond,
// and at 12 and 11 hits, where a codeword's removal leaves more uncovered,
// the count comes first (measured on the filtered sets of the benchmarks).
ModoBusqueda ModoPara(int radio, std::size_t tamano) {
  return radio == 1 && tamano <= 8000 ? ModoBusqueda::kPorPeso : ModoBusqueda::kPorCuenta;
}

// The search over the orbits of one group: one set per orbit that may be
// played, covering the orbits of elements its first number reaches, and
// costing its columns.
struct PlanteoOrbitas {
  const Orbitas* orbitas;
  std::vector<std::uint32_t> candidatas;  // orbits
  std::vector<std::uint32_t> elementos;   // places of the orbits of elements: 0, 1, 2...
  GrafoExplicito g;
  std::vector<std::uint32_t> costes;
  std::vector<std::uint32_t> voraz;
};

PlanteoOrbitas PlantearOrbitas(const EspacioBase& e, const Planteamiento& p, int radio, const Orbitas& orbitas,
                               const std::vector<std::uint32_t>& columnasDe, std::vector<std::uint32_t> candidatas) {
  std::vector<std::uint32_t> lugarElemento(orbitas.cuantas, Orbitas::kNinguna);
  std::vector<std::uint32_t> elementos;
  for (std::uint32_t k = 0; k < orbitas.cuantas; ++k) {
    if (p.esElemento[orbitas.representante[k]] == 0) continue;
    lugarElemento[k] = static_cast<std::uint32_t>(elementos.size());
    elementos.push_back(lugarElemento[k]);
  }
  std::vector<std::uint32_t> inicio(candidatas.size() + 1, 0);
  std::vector<std::uint32_t> cubiertas;
  std::vector<std::uint32_t> sello(orbitas.cuantas, Orbitas::kNinguna);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cuantas;
  std::vector<std::uint32_t> costes;
  for (std::uint32_t j = 0; j < candidatas.size(); ++j) {
    e.RecorrerBola(orbitas.representante[candidatas[j]], radio, [&](std::uint32_t y) {
      if (p.esElemento[y] == 0 || sello[orbitas.deNumero[y]] == j) return;
      sello[orbitas.deNumero[y]] = j;
      cubiertas.push_back(lugarElemento[orbitas.deNumero[y]]);
    });
    inicio[j + 1] = static_cast<std::uint32_t>(cubiertas.size());
    if (inicio[j + 1] > inicio[j]) cuantas.emplace_back(inicio[j + 1] - inicio[j], j);
    costes.push_back(columnasDe[candidatas[j]]);
  }
  GrafoExplicito g(elementos.size(), std::move(inicio), std::move(cubiertas));
  std::vector<std::uint32_t> voraz = CubrirVoraz(g, elementos, std::move(cuantas));
  return {&orbitas, std::move(candidatas), std::move(elementos), std::move(g), std::move(costes), std::move(voraz)};
}

// A cover made of whole orbits of the filtered set's symmetries, the
// cheapest the search over the orbits finds in at most half the time and
// steps left; empty when nothing but the identity keeps the set.
std::vector<std::uint32_t> CubrirPorOrbitas(const EspacioBase& e, const Planteamiento& p, bool todaLaBase,
                                            std::size_t columnasAntes, const OpcionesReduccion& o,
                                            std::chrono::steady_clock::time_point comienzo, ResultadoReduccion& r) {
  // Up to four groups, whose orbits suit different sets; for each, with
  // columns outside the filtered set allowed, the search among those inside
  // alone too, far fewer, which often ends cheaper.
  const std::vector<Orbitas> grupos = OrbitasDe(e, p.elementos, p.esElemento, p.candidatos, p.esCandidato, todaLaBase);
  if (grupos.empty()) return {};
  std::vector<PlanteoOrbitas> planteos;
  for (const Orbitas& orbitas : grupos) {
    // A group of orbits of a column or two leaves a search as large as over
    // the columns, with half the time: the columns do better alone.
    const auto numeros = static_cast<std::size_t>(std::count_if(
        orbitas.deNumero.begin(), orbitas.deNumero.end(), [](std::uint32_t k) { return k != Orbitas::kNinguna; }));
    if (std::size_t{orbitas.cuantas} * kColumnasPorOrbita > numeros) continue;
    std::vector<std::uint32_t> columnasDe(orbitas.cuantas, 0);
    if (todaLaBase) {
      for (std::uint32_t x = 0; x < e.Tamano(); ++x) ++columnasDe[orbitas.deNumero[x]];
    } else {
      for (const std::uint32_t x : p.candidatos) ++columnasDe[orbitas.deNumero[x]];
    }
    std::vector<std::uint32_t> candidatas;
    std::vector<std::uint32_t> filtradas;
    for (std::uint32_t k = 0; k < orbitas.cuantas; ++k) {
      const std::uint32_t x = orbitas.representante[k];
      if (p.esCandidato[x] != 0) candidatas.push_back(k);
      if (p.esCandidato[x] != 0 && p.esElemento[x] != 0) filtradas.push_back(k);
    }
    const bool otras = filtradas.size() < candidatas.size();
    planteos.push_back(PlantearOrbitas(e, p, o.radio, orbitas, columnasDe, std::move(candidatas)));
    if (otras) planteos.push_back(PlantearOrbitas(e, p, o.radio, orbitas, columnasDe, std::move(filtradas)));
  }

  if (planteos.empty()) return {};

  OpcionesReduccion mitad = o;
  const double usados = SegundosDesde(comienzo);
  mitad.segundos = usados + (o.segundos - usados) / 2;
  if (o.pasos != 0) mitad.pasos = r.pasos + (o.pasos - std::min(o.pasos, r.pasos)) / 2;
  // The progress told is in columns, as everywhere else.
  if (o.progreso) {
    mitad.progreso = [&](const ProgresoReduccion& avance) {
      ProgresoReduccion enColumnas = avance;
      enColumnas.mejor = columnasAntes;
      return o.progreso(enColumnas);
    };
  }
  // Each search ends within a second or two, from its greedy cover with a
  // new seed. Each is tried once; then the one that gave the fewest columns
  // goes on while the time lasts, and the cover of fewest columns is kept.
  std::size_t mejor = 0;
  std::vector<std::uint32_t> elegidas;
  std::uint64_t menosColumnas = 0;
  for (std::uint64_t intento = 0;; ++intento) {
    const std::size_t cual = intento < planteos.size() ? intento : mejor;
    const PlanteoOrbitas& planteo = planteos[cual];
    OpcionesReduccion otra = mitad;
    otra.semilla = o.semilla + intento * 0x9E3779B9u;
    // In the first round every search has its share of the time (of the
    // steps, when they are set), so that each is tried.
    if (intento < planteos.size()) {
      const std::uint64_t faltan = planteos.size() - intento;
      if (mitad.pasos != 0) {
        otra.pasos = r.pasos + (mitad.pasos - std::min(mitad.pasos, r.pasos)) / faltan;
      } else {
        const double ahora = SegundosDesde(comienzo);
        otra.segundos = ahora + (mitad.segundos - ahora) / static_cast<double>(faltan);
      }
    }
    std::vector<std::uint32_t> halladas =
        Buscar(planteo.g, planteo.elementos, planteo.voraz, 1, ModoPara(o.radio, planteo.voraz.size()), otra, comienzo,
               r, planteo.costes);
    std::uint64_t columnas = 0;
    for (const std::uint32_t j : halladas) columnas += planteo.costes[j];
    if (intento == 0 || columnas < menosColumnas) {
      mejor = cual;
      elegidas = std::move(halladas);
      menosColumnas = columnas;
    }
    const double segundos = SegundosDesde(comienzo);
    if (r.detenida || segundos >= mitad.segundos || (mitad.pasos != 0 && r.pasos >= mitad.pasos)) break;
  }

  const Orbitas& orbitas = *planteos[mejor].orbitas;
  std::vector<std::uint8_t> elegida(orbitas.cuantas, 0);
  for (const std::uint32_t j : elegidas) elegida[planteos[mejor].candidatas[j]] = 1;
  std::vector<std::uint32_t> codigo;
  const auto recoger = [&](std::uint32_t x) {
    if (elegida[orbitas.deNumero[x]] != 0) codigo.push_back(x);
  };
  if (todaLaBase) {
    for (std::uint32_t x = 0; x < e.Tamano(); ++x) recoger(x);
  } else {
    for (const std::uint32_t x : p.candidatos) recoger(x);
  }
  return codigo;
}

}  // namespace

Esperado<std::vector<NumeroColumna>, std::string> ReducirVoraz(const SignosBase& base,
                                                               std::span<const NumeroColumna> filtrado,
                                                               std::span<const NumeroColumna> candidatos, int radio) {
  if (auto error = ErrorBase(base, radio)) return Fallo{*error};
  const EspacioBase e(base);
  auto p = Plantear(e, filtrado, candidatos, false);
  if (!p) return Fallo{p.error()};
  const std::vector<std::uint16_t> cercanos = ContarCercanos(e, p->esElemento, radio);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
  for (const std::uint32_t c : p->candidatos) {
    if (cercanos[c] > 0) inicial.emplace_back(cercanos[c], c);
  }
  const GrafoHamming g(e, radio, std::move(p->esElemento), std::move(p->esCandidato));
  const std::vector<std::uint32_t> elegidos = CubrirVoraz(g, p->elementos, std::move(inicial));
  std::vector<NumeroColumna> columnas = Columnas(e, elegidos);
  if (!Cubre(filtrado, columnas, radio))
    return Fallo{std::string("Hay columnas filtradas que ninguna candidata cubre.")};
  return columnas;
}

Esperado<ResultadoReduccion, std::string> Reducir(const SignosBase& base, std::span<const NumeroColumna> filtrado,
                                                  std::span<const NumeroColumna> candidatos,
                                                  const OpcionesReduccion& opciones) {
  const auto comienzo = std::chrono::steady_clock::now();
  if (auto error = ErrorBase(base, opciones.radio)) return Fallo{*error};
  const int radio = opciones.radio;
  const EspacioBase e(base);
  const bool todaLaBase = candidatos.empty() && opciones.externas;
  auto p = Plantear(e, filtrado, candidatos.empty() && !opciones.externas ? filtrado : candidatos, todaLaBase);
  if (!p) return Fallo{p.error()};
  ResultadoReduccion r;
  if (p->elementos.empty()) return r;

  const std::vector<std::uint16_t> cercanos = ContarCercanos(e, p->esElemento, radio);
  std::uint32_t masCercanos = 0;
  std::size_t pares = 0;
  for (const std::uint32_t c : p->candidatos) {
    masCercanos = std::max<std::uint32_t>(masCercanos, cercanos[c]);
    pares += cercanos[c];
  }
  if (masCercanos == 0) return Fallo{std::string("Hay columnas filtradas que ninguna candidata cubre.")};
  // Each column covers at most masCercanos of the filtered set.
  r.cotaInferior = (p->elementos.size() + masCercanos - 1) / masCercanos;
  std::size_t objetivo = r.cotaInferior;

  // The start: a known code over a whole base; otherwise the smallest of the
  // greedy cover and of starts from the known code.
  std::vector<std::uint32_t> inicio;
  const bool productoEntero = p->elementos.size() == e.Tamano() && p->candidatos.size() == e.Tamano();
  if (productoEntero) {
    bool soloTriples = true;
    for (int q = 0; q < e.Posiciones(); ++q) soloTriples = soloTriples && e.Radix(q) == 3;
    for (const NumeroColumna c : CodigoDeBase(base, radio)) inicio.push_back(e.Indice(c));
    // Over triples alone nothing smaller than the known code is looked for.
    if (soloTriples) objetivo = std::max(objetivo, inicio.size());
    // Over triples and doubles, a code by syndromes is far smaller than the
    // direct sums, in a third of the time at most; a stop is honoured.
    const auto seguir = [&] { return Informar(opciones, r, SegundosDesde(comienzo), inicio.size()); };
    std::vector<std::uint32_t> mixto =
        CodigoMixto(e, radio, kTrabajoMixto, comienzo + Duracion(opciones.segundos / 3), seguir);
    if (r.detenida) {
      r.inicial = inicio.size();
      r.columnas = Columnas(e, inicio);
      return r;
    }
    if (!mixto.empty() && mixto.size() < inicio.size()) inicio.swap(mixto);
  } else {
    // On the largest sets a greedy cover alone can take minutes: past half
    // the time the starts are hurried and no more are tried.
    const auto hastaInicio =
        opciones.pasos != 0 ? std::chrono::steady_clock::time_point::max() : comienzo + Duracion(opciones.segundos / 2);
    if (pares <= kMaximoVoraz) {
      std::vector<std::pair<std::uint32_t, std::uint32_t>> inicial;
      for (const std::uint32_t c : p->candidatos) {
        if (cercanos[c] > 0) inicial.emplace_back(cercanos[c], c);
      }
      const GrafoHamming g(e, radio, p->esElemento, p->esCandidato);
      inicio = CubrirVoraz(g, p->elementos, std::move(inicial), hastaInicio);
    }
    std::vector<std::uint32_t> codigo;
    for (const NumeroColumna c : CodigoDeBase(base, radio)) codigo.push_back(e.Indice(c));
    // The exchanges weighed for each start, from the work each costs.
    std::size_t bola = 0;
    e.RecorrerBola(0, radio, [&](std::uint32_t) { ++bola; });
    const std::size_t pruebas = kTrabajoCambios / (kVariantes * std::max<std::size_t>(1, codigo.size() * bola));
    for (std::uint64_t variante = 0; variante < kVariantes; ++variante) {
      if (!inicio.empty() && std::chrono::steady_clock::now() >= hastaInicio) break;
      const Cambio cambio = MejorCambio(
          e, *p, radio, codigo, CambioAlAzar(e, variante == 0 ? 0 : opciones.semilla * kVariantes + variante), pruebas);
      std::vector<std::uint32_t> otro = InicioDesdeCodigo(e, *p, radio, codigo, cambio, hastaInicio);
      if (inicio.empty() || otro.size() < inicio.size()) inicio.swap(otro);
    }
  }
  r.inicial = inicio.size();
  std::vector<NumeroColumna> columnasInicio = Columnas(e, inicio);
  const auto antesDeComprobar = std::chrono::steady_clock::now();
  if (!Cubre(filtrado, columnasInicio, radio)) {
    return Fallo{std::string("Hay columnas filtradas que ninguna candidata cubre.")};
  }
  // The search leaves time for the same check of what it finds, and for
  // what comes after it.
  OpcionesReduccion o = opciones;
  const double comprobar = SegundosDesde(antesDeComprobar);
  o.segundos = opciones.segundos - 1.5 * comprobar - 0.02;

  // Where the filtered set has symmetries, a cover of whole orbits: when
  // smaller (and checked), the search goes on from it. At 11 hits the tabu
  // search does better from the greedy cover.
  if (!productoEntero && radio <= 2 && inicio.size() > objetivo && pares <= kMaximoPares) {
    std::vector<std::uint32_t> porOrbitas = CubrirPorOrbitas(e, *p, todaLaBase, inicio.size(), o, comienzo, r);
    if (r.detenida) {
      r.columnas = std::move(columnasInicio);
      return r;
    }
    if (!porOrbitas.empty() && porOrbitas.size() < inicio.size()) {
      std::vector<NumeroColumna> columnas = Columnas(e, porOrbitas);
      if (Cubre(filtrado, columnas, radio)) {
        inicio.swap(porOrbitas);
        columnasInicio.swap(columnas);
        r.inicial = inicio.size();
      }
    }
  }

  std::vector<std::uint32_t> mejor;
  if (inicio.size() > objetivo && radio == 3) {
    mejor = BuscarTabu(e, *p, inicio, objetivo, o, comienzo, r);
  } else if (inicio.size() > objetivo) {
    if (pares <= kMaximoPares) {
      // Listed once, with elements and candidates numbered by their places.
      const GrafoHamming h(e, radio, p->esElemento, p->esCandidato);
      const GrafoExplicito g = Explicitar(h, p->elementos, p->candidatos);
      std::vector<std::uint32_t> lugar(e.Tamano(), 0);
      for (std::uint32_t i = 0; i < p->candidatos.size(); ++i) lugar[p->candidatos[i]] = i;
      std::vector<std::uint32_t> lugares(p->elementos.size());
      for (std::uint32_t i = 0; i < lugares.size(); ++i) lugares[i] = i;
      std::vector<std::uint32_t> inicioLugares;
      inicioLugares.reserve(inicio.size());
      for (const std::uint32_t x : inicio) inicioLugares.push_back(lugar[x]);
      for (const std::uint32_t i :
           Buscar(g, lugares, inicioLugares, objetivo, ModoPara(radio, inicio.size()), o, comienzo, r)) {
        mejor.push_back(p->candidatos[i]);
      }
    } else {
      const GrafoHamming g(e, radio, p->esElemento, p->esCandidato);
      mejor = Buscar(g, p->elementos, inicio, objetivo, ModoPara(radio, inicio.size()), o, comienzo, r);
    }
  }
  if (!mejor.empty() && mejor.size() < inicio.size()) {
    std::vector<NumeroColumna> columnas = Columnas(e, mejor);
    if (Cubre(filtrado, columnas, radio)) {
      r.columnas = std::move(columnas);
      return r;
    }
  }
  r.columnas = std::move(columnasInicio);
  return r;
}

}  // namespace velarion
