/*
 * Filters and lays out three views of the outcomes of pending matches. ModeloDesenlaces shows one
 * outcome a row, ModeloCategorias shows one result's estimated prizes a category a row, and
 * GraficoCategorias draws per-category bars. Both models replace their whole content between
 * beginResetModel and endResetModel, so attached views query counts and headers again. In
 * ModeloDesenlaces a visible column maps to a match entry through entradas_, built from the
 * winning column's entries still without result. The category columns follow those, and then the
 * euro column, which is present only when conEuros is true.
 */
#include "Desenlaces.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Controles.h"
#include "Formato.h"
#include "Numeros.h"
#include "Signos.h"

namespace velarion {

namespace {

// The category count as an int, to compare with Qt's int rows and sections and to drive the chart
// loop.
constexpr int kCategorias = static_cast<int>(kCategoriasDePremio);



}  // namespace

// entradas_ takes the indices of every entry of `columna` still at kSinResultado, in index order,
// so sign column c shows entry entradas_[c]. anticuado_ is cleared, so fresh rows are not greyed.
void ModeloDesenlaces::Poner(const ColumnaGanadora& columna, std::vector<DesenlacePendiente> filas, bool conEuros) {
  beginResetModel();
  entradas_.clear();
  for (std::size_t e = 0; e < columna.size(); ++e) {
    if (columna[e] == kSinResultado) entradas_.push_back(e);
  }
  filas_ = std::move(filas);
  conEuros_ = conEuros;
  anticuado_ = false;
  endResetModel();
}

// With filas_ empty, columnCount returns 0, so the view shows neither rows nor column headers.
void ModeloDesenlaces::Vaciar() {
  beginResetModel();
  entradas_.clear();
  filas_.clear();
  conEuros_ = false;
  anticuado_ = false;
  endResetModel();
}

void ModeloDesenlaces::PonerNombres(const std::array<QString, kPartidos + 1>& nombres) {
  nombres_ = nombres;
  // Names reach only the headers. With no rows there are no columns and nothing to refresh.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ModeloDesenlaces::PonerAnticuado(bool anticuado) {
  // Skipping a repeat avoids repainting every cell. Only the foreground role changes, because that
  // is the only thing data reads from anticuado_.
  if (anticuado_ == anticuado) return;
  anticuado_ = anticuado;
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

const DesenlacePendiente* ModeloDesenlaces::Fila(int fila) const {
  // Gives null for any row outside the table, such as the -1 of an invalid index.
  return fila >= 0 && fila < rowCount() ? &filas_[static_cast<std::size_t>(fila)] : nullptr;
}

int ModeloDesenlaces::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloDesenlaces::columnCount(const QModelIndex& padre) const {
  if (padre.isValid() || filas_.empty()) return 0;
  // For example, two pending entries with euros give 2 + kCategorias + 1 columns. Without rows the
  // count is 0 even when entries are pending.
  return static_cast<int>(entradas_.size()) + kCategorias + (conEuros_ ? 1 : 0);
}

QVariant ModeloDesenlaces::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const auto c = static_cast<std::size_t>(indice.column());
  const bool signo = c < entradas_.size();
  // Alignment and the grey colour are answered before any row is read, so they depend only on the
  // column and on anticuado_.
  if (rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(signo ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  if (rol == Qt::ForegroundRole && anticuado_) return QColor(Qt::gray);
  if (rol != Qt::DisplayRole) return {};
  const DesenlacePendiente& d = filas_[static_cast<std::size_t>(indice.row())];
  if (signo) {
    const std::size_t e = entradas_[c];
    // The pleno comes as a string from HallarRESULTADOPOSICION. Every other entry comes as the
    // single character TextoSigno gives.
    return e == kEntradaPleno ? QString::fromStdString(HallarRESULTADOPOSICION(d.columna[e]))
                              : QString(QLatin1Char(TextoSigno(d.columna[e])));
  }
  // For example, with 3 pending entries, column 4 gives r = 1, the second category. Column 3 +
  // kCategorias is the euro column, which exists only when conEuros_ is true.
  const std::size_t r = c - entradas_.size();
  if (r < kCategorias) return QString::number(d.premiados[r]);
  return ImporteDelUsuario(d.euros);
}

QVariant ModeloDesenlaces::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  // Row headers are 1-based: section 0 shows 1.
  if (orientacion == Qt::Vertical) return rol == Qt::DisplayRole ? QVariant(seccion + 1) : QVariant();
  if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole) return {};
  const bool ayuda = rol == Qt::ToolTipRole;
  const auto c = static_cast<std::size_t>(seccion);
  if (c < entradas_.size()) {
    const std::size_t e = entradas_[c];
    if (ayuda) {
      const QString numero = e == kEntradaPleno ? QStringLiteral("Pleno al 15") : QStringLiteral("Partido %1").arg(e + 1);
      // The tooltip adds the match's name only when one was set, for example "Partido 5: "
      // followed by the name of entry 4.
      return nombres_[e].isEmpty() ? numero : numero + QStringLiteral(": ") + nombres_[e];
    }
    return e == kEntradaPleno ? QStringLiteral("P15") : QString::number(e + 1);
  }
  const std::size_t r = c - entradas_.size();
  // This is also computed for the euro column, but only the category branch uses it.
  const int aciertos = AciertosDeCategoria(r);
  // "De 10" and the like: match 10 has its own column.
  if (r < kCategorias) {
    return ayuda ? QStringLiteral("Apuestas del sistema con %1 aciertos en este desenlace").arg(aciertos)
                 : QStringLiteral("De %1").arg(aciertos);
  }
  return ayuda ? QStringLiteral("Lo que ganan las apuestas del sistema en este desenlace, en euros")
               : QStringLiteral("Ganancia");
}

int ModeloDesenlaces::AnchoColumna(int columna) const {
  const auto c = static_cast<std::size_t>(columna);
  // Pixel widths: 34 for the pleno's sign, 20 for any other sign, 44 for a category count and 84
  // for euros. Past the sign columns, the unsigned subtraction cannot wrap.
  if (c < entradas_.size()) return entradas_[c] == kEntradaPleno ? 34 : 20;
  return c - entradas_.size() < kCategorias ? 44 : 84;
}

void ModeloCategorias::Poner(const EstimacionColumna& estimacion) {
  beginResetModel();
  estimacion_ = estimacion;
  endResetModel();
}

void ModeloCategorias::Vaciar() {
  beginResetModel();
  estimacion_.reset();
  endResetModel();
}

int ModeloCategorias::rowCount(const QModelIndex& padre) const {
  // Without an estimate there are no rows, but columnCount stays 4, so the headers still show.
  return padre.isValid() || !estimacion_ ? 0 : kCategorias;
}

int ModeloCategorias::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 4; }

