#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "Categorias.h"
#include "ColumnaGanadora.h"
#include "Estimacion.h"
#include "Numeros.h"
#include "TablaApuestas.h"

namespace velarion {

// The texts of the calculator's two boxes of a row: row k is category k
// (AciertosDeCategoria(k) hits).
struct FilaPremio {
  QString cuenta;
  QString importe;
};
using FilasPremios = PorCategoria<FilaPremio>;

// The money won: the sum over the rows of count x amount, each read by the
// user's locale; 0 when any row does not convert (an empty box, a text that is
// no number, a count out of 32 bits, an amount too large).
double SumarPremios(const FilasPremios& filas, const Separadores& separadores);

// What the calculator shows below the rows.
struct Totales {
  QString total;       // the money won, "0.00"
  QString ayudaTotal;  // the raw sum x 124.7895 in the general form, then " Pts"
  QString porcentaje;  // of the stake, from the total as shown, rounded to 2 decimals (a tie to even), then "%"
  bool verde = false;  // 100 or more: green; less: red
};
Totales CalcularTotales(const FilasPremios& filas, std::int32_t totalApuestas, const Separadores& separadores);

// What the calculator opens with: the last scrutiny's counts and the bets
// file as the session has them, and the amounts kept for the run.
struct DatosCalculadora {
  ContadorAciertos contador{};
  std::int32_t totalApuestas = 0;
  ColumnaGanadora columna = ColumnaSinResultado();
  QString fichero;                       // the bets file's name, as shown
  QString rutaInforme;                   // where the prize report is written
  PorCategoria<double> premiosEuros{};  // per bet, 15 hits first
};

// The price of a bet in pesetas (kEurosApuesta in euros).
inline constexpr double kPesetasEuro = 124.7895;

}  // namespace velarion
