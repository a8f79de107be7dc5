#pragma once

#include <QByteArray>
#include <QString>

#include "Resultado.h"

namespace velarion {

// The program's own files, in its folder.
inline const QString kFicheroColumna = QStringLiteral("Velarion_CG.txt");
inline const QString kFicheroUltimo = QStringLiteral("FICHEROS.TXT");
inline const QString kFicheroInforme = QStringLiteral("Velarion_TEMP.txt");
inline const QString kFicheroPorcentajes = QStringLiteral("Velarion_porcentajes.txt");

// Removes what a write of one of the program's files left behind when the
// program was killed between writing its temporary copy and putting it in
// place: regular files named as one of those files, a dot and six letters
// or digits.
void BorrarTemporalesAbandonados(const QString& directorio);

// The file of `directorio` named `nombre` in any letter case: the exact name
// when it exists, otherwise the first match in name order; "" when none.
QString BuscarFichero(const QString& directorio, const QString& nombre);

// The first line of a file, up to its first CR or LF or its end. A failure
// when the file is no regular file (a FIFO would block), cannot be read, or
// has no line at all (zero bytes). At most `maximo` bytes are read.
Resultado<QByteArray> LeerPrimeraLinea(const QString& ruta, qint64 maximo = 1 << 20);

// The first `maximo` bytes of a file (fewer when it is shorter). A failure
// when it is no regular file or cannot be read.
Resultado<QByteArray> LeerPrincipio(const QString& ruta, qint64 maximo);

}  // namespace velarion
