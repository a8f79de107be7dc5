/*
 * Finds the program's files by name in any letter case, removes temporary copies left by
 * interrupted saves, and reads a bounded first line or first bytes of a file. Both readers go
 * through FicheroLectura, reading at explicit offsets in a loop until the limit, the end or a
 * failure.
 */
#include "FicherosPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "FicheroLectura.h"
#include "Rutas.h"

namespace velarion {

QString BuscarFichero(const QString& directorio, const QString& nombre) {
  const QDir dir(directorio);
  // The exact name is tried first so it wins over case variants; the directory scan runs only when
  // it is missing.
  if (QFileInfo::exists(dir.filePath(nombre))) return nombre;
  QStringList nombres =
      dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& candidato : nombres) {
    if (candidato.compare(nombre, Qt::CaseInsensitive) == 0) return candidato;
  }
  return {};
}

void BorrarTemporalesAbandonados(const QString& directorio) {
  QDir dir(directorio);
  for (const QString& nombre : {kFicheroColumna, kFicheroUltimo, kFicheroInforme, kFicheroPorcentajes}) {
    // The glob accepts any six characters; the expression then keeps only letters and digits, with
    // the name escaped so its dots match literally.
    const QRegularExpression temporal(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(nombre)));
    for (const QString& candidato : dir.entryList({nombre + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden)) {
      const QFileInfo datos(dir.filePath(candidato));
      if (temporal.match(candidato).hasMatch() && datos.isFile() && !datos.isSymLink()) dir.remove(candidato);
    }
  }
}

Resultado<QByteArray> LeerPrimeraLinea(const QString& ruta, qint64 maximo) {
  // Only a regular file: a FIFO would block, a device never end.
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(RutaDelSistema(ruta));
  if (!fichero) return Fallo{QString::fromStdString(fichero.error())};
  QByteArray linea;
  char trozo[4096];
  for (std::uint64_t posicion = 0; linea.size() < maximo;) {
    // Each read asks for at most the buffer size and what is left under maximo, so the line never
    // exceeds maximo bytes.
    const std::size_t pedido = static_cast<std::size_t>(qMin<qint64>(sizeof trozo, maximo - linea.size()));
    const Lectura<std::size_t> leidos = fichero->Leer(posicion, trozo, pedido);
    if (!leidos) return Fallo{QString::fromStdString(leidos.error())};
    if (*leidos == 0) break;
    posicion += *leidos;
    const char* fin = std::find_if(trozo, trozo + *leidos, [](char c) { return c == '\r' || c == '\n'; });
    linea.append(trozo, fin - trozo);
    // A CR or LF in this chunk ends the line; a file starting with one returns an empty line as a
    // success, not the failure below.
    if (fin != trozo + *leidos) return linea;
  }
  if (linea.isEmpty()) return Fallo{QStringLiteral("el fichero no tiene ninguna línea")};
  return linea;
}

Resultado<QByteArray> LeerPrincipio(const QString& ruta, qint64 maximo) {
  const Lectura<FicheroLectura> fichero = FicheroLectura::Abrir(RutaDelSistema(ruta));
  if (!fichero) return Fallo{QString::fromStdString(fichero.error())};
  QByteArray principio(static_cast<qsizetype>(qMin<std::uint64_t>(fichero->Longitud(), maximo)), Qt::Uninitialized);
  qsizetype hecho = 0;
  while (hecho < principio.size()) {
    const Lectura<std::size_t> n = fichero->Leer(static_cast<std::uint64_t>(hecho), principio.data() + hecho,
                                                 static_cast<std::size_t>(principio.size() - hecho));
    if (!n) return Fallo{QString::fromStdString(n.error())};
    if (*n == 0) break;
    hecho += static_cast<qsizetype>(*n);
  }
  // A file that ends before its reported length is cut to what was actually read.
  principio.truncate(hecho);
  return principio;
}

}  // namespace velarion
