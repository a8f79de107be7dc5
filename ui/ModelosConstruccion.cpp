/*
 * Two table models for the system window. ModeloCondiciones owns a vector of conditions and shows
 * each in three columns: the kind's name, then two pieces cut from the condition's own text, with
 * the full text as the tooltip. ModeloDistribucion holds an optional check result and lists hit
 * counts from kPartidos down to zero. It adds a probability column only when the result carries
 * probabilities. Every change goes through the model's begin and end calls, so attached views stay
 * in step.
 */
#include "ModelosConstruccion.h"

#include <QString>
#include <QStringList>

#include "Formato.h"
#include "Numeros.h"

namespace velarion {

namespace {

// The matches of a condition as its text lists them ("1-5,9"), or all 14.
QString Partidos(const Condicion& c) {
  // Otherwise the text before the first ':' is kept; with no ':' at all, left(-1) keeps the whole
  // text.
  if (c.partidos == kTodosLosPartidos) return QStringLiteral("todos");
  const QString texto = QString::fromStdString(TextoCondicion(c));
  return texto.left(texto.indexOf(QLatin1Char(':')));
}

// The range as the text writes it, after the kind (and the reference column).
QString Rango(const Condicion& c) {
  const QString texto = QString::fromStdString(TextoCondicion(c));
  // Everything after the first '=' is kept; with none, indexOf gives -1 and mid(0) keeps the whole
  // text.
  const qsizetype igual = texto.indexOf(QLatin1Char('='));
  QString rango = texto.mid(igual + 1);
  // Only a column condition gets its ':' spaced out, so "3:5" would read "3 : 5".
  if (c.tipo == TipoCondicion::Columna) rango.replace(QLatin1Char(':'), QStringLiteral(" : "));
  return rango;
}

}  // namespace

QString NombreTipo(TipoCondicion tipo) {
  switch (tipo) {
    case TipoCondicion::Unos: return QStringLiteral("Unos");
    case TipoCondicion::Equis: return QStringLiteral("Equis");
    case TipoCondicion::Doses: return QStringLiteral("Doses");
    case TipoCondicion::Variantes: return QStringLiteral("Variantes");
    case TipoCondicion::Interrupciones: return QStringLiteral("Interrupciones");
    case TipoCondicion::Seguidos: return QStringLiteral("Seguidos");
    case TipoCondicion::Columna: return QStringLiteral("Aciertos a una columna");
    case TipoCondicion::Porcentajes: return QStringLiteral("Porcentajes");
    case TipoCondicion::Valor: return QStringLiteral("Valor");
  }
  // Only a value outside the enumeration reaches here, and it gets an empty name.
  return {};
}

void ModeloCondiciones::Poner(std::vector<Condicion> condiciones) {
  // The whole list is replaced, so views are told to rebuild rather than getting row-by-row
  // changes.
  beginResetModel();
  condiciones_ = std::move(condiciones);
  endResetModel();
}

void ModeloCondiciones::Anadir(const Condicion& condicion) {
  // The new row goes at the end, and its index is the old count.
  const int fila = rowCount();
  beginInsertRows({}, fila, fila);
  condiciones_.push_back(condicion);
  endInsertRows();
}

void ModeloCondiciones::Quitar(int fila) {
  // Out-of-range rows are ignored without telling the views anything.
  if (fila < 0 || fila >= rowCount()) return;
  beginRemoveRows({}, fila, fila);
  condiciones_.erase(condiciones_.begin() + fila);
  endRemoveRows();
}

int ModeloCondiciones::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(condiciones_.size());
}

int ModeloCondiciones::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 3; }

QVariant ModeloCondiciones::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const Condicion& c = condiciones_[static_cast<std::size_t>(indice.row())];
  if (rol == Qt::ToolTipRole) return QString::fromStdString(TextoCondicion(c));
  if (rol != Qt::DisplayRole) return {};
  switch (indice.column()) {
    case 0: return NombreTipo(c.tipo);
    case 1: return Partidos(c);
    // Column 2, and any other column, shows the range.
    default: return Rango(c);
  }
}

QVariant ModeloCondiciones::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion == Qt::Vertical) return rol == Qt::DisplayRole ? QVariant(seccion + 1) : QVariant();
  if (rol != Qt::DisplayRole) return {};
  static const char* const kTitulos[] = {"Condición", "Partidos", "Rango"};
  // The clamp keeps any section inside the three titles.
  return QString::fromUtf8(kTitulos[std::clamp(seccion, 0, 2)]);
}

void ModeloDistribucion::Poner(const Comprobacion& comprobacion) {
  beginResetModel();
  comprobacion_ = comprobacion;
  endResetModel();
}

void ModeloDistribucion::Vaciar() {
  beginResetModel();
  comprobacion_.reset();
  endResetModel();
}

int ModeloDistribucion::rowCount(const QModelIndex& padre) const {
  // There are no rows before Poner or after Vaciar; otherwise there is one row per hit count, from
  // 0 to kPartidos.
  return padre.isValid() || !comprobacion_ ? 0 : kPartidos + 1;
}

int ModeloDistribucion::columnCount(const QModelIndex& padre) const {
  if (padre.isValid()) return 0;
  // The third column exists only with probabilities, which is what lets data dereference them
  // unchecked.
  return comprobacion_ && comprobacion_->probabilidadTotal ? 3 : 2;
}

QVariant ModeloDistribucion::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || !comprobacion_ || indice.row() > kPartidos) return {};
  if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (rol != Qt::DisplayRole) return {};
  // Rows run from the most hits down: row 0 shows kPartidos hits, and the last row shows 0.
  const auto h = static_cast<std::size_t>(kPartidos - indice.row());
  switch (indice.column()) {
    case 0: return QString::number(h);
    case 1: return Numero(comprobacion_->columnas[h], 0, true);
    default:
      // The fraction times 10000, rounded, counts hundredths of a percent: 0.12345 gives 1235,
      // which is formatted with 2 decimals.
      return QString::fromStdString(FormatoFijo(std::llround((*comprobacion_->probabilidadTotal)[h] * 10000), 2,
                                                false, SeparadoresDelUsuario())) +
             QStringLiteral(" %");
  }
}

QVariant ModeloDistribucion::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion == Qt::Vertical) return {};
  if (rol == Qt::ToolTipRole) {
    static const char* const kAyudas[] = {
        "Los mejores aciertos del sistema si el resultado es una columna del conjunto",
        "Cuántas columnas del conjunto dan esos aciertos",
        "La probabilidad de que el resultado dé esos aciertos, entre todos los resultados"};
    return QString::fromUtf8(kAyudas[std::clamp(seccion, 0, 2)]);
  }
  if (rol != Qt::DisplayRole) return {};
  static const char* const kTitulos[] = {"Aciertos", "Columnas", "Probabilidad"};
  return QString::fromUtf8(kTitulos[std::clamp(seccion, 0, 2)]);
}

}  // namespace velarion
