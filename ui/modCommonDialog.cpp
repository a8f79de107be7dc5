#include "modCommonDialog.h"

#include "Plataforma.h"

namespace velarion {

QString modCommonDialog::MostrarDialogoAbrir() {
  QList<FiltroFichero> filtros;
  const QStringList partes = DialogoFiltro.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) filtros.append({partes[i], partes[i + 1]});

  int indice = DialogoIndiceFiltro;
  const QString elegido = plataforma_.ElegirFichero(DialogoPropietario, DialogoTitulo, filtros, indice);
  if (elegido.isEmpty()) {
    DialogoFichero.clear();
  } else {
    DialogoIndiceFiltro = indice;
    // No trimming: on Linux a file name may begin or end with a blank.
    DialogoFichero = CortarEnNulo(elegido);
  }
  return DialogoFichero;
}

QString CortarEnNulo(const QString& texto) {
  const qsizetype nulo = texto.indexOf(QChar(u'\0'));
  return nulo < 0 ? texto : texto.left(nulo);
}

}  // namespace velarion
