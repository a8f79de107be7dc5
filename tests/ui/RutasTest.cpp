// Paths with blanks, quotes, ";", "$()" and non-ASCII letters, in the
// program's directory and in the bets file's name: every file the program
// opens works, and nothing of the path is ever run.

#include <QDirIterator>

#include "Ventana.h"

namespace velarion::pruebas {
namespace {

const QString kRaro = QString::fromUtf8("dir a'b\" ;$(touch PWNED)`touch PWNED2` ñandú");

class Rutas : public Ventana {};

TEST_F(Rutas, CadaFicheroConUnaRutaRara) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kRaro));
  const QString programa = QDir(dir_.path()).filePath(kRaro);
  const QString apuestas = QDir(programa).filePath(QString::fromUtf8("mis 'apuestas' ;$(id) ñ.txt"));
  {
    QFile f(apuestas);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1X21X21X21X21X12\r\n2222222222222200\r\n");
  }
  const auto Escribe = [&](const char* nombre, const QByteArray& contenido) {
    QFile f(QDir(programa).filePath(QString::fromLatin1(nombre)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  };
  Escribe("Velarion_CG.txt", "1X21X21X21X21X12\r\n");
  Escribe("FICHEROS.TXT", QFile::encodeName(apuestas) + "\r\n");
  Escribe("jornada03.txt", "Cádiz\nAlavés\n");  // too short: the XML file is tried
  Escribe("jornada03.xml",
          "<?xml version=\"1.0\"?><Q><J><PARTIDOS><P numero=\"2\" equipos=\"Uno - Dos\"/></PARTIDOS></J></Q>");

  frmOrdalino ventana(programa, plataforma_);
  ventana.Form_Load();
  EXPECT_EQ(ventana.TotalApuestas(), 2);
  EXPECT_EQ(ventana.Columna()[0], kSigno1);
  EXPECT_EQ(ventana.windowTitle(),
            QString::fromUtf8("VELARION(ORDALINO WINDOWS 5.0) - Fichero : mis 'apuestas' ;$(id) ñ.txt"));
  EXPECT_EQ(ventana.Contador()[15], 1);  // the pleno "1-2" restored: one bet of 15
  auto* jornada = ventana.findChild<QComboBox*>("cboJornada");
  jornada->setCurrentIndex(3);
  emit jornada->activated(3);
  EXPECT_EQ(ventana.findChild<QLineEdit*>("txtPartido(0)")->text(), QString::fromUtf8("1.Cádiz-Alavés"));
  EXPECT_EQ(ventana.findChild<QLineEdit*>("txtPartido(1)")->text(), "Uno - Dos");

  Clic(ventana.findChild<Etiqueta*>("cmdVerenBlocdeNotas"));
  EXPECT_EQ(plataforma_.visores, QStringList{QDir(programa).filePath("Velarion_TEMP.txt")});
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_TRUE(ventana.close());
  QFile registro(QDir(programa).filePath("FICHEROS.TXT"));
  ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
  EXPECT_EQ(registro.readAll(), QFile::encodeName(apuestas) + "\r\n");

  // Nothing ran: no file named by the commands hidden in the names.
  for (const QString& sitio : {dir_.path(), QDir::currentPath(), QDir::homePath()}) {
    EXPECT_FALSE(QFile::exists(QDir(sitio).filePath("PWNED"))) << sitio.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(sitio).filePath("PWNED2"))) << sitio.toStdString();
  }
}

}  // namespace
}  // namespace velarion::pruebas
