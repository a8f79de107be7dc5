#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "ColumnaGanadora.h"
#include "InformeColumna.h"
#include "Pendientes.h"

namespace velarion {

// The outcomes of the matches without result, one a row, best first: a
// column for the sign of each pending match (headed by its number), the
// pleno when it is pending, the bets of 15 to 10 hits and, when the prizes
// are estimated, what they win. Every header says what it is in its tooltip.
class ModeloDesenlaces : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // `columna` says which entries are pending; `filas` are complete columns.
  void Poner(const ColumnaGanadora& columna, std::vector<DesenlacePendiente> filas, bool conEuros);
  void Vaciar();
  // The matches' names, for the headers' tooltips; 14 the pleno.
  void PonerNombres(const std::array<QString, kPartidos + 1>& nombres);
  // Rows of an older column, kept in sight (greyed) while a new one is worked out.
  void PonerAnticuado(bool anticuado);
  bool Anticuado() const { return anticuado_; }
  const DesenlacePendiente* Fila(int fila) const;

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
  // Pixels for a column: a sign, the pleno, a count of up to 6 digits, euros.
  int AnchoColumna(int columna) const;

 private:
  std::vector<std::size_t> entradas_;  // the pending entries, in order; kEntradaPleno last
  std::vector<DesenlacePendiente> filas_;
  bool conEuros_ = false;
  bool anticuado_ = false;
  std::array<QString, kPartidos + 1> nombres_;
};

// The estimated prizes of one complete result, a category a row, 15 first:
// the user's winning bets, the public's others expected, the prize of one
// winning bet.
class ModeloCategorias : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Poner(const EstimacionColumna& estimacion);
  void Vaciar();

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

 private:
  std::optional<EstimacionColumna> estimacion_;
};

// Bars of the chance that the system holds at least one bet of each
// category, 15 hits to 10, each with its percentage above it.
class GraficoCategorias : public QWidget {
 public:
  using QWidget::QWidget;

  void Poner(const std::optional<PorCategoria<double>>& probabilidades);
  const std::optional<PorCategoria<double>>& Probabilidades() const { return probabilidades_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::optional<PorCategoria<double>> probabilidades_;
};

}  // namespace velarion
