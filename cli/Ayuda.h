#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace velarion {

// The options as a program's help lists them: the names ("-h, --ayuda"
// and the value's name), then the description in words wrapped to 80
// columns beside them; "--help" is understood but not shown.
QString TextoOpciones(const QList<QCommandLineOption>& opciones);

}  // namespace velarion
