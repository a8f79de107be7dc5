#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "Pendientes.h"
#include "TablaApuestas.h"

namespace velarion {

// What velarion-escrutinio found, before it is written as text or JSON.

// One bets file.
struct FicheroEscrutado {
  QString nombre;  // the path as given, in a readable form
  std::int32_t apuestas = 0;
  QStringList avisos;  // the import's warnings, in the main window's words
  QString error;       // the import failed: the main window's message; no columns follow
};

// One winning column against that file.
struct ColumnaEscrutada {
  QString texto;  // as given
  ContadorAciertos contador{};
  std::optional<QString> informe;  // the calculator's prize report, when amounts were given
  // The best outcomes of the pending matches, when asked for and some are pending.
  std::optional<DesenlacesPendientes> pendientes;
  QString error;  // the outcomes found no memory
};

}  // namespace velarion
