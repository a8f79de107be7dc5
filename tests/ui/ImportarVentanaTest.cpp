// The import command, the base column summary and the hits table, driven
// through the window's own controls.

#include <QLocale>
#include <QTimer>

#include "Textos.h"
#include "Ventana.h"

namespace velarion::pruebas {
namespace {

// A fixture with nothing of its own: each test below drives the window only through the helpers
// Ventana already provides.
class Importar : public Ventana {};

TEST_F(Importar, CancelarNoCambiaNada) {
  Abrir();
  // A queued answer with no path stands for the cancelled file dialog. The checks after the click
  // show that the counts, the file box's tooltip and the title all keep their values from Abrir.
  plataforma_.respuestas.append({QString(), 1});
  Clic(E("cmdAbrirFichero"));
  ASSERT_EQ(plataforma_.dialogos.size(), 1);
  EXPECT_EQ(plataforma_.dialogos[0].titulo, "Abrir Fichero");
  EXPECT_EQ(E("lblApuImportadas")->text(), "0");
  EXPECT_EQ(C<QLineEdit>("txtFichero")->toolTip(), "");
  EXPECT_EQ(V().windowTitle(), "VELARION(ORDALINO WINDOWS 5.0)");
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
}

TEST_F(Importar, MuestraNombreCuentasApuestaYColumnaBase) {
  Abrir();
  // 1,000 bets: matches 1 and 2 doubles, match 3 a triple, the rest "1".
  QByteArray contenido;
  // Each line is 16 characters: 14 signs and then a two-character pleno. For i=0 the line is
  // "11111111111111M0"; for i=1 it is "X2X11111111111" followed by "1M". So match 1 alternates
  // 1/X, match 2 alternates 1/2, match 3 cycles 1/X/2, and the pleno alternates M0/1M.
  for (int i = 0; i < 1000; ++i) {
    contenido += QByteArray(1, "1X"[i % 2]) + QByteArray(1, "12"[i % 2]) + QByteArray(1, "1X2"[i % 3]) + "11111111111" +
                 (i % 2 ? "1M" : "M0") + "\r\n";
  }
  const QString ruta = Escribir("mis apuestas.txt", contenido);
  ImportarDesdeDialogo(ruta);

  EXPECT_TRUE(plataforma_.mensajes.isEmpty());
  EXPECT_EQ(S().TotalApuestas(), 1000);
  EXPECT_EQ(C<QLineEdit>("txtFichero")->text(), "mis apuestas.txt");
  EXPECT_EQ(C<QLineEdit>("txtFichero")->toolTip(), ruta);
  EXPECT_EQ(V().windowTitle(), "VELARION(ORDALINO WINDOWS 5.0) - Fichero : mis apuestas.txt");
  EXPECT_EQ(E("lblApuImportadas")->text(), "1.000");
  // The stake is 0.75 € per bet, so 1,000 bets give 750,00 €. The tooltip is that amount times
  // 166.386 pesetas: 750 × 166.386 = 124,789.5.
  EXPECT_EQ(E("lblApuImportadasEURO")->text(), "750,00");
  EXPECT_EQ(E("lblApuImportadasEURO")->toolTip(), "124.789,500 Pts");
  EXPECT_EQ(E("lblNDobles")->text(), "2 Dobles");
  EXPECT_EQ(E("lblNTriples")->text(), "1 Triples");

  const QColor usado = ColorQt(0x0080C0FF);
  const QColor noUsado = ColorQt(0x00FFFFFF);
  // Index 0 is match 1, which uses 1 and X but never 2. That is why lblSigno2 there keeps the
  // plain background and also gets the dimmed text colour.
  EXPECT_EQ(ColorFondo(E("lblSigno1", 0)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoX", 0)), usado);
  EXPECT_EQ(ColorFondo(E("lblSigno2", 0)), noUsado);
  EXPECT_EQ(ColorTexto(E("lblSigno2", 0)), ColorQt(kTextoAtenuado));
  EXPECT_EQ(ColorFondo(E("lblSigno2", 1)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoX", 1)), noUsado);
  EXPECT_EQ(ColorFondo(E("lblSigno2", 2)), usado);
  // Index 13, match 14, is "1" in every line, so only its 1 is marked.
  EXPECT_EQ(ColorFondo(E("lblSigno1", 13)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoX", 13)), noUsado);
  // Plenos "1-M" and "M-0": 1 and M before the dash, M and 0 after it.
  EXPECT_EQ(ColorFondo(E("lblSignoGOLES1", 0)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoGOLESM", 0)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoGOLES0", 0)), noUsado);
  EXPECT_EQ(ColorFondo(E("lblSignoGOLES0", 1)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoGOLESM", 1)), usado);
  EXPECT_EQ(ColorFondo(E("lblSignoGOLES1", 1)), noUsado);

  // No result yet: every bet has 0 hits.
  EXPECT_EQ(E("Label1", 0)->text(), "De  0 : 1000");
  EXPECT_EQ(E("Label1", 15)->text(), "De 15 : 0");
}

// Counts and stake with the locale's separators, grouped every three digits.
TEST_F(Importar, NumerosEnCadaIdioma) {
  struct Caso {
    QLocale idioma;
    const char* apuestas;
    const char* euros;
    const char* pesetas;
  };
  // 1,005 bets give 753.75 €. Times 166.386 that is 125,413.4475 pesetas, shown as .448. Only the
  // group and decimal separators change between locales; the C locale formats like US English.
  const Caso casos[] = {
      {QLocale(QLocale::Spanish, QLocale::Spain), "1.005", "753,75", "125.413,448 Pts"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "1,005", "753.75", "125,413.448 Pts"},
      {QLocale::c(), "1,005", "753.75", "125,413.448 Pts"},
  };
  for (const Caso& caso : casos) {
    // The default locale is set before Abrir, so the window built afterwards formats with it.
    QLocale::setDefault(caso.idioma);
    Abrir();
    ImportarDesdeDialogo(Escribir("a.txt", Repetir("11111111111111\r\n", 1005)));
    EXPECT_EQ(E("lblApuImportadas")->text(), caso.apuestas);
    EXPECT_EQ(E("lblApuImportadasEURO")->text(), caso.euros);
    EXPECT_EQ(E("lblApuImportadasEURO")->toolTip(), caso.pesetas);
  }
  // Spanish is restored because the other tests in this file expect "1.000" and "750,00".
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

TEST_F(Importar, LaApuestaEnPesetasSeRedondeaSobreSuValorExacto) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", Repetir("11111111111111\r\n", 5)));
  EXPECT_EQ(E("lblApuImportadasEURO")->text(), "3,75");
  // 5 bets are 3.75 €, and 3.75 × 166.386 = 623.9475, which rounds half up to 623,948.
  EXPECT_EQ(E("lblApuImportadasEURO")->toolTip(), "623,948 Pts");  // 623.9475, half up
}

TEST_F(Importar, AvisosAlFinal) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    QStringList avisos;
  };
  // A blank among the signs gives the character warning. A file with no valid bet, or an empty
  // file, gives the zero-bets warning. A file with both faults reports only the first one, and a
  // lower-case x passes without any warning.
  const Caso casos[] = {
      {"CaracteresQueNoSonSigno", "1X2 1X21X21X2100\r\n", {kAvisoCaracteres}},
      {"CeroApuestas", "1X2\r\n\r\n", {kAvisoCeroApuestas}},
      {"FicheroVacio", "", {kAvisoCeroApuestas}},
      {"AmbosSoloElPrimero", "1X2 \r\n0000000000000000\r\n", {kAvisoCaracteres}},
      {"XMinusculaSinAviso", "1x21x21x21x21x00\r\n", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    plataforma_.mensajes.clear();
    Abrir();
    ImportarDesdeDialogo(Escribir("a.txt", caso.contenido));
    EXPECT_EQ(plataforma_.Textos(), caso.avisos);
    for (const auto& m : plataforma_.mensajes) EXPECT_EQ(m.icono, IconoMensaje::Aviso);
    // Whatever warning was shown, the window is no longer busy once the import returns.
    EXPECT_FALSE(V().Ocupada());
  }
  // The last case leaves one valid bet behind, so the stake is 1 × 0.75 €.
  EXPECT_EQ(E("lblApuImportadasEURO")->text(), "0,75");
}

TEST_F(Importar, ElFalloMuestraElErrorYNoDejaApuestas) {
  Abrir();
  ImportarDesdeDialogo(Escribir("buenas.txt", Repetir("1X21X21X21X21X12\r\n", 20)));
  // The 20 bets loaded first make it possible to see the failed import clearing them, instead of
  // merely never loading any.
  ASSERT_EQ(E("Label1", 0)->text(), "De  0 : 20");
  const QString falta = Ruta("no esta.txt");
  ImportarDesdeDialogo(falta);

  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Error);
  EXPECT_EQ(plataforma_.mensajes[0].texto,
            "ERROR AL IMPORTAR EL FICHERO DE APUESTAS, FICHERO NO IMPORTADO (no existe el fichero o la carpeta)");
  EXPECT_EQ(S().TotalApuestas(), 0);
  EXPECT_TRUE(S().Apuestas().aciertos.empty());
  EXPECT_FALSE(V().Ocupada());
  EXPECT_EQ(E("lblApuImportadas")->text(), "0");
  EXPECT_EQ(E("lblApuImportadasEURO")->toolTip(), "0 Pts");
  // The name stays, so that the record of the last file keeps the path that failed.
  EXPECT_EQ(C<QLineEdit>("txtFichero")->text(), "no esta.txt");
  EXPECT_EQ(C<QLineEdit>("txtFichero")->toolTip(), falta);
  EXPECT_EQ(V().windowTitle(), "VELARION(ORDALINO WINDOWS 5.0) - Fichero : no esta.txt");
  // The hit lines count the bets loaded now: none.
  EXPECT_EQ(E("Label1", 0)->text(), "De  0 : 0");
}

// A directory chosen as the file must fail with the import error prefix and load no bets.
TEST_F(Importar, UnDirectorioEsUnFallo) {
  Abrir();
  QDir(dir_.path()).mkdir("carpeta");
  ImportarDesdeDialogo(Ruta("carpeta"), 3);
  ASSERT_EQ(plataforma_.mensajes.size(), 1);
  EXPECT_TRUE(plataforma_.mensajes[0].texto.startsWith(kErrorImportar));
  EXPECT_EQ(S().TotalApuestas(), 0);
}

// The progress caption shows multiples of 1,000 in plain digits, 1000 first.
TEST_F(Importar, ProgresoCadaMilApuestas) {
  Abrir();
  const QString ruta = Escribir("a.txt", Repetir("1X21X21X21X21X12\r\n", 25000));
  QStringList vistos;
  QTimer espia;
  // A zero-interval timer fires each time the import lets the event loop run. It records each new
  // caption only when it differs from the previous one.
  QObject::connect(&espia, &QTimer::timeout, [&] {
    if (vistos.isEmpty() || vistos.back() != E("lblApuImportadas")->text()) vistos << E("lblApuImportadas")->text();
  });
  espia.start(0);
  ImportarDesdeDialogo(ruta);
  espia.stop();
  ASSERT_GE(vistos.size(), 2);
  EXPECT_EQ(vistos[0], "0");
  EXPECT_EQ(vistos[1], "1000");
  // The first and last entries are skipped; the last is the final count, which is grouped. toInt
  // rejects group separators, so a caption like "1.000" in the middle would fail the check for
  // plain digits.
  for (qsizetype i = 1; i < vistos.size() - 1; ++i) {
    bool numero = false;
    EXPECT_EQ(vistos[i].toInt(&numero) % 1000, 0) << vistos[i].toStdString();
    EXPECT_TRUE(numero) << vistos[i].toStdString();
  }
  EXPECT_EQ(E("lblApuImportadas")->text(), "25.000");
}

TEST_F(Importar, DuranteLaImportacionLasAreasNoAtiendenAlRaton) {
  Abrir();
  const QString ruta = Escribir("a.txt", Repetir("1X21X21X21X21X12\r\n", 5000));
  bool probado = false;
  QTimer espia;
  QObject::connect(&espia, &QTimer::timeout, [&] {
    // At a progress report inside the import: the window is busy.
    if (probado || E("lblApuImportadas")->text() != "1000") return;
    probado = true;
    EXPECT_TRUE(V().Ocupada());
    Clic(E("lblResultadoX", 0));
    // The click on match 1's X is ignored, so the winning column keeps kSinResultado. After the
    // import, the same click sets kSignoX.
    EXPECT_EQ(S().Columna()[0], kSinResultado);
    EXPECT_FALSE(E("lblVelarion")->isEnabled());
    EXPECT_FALSE(E("lblDespacho")->isEnabled());
    EXPECT_FALSE(C<QPushButton>("cmdCalculadoraPremios")->isEnabled());
    EXPECT_TRUE(E("lblResultadoX", 0)->isEnabled());  // inside a busy area: not greyed
  });
  espia.start(0);
  ImportarDesdeDialogo(ruta);
  EXPECT_TRUE(probado);
  EXPECT_FALSE(V().Ocupada());
  EXPECT_TRUE(E("lblVelarion")->isEnabled());
  Clic(E("lblResultadoX", 0));
  EXPECT_EQ(S().Columna()[0], kSignoX);
}

TEST_F(Importar, CerrarDuranteLaImportacionLaDetieneYLuegoCierra) {
  Abrir();
  V().show();
  // This sets match 5's result to 2, which appears as the fifth character of the Velarion_CG.txt
  // line checked at the end.
  Clic(E("lblResultado2", 4));
  const QString ruta = Escribir("a.txt", Repetir("1X21X21X21X21X12\r\n", 50000));
  QTimer espia;
  QObject::connect(&espia, &QTimer::timeout, [&] {
    if (E("lblApuImportadas")->text() != "1000") return;
    espia.stop();
    // The close is refused while the import stops. The window disappears later, which QTRY_VERIFY
    // waits for by polling.
    EXPECT_FALSE(V().close());
    EXPECT_FALSE(Existe("Velarion_CG.txt"));  // no shut-down inside the import
  });
  espia.start(0);
  ImportarDesdeDialogo(ruta);
  EXPECT_TRUE(plataforma_.mensajes.isEmpty());  // a stop shows no message
  EXPECT_EQ(S().TotalApuestas(), 0);
  QTRY_VERIFY(!V().isVisible());
  // The shut-down ran once, after the import had stopped.
  EXPECT_EQ(Leer("Velarion_CG.txt"), "00002000000000--\r\n");
  // The path is recorded even though the import was stopped and left no bets.
  EXPECT_EQ(Leer("FICHEROS.TXT"), QFile::encodeName(ruta) + "\r\n");
}

TEST_F(Importar, CerrarAntesDeEmpezarALeerEsperaAlFinalDelComando) {
  Abrir();
  V().show();
  const QString ruta = Escribir("a.txt", Repetir("1X21X21X21X21X12\r\n", 10));
  // The single shot fires at the first event-loop pass inside the command, before any bet is read.
  // The close is refused then, and carried out once the command ends.
  QTimer::singleShot(0, [&] { EXPECT_FALSE(V().close()); });  // the yield before the import
  ImportarDesdeDialogo(ruta);
  QTRY_VERIFY(!V().isVisible());
  EXPECT_EQ(Leer("FICHEROS.TXT"), QFile::encodeName(ruta) + "\r\n");
}

TEST_F(Importar, ElLimiteSeAvisaAlDejarDeLeerConLaVentanaOcupada) {
  Abrir();
  const QString ruta = Ruta("grande.txt");
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bloque = Repetir("1X21X21X21X21X12\r\n", 4096);
    int escritas = 0;
    // The file is written in blocks of 4,096 lines while a whole block fits, then the remainder,
    // so it holds exactly kMaxApuestas lines.
    for (; escritas + 4096 <= kMaxApuestas; escritas += 4096) f.write(bloque);
    f.write(Repetir("1X21X21X21X21X12\r\n", kMaxApuestas - escritas));
  }
  // The first pass has exactly the limit and the second has one line more. Both must give the same
  // warning and load exactly kMaxApuestas bets.
  for (const bool sobra : {false, true}) {
    if (sobra) {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::Append));
      f.write("2222222222222222\r\n");
    }
    plataforma_.mensajes.clear();
    QString cuentaAlAvisar;
    bool ocupadaAlAvisar = false;
    // The hook captures the caption and the busy flag at the moment the warning appears. This
    // shows the warning comes before the final counts, while the window is still busy.
    plataforma_.alMostrarMensaje = [&](const PlataformaGrabadora::MensajeVisto&) {
      cuentaAlAvisar = E("lblApuImportadas")->text();
      ocupadaAlAvisar = V().Ocupada();
    };
    ImportarDesdeDialogo(ruta);
    plataforma_.alMostrarMensaje = nullptr;
    ASSERT_EQ(plataforma_.Textos(), QStringList{"SOLO SE PUEDEN IMPORTAR 4782969 APUESTAS"});
    EXPECT_EQ(plataforma_.mensajes[0].icono, IconoMensaje::Aviso);
    EXPECT_TRUE(ocupadaAlAvisar);
    EXPECT_NE(cuentaAlAvisar, "4.782.969");  // before the final counts
    EXPECT_EQ(E("lblApuImportadas")->text(), "4.782.969");
    EXPECT_EQ(S().TotalApuestas(), kMaxApuestas);
  }
}

class Aciertos : public Ventana {
 protected:
  // isHidden reads the button's own flag, so the check works even when the window has never been
  // shown. isVisible would be false for every child of a hidden window.
  bool BotonVisible(int k) { return !C<QPushButton>(QStringLiteral("cmdVerDetalle(%1)").arg(k))->isHidden(); }
};

TEST_F(Aciertos, LineasYBotonesDeDetalle) {
  Abrir();
  // One bet of 15, one of 14 with another pleno, and others.
  ImportarDesdeDialogo(Escribir(
      "a.txt", QByteArray("1X21X21X21X21X12\r\n") + "1X21X21X21X21X00\r\n" + Repetir("2X21X21X21X21X12\r\n", 1234)));
  // Before the pleno result, both bets that match all 14 signs count as 14 hits, and 1,234 bets
  // count 13 because their first sign is 2.
  Ganadora("1X21X21X21X21X");
  EXPECT_EQ(E("Label1", 14)->text(), "De 14 : 2");
  EXPECT_EQ(E("Label1", 13)->text(), "De 13 : 1234");
  EXPECT_FALSE(BotonVisible(15));  // the pleno has no result yet
  EXPECT_FALSE(BotonVisible(14));
  // "1-2" matches only the first bet's pleno "12", lifting it to 15. The bet with "00" stays at
  // 14.
  Pleno("1-2");
  EXPECT_EQ(S().Columna()[kEntradaPleno], 7);
  EXPECT_EQ(E("Label1", 15)->text(), "De 15 : 1");
  EXPECT_EQ(E("Label1", 14)->text(), "De 14 : 2");
  EXPECT_TRUE(BotonVisible(15));
  EXPECT_FALSE(BotonVisible(14));
  EXPECT_FALSE(BotonVisible(13));
  EXPECT_EQ(S().Apuestas().aciertos[0], 15);
  EXPECT_EQ(S().Apuestas().aciertos[1], 14);
}

TEST_F(Aciertos, UnaSolaDe14MuestraSuBotonYElDeLineasBajasNunca) {
  Abrir();
  // Against the winning column, "22222222222222" matches only the 2s of matches 3, 6, 9 and 12,
  // and "MM" misses 0-0, which gives 4 hits. The first bet misses its pleno "12" and stays at 14.
  ImportarDesdeDialogo(Escribir("a.txt", QByteArray("1X21X21X21X21X12\r\n") + "22222222222222MM\r\n"));
  Ganadora("1X21X21X21X21X");
  Pleno("0-0");
  EXPECT_EQ(E("Label1", 14)->text(), "De 14 : 1");
  EXPECT_TRUE(BotonVisible(14));
  EXPECT_FALSE(BotonVisible(15));
  EXPECT_EQ(E("Label1", 4)->text(), "De  4 : 1");
  EXPECT_FALSE(BotonVisible(4));
}

TEST_F(Aciertos, LaCasillaVaciaYRellenaLasLineas) {
  Abrir();
  ImportarDesdeDialogo(Escribir("a.txt", QByteArray("1X21X21X21X21X12\r\n")));
  Ganadora("1X21X21X21X21X");
  Pleno("1-2");
  auto* casilla = C<QCheckBox>("chkComprobacionAciertos");
  Clic(casilla);
  EXPECT_FALSE(casilla->isChecked());
  EXPECT_EQ(casilla->toolTip(), "Comprobación automática de aciertos : DESACTIVADA");
  for (int k = 0; k <= 15; ++k) EXPECT_EQ(E("Label1", k)->text(), "") << k;
  EXPECT_FALSE(BotonVisible(15));
  // Unticked, a change recounts nothing and the counters keep their values.
  Clic(E("lblResultado2", 0));
  EXPECT_EQ(E("Label1", 13)->text(), "");
  EXPECT_EQ(S().Contador()[15], 1);
  Clic(casilla);
  EXPECT_EQ(casilla->toolTip(), "Comprobación automática de aciertos : ACTIVADA");
  EXPECT_EQ(E("Label1", 13)->text(), "De 13 : 1");
  EXPECT_EQ(S().Contador()[15], 0);
}

TEST_F(Aciertos, ColoresDeLasLineas) {
  Abrir();
  const QColor fondo = ColorQt(kFondoVentana);
  struct Caso {
    int k;
    QColor fondo, texto;
  };
  const Caso casos[] = {
      {15, QColor(192, 192, 192), QColor(0, 0, 128)},
      {14, fondo, QColor(0, 0, 192)},
      {13, fondo, QColor(128, 64, 0)},
      {12, fondo, QColor(192, 64, 0)},
      {11, fondo, QColor(255, 0, 0)},
      {10, fondo, QColor(192, 0, 0)},
      {9, fondo, ColorQt(kTextoVentana)},
      {6, fondo, ColorQt(kTextoVentana)},
      {5, fondo, QColor(0, 0, 0)},
      {4, Qt::white, Qt::black},
      {0, Qt::white, Qt::black},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ColorFondo(E("Label1", c.k)), c.fondo) << c.k;
    EXPECT_EQ(ColorTexto(E("Label1", c.k)), c.texto) << c.k;
  }
}

}  // namespace
}  // namespace velarion::pruebas
