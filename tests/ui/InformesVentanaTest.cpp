// The single-bet detail, the hits summary report and the text viewer.

#include <sys/stat.h>

#include <QFileInfo>
#include <cstring>

#include "BlocDeNotas.h"
#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

class Informes : public Ventana {
 protected:
  QPushButton* Boton(int k) { return C<QPushButton>(QStringLiteral("cmdVerDetalle(%1)").arg(k)); }
  QString Detalle(int k) {
    plataforma_.mensajes.clear();
    Clic(Boton(k));
    EXPECT_EQ(plataforma_.mensajes.size(), 1);
    if (plataforma_.mensajes.isEmpty()) return {};
    EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Aviso);
    return plataforma_.mensajes[0].texto;
  }
};

TEST_F(Informes, DetalleDeLaLinea15) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", QByteArray("2X21X21X21X21X12\r\n") + "1X21X21X21X21X12\r\n"));
  Ganadora("1X21X21X21X21X");
  Pleno("1-2");
  ASSERT_FALSE(Boton(15)->isHidden());
  QString esperado;
  const char* signos = "1X21X21X21X21X";
  for (int m = 1; m <= 14; ++m) {
    esperado += QStringLiteral("%1. Partido%2   %3  \r\n").arg(m, 2).arg(m).arg(QChar(signos[m - 1]));
  }
  esperado += "15. Partido15 1-2\r\n";
  EXPECT_EQ(Detalle(15), esperado);
}

TEST_F(Informes, DetalleDeLaLinea14ConFalloDelPlenoYNombresEscritos) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", QByteArray("1X21X21X21X21XM0\r\n") + "22222222222222MM\r\n"));
  Ganadora("1X21X21X21X21X");
  Pleno("0-0");
  auto* primero = C<QLineEdit>("txtPartido(0)");
  QTest::keyClicks(primero, " <b>Eibar</b>");  // typed by the user, shown as it stands
  C<QLineEdit>("txtPartido(14)")->setText(QString::fromUtf8("Cádiz-Alavés"));
  const QString detalle = Detalle(14);
  const QStringList lineas = detalle.split("\r\n");
  ASSERT_EQ(lineas.size(), 16);
  EXPECT_EQ(lineas[0], " 1. Partido1 <b>Eibar</b>   1  ");
  EXPECT_EQ(lineas[9], "10. Partido10   1  ");
  EXPECT_EQ(lineas[14], QString::fromUtf8("15. Cádiz-Alavés 0-0 -> FALLO (Es M-0)"));
  EXPECT_EQ(lineas[15], "");  // every line ends in CR LF, the last one too
}

TEST_F(Informes, LosPartidosSinResultadoNoSalen) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", QByteArray("1X21X21X21X2XX00\r\n")));
  Ganadora("1X2-221X21X2-X");  // 12 results, matches 4 and 13 without; the bet misses match 5
  ASSERT_EQ(E("Label1", 11)->text(), "De 11 : 1");
  const QStringList lineas = Detalle(11).split("\r\n");
  ASSERT_EQ(lineas.size(), 14);  // 12 matches, the pleno, the empty end
  EXPECT_EQ(lineas[2], " 3. Partido3   2  ");
  EXPECT_EQ(lineas[3], " 5. Partido5   2   -> FALLO (Es X)");
  EXPECT_EQ(lineas[10], "12. Partido12   2  ");
  EXPECT_EQ(lineas[11], "14. Partido14   X  ");
  EXPECT_EQ(lineas[12], "15. Partido15 0-0 -> FALLO (Es 0-0)");  // the pleno has no result
}

TEST_F(Informes, ElResumenDeAciertosEnElFicheroYElVisor) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", Repetir("1X21X21X21X21X12\r\n", 10)));
  Ganadora("22X22X22X22X22");  // all 10 bets miss every match
  Clic(E("cmdVerenBlocdeNotas"));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_EQ(plataforma_.visores, QStringList{Ruta("Velarion_TEMP.txt")});
  QByteArray esperado;
  for (int k = 15; k >= 1; --k) esperado += QStringLiteral("De %1 : 0\r\n").arg(k, 2).toUtf8();
  esperado += "De  0 : 10\r\n\r\n";
  EXPECT_EQ(Leer("Velarion_TEMP.txt"), esperado);
}

TEST_F(Informes, SinLineasNoHayResumen) {
  Abrir();
  Clic(E("cmdVerenBlocdeNotas"));  // no scrutiny yet
  Clic(C<QCheckBox>("chkComprobacionAciertos"));
  Clic(C<QCheckBox>("chkComprobacionAciertos"));
  Clic(C<QCheckBox>("chkComprobacionAciertos"));  // unticked: the lines are empty
  Clic(E("cmdVerenBlocdeNotas"));
  ASSERT_EQ(plataforma_.mensajes.size(), 2);
  for (const auto& m : plataforma_.mensajes) {
    EXPECT_EQ(m.texto, "NO HAY DATOS PARA MOSTRAR EN EL BLOC DE NOTAS");
    EXPECT_EQ(m.icono, IconoMensaje::Error);
  }
  EXPECT_FALSE(Existe("Velarion_TEMP.txt"));
  EXPECT_TRUE(plataforma_.visores.isEmpty());
}

