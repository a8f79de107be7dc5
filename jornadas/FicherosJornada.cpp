/*
 * Loads the fixtures file and a jornada's text or XML file from a folder, matching the name in any
 * letter case. Each load reads at most one byte past 1 MB. The text readers get only the first
 * megabyte, while the XML reader refuses a file that goes past it.
 */
#include "FicherosJornada.h"

#include <QDir>

#include "FicherosPrograma.h"

namespace velarion {

namespace {

constexpr qint64 kMaximo = 1 << 20;

// The first megabyte of the file and one byte more, which tells a larger file.
Resultado<QByteArray> Leer(const QString& directorio, const QString& nombre) {
  const QString encontrado = BuscarFichero(directorio, nombre);
  if (encontrado.isEmpty()) return Fallo{QStringLiteral("no existe")};
  // Asking for kMaximo + 1 bytes lets the XML load see that a file went past the cap.
  return LeerPrincipio(QDir(directorio).filePath(encontrado), kMaximo + 1);
}

QByteArray Principio(const Resultado<QByteArray>& leido) { return leido ? leido->left(kMaximo) : QByteArray(); }

}  // namespace

LecturaPartidos CargarPartidos(const QString& directorio, const QString& nombre) {
  const Resultado<QByteArray> leido = Leer(directorio, nombre);
  // A missing or unreadable file yields a default-constructed read.
  return leido ? LeerFicheroPartidos(Principio(leido)) : LecturaPartidos{};
}

LecturaJornadaTexto CargarJornadaTexto(const QString& directorio, const QString& jornada) {
  const Resultado<QByteArray> leido = Leer(directorio, QStringLiteral("jornada") + jornada + QStringLiteral(".txt"));
  return leido ? LeerJornadaTexto(Principio(leido)) : LecturaJornadaTexto{};
}

LecturaJornadaXml CargarJornadaXml(const QString& directorio, const QString& jornada) {
  const Resultado<QByteArray> leido = Leer(directorio, QStringLiteral("jornada") + jornada + QStringLiteral(".xml"));
  if (!leido || leido->size() > kMaximo) return {};  // missing, unreadable or too large: malformed
  return LeerJornadaXml(*leido);
}

}  // namespace velarion
