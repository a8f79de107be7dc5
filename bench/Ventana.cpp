// The main window at the largest load: the import command from the chosen
// path to the end of the scrutiny, every repaint included, and a click on a
// result label until the hit lines, the marks and their repaint are done.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <memory>

#include "Controles.h"
#include "Diseno.h"
#include "FicheroApuestasGrande.h"
#include "Plataforma.h"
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
  void AbrirDireccion(const QUrl&) override {}
  Resultado<void> AbrirEnVisor(const QString&) override { return {}; }
  void Pitido() override {}
  void CerrarMensaje() override {}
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
  frmOrdalino ventana{directorio.Ruta(), plataforma};

  VentanaDeMedida() {
    plataforma.fichero = QString::fromStdString(FicheroApuestasGrande().string());
    ventana.Form_Load();
    ventana.show();
    QApplication::processEvents();
  }
  Etiqueta* Control(const QString& nombre) { return ventana.findChild<Etiqueta*>(nombre); }
};

void Ventana_Importar(benchmark::State& state) {
  VentanaDeMedida medida;
  frmOrdalino& ventana = medida.ventana;
  const PlataformaDeMedida& plataforma = medida.plataforma;
  auto* abrir = medida.Control(QStringLiteral("cmdAbrirFichero"));
  for (auto _ : state) {
    emit abrir->Click();
    QApplication::processEvents();  // the last repaint
  }
  if (ventana.TotalApuestas() != kMaxApuestas || plataforma.mensajes == 0) state.SkipWithError("import failed");
}

void Ventana_Clic(benchmark::State& state) {
  VentanaDeMedida medida;
  emit medida.Control(QStringLiteral("cmdAbrirFichero"))->Click();
  // A complete winning column, then one match changed back and forth.
  for (int i = 0; i < kPartidos; ++i) emit medida.Control(Miembro("lblResultado1", i))->Click();
  QApplication::processEvents();
  Etiqueta* const signos[] = {medida.Control(QStringLiteral("lblResultadoX(0)")),
                              medida.Control(QStringLiteral("lblResultado1(0)"))};
  int vez = 0;
  for (auto _ : state) {
    emit signos[vez++ % 2]->Click();
    QApplication::processEvents();
  }
}

}  // namespace

BENCHMARK(Ventana_Importar)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();
BENCHMARK(Ventana_Clic)->Unit(benchmark::kMillisecond)->Repetitions(15)->UseRealTime();

}  // namespace velarion::bench
