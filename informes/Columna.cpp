/*
 * Parses and writes the 16-character command-line form of a winning column: per match a sign read
 * by LeerSigno, or '0' for no result, then the two-character pleno.
 */
#include "Columna.h"

namespace velarion {

std::optional<ColumnaGanadora> LeerColumna(const QString& texto) {
  if (texto.size() != 16) return std::nullopt;
  ColumnaGanadora columna = ColumnaSinResultado();
  for (qsizetype m = 0; m < kPartidos; ++m) {
    const char16_t c = texto[m].unicode();
    // '0' leaves the entry as ColumnaSinResultado set it.
    if (c == u'0') continue;
    // Non-ASCII characters are refused before the narrowing cast, which could otherwise turn one,
    // e.g. U+0131, into the accepted '1'.
    const std::uint8_t signo = c < 0x80 ? LeerSigno(static_cast<char>(c)) : kSinResultado;
    if (signo == kSinResultado) return std::nullopt;
    columna[static_cast<std::size_t>(m)] = signo;
  }
  const QString pleno = texto.mid(kPartidos);
  if (pleno == QStringLiteral("--")) return columna;
  // Every remaining character must be one of these before HallarPOSICIONRESULTADO looks up its
  // position.
  for (const QChar c : pleno) {
    if (!QStringLiteral("012Mm").contains(c)) return std::nullopt;
  }
  columna[kEntradaPleno] = static_cast<std::uint8_t>(HallarPOSICIONRESULTADO(pleno.toStdString()));
  return columna;
}

QString TextoColumna(const ColumnaGanadora& columna) {
  QString texto;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    // Any entry above kSigno2 prints as '0'.
    texto += columna[m] <= kSigno2 ? QChar::fromLatin1(TextoSigno(columna[m])) : QLatin1Char('0');
  }
  const std::uint8_t pleno = columna[kEntradaPleno];
  // A pleno outside 1 to kPlenos writes as "--".
  return texto +
         (pleno >= 1 && pleno <= kPlenos ? QString::fromStdString(FormaAlmacenada(pleno)) : QStringLiteral("--"));
}

}  // namespace velarion
