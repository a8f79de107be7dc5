// The matchday list and the match rows: "partidos.dat" at start-up, the
// jornada files when the user picks a matchday.

#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

// Tests that the main window fills its matchday list and its fifteen match rows from files in the
// data folder: "partidos.dat" when the window opens, then "jornadaNN" text or XML files when a
// matchday is picked. Each test writes its files with Escribir before Abrir, because the window
// reads them as it opens. `Fijo` supplies the bytes from the fixtures folder. The fixture reads
// the rows back, builds the fifteen rows as designed ("Partido1" to "Partido15") to show that
// nothing was loaded, and picks a matchday the way a user would.
QByteArray Fijo(const char* nombre) {
  QFile f(QStringLiteral(VELARION_DATOS "/fijos/") + QLatin1String(nombre));
  // EXPECT rather than ASSERT, since gtest's fatal assertions need a void function; a missing
  // fixture is reported by name and yields empty bytes.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

class Jornadas : public Ventana {
 protected:
  // Rows are named txtPartido(0) to txtPartido(14), so `i` runs from 0 to 14.
  QString Fila(int i) { return C<QLineEdit>(QStringLiteral("txtPartido(%1)").arg(i))->text(); }
  QStringList Filas() {
    QStringList filas;
    for (int i = 0; i < 15; ++i) filas << Fila(i);
    return filas;
  }
  QStringList Disenadas() {
    QStringList filas;
    for (int i = 1; i <= 15; ++i) filas << QStringLiteral("Partido%1").arg(i);
    return filas;
  }
  void Elegir(int jornada) {
    auto* lista = C<QComboBox>("cboJornada");
    // setCurrentIndex alone does not emit `activated`, which Qt sends only on user choice, so it
    // is emitted by hand to run the load. The index is the matchday number, and index 0 is "----".
    lista->setCurrentIndex(jornada);
    emit lista->activated(jornada);
  }
};

TEST_F(Jornadas, PartidosDatCompletoFijaLaJornadaYBloqueaLaLista) {
  Escribir("partidos.dat", Fijo("partidos_completo.dat"));
  Escribir("jornada08.txt", Fijo("jornada_completa_utf8.txt"));
  Abrir();
  auto* lista = C<QComboBox>("cboJornada");
  EXPECT_EQ(lista->currentText(), "07");
  EXPECT_FALSE(lista->isEnabled());
  EXPECT_EQ(Fila(0), "1.Athletic Club-Real Sociedad");
  EXPECT_EQ(Fila(3), QString::fromUtf8("4.Atlético de Madrid-Real Madr"));  // a row holds 30 characters
  EXPECT_EQ(Fila(14), "15.Getafe CF-Rayo Vallecano");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

// A name longer than its box shows its start ("1.Athletic Clu"), never its end.
TEST_F(Jornadas, LosTextosSeMuestranDesdeSuPrincipio) {
  const auto DesdeElPrincipio = [this] {
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(C<QLineEdit>(QStringLiteral("txtPartido(%1)").arg(i))->cursorPosition(), 0) << i;
    }
  };
  Escribir("partidos.dat", Fijo("partidos_completo.dat"));
  Abrir();
  DesdeElPrincipio();
  // With partidos.dat gone the list stays enabled, so matchday 7 loads from text and matchday 8
  // from XML.
  QFile::remove(Ruta("partidos.dat"));
  Escribir("jornada07.txt", Fijo("jornada_completa_utf8.txt"));
  Escribir("jornada08.xml", Fijo("jornada_completa.xml"));
  for (const int jornada : {7, 8}) {
    Abrir();
    Elegir(jornada);
    // Proves a file was really loaded, so the cursor check applies to loaded text rather than the
    // designed names.
    EXPECT_NE(Fila(0), "Partido1") << jornada;
    DesdeElPrincipio();
  }
  ImportarDesdeDialogo(Escribir(QString(60, QLatin1Char('a')) + ".txt", "1X21X21X21X21X12\r\n"));
  // The name is 60 'a's plus ".txt", 64 characters, so the box holds the file name alone, not its
  // folder.
  EXPECT_EQ(C<QLineEdit>("txtFichero")->text().size(), 64);
  EXPECT_EQ(C<QLineEdit>("txtFichero")->cursorPosition(), 0);
}

TEST_F(Jornadas, PartidosDatEnOtrasMayusculas) {
  // The file is found whatever the case of its name.
  Escribir("Partidos.DAT", Fijo("partidos_completo.dat"));
  Abrir();
  EXPECT_EQ(C<QComboBox>("cboJornada")->currentText(), "07");
}

TEST_F(Jornadas, PartidosDatIncompletoOErroneoEnSilencio) {
  struct Caso {
    const char* fichero;
    QString jornada;
    int filasNuevas;
  };
  // filasNuevas is how many leading rows the file filled. Zero means all fifteen stay as designed
  // and the list shows "----".
  const Caso casos[] = {
      {"partidos_120.dat", "----", 0},
      {"partidos_letras.dat", "----", 0},
      {"partidos_corto.dat", "12", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    Escribir("partidos.dat", Fijo(c.fichero));
    Abrir();
    EXPECT_EQ(C<QComboBox>("cboJornada")->currentText(), c.jornada);
    EXPECT_TRUE(C<QComboBox>("cboJornada")->isEnabled());
    // For partidos_corto, rows 3 to 14 must still read "Partido4" to "Partido15".
    EXPECT_EQ(Filas().mid(c.filasNuevas), Disenadas().mid(c.filasNuevas));
    EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  }
  // The last case, partidos_corto, left row 2 loaded.
  EXPECT_EQ(Fila(2), "3.Real Betis-Sevilla FC");
}

TEST_F(Jornadas, JornadaDeTexto) {
  // An upper-case name and a cp1252 file; "Cádiz" must come out decoded.
  Escribir("JORNADA07.TXT", Fijo("jornada_completa_cp1252.txt"));
  Abrir();
  Elegir(7);
  EXPECT_EQ(Fila(1), QString::fromUtf8("2.Deportivo Al-Cádiz CF"));
  EXPECT_EQ(Fila(14), "15.Getafe CF-Rayo Valleca");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(Jornadas, ElegirCuatroGuionesNoCambiaNada) {
  // Even with jornada00.txt present, choosing "----" loads nothing.
  Escribir("jornada00.txt", Fijo("jornada_completa_utf8.txt"));
  Abrir();
  Elegir(0);
  EXPECT_EQ(Filas(), Disenadas());
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(Jornadas, TextoCortoYSinXml) {
  Escribir("jornada05.txt", Fijo("jornada_20_lineas.txt"));
  Abrir();
  Elegir(5);
  // Rows 1 to 10 from the file; the XML file is tried, and is missing.
  EXPECT_EQ(Fila(9), "10.Real Vallado-CD Leganés");
  EXPECT_EQ(Filas().mid(10), Disenadas().mid(10));
  // Exactly one error box, for the missing XML file.
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Error);
  EXPECT_EQ(plataforma_.mensajes[0].texto,
            "ERROR AL CARGAR EL FICHERO DE JORNADA (jornada05), PUEDE QUE EL FICHERO NO EXISTA O SEA ERRONEO");
}

TEST_F(Jornadas, TextoDe29LineasYXmlDe14Partidos) {
  Escribir("jornada09.txt", Fijo("jornada_29_lineas.txt"));
  Escribir("jornada09.xml", Fijo("jornada_catorce.xml"));
  Abrir();
  Elegir(9);
  // The rows come from the XML file with its 14 matches, so row 15 keeps its designed name.
  EXPECT_EQ(Fila(0), "Athletic Club - Real Sociedad");  // the XML file's text, as written
  EXPECT_EQ(Fila(14), "Partido15");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(Jornadas, XmlCasos) {
  struct Caso {
    const char* fichero;
    bool mensaje;
    bool vacias;  // all rows emptied
  };
  // When there is a message but the rows are not emptied, they stay as designed; when there is no
  // message, the rows are not checked.
  const Caso casos[] = {
      {"jornada_completa.xml", false, false}, {"jornada_nivel_alto.xml", false, false},
      {"jornada_numero_16.xml", true, true},  {"jornada_comentario.xml", true, true},
      {"jornada_doctype.xml", true, false},   {"jornada_mal_anidada.xml", true, false},
      {"jornada_binaria.xml", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    // Cleared for each case, because the count is compared case by case.
    plataforma_.mensajes.clear();
    Escribir("jornada11.xml", Fijo(c.fichero));
    Abrir();
    Elegir(11);
    EXPECT_EQ(plataforma_.mensajes.size(), c.mensaje ? 1 : 0);
    if (c.vacias) {
      EXPECT_EQ(Filas(), QStringList(15, QString()));
    } else if (c.mensaje) {
      EXPECT_EQ(Filas(), Disenadas());
    }
  }
}

TEST_F(Jornadas, UnXmlDe100MbSeRechazaEnseguida) {
  // Grown past 2 << 20 = 2,097,152 bytes of PARTIDO elements with no closing tags.
  QByteArray principio = "<?xml version=\"1.0\"?><QUINIELA><J><PARTIDOS>";
  while (principio.size() < (2 << 20)) principio += "<PARTIDO numero=\"1\" equipos=\"Uno - Dos\"/>";
  QFile f(Escribir("jornada12.xml", principio));
  // 100 << 20 = 104,857,600 bytes.
  ASSERT_TRUE(f.resize(100 << 20));  // the rest of the 100 MB: a hole, no time to write
  Abrir();
  Elegir(12);  // only the first megabyte is ever read
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].texto,
            "ERROR AL CARGAR EL FICHERO DE JORNADA (jornada12), PUEDE QUE EL FICHERO NO EXISTA O SEA ERRONEO");
  // The refused file leaves every row as designed.
  EXPECT_EQ(Filas(), Disenadas());
}

TEST_F(Jornadas, ConLaListaBloqueadaNoSeLeeNingunaJornada) {
  Escribir("partidos.dat", Fijo("partidos_completo.dat"));
  // Row 0 still shows partidos.dat's match, not this jornada file's text.
  Escribir("jornada07.txt", Fijo("jornada_cortes.txt"));
  Abrir();
  EXPECT_FALSE(C<QComboBox>("cboJornada")->isEnabled());
  EXPECT_EQ(Fila(0), "1.Athletic Club-Real Sociedad");
}

}  // namespace
}  // namespace velarion::pruebas
