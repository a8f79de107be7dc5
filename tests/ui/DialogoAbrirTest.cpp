// The open-file dialog: the settings the import command gives it, the filter
// remembered for the run, and Qt's own dialog with our filters.

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "PlataformaQt.h"
#include "Textos.h"
#include "Ventana.h"
#include "modCommonDialog.h"

namespace velarion::pruebas {
namespace {

TEST(CortarEnNulo, Casos) {
  EXPECT_EQ(CortarEnNulo("sin nulo"), "sin nulo");
  EXPECT_EQ(CortarEnNulo(QString("abc") + QChar(u'\0') + "def"), "abc");
  EXPECT_EQ(CortarEnNulo(QString(QChar(u'\0')) + "def"), "");
  EXPECT_EQ(CortarEnNulo(""), "");
}

TEST(ModCommonDialog, FiltrosTituloYFiltroRecordado) {
  PlataformaGrabadora plataforma;
  modCommonDialog dialogo(plataforma);
  dialogo.DialogoFiltro = kFiltroApuestas;
  dialogo.DialogoTitulo = kTituloAbrir;

  plataforma.respuestas = {{"/tmp/a.txt", 3}, {"", 1}, {"/tmp/b.asc", 2}, {"/tmp/c.txt", 1}};
  EXPECT_EQ(dialogo.MostrarDialogoAbrir(), "/tmp/a.txt");
  EXPECT_EQ(dialogo.MostrarDialogoAbrir(), "");  // a cancel
  EXPECT_EQ(dialogo.DialogoFichero, "");
  EXPECT_EQ(dialogo.MostrarDialogoAbrir(), "/tmp/b.asc");
  dialogo.MostrarDialogoAbrir();

  ASSERT_EQ(plataforma.dialogos.size(), 4);
  const auto& primero = plataforma.dialogos[0];
  EXPECT_EQ(primero.titulo, "Abrir Fichero");
  ASSERT_EQ(primero.filtros.size(), 3);
  EXPECT_EQ(primero.filtros[0].descripcion, "Ficheros de Apuestas (*.TXT)");
  EXPECT_EQ(primero.filtros[0].patron, "*.TXT");
  EXPECT_EQ(primero.filtros[1].descripcion, "Ficheros de Apuestas (*.ASC)");
  EXPECT_EQ(primero.filtros[1].patron, "*.ASC");
  EXPECT_EQ(primero.filtros[2].descripcion, "Todos los archivos (*.*)");
  EXPECT_EQ(primero.filtros[2].patron, "*.*");
  EXPECT_EQ(plataforma.dialogos[0].indiceFiltro, 0);  // a run starts with the first filter
  EXPECT_EQ(plataforma.dialogos[1].indiceFiltro, 3);  // the filter in use at the last choice
  EXPECT_EQ(plataforma.dialogos[2].indiceFiltro, 3);  // a cancel changes nothing
  EXPECT_EQ(plataforma.dialogos[3].indiceFiltro, 2);
}

TEST(ModCommonDialog, LaRutaNoSeRecorta) {
  PlataformaGrabadora plataforma;
  modCommonDialog dialogo(plataforma);
  dialogo.DialogoFiltro = kFiltroApuestas;
  plataforma.respuestas = {{"/tmp/ con blancos ", 1}};
  EXPECT_EQ(dialogo.MostrarDialogoAbrir(), "/tmp/ con blancos ");
}

class DialogoQt : public Ventana {
 protected:
  QList<FiltroFichero> Filtros() {
    return {{"Ficheros de Apuestas (*.TXT)", "*.TXT"},
            {"Ficheros de Apuestas (*.ASC)", "*.ASC"},
            {"Todos los archivos (*.*)", "*.*"}};
  }
  // The names the dialog lists in the program's directory.
  static QStringList Listados(QFileDialog* dialogo) {
    auto* modelo = dialogo->findChild<QFileSystemModel*>();
    const QModelIndex raiz = modelo->index(dialogo->directory().absolutePath());
    QStringList nombres;
    for (int i = 0; i < modelo->rowCount(raiz); ++i) nombres << modelo->fileName(modelo->index(i, 0, raiz));
    nombres.sort();
    return nombres;
  }
};

TEST_F(DialogoQt, TodosLosArchivosMuestraTambienLosNombresSinPunto) {
  for (const char* nombre : {"a.txt", "B.TXT", "c.asc", "SINPUNTO"}) Escribir(nombre, "x");
  std::unique_ptr<QFileDialog> dialogo(PlataformaQt::CrearDialogo(nullptr, "Abrir Fichero", Filtros(), 0));
  dialogo->setDirectory(dir_.path());
  dialogo->show();
  EXPECT_EQ(dialogo->windowTitle(), "Abrir Fichero");
  EXPECT_EQ(dialogo->nameFilters(),
            (QStringList{"Ficheros de Apuestas (*.TXT)", "Ficheros de Apuestas (*.ASC)", "Todos los archivos (*.*)"}));
  EXPECT_EQ(dialogo->selectedNameFilter(), "Ficheros de Apuestas (*.TXT)");
  EXPECT_EQ(dialogo->fileMode(), QFileDialog::ExistingFile);
  QTRY_COMPARE(Listados(dialogo.get()), (QStringList{"B.TXT", "a.txt"}));

  auto* lista = dialogo->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(lista, nullptr);
  lista->setCurrentIndex(2);
  emit lista->activated(2);
  QTRY_COMPARE(Listados(dialogo.get()), (QStringList{"B.TXT", "SINPUNTO", "a.txt", "c.asc"}));

  // Opened again with the remembered filter, it shows every file at once.
  std::unique_ptr<QFileDialog> otro(PlataformaQt::CrearDialogo(nullptr, "Abrir Fichero", Filtros(), 3));
  otro->setDirectory(dir_.path());
  otro->show();
  EXPECT_EQ(otro->selectedNameFilter(), "Todos los archivos (*.*)");
  QTRY_COMPARE(Listados(otro.get()), (QStringList{"B.TXT", "SINPUNTO", "a.txt", "c.asc"}));
}

TEST_F(DialogoQt, ElegirDevuelveLaRutaYElFiltroEnUso) {
  const QString ruta = Escribir("SINPUNTO", "x");
  PlataformaQt plataforma;
  QTimer::singleShot(0, [&] {
    auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    dialogo->setDirectory(dir_.path());
    auto* nombre = dialogo->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nombre, nullptr);
    nombre->setText("SINPUNTO");
    QMetaObject::invokeMethod(dialogo, "accept");
  });
  int indice = 3;
  EXPECT_EQ(plataforma.ElegirFichero(nullptr, "Abrir Fichero", Filtros(), indice), ruta);
  EXPECT_EQ(indice, 3);

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(plataforma.ElegirFichero(nullptr, "Abrir Fichero", Filtros(), indice), "");
  EXPECT_EQ(indice, 3);
}

}  // namespace
}  // namespace velarion::pruebas

