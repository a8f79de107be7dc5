/*
 * Reads percentages files: the bytes are loaded under a size cap, checked to be text, decoded and
 * split into lines, each data line is parsed into three or four numbers, and the rows are then
 * divided by their sums. LeerFilasPorcentajes keeps the numbers as written; Normalizar divides
 * them; LeerPorcentajes and the LeerFichero functions chain these steps. A line fault returns a
 * message naming the file and the line, counting skipped lines too.
 */
#include "Porcentajes.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

#include "FicheroLectura.h"
#include "Rutas.h"
#include "Texto.h"

namespace velarion {

namespace {

// 1 << 20 is 1,048,576 bytes, checked against the file's length before any buffer is made.
constexpr qint64 kMaximo = 1 << 20;

// Only space and tab: any other whitespace stays inside a piece and makes it no number.
bool EsBlanco(QChar c) { return c == u' ' || c == u'\t'; }

// A number as the file writes it: digits, one "." or "," (not both), one
// "%" at the end. Nothing for anything else; a sign is handled apart.
std::optional<double> Numero(QString texto) {
  // Only one "%" is removed, so "5%%" keeps one and fails the character check.
  if (texto.endsWith(u'%')) texto.chop(1);
  const bool punto = texto.contains(u'.');
  const bool coma = texto.contains(u',');
  // "1.234,5" is refused rather than read with a grouping separator.
  if (punto && coma) return std::nullopt;
  if (coma) texto.replace(u',', u'.');
  if (texto.count(u'.') > 1) return std::nullopt;
  bool cifras = false;
  for (const QChar c : texto) {
    // QChar::isDigit also accepts digits of other scripts; only 0 to 9 pass.
    if (c.isDigit() && c.unicode() < 128) {
      cifras = true;
    } else if (c != u'.') {
      return std::nullopt;
    }
  }
  // "." or "%" alone holds no digit and is no number.
  if (!cifras) return std::nullopt;
  bool bien = false;
  const double valor = texto.toDouble(&bien);
  if (!bien || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

// A piece of the file as a message quotes it: what cannot be printed shows
// as the replacement character, never as a control character on a terminal.
QString Citado(QString texto) {
  for (QChar& c : texto) {
    if (!c.isPrint()) c = QChar::ReplacementCharacter;
  }
  return texto;
}

// UTF-16 text (a byte-order mark, or the NUL bytes of its ASCII characters)
// and other binary files: no line of it is worth reading as numbers.
bool EsTexto(const QByteArray& contenido) {
  if (contenido.startsWith("\xFF\xFE") || contenido.startsWith("\xFE\xFF")) return false;
  return !contenido.contains('\0');
}

}  // namespace

std::optional<PorcentajesJornada> Normalizar(const FilasPorcentajes& filas) {
  // Generic over the row's length (3 signs or 4 goal values). A sum that is not above 0, or is NaN
  // or infinite, gives nothing; otherwise each value is divided by it: {2, 1, 1} sums 4 and gives
  // {0.5, 0.25, 0.25}.
  const auto Fila = [](const auto& numeros) -> std::optional<std::decay_t<decltype(numeros)>> {
    double suma = 0;
    for (const double v : numeros) suma += v;
    if (!(suma > 0) || !std::isfinite(suma)) return std::nullopt;
    auto fila = numeros;
    for (double& v : fila) v /= suma;
    return fila;
  };
  PorcentajesJornada p;
  for (std::size_t m = 0; m < kPartidos; ++m) {
    const auto fila = Fila(filas.signos[m]);
    // One bad match row discards the whole matchday.
    if (!fila) return std::nullopt;
    p.signos[m] = *fila;
  }
  if (filas.pleno) {
    const auto casa = Fila((*filas.pleno)[0]);
    const auto fuera = Fila((*filas.pleno)[1]);
    // When either pleno row fails, the pleno is dropped silently and the matches still count.
    if (casa && fuera) p.pleno = {{*casa, *fuera}};
  }
  return p;
}

Resultado<FilasPorcentajes> LeerFilasPorcentajes(const QByteArray& contenido, const QString& nombre,
                                                 FilasVacias vacias) {
  // Checked on the raw bytes before any decoding.
  if (!EsTexto(contenido)) return Fallo{QStringLiteral("%1: no es un texto en UTF-8 ni en Windows-1252").arg(nombre)};
  const QStringList lineas = DividirLineas(DecodificarTexto(contenido));
  FilasPorcentajes leidas;
  std::array<std::array<double, 4>, 2> pleno{};
  int datos = 0;  // lines of numbers taken
  for (qsizetype n = 0; n < lineas.size(); ++n) {
    const QString& linea = lineas[n];
    const auto primero = std::find_if_not(linea.cbegin(), linea.cend(), EsBlanco);
    if (primero == linea.cend() || *primero == u'#') continue;
    const auto Error = [&](const QString& que) {
      return Fallo{QStringLiteral("%1, línea %2: %3").arg(nombre).arg(n + 1).arg(que)};
    };
    // After 16 data lines any further data line is a fault; comments and blank lines may still
    // follow.
    if (datos == kPartidos + 2) {
      return Error(QStringLiteral("sobra esta línea: solo caben 14 partidos y las 2 líneas del pleno"));
    }
    QStringList trozos;
    QString trozo;
    for (const QChar c : linea) {
      // Runs of separators give no empty piece: "1;;2 3" is three numbers.
      if (EsBlanco(c) || c == u';') {
        if (!trozo.isEmpty()) trozos << trozo;
        trozo.clear();
      } else {
        trozo += c;
      }
    }
    if (!trozo.isEmpty()) trozos << trozo;
    const int esperados = datos < kPartidos ? 3 : 4;
    if (trozos.size() != esperados) return Error(QStringLiteral("se esperaban %1 números").arg(esperados));
    std::array<double, 4> valores{};
    double suma = 0;
    for (int v = 0; v < esperados; ++v) {
      const QString& t = trozos[v];
      // "-5" is reported as negative; a "-" before something that is not a number gets the generic
      // message.
      if (t.startsWith(u'-') && Numero(t.mid(1))) return Error(QStringLiteral("un porcentaje no puede ser negativo"));
      const std::optional<double> valor = Numero(t);
      if (!valor) return Error(QStringLiteral("«%1» no es un número").arg(Citado(t)));
      valores[static_cast<std::size_t>(v)] = *valor;
      suma += *valor;
    }
    // Each number is finite, but their sum can still overflow to infinity.
    if (!std::isfinite(suma)) return Error(QStringLiteral("los números son demasiado grandes"));
    // No number can be negative here, so a sum not above 0 means a row of zeros, taken only with
    // FilasVacias::Admitidas.
    if (!(suma > 0) && vacias == FilasVacias::Prohibidas) return Error(QStringLiteral("los números suman 0"));
    if (datos < kPartidos) {
      leidas.signos[static_cast<std::size_t>(datos)] = {valores[0], valores[1], valores[2]};
    } else {
      // datos - kPartidos is 0 for the home line and 1 for the away line.
      pleno[static_cast<std::size_t>(datos - kPartidos)] = valores;
    }
    ++datos;
  }
  if (datos < kPartidos) {
    return Fallo{QStringLiteral("%1: faltan partidos: hay %2 líneas de 14").arg(nombre).arg(datos)};
  }
  if (datos == kPartidos + 1) {
    return Fallo{QStringLiteral("%1: falta la segunda línea del pleno, la del equipo visitante").arg(nombre)};
  }
  // With exactly 14 data lines the pleno stays empty.
  if (datos == kPartidos + 2) leidas.pleno = pleno;
  return leidas;
}

Resultado<PorcentajesJornada> LeerPorcentajes(const QByteArray& contenido, const QString& nombre) {
  Resultado<FilasPorcentajes> filas = LeerFilasPorcentajes(contenido, nombre, FilasVacias::Prohibidas);
  if (!filas) return Fallo{filas.error()};
  // With FilasVacias::Prohibidas every row read sums more than 0, pleno rows included, so
  // Normalizar gives a value.
  return *Normalizar(*filas);  // no row sums 0 here
}

Resultado<QByteArray> LeerContenidoPorcentajes(const QString& ruta) {
  const QString nombre = QFileInfo(RutaLegible(ruta)).fileName();
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(RutaDelSistema(ruta));
  if (!fichero) return Fallo{QStringLiteral("%1: %2").arg(nombre, QString::fromStdString(fichero.error()))};
  if (fichero->Longitud() > static_cast<std::uint64_t>(kMaximo)) {
    return Fallo{QStringLiteral("%1: es demasiado grande para ser un fichero de porcentajes").arg(nombre)};
  }
  QByteArray contenido(static_cast<qsizetype>(fichero->Longitud()), Qt::Uninitialized);
  qsizetype hecho = 0;
  // Reads until the buffer is full; a read of 0 bytes ends early, and the truncate below keeps
  // only what was read.
  while (hecho < contenido.size()) {
    const Lectura<std::size_t> n = fichero->Leer(static_cast<std::uint64_t>(hecho), contenido.data() + hecho,
                                                 static_cast<std::size_t>(contenido.size() - hecho));
    if (!n) return Fallo{QStringLiteral("%1: %2").arg(nombre, QString::fromStdString(n.error()))};
    if (*n == 0) break;
    hecho += static_cast<qsizetype>(*n);
  }
  contenido.truncate(hecho);
  return contenido;
}

Resultado<PorcentajesJornada> LeerFicheroPorcentajes(const QString& ruta) {
  const Resultado<QByteArray> contenido = LeerContenidoPorcentajes(ruta);
  if (!contenido) return Fallo{contenido.error()};
  return LeerPorcentajes(*contenido, QFileInfo(RutaLegible(ruta)).fileName());
}

Resultado<FilasPorcentajes> LeerFicheroFilasPorcentajes(const QString& ruta) {
  const Resultado<QByteArray> contenido = LeerContenidoPorcentajes(ruta);
  if (!contenido) return Fallo{contenido.error()};
  return LeerFilasPorcentajes(*contenido, QFileInfo(RutaLegible(ruta)).fileName(), FilasVacias::Prohibidas);
}

}  // namespace velarion
