// The main window at the largest load: the import command from the chosen
// path to the end of the scrutiny, every repaint included, and a click on a
// result label until the hit lines, the marks and their repaint are done.
// The "Lo que falta" window: a click in the main window until its table is
// filled, and the longest the event loop waits while it works.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <memory>

#include "Controles.h"
#include "Diseno.h"
#include "FicheroApuestasGrande.h"
#include "Plataforma.h"
#include "Ventana.h"
#include "Programa.h"
#include "Sesion.h"
#include "frmConstruir.h"
#include "frmLoQueFalta.h"
#include "frmOrdalino.h"

namespace velarion::bench {

namespace {

// Answers the open-file dialog with the largest file and keeps messages
// without waiting for anyone (the file is at the limit, so one comes).
class PlataformaDeMedida : public Plataforma {
 public:
  QString fichero;
  int mensajes = 0;
  void Mensaje(QObject*, IconoMensaje, const QString&) override { ++mensajes; }
  QString ElegirFichero(QObject*, const QString&, const QList<FiltroFichero>&, int& indice) override {
    indice = 1;
    return fichero;
  }
  QString ElegirFicheroParaGuardar(QObject*, const QString&, const QList<FiltroFichero>&, const QString&) override {
    return {};
  }
  void AbrirDireccion(const QUrl&) override {}
  Resultado<void> AbrirEnVisor(const QString&) override { return {}; }
  void Pitido() override {}
  void CerrarDialogos() override {}
};

// The program's directory, beside the generated file.
class Directorio {
 public:
  Directorio() : ruta_(QString::fromStdString((FicheroApuestasGrande().parent_path() / "programa").string())) {
    std::filesystem::create_directories(ruta_.toStdString());
  }
  const QString& Ruta() const { return ruta_; }

 private:
  QString ruta_;
};

// A shown main window whose open-file dialog answers with the largest file.
struct VentanaDeMedida {
  PlataformaDeMedida plataforma;
  Directorio directorio;
  Programa programa{directorio.Ruta(), plataforma};
  frmOrdalino& ventana = programa.Principal();
  Sesion& sesion = programa.LaSesion();