QVariant ModeloCategorias::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || !estimacion_ || indice.row() >= kCategorias) return {};
  if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (rol != Qt::DisplayRole) return {};
  const auto r = static_cast<std::size_t>(indice.row());
  const QString sinDatos = QStringLiteral("sin datos");
  switch (indice.column()) {
    case 0: return QString::number(AciertosDeCategoria(r));
    case 1: return QString::number(estimacion_->premiados[r]);
    // Both the public's expected winners and the prize may be absent; either one then reads "sin
    // datos".
    case 2: return estimacion_->premios.otros[r] ? ImporteDelUsuario(*estimacion_->premios.otros[r]) : sinDatos;
    default: return estimacion_->premios.premio[r] ? ImporteDelUsuario(*estimacion_->premios.premio[r]) : sinDatos;
  }
}

QVariant ModeloCategorias::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion == Qt::Vertical || (rol != Qt::DisplayRole && rol != Qt::ToolTipRole)) return {};
  static const char* const kTitulos[] = {"Aciertos", "Acertantes", "Otros", "Premio"};
  static const char* const kAyudas[] = {
      "La categoría", "Las apuestas del sistema que la aciertan",
      "Los acertantes que se esperan del resto del público", "Lo que se estima que cobra cada acertante, en euros"};
  // Clamping keeps any section index inside the four titles.
  const auto c = static_cast<std::size_t>(std::clamp(seccion, 0, 3));
  return QString::fromUtf8(rol == Qt::DisplayRole ? kTitulos[c] : kAyudas[c]);
}

void GraficoCategorias::Poner(const std::optional<PorCategoria<double>>& probabilidades) {
  // A nullopt leaves only the category names under an empty frame on the next paint.
  probabilidades_ = probabilidades;
  update();
}

void GraficoCategorias::paintEvent(QPaintEvent* /*evento*/) {
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  pintor.setPen(Qt::black);
  pintor.drawRect(rect().adjusted(0, 0, -1, -1));
  const QFontMetrics medidas(font());
  const int linea = medidas.height();
  // The percentages in a lighter hand, narrow enough for "100,0 %" over every bar.
  QFont cifras = font();
  cifras.setBold(false);
  cifras.setPointSizeF(font().pointSizeF() - 1);
  // Each category gets an equal share of the width; the pixels left over by the integer division
  // stay blank at the right.
  const int ancho = width() / kCategorias;
  const int base = height() - linea - 2;      // the categories' names below it
  const int alturaMaxima = base - linea - 4;  // a percentage above the tallest bar
  for (int r = 0; r < kCategorias; ++r) {
    const QRect celda(r * ancho, base, ancho, linea);
    pintor.setPen(Qt::black);
    const auto categoria = static_cast<std::size_t>(r);
    pintor.drawText(celda, Qt::AlignCenter, QString::number(AciertosDeCategoria(categoria)));
    if (!probabilidades_) continue;
    // For example, with alturaMaxima 100 and p = 0.256 the bar is 26 px high. The label is
    // FormatoFijo(256, 1 decimal), giving 25.6 or 25,6 with the user's separators, followed by "
    // %".
    const double p = std::clamp((*probabilidades_)[categoria], 0.0, 1.0);
    const int alto = static_cast<int>(std::lround(p * alturaMaxima));
    // The bar is half a cell wide and starts a quarter cell in, so it sits centred above its
    // category's name.
    const QRect barra(r * ancho + ancho / 4, base - alto, ancho / 2, alto);
    pintor.fillRect(barra, ColorQt(0x0080C0FF));
    pintor.drawRect(barra.adjusted(0, 0, -1, -1));
    const QString texto =
        QString::fromStdString(FormatoFijo(std::llround(p * 1000), 1, false, SeparadoresDelUsuario())) + " %";
    pintor.setFont(cifras);
    pintor.drawText(QRect(r * ancho, base - alto - linea - 1, ancho, linea), Qt::AlignCenter, texto);
    // The widget font is restored so the next category's name is drawn in it.
    pintor.setFont(font());
  }
}

}  // namespace velarion