// CI runs as root, where permissions stop no write: these faults get past root.
TEST_F(Informes, FallosAlEscribirOAbrirElVisor) {
  const QString prefijo = "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (";
  Abrir();
  Clic(C<QCheckBox>("chkComprobacionAciertos"));
  Clic(C<QCheckBox>("chkComprobacionAciertos"));  // ticked again: sixteen lines of zeros

  QDir(dir_.path()).mkdir("Velarion_TEMP.txt");  // a directory in the report's place
  Clic(E("cmdVerenBlocdeNotas"));
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_TRUE(plataforma_.mensajes[0].texto.startsWith(prefijo));
  EXPECT_TRUE(plataforma_.mensajes[0].texto.endsWith(")"));
  EXPECT_GT(plataforma_.mensajes[0].texto.size(), prefijo.size() + 1);  // the system's description
  EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Error);
  EXPECT_TRUE(plataforma_.visores.isEmpty());
  QDir(Ruta("Velarion_TEMP.txt")).removeRecursively();

  // The file is written, the viewer cannot start.
  plataforma_.mensajes.clear();
  plataforma_.falloVisor = "no se ha encontrado ningún programa para mostrar ficheros de texto";
  Clic(E("cmdVerenBlocdeNotas"));
  EXPECT_EQ(plataforma_.Textos(),
            QStringList{prefijo + "no se ha encontrado ningún programa para mostrar ficheros de texto)"});
  EXPECT_TRUE(Existe("Velarion_TEMP.txt"));
  plataforma_.falloVisor.clear();

  // A file-size limit stops the write half-way; the old report stays whole.
  const QByteArray anterior = Leer("Velarion_TEMP.txt");
  plataforma_.mensajes.clear();
  plataforma_.visores.clear();
  {
    const LimiteDeTamano limite(20);
    Clic(E("cmdVerenBlocdeNotas"));
  }
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].texto, prefijo + "el fichero es demasiado grande)");
  EXPECT_EQ(Leer("Velarion_TEMP.txt"), anterior);
  EXPECT_TRUE(plataforma_.visores.isEmpty());
}

// A link in the report's place is followed to a regular file only: a FIFO or
// a directory at its end is never replaced.
TEST_F(Informes, UnEnlaceAAlgoQueNoEsUnFichero) {
  const QString prefijo = "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (";
  Abrir();
  Clic(C<QCheckBox>("chkComprobacionAciertos"));
  Clic(C<QCheckBox>("chkComprobacionAciertos"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Ruta("tuberia")).constData(), 0600), 0);
  QDir(dir_.path()).mkdir("carpeta");
  struct Caso {
    const char* destino;
    const char* error;
  };
  for (const Caso& caso : {Caso{"tuberia", "no es un fichero de datos"}, Caso{"carpeta", "es una carpeta"}}) {
    SCOPED_TRACE(caso.destino);
    plataforma_.mensajes.clear();
    QFile::remove(Ruta("Velarion_TEMP.txt"));
    ASSERT_TRUE(QFile::link(Ruta(caso.destino), Ruta("Velarion_TEMP.txt")));
    Clic(E("cmdVerenBlocdeNotas"));
    EXPECT_EQ(plataforma_.Textos(), QStringList{prefijo + caso.error + ")"});
    EXPECT_TRUE(QFileInfo(Ruta("Velarion_TEMP.txt")).isSymLink());
  }
  struct stat estado {};
  ASSERT_EQ(::stat(QFile::encodeName(Ruta("tuberia")).constData(), &estado), 0);
  EXPECT_TRUE(S_ISFIFO(estado.st_mode));
  EXPECT_TRUE(QFileInfo(Ruta("carpeta")).isDir());
  EXPECT_TRUE(plataforma_.visores.isEmpty());

  // A link to a regular file: the file gets the report, the link stays.
  Escribir("real.txt", "antes");
  QFile::remove(Ruta("Velarion_TEMP.txt"));
  ASSERT_TRUE(QFile::link(Ruta("real.txt"), Ruta("Velarion_TEMP.txt")));
  plataforma_.mensajes.clear();
  Clic(E("cmdVerenBlocdeNotas"));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_TRUE(Leer("real.txt").startsWith("De 15 : 0"));
  EXPECT_TRUE(QFileInfo(Ruta("Velarion_TEMP.txt")).isSymLink());

  // The winning column at exit, through a link to the FIFO: it fails quietly.
  QFile::remove(Ruta("Velarion_CG.txt"));
  ASSERT_TRUE(QFile::link(Ruta("tuberia"), Ruta("Velarion_CG.txt")));
  plataforma_.mensajes.clear();
  EXPECT_TRUE(Cerrar());
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  ASSERT_EQ(::stat(QFile::encodeName(Ruta("tuberia")).constData(), &estado), 0);
  EXPECT_TRUE(S_ISFIFO(estado.st_mode));
}

TEST_F(Informes, UnaRutaAtravesDeUnFichero) {
  const QString fichero = Escribir("no-es-carpeta", "x");
  Abrir(fichero);  // the program's directory is a file
  auto* casilla = C<QCheckBox>("chkComprobacionAciertos");
  Clic(casilla);
  Clic(casilla);
  Clic(E("cmdVerenBlocdeNotas"));
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_TRUE(plataforma_.mensajes[0].texto.startsWith("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS ("));
  EXPECT_TRUE(plataforma_.visores.isEmpty());
}

TEST(Informe, CodificacionDelSistema) {
  EXPECT_EQ(CodificarInforme(QString::fromUtf8("Combinación Escrutada")), QByteArray("Combinaci\xC3\xB3n Escrutada"));
  EXPECT_EQ(CodificarInforme("a\r\n").size(), 3);  // no byte-order mark
}

}  // namespace
}  // namespace velarion::pruebas
