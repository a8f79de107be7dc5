#include "BusquedaTabu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "EspacioBase.h"
#include "construccion/Ayudas.h"

namespace velarion {
namespace {

SignosBase Triples(int n) {
  SignosBase base{};
  for (std::size_t m = 0; m < base.size(); ++m) base[m] = static_cast<int>(m) < kPartidos - n ? 1 : 7;
  return base;
}

// From every word of a small space, down to the smallest covering codes
// there are: the perfect Hamming code of length 4, K3(5, 2) = 8, K3(6, 3) = 6.
TEST(BusquedaTabuTest, LlegaAlMenorCodigo) {
  struct Caso {
    int n;
    int radio;
    std::size_t tamano;
  };
  for (const Caso& c : {Caso{4, 1, 9}, Caso{5, 2, 8}, Caso{6, 3, 6}, Caso{5, 1, 27}}) {
    const SignosBase base = Triples(c.n);
    const EspacioBase e(base);
    const std::vector<std::uint8_t> todos(e.Tamano(), 1);
    std::vector<std::uint32_t> palabras(e.Tamano());
    for (std::uint32_t x = 0; x < e.Tamano(); ++x) palabras[x] = x;
    BusquedaTabu b(e, c.radio, todos, todos, 7);
    b.Empezar(palabras, palabras);
    const std::uint64_t pasos = b.Avanzar(100000, c.tamano);
    EXPECT_LT(pasos, 100000u) << "n = " << c.n << ", radio = " << c.radio;
    ASSERT_EQ(b.Mejor().size(), c.tamano) << "n = " << c.n << ", radio = " << c.radio;
    std::vector<NumeroColumna> codigo;
    for (const std::uint32_t x : b.Mejor()) codigo.push_back(e.Columna(x));
    EXPECT_TRUE(pruebas::Cubre(pruebas::ColumnasBase(base), codigo, c.radio)) << "n = " << c.n;
  }
}

// A part of a mixed base, covered by candidates of another part: every cover
// found covers every element, with candidates only, and none is larger than the one before.
TEST(BusquedaTabuTest, SoloCandidatosYCubreTodo) {
  const SignosBase base = {7, 3, 7, 5, 7, 6, 7, 1, 1, 1, 1, 1, 1, 1};
  const EspacioBase e(base);
  std::vector<std::uint8_t> esElemento(e.Tamano(), 0);
  std::vector<std::uint8_t> esCandidato(e.Tamano(), 0);
  std::vector<std::uint32_t> elementos;
  std::vector<std::uint32_t> candidatos;
  for (std::uint32_t x = 0; x < e.Tamano(); ++x) {
    if (x % 3 != 1) {
      esElemento[x] = 1;
      elementos.push_back(x);
    }
    if (x % 5 != 0) {
      esCandidato[x] = 1;
      candidatos.push_back(x);
    }
  }
  std::vector<NumeroColumna> columnas;
  columnas.reserve(elementos.size());
  for (const std::uint32_t x : elementos) columnas.push_back(e.Columna(x));
  for (const int radio : {1, 2, 3}) {
    BusquedaTabu b(e, radio, esElemento, esCandidato, 3);
    b.Empezar(elementos, candidatos);
    std::size_t anterior = candidatos.size() + 1;
    for (int tramo = 0; tramo < 20; ++tramo) {
      b.Avanzar(500, 1);
      const std::vector<std::uint32_t>& mejor = b.Mejor();
      ASSERT_FALSE(mejor.empty());
      EXPECT_LE(mejor.size(), anterior);
      anterior = mejor.size();
      std::vector<NumeroColumna> codigo;
      for (const std::uint32_t x : mejor) {
        ASSERT_EQ(esCandidato[x], 1) << "radio " << radio;
        codigo.push_back(e.Columna(x));
      }
      ASSERT_TRUE(pruebas::Cubre(columnas, codigo, radio)) << "radio " << radio << ", tramo " << tramo;
    }
  }
}

}  // namespace
}  // namespace velarion
