#include "frmOrdalino.h"

namespace velarion {

namespace {

const QString kTitulo = QStringLiteral("VELARION(ORDALINO WINDOWS 5.0)");

}  // namespace

frmOrdalino::frmOrdalino(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmOrdalino"));
  setWindowTitle(kTitulo);
  setFixedSize(529, 456);
}

}  // namespace velarion
