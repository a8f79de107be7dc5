#pragma once

#include <QString>
#include <optional>

#include "InformeColumna.h"
#include "Pendientes.h"
#include "TablaApuestas.h"

namespace velarion {

// A winning column scrutinised against a file's bets, the same for the
// window and for velarion-escrutinio.

// One column against a file's bets: its hits (each bet's in `aciertos`) and
// the estimate of a complete column; not the outcomes of a pending one. The
// calculator's report is the caller's.
ColumnaEscrutada EscrutarAciertos(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                  const TablaApuestas& tabla, AciertosApuesta& aciertos, const QString& texto,
                                  const ColumnaGanadora& columna);

// The best outcomes of a column with matches or the pleno pending, as
// `progreso` lets them be worked out; nothing when it stopped them. No
// memory for them is std::bad_alloc, as anywhere.
std::optional<DesenlacesEstimados> EscrutarDesenlaces(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                      const TablaApuestas& tabla, const ColumnaGanadora& columna,
                                                      const ProgresoPendientes& progreso = {});

// Both: the hits, and the outcomes when they are asked for and some are
// pending. Nothing when `progreso` stopped them.
std::optional<ColumnaEscrutada> EscrutarColumna(const OpcionesColumna& opciones, const FicheroEscrutado& fichero,
                                                const TablaApuestas& tabla, AciertosApuesta& aciertos,
                                                const QString& texto, const ColumnaGanadora& columna,
                                                const ProgresoPendientes& progreso = {});

// Whether the outcomes of `columna` are asked for and there are any.
bool ConDesenlaces(const OpcionesColumna& opciones, const ColumnaGanadora& columna);

}  // namespace velarion
