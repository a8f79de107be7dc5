#pragma once

#include <QString>
#include <QStringList>

#include "DefinicionSistema.h"
#include "Esperado.h"

namespace velarion {

inline const QString kProgramaSistema = QStringLiteral("velarion-sistema");

// What the user asked velarion-sistema for.
struct OrdenSistema {
  bool ayuda = false;
  bool version = false;
  DefinicionSistema definicion;
  QString sistema;     // the system file the definition was read from, as the system's bytes
  QString comprobar;   // a bets file to check against the filtered set instead of building
  QString salida;      // where the bets go; empty: standard output
  bool json = false;
};

// The arguments (the program's name first, paths as the system's bytes)
// read; on wrong usage, what is wrong, naming the option.
Esperado<OrdenSistema, QString> LeerOrdenSistema(const QStringList& argumentos);

// The help text, made from the options' own descriptions.
QString AyudaSistema();

}  // namespace velarion
