#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "Categorias.h"
#include "DesenlacesEstimados.h"
#include "EstimacionPremios.h"
#include "ModeloEstimacion.h"
#include "Pendientes.h"
#include "TablaApuestas.h"

namespace velarion {

// What velarion-escrutinio finds, and the "Lo que falta" window shows, before
// it is written as text or JSON.

// One bets file, imported.
struct FicheroEscrutado {
  QString nombre;  // the path as given, in a readable form
  std::int32_t apuestas = 0;
  QStringList avisos;  // the import's warnings, in the main window's words
};

// The prizes of a complete result estimated from the public's shares.
struct EstimacionColumna {
  double recaudacion = 0;
  PorCategoria<std::int32_t> premiados{};  // the user's winning bets, 15 first
  EstimacionPremios premios;
};

// One winning column against that file.
struct ColumnaEscrutada {
  QString fichero;  // the file's name as FicheroEscrutado has it
  QString texto;    // the column as given
  ContadorAciertos contador{};
  std::optional<QString> informe;               // the calculator's prize report, when amounts were given
  std::optional<EstimacionColumna> estimacion;  // a complete column, with the public's shares
  // The best outcomes of the pending matches, when asked for and some are pending.
  std::optional<DesenlacesEstimados> pendientes;
  bool porDinero = false;  // the outcomes are worth money (amounts or estimate)
  double invertido = 0;    // the stake of the file's bets, euros
};

// What is asked of every column besides its hits.
struct OpcionesColumna {
  std::optional<PorCategoria<double>> importes;  // per bet, 15 hits first
  // Prizes estimated from the public's shares and the revenue; the user's
  // bets are counted in as each file is scrutinised.
  std::optional<ModeloEstimacion> estimacion;
  bool pendientes = false;  // the best outcomes of the matches without result
  int mostrar = 10;         // how many of them
};

// Amounts as a program writes them: two decimals and ".", whatever the locale.
QByteArray Importe(double euros);

// The column's text as velarion-escrutinio prints it, handed to `escribir`
// a piece at a time, so that a list of millions of outcomes is never held
// whole: the head line, the 16 hit lines, the prize report, the estimate,
// the outcomes and what they can bring, then a blank line.
void EscribirColumna(const ColumnaEscrutada& c, const std::function<void(QByteArrayView)>& escribir);

// The same, whole.
QString TextoColumnaEscrutada(const ColumnaEscrutada& c);

}  // namespace velarion
