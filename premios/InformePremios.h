#pragma once

#include <QString>
#include <cstdint>

#include "Calculadora.h"
#include "ColumnaGanadora.h"

namespace velarion {

// What the prize report is made of: the texts as the calculator's boxes and
// the main window show them, not stored values.
struct DatosInformePremios {
  QString fichero;  // the bets file's name, without its folder
  std::int32_t totalApuestas = 0;
  ColumnaGanadora columna = ColumnaSinResultado();
  FilasPremios filas;
  QString total;
  QString porcentaje;
};

// The 18 lines of the prize report, each ended by CR LF.
QString TextoInformePremios(const DatosInformePremios& datos, const Separadores& separadores);

}  // namespace velarion
