#pragma once

#include <QString>
#include <QStringList>

#include "TablaApuestas.h"

namespace velarion {

// The sixteen hit lines, 15 hits first: "De 15 : 0" ... "De  0 : 12".
QStringList LineasAciertos(const ContadorAciertos& contador);

// The hits summary report: the sixteen hit lines, each with CR LF.
QString TextoResumenAciertos(const ContadorAciertos& contador);

}  // namespace velarion
