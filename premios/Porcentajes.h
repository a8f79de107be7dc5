#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "Estimacion.h"
#include "Resultado.h"

namespace velarion {

// A percentages file: what share of the public's bets each sign of each
// match has, and optionally each goal value of each team of the pleno. Text
// in UTF-8 or Windows-1252, lines ending CR LF, LF or CR. Blank lines and
// lines whose first non-blank character is "#" are skipped; then 14 lines of
// three numbers (1, X, 2) for matches 1 to 14, then optionally 2 lines of
// four numbers (0, 1, 2, M goals) for the home and the away team. Numbers
// are separated by blanks, tabs or ";", with "." or "," as decimal
// separator (not both, no grouping) and an optional "%" after them. Each
// line is normalised by its sum. A fault gives a message naming the file
// (`nombre`) and the line, and nothing of the file is taken.
Resultado<PorcentajesJornada> LeerPorcentajes(const QByteArray& contenido, const QString& nombre);

// The numbers of such a file as they are written, before any sum is taken.
struct FilasPorcentajes {
  std::array<std::array<double, 3>, kPartidos> signos{};
  std::optional<std::array<std::array<double, 4>, 2>> pleno;

  bool operator==(const FilasPorcentajes&) const = default;
};

// Whether a line of zeros, a row nobody filled in, is taken.
enum class FilasVacias { Prohibidas, Admitidas };

// The file's lines, checked as LeerPorcentajes checks them.
Resultado<FilasPorcentajes> LeerFilasPorcentajes(const QByteArray& contenido, const QString& nombre,
                                                 FilasVacias vacias);

// Each row by its sum: nothing when a match's row sums 0; the pleno only
// when both of its rows sum more than 0.
std::optional<PorcentajesJornada> Normalizar(const FilasPorcentajes& filas);

// The bytes of a percentages file at `ruta` (the system's bytes, as Rutas.h
// keeps them); a file larger than a megabyte is no percentages file. A
// failure names the file.
Resultado<QByteArray> LeerContenidoPorcentajes(const QString& ruta);

// The file at `ruta` read and taken.
Resultado<PorcentajesJornada> LeerFicheroPorcentajes(const QString& ruta);

// Its lines, checked as LeerPorcentajes checks them.
Resultado<FilasPorcentajes> LeerFicheroFilasPorcentajes(const QString& ruta);

}  // namespace velarion
