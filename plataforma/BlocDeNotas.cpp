/*
 * Writes a report file and opens it in the system's text viewer. A failed write or launch is
 * reported in a single error box.
 */
#include "BlocDeNotas.h"

#include <QStringEncoder>

#include "Escritura.h"
#include "Plataforma.h"

namespace velarion {

namespace {

const QString kErrorInforme = QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (");

}  // namespace

QByteArray CodificarInforme(const QString& texto) {
#ifdef Q_OS_WIN
  QStringEncoder codificador(QStringConverter::System);
  return codificador.encode(texto);
#else
  return texto.toUtf8();
#endif
}

void GenerarFicheroBlocNotas(Plataforma& plataforma, QObject* propietario, const QString& texto, const QString& ruta) {
  // The viewer is started only after the write succeeded; the text of either failure goes in
  // parentheses after the fixed message.
  Resultado<void> hecho = EscribirFichero(ruta, CodificarInforme(texto + QStringLiteral("\r\n")));
  if (hecho) hecho = plataforma.AbrirEnVisor(ruta);
  if (!hecho) plataforma.Mensaje(propietario, IconoMensaje::Error, kErrorInforme + hecho.error() + QStringLiteral(")"));
}

}  // namespace velarion
