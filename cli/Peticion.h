#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "ColumnaGanadora.h"
#include "InformeColumna.h"
#include "Resultado.h"

namespace velarion {

inline const QString kNombrePrograma = QStringLiteral("velarion-escrutinio");

// What the user asked velarion-escrutinio for.
struct Peticion {
  bool ayuda = false;
  bool version = false;
  QStringList ficheros;                             // bets files, as the system's bytes (see Rutas.h)
  QList<QPair<QString, ColumnaGanadora>> columnas;  // as written, and read
  OpcionesColumna escrutinio;                       // amounts, estimate, outcomes
  bool json = false;
  // Columns or shares that could not be read (a malformed column, a file
  // that cannot be read): said on standard error, the rest is done (nothing
  // is estimated without the shares), status 1.
  QStringList errores;
};

// The arguments (the program's name first) read; on wrong usage, what is wrong.
Esperado<Peticion, QString> LeerPeticion(const QStringList& argumentos);

// The help text, made from the options' own descriptions.
QString TextoAyuda();

}  // namespace velarion
