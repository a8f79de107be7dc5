#include "Desenlaces.h"

#include <QPainter>
#include <cmath>

#include "Controles.h"
#include "Formato.h"
#include "Numeros.h"
#include "Signos.h"

namespace velarion {

namespace {

constexpr int kCategorias = 6;

QString Importe(double euros) { return QString::fromStdString(FormatoDosDecimales(euros, SeparadoresDelUsuario())); }

}  // namespace

void ModeloDesenlaces::Poner(const ColumnaGanadora& columna, std::vector<DesenlacePendiente> filas, bool conEuros) {
  beginResetModel();
  entradas_.clear();
  for (std::size_t e = 0; e < columna.size(); ++e) {
    if (columna[e] == kSinResultado) entradas_.push_back(e);
  }
  filas_ = std::move(filas);
  conEuros_ = conEuros;
  endResetModel();
}

void ModeloDesenlaces::Vaciar() {
  beginResetModel();
  filas_.clear();
  endResetModel();
}

int ModeloDesenlaces::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloDesenlaces::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(entradas_.size()) + kCategorias + (conEuros_ ? 1 : 0);
}

QVariant ModeloDesenlaces::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid() || indice.row() >= rowCount()) return {};
  const auto c = static_cast<std::size_t>(indice.column());
  const bool signo = c < entradas_.size();
  if (rol == Qt::TextAlignmentRole)
    return QVariant::fromValue(signo ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  if (rol != Qt::DisplayRole) return {};
  const DesenlacePendiente& d = filas_[static_cast<std::size_t>(indice.row())];
  if (signo) {
    const std::size_t e = entradas_[c];
    return e == kEntradaPleno ? QString::fromStdString(HallarRESULTADOPOSICION(d.columna[e]))
                              : QString(QLatin1Char(TextoSigno(d.columna[e])));
  }
  const std::size_t r = c - entradas_.size();
  if (r < kCategorias) return QString::number(d.premiados[r]);
  return Importe(d.euros);
}

QVariant ModeloDesenlaces::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol != Qt::DisplayRole) return {};
  if (orientacion == Qt::Vertical) return seccion + 1;
  const auto c = static_cast<std::size_t>(seccion);
  if (c < entradas_.size()) {
    const std::size_t e = entradas_[c];
    return e == kEntradaPleno ? QStringLiteral("P15") : QString::number(e + 1);
  }
  const std::size_t r = c - entradas_.size();
  // "De 10" and the like: match 10 has its own column.
  if (r < kCategorias) return QStringLiteral("De %1").arg(15 - static_cast<int>(r));
  return QStringLiteral("Euros");
}

int ModeloDesenlaces::AnchoColumna(int columna) const {
  const auto c = static_cast<std::size_t>(columna);
  if (c < entradas_.size()) return entradas_[c] == kEntradaPleno ? 34 : 20;
  return c - entradas_.size() < kCategorias ? 44 : 80;
}

void GraficoCategorias::Poner(const std::optional<std::array<double, 6>>& probabilidades) {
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
  const int ancho = width() / kCategorias;
  const int base = height() - linea - 2;      // the categories' names below it
  const int alturaMaxima = base - linea - 4;  // a percentage above the tallest bar
  for (int r = 0; r < kCategorias; ++r) {
    const QRect celda(r * ancho, base, ancho, linea);
    pintor.setPen(Qt::black);
    pintor.drawText(celda, Qt::AlignCenter, QString::number(15 - r));
    if (!probabilidades_) continue;
    const double p = std::clamp((*probabilidades_)[static_cast<std::size_t>(r)], 0.0, 1.0);
    const int alto = static_cast<int>(std::lround(p * alturaMaxima));
    const QRect barra(r * ancho + ancho / 4, base - alto, ancho / 2, alto);
    pintor.fillRect(barra, ColorQt(0x0080C0FF));
    pintor.drawRect(barra.adjusted(0, 0, -1, -1));
    const QString texto =
        QString::fromStdString(FormatoFijo(std::llround(p * 1000), 1, false, SeparadoresDelUsuario())) + " %";
    pintor.setFont(cifras);
    pintor.drawText(QRect(r * ancho, base - alto - linea - 1, ancho, linea), Qt::AlignCenter, texto);
    pintor.setFont(font());
  }
}

}  // namespace velarion
