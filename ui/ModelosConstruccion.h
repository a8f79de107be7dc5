#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "Condiciones.h"
#include "Garantia.h"

namespace velarion {

// The conditions of a system, one a row: its kind, the matches it looks at
// and its range.
class ModeloCondiciones : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  const std::vector<Condicion>& Condiciones() const { return condiciones_; }
  void Poner(std::vector<Condicion> condiciones);
  void Anadir(const Condicion& condicion);
  void Quitar(int fila);

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

 private:
  std::vector<Condicion> condiciones_;
};

// How a system's columns meet the columns of its filtered set: for each
// number of best hits, 14 first, how many columns give it and, with the
// chances of the signs, how likely that is.
class ModeloDistribucion : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void Poner(const Comprobacion& comprobacion);
  void Vaciar();

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

 private:
  std::optional<Comprobacion> comprobacion_;
};

// The name a kind of condition has in the window.
QString NombreTipo(TipoCondicion tipo);

}  // namespace velarion