  VentanaDeMedida() {
    plataforma.fichero = QString::fromStdString(FicheroApuestasGrande().string());
    ventana.Form_Load();
    Esperar();
    ventana.show();
    QApplication::processEvents();
  }
  Etiqueta* Control(const QString& nombre) { return ventana.findChild<Etiqueta*>(nombre); }
  // Until the work a command started has ended, every signal it sent handled.
  void Esperar() {
    while (sesion.Trabajando() || ventana.Arrancando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
};

void Ventana_Importar(benchmark::State& state) {
  VentanaDeMedida medida;
  const PlataformaDeMedida& plataforma = medida.plataforma;
  auto* abrir = medida.Control(QStringLiteral("cmdAbrirFichero"));
  for (auto _ : state) {
    emit abrir->Click();
    medida.Esperar();
    QApplication::processEvents();  // the last repaint
  }
  if (medida.sesion.TotalApuestas() != kMaxApuestas || plataforma.mensajes == 0) state.SkipWithError("import failed");
}

void Ventana_Clic(benchmark::State& state) {
  VentanaDeMedida medida;
  emit medida.Control(QStringLiteral("cmdAbrirFichero"))->Click();
  medida.Esperar();
  // A complete winning column, then one match changed back and forth.
  for (int i = 0; i < kPartidos; ++i) emit medida.Control(Miembro("lblResultado1", i))->Click();
  medida.Esperar();
  QApplication::processEvents();
  Etiqueta* const signos[] = {medida.Control(QStringLiteral("lblResultadoX(0)")),
                              medida.Control(QStringLiteral("lblResultado1(0)"))};
  int vez = 0;
  for (auto _ : state) {
    emit signos[vez++ % 2]->Click();
    medida.Esperar();
    QApplication::processEvents();
  }
}

// The winning column the window starts with, as its file keeps it.
void RecordarColumna(const char* linea) {
  const Directorio directorio;
  QFile fichero(QDir(directorio.Ruta()).filePath(QStringLiteral("Velarion_CG.txt")));
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(linea) < 0) std::abort();  // nothing to measure
}

frmLoQueFalta* AbrirLoQueFalta(VentanaDeMedida& medida) {
  medida.Esperar();
  emit medida.Control(QStringLiteral("cmdLoQueFalta"))->Click();
  auto* w = medida.ventana.findChild<frmLoQueFalta*>();
  while (w->Calculando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return w;
}

void Ventana_LoQueFalta_10(benchmark::State& state) {
  RecordarColumna("1111000000000012\r\n");
  VentanaDeMedida medida;
  emit medida.Control(QStringLiteral("cmdAbrirFichero"))->Click();
  frmLoQueFalta* w = AbrirLoQueFalta(medida);
  // Match 1 changed back and forth: 10 matches pending all along.
  Etiqueta* const signos[] = {medida.Control(QStringLiteral("lblResultadoX(0)")),
                              medida.Control(QStringLiteral("lblResultado1(0)"))};
  int vez = 0;
  for (auto _ : state) {
    emit signos[vez++ % 2]->Click();
    while (w->Calculando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the table's repaint
  }
  w->close();
}

double huecoMaximo = -1;

// Every match and the pleno pending: the click, the computation on its
// thread, the table filled; a timer that fires whenever the event loop is
// free notes the longest wait between two of its turns.
void Ventana_LoQueFalta_14_Pleno(benchmark::State& state) {
  RecordarColumna("10000000000000--\r\n");
  VentanaDeMedida medida;
  emit medida.Control(QStringLiteral("cmdAbrirFichero"))->Click();
  frmLoQueFalta* w = AbrirLoQueFalta(medida);
  Etiqueta* const primero = medida.Control(QStringLiteral("lblResultado1(0)"));
  QElapsedTimer reloj;
  qint64 ultimo = 0;
  qint64 hueco = 0;
  QTimer turno;
  QObject::connect(&turno, &QTimer::timeout, [&] {
    const qint64 ahora = reloj.nsecsElapsed();
    hueco = std::max(hueco, ahora - ultimo);
    ultimo = ahora;
  });
  turno.start(0);
  for (auto _ : state) {
    reloj.start();
    ultimo = 0;
    emit primero->Click();  // match 1 set and cleared by turns: 13 or 14 pending
    while (w->Calculando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    hueco = std::max(hueco, reloj.nsecsElapsed() - ultimo);
  }
  huecoMaximo = static_cast<double>(hueco) / 1e6;
  w->close();
}

// The longest wait of the event loop while it runs: a timer that
// fires whenever the loop is free notes the time between two of its turns.
class Turnos {
 public:
  Turnos() {
    QObject::connect(&turno_, &QTimer::timeout, [this] { Anotar(); });
    turno_.start(0);
    reloj_.start();
  }
  void Anotar() {
    const qint64 ahora = reloj_.nsecsElapsed();
    hueco_ = std::max(hueco_, ahora - ultimo_);
    ultimo_ = ahora;
  }
  double HuecoMs() {
    Anotar();
    return static_cast<double>(hueco_) / 1e6;
  }

 private:
  QTimer turno_;
  QElapsedTimer reloj_;
  qint64 ultimo_ = 0;
  qint64 hueco_ = 0;
};

double huecoConstruir = -1;

frmConstruir* AbrirConstruir(VentanaDeMedida& medida) {
  medida.Esperar();
  emit medida.Control(QStringLiteral("cmdConstruir"))->Click();
  auto* w = medida.ventana.findChild<frmConstruir*>();
  while (w->Trabajando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return w;
}

void EsperarConstruir(const frmConstruir* w) {
  while (w->Trabajando()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::processEvents();  // the count's repaint
}

// A condition added or taken away on a base of 14 triples: from the click
// to the count of the columns that pass shown.
void Ventana_Construir_14(benchmark::State& state) {
  VentanaDeMedida medida;
  frmConstruir* w = AbrirConstruir(medida);
  for (int m = 0; m < kPartidos; ++m) {
    for (const char* signo : {"lblSignoX", "lblSigno2"}) {
      emit w->findChild<Etiqueta*>(Miembro(signo, m))->Click();
    }
  }
  EsperarConstruir(w);
  w->findChild<QComboBox*>(QStringLiteral("cboTipo"))->setCurrentIndex(1);  // X
  w->findChild<QLineEdit*>(QStringLiteral("txtRango"))->setText(QStringLiteral("2-6"));
  auto* anadir = w->findChild<QPushButton*>(QStringLiteral("cmdAnadir"));
  auto* quitar = w->findChild<QPushButton*>(QStringLiteral("cmdQuitar"));
  auto* tabla = w->findChild<QTableView*>(QStringLiteral("tblCondiciones"));
  Turnos turnos;
  int vez = 0;
  for (auto _ : state) {
    if (vez++ % 2 == 0) {
      w->findChild<QLineEdit*>(QStringLiteral("txtRango"))->setText(QStringLiteral("2-6"));
      anadir->click();
    } else {
      tabla->selectRow(0);
      quitar->click();
    }
    EsperarConstruir(w);
  }
  const double recuento = turnos.HuecoMs();
  // And, once measured, while a reduction of ten triples runs for two seconds.
  for (int m = 10; m < kPartidos; ++m) {
    for (const char* signo : {"lblSignoX", "lblSigno2"}) emit w->findChild<Etiqueta*>(Miembro(signo, m))->Click();
  }
  while (tabla->model()->rowCount() > 0) {
    tabla->selectRow(0);
    quitar->click();
  }
  EsperarConstruir(w);
  w->findChild<QComboBox*>(QStringLiteral("cboReducir"))->setCurrentIndex(2);
  w->findChild<QLineEdit*>(QStringLiteral("txtSegundos"))->setText(QStringLiteral("2"));
  Turnos turnosReduccion;
  w->findChild<QPushButton*>(QStringLiteral("cmdConstruirSistema"))->click();
  EsperarConstruir(w);
  huecoConstruir = std::max(recuento, turnosReduccion.HuecoMs());
  w->close();
}



}  // namespace

double HuecoMaximoLoQueFalta() { return huecoMaximo; }
double HuecoMaximoConstruir() { return huecoConstruir; }

BENCHMARK(Ventana_LoQueFalta_10)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Ventana_LoQueFalta_14_Pleno)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(Ventana_Importar)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Ventana_Clic)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Ventana_Construir_14)->Unit(benchmark::kMillisecond)->Repetitions(9)->UseRealTime();

}  // namespace velarion::bench
