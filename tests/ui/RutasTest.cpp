// Paths with blanks, quotes, ";", "$()" and non-ASCII letters, in the
// program's directory and in the bets file's name: every file the program
// opens works, and nothing of the path is ever run.

#include <fcntl.h>
#include <unistd.h>

#include <QDirIterator>

#include "Rutas.h"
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

  frmOrdalino& ventana = Abrir(programa);
  EXPECT_EQ(S().TotalApuestas(), 2);
  EXPECT_EQ(S().Columna()[0], kSigno1);
  EXPECT_EQ(ventana.windowTitle(),
            QString::fromUtf8("VELARION(ORDALINO WINDOWS 5.0) - Fichero : mis 'apuestas' ;$(id) ñ.txt"));
  EXPECT_EQ(S().Contador()[15], 1);  // the pleno "1-2" restored: one bet of 15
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

// Text made from a path's bytes gives the same bytes back, whatever they are.
TEST(TextoDesdeBytes, IdaYVuelta) {
  const QByteArray casos[] = {
      "",
      "/home/ana/apuestas.txt",
      "espa\xF1\x61.txt",        // Latin-1
      "\xC3\xB1\x61nd\xC3\xBA",  // UTF-8
      "\xF0\x9F\x98\x80\xFF",    // a valid emoji, then a stray byte
      "\xED\xA0\x80",            // a surrogate written as UTF-8: not valid
      "\xC0\xAF\xE0\x80\xAF",    // overlong forms
      "\xF4\x90\x80\x80",        // past U+10FFFF
      "\xE2\x82",                // cut short
      "\x80\xBF\xFE\xFF",
  };
  for (const QByteArray& bytes : casos) {
    EXPECT_EQ(BytesDesdeTexto(TextoDesdeBytes(bytes)), bytes) << bytes.toHex().toStdString();
  }
  EXPECT_EQ(TextoDesdeBytes("\xC3\xB1"), QString::fromUtf8("ñ"));
  EXPECT_EQ(RutaLegible(TextoDesdeBytes("espa\xF1"
                                        "a.txt")),
            QString::fromUtf8("espa\uFFFDa.txt"));
  EXPECT_EQ(RutaLegible(TextoDesdeBytes("\xF0\x9F\x98\x80")), QString::fromUtf8("😀"));
  EXPECT_EQ(RutaDelSistema(TextoDesdeBytes("a/espa\xF1"
                                           "a"))
                .native(),
            std::string("a/espa\xF1"
                        "a"));
}

// A bets file whose name is Latin-1, as an older program or a copied folder
// leaves it: imported at start-up, shown readable, and its record kept byte
// for byte.
TEST_F(Rutas, UnNombreQueNoEsUtf8) {
  const QByteArray ruta = QFile::encodeName(dir_.path()) +
                          "/espa\xF1"
                          "a.txt";
  const int fd = ::open(ruta.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "1X21X21X21X21X12\r\n2222222222222200\r\n", 36), 36);
  ::close(fd);
  Escribir("FICHEROS.TXT", ruta + "\r\n");
  Abrir();
  EXPECT_EQ(S().TotalApuestas(), 2);
  EXPECT_EQ(C<QLineEdit>("txtFichero")->text(), QString::fromUtf8("espa\uFFFDa.txt"));
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  ASSERT_TRUE(Cerrar());
  EXPECT_EQ(Leer("FICHEROS.TXT"), ruta + "\r\n");
  ::unlink(ruta.constData());  // a name the directory's own clean-up cannot spell
}

}  // namespace
}  // namespace velarion::pruebas
