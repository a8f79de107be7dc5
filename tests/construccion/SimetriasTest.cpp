#include "Simetrias.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "BusquedaCobertura.h"
#include "GrafoCobertura.h"
#include "Reduccion.h"
#include "construccion/Ayudas.h"

namespace velarion {
namespace {

using pruebas::ColumnasBase;
using pruebas::Cubre;
using pruebas::Signos;

// Five triples first, the other matches "1".
SignosBase CincoTriples() {
  SignosBase base{};
  base.fill(1);
  for (std::size_t m = 0; m < 5; ++m) base[m] = 7;
  return base;
}

struct Marcados {
  std::vector<std::uint32_t> lista;
  std::vector<std::uint8_t> marca;
};

Marcados Marcar(const EspacioBase& e, const std::vector<NumeroColumna>& columnas) {
  Marcados m;
  m.marca.assign(e.Tamano(), 0);
  for (const NumeroColumna c : columnas) {
    m.lista.push_back(e.Indice(c));
    m.marca[m.lista.back()] = 1;
  }
  return m;
}

NumeroColumna Columna(const std::array<Signo, kPartidos>& s) {
  NumeroColumna c = 0;
  for (const Signo x : s) c = c * 3 + x;
  return c;
}

TEST(SimetriasTest, UnaCuentaDeSignosSeGuardaAlMoverLosPartidosYAlCambiarUnosPorDoses) {
  const SignosBase base = CincoTriples();
  std::vector<NumeroColumna> conUnaODosX;
  for (const NumeroColumna c : ColumnasBase(base)) {
    const auto s = Signos(c);
    const auto x = std::count(s.begin(), s.end(), kSignoX);
    if (x >= 1 && x <= 2) conUnaODosX.push_back(c);
  }
  const EspacioBase e(base);
  const Marcados f = Marcar(e, conUnaODosX);
  const std::vector<Orbitas> grupos = OrbitasDe(e, f.lista, f.marca, f.lista, f.marca, false);
  ASSERT_EQ(grupos.size(), 2u);
  const Orbitas& o = grupos[0];

  // The orbits by hand: the least of the images of a column under the maps
  // of the five triples i -> a i + b (mod 5), a among `factores`, with and
  // without 1 and 2 exchanged.
  const auto orbitasAMano = [&](const Orbitas& orbitas, const std::vector<NumeroColumna>& columnas,
                                const std::vector<std::size_t>& factores) {
    std::set<NumeroColumna> menores;
    for (const NumeroColumna c : columnas) {
      const auto s = Signos(c);
      NumeroColumna menor = c;
      for (const std::size_t a : factores) {
        for (std::size_t b = 0; b < 5; ++b) {
          for (const bool cambio : {false, true}) {
            auto t = s;
            for (std::size_t m = 0; m < 5; ++m) {
              const Signo x = s[(a * m + b) % 5];
              t[m] = cambio && x != kSignoX ? static_cast<Signo>(2 - x) : x;
            }
            const NumeroColumna imagen = Columna(t);
            EXPECT_EQ(orbitas.deNumero[e.Indice(imagen)], orbitas.deNumero[e.Indice(c)]);
            menor = std::min(menor, imagen);
          }
        }
      }
      menores.insert(menor);
    }
    return menores.size();
  };
  EXPECT_EQ(o.cuantas, orbitasAMano(o, conUnaODosX, {1}));
  // With every column of the base a candidate, the same group over all.
  const Orbitas conExternas = OrbitasDe(e, f.lista, f.marca, {}, {}, true).front();
  EXPECT_EQ(conExternas.cuantas, orbitasAMano(conExternas, ColumnasBase(base), {1}));
  // The larger group: the powers of 2 modulo 5 are 1, 2, 4 and 3.
  const Orbitas& ampliada = grupos[1];
  EXPECT_EQ(ampliada.cuantas, orbitasAMano(ampliada, conUnaODosX, {1, 2, 3, 4}));
  EXPECT_LT(ampliada.cuantas, o.cuantas);
}

// A condition on some matches: 1 and 2 are exchanged only in the others.
TEST(SimetriasTest, UnCambioDeSignosEnLosPartidosQueLoAdmiten) {
  SignosBase base{};
  base.fill(1);
  for (std::size_t m = 0; m < 4; ++m) base[m] = 7;
  std::vector<NumeroColumna> columnas;
  for (const NumeroColumna c : ColumnasBase(base)) {
    const auto s = Signos(c);
    const auto doses = std::count(s.begin(), s.begin() + 2, kSigno2);
    const auto equis = std::count(s.begin(), s.end(), kSignoX);
    if (doses <= 1 && equis >= 1 && equis <= 2) columnas.push_back(c);
  }
  const EspacioBase e(base);
  const Marcados f = Marcar(e, columnas);
  // Sets of two positions: no larger group.
  const std::vector<Orbitas> grupos = OrbitasDe(e, f.lista, f.marca, f.lista, f.marca, false);
  ASSERT_EQ(grupos.size(), 1u);
  const Orbitas& o = grupos[0];
  // Matches 1 and 2 exchanged, 3 and 4 exchanged, 1 and 2 exchanged in 3 and 4.
  std::set<NumeroColumna> menores;
  for (const NumeroColumna c : columnas) {
    const auto s = Signos(c);
    NumeroColumna menor = c;
    for (int cambios = 0; cambios < 8; ++cambios) {
      auto t = s;
      if (cambios & 1) std::swap(t[0], t[1]);
      if (cambios & 2) std::swap(t[2], t[3]);
      if (cambios & 4) {
        for (std::size_t m = 2; m < 4; ++m) t[m] = t[m] == kSignoX ? kSignoX : static_cast<Signo>(2 - t[m]);
      }
      EXPECT_EQ(o.deNumero[e.Indice(Columna(t))], o.deNumero[e.Indice(c)]);
      menor = std::min(menor, Columna(t));
    }
    menores.insert(menor);
  }
  EXPECT_EQ(o.cuantas, menores.size());
}

// "X" counted in matches "1X", "X2", "1X": the "X2" match takes the place
// of a "1X" one with its 2 read as a 1. Without that, only the two "1X"
// matches are exchanged.
TEST(SimetriasTest, PartidosDeSignosDistintosSeCambianLeyendoUnosSignosPorOtros) {
  SignosBase base{};
  base.fill(1);
  base[0] = 3;
  base[1] = 6;
  base[2] = 3;
  std::vector<NumeroColumna> hastaUnaX;
  for (const NumeroColumna c : ColumnasBase(base)) {
    const auto s = Signos(c);
    if (std::count(s.begin(), s.end(), kSignoX) <= 1) hastaUnaX.push_back(c);
  }
  const EspacioBase e(base);
  const Marcados f = Marcar(e, hastaUnaX);
  const std::vector<Orbitas> grupos = OrbitasDe(e, f.lista, f.marca, f.lista, f.marca, false);
  ASSERT_EQ(grupos.size(), 2u);
  const auto orbita = [&](const Orbitas& o, Signo a, Signo b, Signo c) {
    std::array<Signo, kPartidos> s{};
    s[0] = a;
    s[1] = b;
    s[2] = c;
    return o.deNumero[e.Indice(Columna(s))];
  };
  // No X; the X in match 2; the X in match 1 or 3.
  EXPECT_EQ(grupos[0].cuantas, 3u);
  EXPECT_EQ(orbita(grupos[0], kSignoX, kSigno2, kSigno1), orbita(grupos[0], kSigno1, kSigno2, kSignoX));
  EXPECT_NE(orbita(grupos[0], kSignoX, kSigno2, kSigno1), orbita(grupos[0], kSigno1, kSignoX, kSigno1));
  // No X; one X anywhere.
  EXPECT_EQ(grupos[1].cuantas, 2u);
  EXPECT_EQ(orbita(grupos[1], kSignoX, kSigno2, kSigno1), orbita(grupos[1], kSigno1, kSignoX, kSigno1));
  EXPECT_EQ(orbita(grupos[1], kSigno1, kSignoX, kSigno1), orbita(grupos[1], kSigno1, kSigno2, kSignoX));
  EXPECT_NE(orbita(grupos[1], kSigno1, kSigno2, kSigno1), orbita(grupos[1], kSigno1, kSignoX, kSigno1));
}

TEST(SimetriasTest, UnConjuntoSinSimetriasNoTieneOrbitas) {
  const SignosBase base = CincoTriples();
  std::vector<NumeroColumna> alAzar;
  std::mt19937 azar(4);
  for (const NumeroColumna c : ColumnasBase(base)) {
    if (std::bernoulli_distribution(0.5)(azar)) alAzar.push_back(c);
  }
  const EspacioBase e(base);
  const Marcados f = Marcar(e, alAzar);
  EXPECT_TRUE(OrbitasDe(e, f.lista, f.marca, f.lista, f.marca, false).empty());
  // Symmetric elements, but candidates that are not.
  const Marcados todos = Marcar(e, ColumnasBase(base));
  EXPECT_TRUE(OrbitasDe(e, todos.lista, todos.marca, f.lista, f.marca, false).empty());
  EXPECT_FALSE(OrbitasDe(e, todos.lista, todos.marca, {}, {}, true).empty());
}

// Orbits cost their columns: with costs the search looks for the cheapest
// cover, not the one of fewest sets, even from a cover of fewer sets. Set 0 covers elements 0 to 3 and
// costs 8; sets 1, 2 and 3 cover two each (0-1, 2-3, 4-5) and cost 2.
TEST(SimetriasTest, ConCostesLaCoberturaMasBarata) {
  const GrafoExplicito g(6, {0, 4, 6, 8, 10}, {0, 1, 2, 3, 0, 1, 2, 3, 4, 5});
  const std::vector<std::uint32_t> elementos = {0, 1, 2, 3, 4, 5};
  const std::vector<std::uint32_t> todos = {0, 1, 2, 3};
  const std::vector<std::uint32_t> costes = {8, 2, 2, 2};
  BusquedaCobertura<GrafoExplicito> sinCostes(g, 1);
  sinCostes.Empezar(elementos, todos);
  sinCostes.Avanzar(2000, 1);
  std::vector<std::uint32_t> menos = sinCostes.Mejor();
  std::sort(menos.begin(), menos.end());
  EXPECT_EQ(menos, (std::vector<std::uint32_t>{0, 3}));
  BusquedaCobertura<GrafoExplicito> conCostes(g, 1, ModoBusqueda::kPorPeso, costes);
  conCostes.Empezar(elementos, todos);
  conCostes.Avanzar(2000, 1);
  std::vector<std::uint32_t> barata = conCostes.Mejor();
  std::sort(barata.begin(), barata.end());
  EXPECT_EQ(barata, (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(conCostes.CosteMejor(), 6u);
  // From the cover of fewest sets, the cheapest has one set more.
  BusquedaCobertura<GrafoExplicito> desdeLaMenor(g, 1, ModoBusqueda::kPorPeso, costes);
  desdeLaMenor.Empezar(elementos, menos);
  desdeLaMenor.Avanzar(2000, 1);
  EXPECT_EQ(desdeLaMenor.CosteMejor(), 6u);
}

// Reductions of a symmetric set go through its orbits: still a cover,
// never above the greedy one, the same for the same seed and steps.
TEST(SimetriasTest, ReducirUnConjuntoSimetrico) {
  SignosBase base{};
  base.fill(1);
  for (std::size_t m = 0; m < 7; ++m) base[m] = 7;
  base[7] = 3;
  base[8] = 3;
  std::vector<NumeroColumna> variantes;
  for (const NumeroColumna c : ColumnasBase(base)) {
    const auto s = Signos(c);
    const auto v = kPartidos - std::count(s.begin(), s.end(), kSigno1);
    if (v >= 2 && v <= 5) variantes.push_back(c);
  }
  for (const int radio : {1, 2}) {
    const auto voraz = ReducirVoraz(base, variantes, variantes, radio);
    ASSERT_TRUE(voraz);
    for (const bool externas : {false, true}) {
      OpcionesReduccion o;
      o.radio = radio;
      o.externas = externas;
      o.pasos = 40000;
      o.segundos = 1e9;
      const auto a = Reducir(base, variantes, {}, o);
      const auto b = Reducir(base, variantes, {}, o);
      ASSERT_TRUE(a && b);
      EXPECT_EQ(a->columnas, b->columnas);
      EXPECT_TRUE(Cubre(variantes, a->columnas, radio)) << "radio " << radio;
      EXPECT_LT(a->inicial, voraz->size()) << "radio " << radio;
      EXPECT_LE(a->columnas.size(), a->inicial);
    }
  }
}

}  // namespace
}  // namespace velarion
