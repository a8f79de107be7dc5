/*
 * Formats the help text for a list of command-line options, one entry per option. Each entry gives
 * the option's names, with one dash for single letters and two otherwise, and the value's name. It
 * then pads to column 29 and wraps the description at 80 columns, indenting each continuation line
 * to column 29.
 */
#include "Ayuda.h"

#include <QStringList>

namespace velarion {

QString TextoOpciones(const QList<QCommandLineOption>& opciones) {
  constexpr qsizetype kSangria = 29;
  constexpr qsizetype kAncho = 80;
  QString ayuda;
  for (const QCommandLineOption& opcion : opciones) {
    QStringList nombres;
    for (const QString& nombre : opcion.names()) {
      if (nombre == QStringLiteral("help")) continue;  // understood, not shown: the program speaks Spanish
      nombres << (nombre.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nombre;
    }
    QString cabeza = QStringLiteral("  ") + nombres.join(QStringLiteral(", "));
    if (!opcion.valueName().isEmpty()) cabeza += QLatin1Char(' ') + opcion.valueName();
    // The description in words, wrapped to the width beside the names.
    QString linea = cabeza.leftJustified(kSangria - 1) + QLatin1Char(' ');
    // Names of 28 characters or more push the description onto its own line, indented to column
    // 29.
    if (cabeza.size() >= kSangria - 1) linea = cabeza + QLatin1Char('\n') + QString(kSangria, QLatin1Char(' '));
    qsizetype ocupado = kSangria;
    bool primera = true;
    for (const QString& palabra : opcion.description().split(QLatin1Char(' '))) {
      // A break happens only before a word that is not first on its line, so one word longer than
      // the room left still makes a line wider than 80.
      if (!primera && ocupado + 1 + palabra.size() > kAncho) {
        linea += QLatin1Char('\n') + QString(kSangria, QLatin1Char(' '));
        ocupado = kSangria;
        primera = true;
      }
      if (!primera) {
        linea += QLatin1Char(' ');
        ++ocupado;
      }
      linea += palabra;
      ocupado += palabra.size();
      primera = false;
    }
    ayuda += linea + QLatin1Char('\n');
  }
  return ayuda;
}

}  // namespace velarion
