/*
 * Tests the estimate inputs file. EscribirEntradas turns an EntradasEstimacion into text, and
 * LeerEntradas reads it back, naming the file and line in errors. ModeloDeEntradas checks the
 * inputs and builds the ModeloEstimacion, or returns a message saying what is missing or out of
 * range. Rellenas gives every match 50, 30.5 and 19.5 percent, plus a takings figure and a
 * six-share split.
 */
#include <gtest/gtest.h>

#include "EntradasEstimacion.h"

namespace velarion {
namespace {

EntradasEstimacion Rellenas() {
  EntradasEstimacion e;
  for (std::size_t m = 0; m < kPartidos; ++m) e.porcentajes.signos[m] = {50, 30.5, 19.5};
  e.recaudacion = 1234567.89;
  e.reparto = {10, 15, 7.5, 7.5, 7.5, 9};
  return e;
}

TEST(EntradasEstimacion, SeLeeLoQueSeEscribe) {
  EntradasEstimacion e = Rellenas();
  e.porcentajes.signos[3] = {0, 0, 0};  // a row left empty
  e.porcentajes.pleno = {{{40, 30, 20, 10}, {25, 25, 25, 25}}};
  e.bote = {150000.5, 0};
  e.probabilidades = e.porcentajes;
  e.probabilidades->signos[5] = {70, 20, 10};
  const Resultado<EntradasEstimacion> leidas = LeerEntradas(EscribirEntradas(e), "e.txt");
  ASSERT_TRUE(leidas) << leidas.error().toStdString();
  EXPECT_EQ(leidas->porcentajes.signos, e.porcentajes.signos);
  EXPECT_EQ(leidas->porcentajes.pleno, e.porcentajes.pleno);
  EXPECT_EQ(leidas->recaudacion, e.recaudacion);
  EXPECT_EQ(leidas->reparto, e.reparto);
  EXPECT_EQ(*leidas, e);
  // An empty row leaves nothing to estimate from.
  const auto sinFila = ModeloDeEntradas(*leidas);
  ASSERT_FALSE(sinFila.has_value());
  // Row index 3 is named as match 4: messages count matches from 1.
  EXPECT_EQ(sinFila.error(), "Faltan los porcentajes del partido 4: sin ellos no se estiman los premios");
}

// Every number comes back as it was read, however many decimals or digits
// it has: the file is never the place where a value is rounded.
TEST(EntradasEstimacion, LosNumerosVuelvenExactos) {
  EntradasEstimacion e = Rellenas();
  e.porcentajes.signos[0] = {33.333, 33.333, 33.334};
  e.porcentajes.signos[1] = {0.001, 0.001, 0.001};
  e.porcentajes.signos[2] = {1e15, 1, 0.1};
  e.recaudacion = 1500000.005;
  const QByteArray texto = EscribirEntradas(e);
  // Numbers are written with a dot and only the digits they need, with CR LF between lines, and
  // 1e15 appears in full with no exponent.
  EXPECT_TRUE(texto.contains("\r\n33.333 33.333 33.334\r\n0.001 0.001 0.001\r\n1000000000000000 1 0.1\r\n"))
      << texto.toStdString();
  const Resultado<EntradasEstimacion> leidas = LeerEntradas(texto, "e.txt");
  ASSERT_TRUE(leidas) << leidas.error().toStdString();
  EXPECT_EQ(*leidas, e);
}

// Complete rows and no pleno make a file any percentages reader takes.
TEST(EntradasEstimacion, ElModeloCuandoTodoEstaRelleno) {
  const EntradasEstimacion e = Rellenas();
  const QByteArray texto = EscribirEntradas(e);
  const Resultado<PorcentajesJornada> publico = LeerPorcentajes(texto, "e.txt");
  ASSERT_TRUE(publico);
  const Esperado<ModeloEstimacion, QString> modelo = ModeloDeEntradas(e);
  ASSERT_TRUE(modelo.has_value());
  EXPECT_EQ(modelo->datos.recaudacion, e.recaudacion);
  EXPECT_EQ(modelo->datos.reparto, e.reparto);
  // Percentages become fractions, so 30.5 is 0.305. With no own probabilities, the public ones are
  // used.
  EXPECT_DOUBLE_EQ(modelo->datos.publico.signos[0][1], 0.305);
  EXPECT_EQ(modelo->probabilidades.signos, modelo->datos.publico.signos);
  EXPECT_FALSE(modelo->datos.publico.pleno.has_value());

  EntradasEstimacion sinRecaudacion = e;
  sinRecaudacion.recaudacion = 0;
  EXPECT_FALSE(ModeloDeEntradas(sinRecaudacion).has_value());
  EntradasEstimacion conBoteYPropias = e;
  conBoteYPropias.bote = {200000, 0};
  conBoteYPropias.probabilidades = e.porcentajes;
  conBoteYPropias.probabilidades->signos[0] = {1, 1, 2};
  const auto conTodo = ModeloDeEntradas(conBoteYPropias);
  ASSERT_TRUE(conTodo.has_value());
  EXPECT_EQ(conTodo->datos.bote[0], 200000);
  // Own probabilities are scaled to sum 1: {1, 1, 2} gives 2 / 4 = 0.5, while the public row keeps
  // 19.5 as 0.195.
  EXPECT_DOUBLE_EQ(conTodo->probabilidades.signos[0][2], 0.5);
  EXPECT_DOUBLE_EQ(conTodo->datos.publico.signos[0][2], 0.195);
  // Inputs beyond any matchday give no estimate, and say which.
  EntradasEstimacion absurdas = e;
  absurdas.reparto[1] = 1000;
  // reparto[1] is category 14, since the six shares run from 15 down to 10.
  EXPECT_EQ(ModeloDeEntradas(absurdas).error(), "El reparto: el porcentaje de la categoría 14 debe ir de 0 a 100");
  absurdas = e;
  absurdas.bote[1] = 1e13;
  EXPECT_EQ(ModeloDeEntradas(absurdas).error(),
            "El bote de la categoría 14: el importe pasa de 1.000.000.000.000 euros");
}

TEST(EntradasEstimacion, UnFicheroMaloDiceQueLinea) {
  // Fourteen match lines of three numbers, the least a file needs; each case breaks one thing
  // before or after them.
  const QByteArray partidos = [] {
    QByteArray t;
    for (int m = 0; m < kPartidos; ++m) t += "1 1 1\n";
    return t;
  }();
  const struct {
    QByteArray contenido;
    const char* mensaje;
  } casos[] = {
      {"# recaudación: mucho\n" + partidos, "e.txt, línea 1: la recaudación no es un importe"},
      {"\n# reparto: 1 2 3\n" + partidos, "e.txt, línea 2: el reparto necesita 6 porcentajes, de 15 a 10"},
      {"# reparto: 1 2 3 4 5 -6\n" + partidos, "e.txt, línea 1: «-6» no es un porcentaje"},
      {partidos + "1 2\n1 2 3 4\n", "e.txt, línea 15: se esperaban 4 números"},
      {"# bote: 5\n" + partidos, "e.txt, línea 1: el bote necesita 2 importes, de 15 y de 14"},
      {"\n# probabilidad: 1 2\n" + partidos, "e.txt, línea 2: se esperaban 3 números"},
      {"", "e.txt: faltan partidos: hay 0 líneas de 14"},
  };
  for (const auto& caso : casos) {
    const Resultado<EntradasEstimacion> leidas = LeerEntradas(caso.contenido, "e.txt");
    ASSERT_FALSE(leidas) << caso.mensaje;
    EXPECT_EQ(leidas.error(), QString::fromUtf8(caso.mensaje));
  }
}

}  // namespace
}  // namespace velarion
