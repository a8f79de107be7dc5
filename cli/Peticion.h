#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "ColumnaGanadora.h"
#include "Estimacion.h"
#include "Pendientes.h"
#include "Resultado.h"

namespace velarion {

inline const QString kNombrePrograma = QStringLiteral("velarion-escrutinio");

// What the user asked velarion-escrutinio for.
struct Peticion {
  bool ayuda = false;
  QStringList ficheros;                             // bets files, as the system's bytes (see Rutas.h)
  QList<QPair<QString, ColumnaGanadora>> columnas;  // as written, and read
  std::optional<std::array<double, 6>> importes;    // per bet, 15 hits first
  // Prizes estimated from the public's shares and the revenue (the user's
  // bets are counted in when each file is read).
  std::optional<ModeloEstimacion> estimacion;
  bool pendientes = false;
  int mostrar = 10;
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