namespace velarion::pruebas {
namespace {

// Outside text (match names, paths) is never markup, and CR LF is a line break.
TEST(PlataformaQt, ElMensajeEsTextoLlano) {
  PlataformaQt plataforma;
  bool visto = false;
  QTimer::singleShot(0, [&] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caja, nullptr);
    visto = true;
    EXPECT_EQ(caja->windowTitle(), "VELARION");
    EXPECT_EQ(caja->textFormat(), Qt::PlainText);
    EXPECT_EQ(caja->text(), " 1. <b>Cádiz</b>   1  \n15. Pleno 0-0");
    EXPECT_EQ(caja->icon(), QMessageBox::Warning);
    EXPECT_EQ(caja->standardButtons(), QMessageBox::Ok);
    caja->accept();
  });
  plataforma.Mensaje(nullptr, IconoMensaje::Aviso, QString::fromUtf8(" 1. <b>Cádiz</b>   1  \r\n15. Pleno 0-0"));
  EXPECT_TRUE(visto);
}

// Before the main window is shown a box stands in the middle of the screen,
// not in the corner where the window will not be; once it is shown, in the
// middle of the window.
TEST(PlataformaQt, ElMensajeSeCentra) {
  PlataformaQt plataforma;
  QWidget ventana;
  ventana.setGeometry(10, 10, 529, 456);
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  const auto Centro = [&]() {
    QPoint centro;
    QTimer::singleShot(0, [&] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(caja, nullptr);
      centro = caja->frameGeometry().center();
      caja->accept();
    });
    plataforma.Mensaje(&ventana, IconoMensaje::Aviso, "AVISO : prueba");
    return centro;
  };
  const QPoint antes = Centro() - pantalla.center();
  EXPECT_LE(antes.manhattanLength(), 2) << antes.x() << ", " << antes.y();
  ventana.show();
  const QPoint despues = Centro() - ventana.frameGeometry().center();
  EXPECT_LE(despues.manhattanLength(), 2) << despues.x() << ", " << despues.y();
}

// A stop signal answers the box that is open.
TEST(PlataformaQt, CerrarDialogosRespondeLaCajaAbierta) {
  PlataformaQt plataforma;
  plataforma.CerrarDialogos();  // none open: nothing happens
  bool cerrada = false;
  QTimer::singleShot(0, [&] {
    cerrada = QApplication::activeModalWidget() != nullptr;
    plataforma.CerrarDialogos();
  });
  // Should the box stay open, the test goes on and fails instead of waiting.
  QTimer reserva;
  reserva.setSingleShot(true);
  QObject::connect(&reserva, &QTimer::timeout, [&] {
    cerrada = false;
    if (QWidget* caja = QApplication::activeModalWidget()) caja->close();
  });
  reserva.start(3000);
  plataforma.Mensaje(nullptr, IconoMensaje::Error, "ERROR");
  EXPECT_TRUE(cerrada);
}

}  // namespace
}  // namespace velarion::pruebas
