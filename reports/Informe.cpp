/*
 * Writes a text report, with CR LF line ends, to a file and opens it in the platform's viewer,
 * showing an error message when either step fails. On Windows the text is encoded in the system's
 * code page, elsewhere in UTF-8. The hit summary is built here as well.
 */
#include "Informe.h"

#include <QStringEncoder>

#include "Escritura.h"
#include "Escrutinio.h"
#include "Plataforma.h"

namespace velarion {

namespace {

const QString kErrorInforme = QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (");
const QString kFinDeLinea = QStringLiteral("\r\n");

}  // namespace

QByteArray CodificarInforme(const QString& texto) {
#ifdef Q_OS_WIN
  QStringEncoder codificador(QStringConverter::System);
  return codificador.encode(texto);
#else
  return texto.toUtf8();
#endif
}

void GenerarFicheroBlocNotas(Plataforma& plataforma, QWidget* propietario, const QString& texto, const QString& ruta) {
  QString descripcion;
  // The viewer is only asked after a successful write; both failures report through `descripcion`.
  if (!EscribirFichero(ruta, CodificarInforme(texto + kFinDeLinea), &descripcion) ||
      !plataforma.AbrirEnVisor(ruta, descripcion)) {
    plataforma.Mensaje(propietario, IconoMensaje::Error, kErrorInforme + descripcion + QStringLiteral(")"));
  }
}

QString TextoResumenAciertos(const ContadorAciertos& contador) {
  QString texto;
  // Sixteen lines, from 15 hits down to 0.
  for (int k = 15; k >= 0; --k) {
    texto += QString::fromStdString(LineaAciertos(k, contador[static_cast<std::size_t>(k)])) + kFinDeLinea;
  }
  return texto;
}

}  // namespace velarion
