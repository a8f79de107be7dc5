#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Controles.h"
#include "PlataformaGrabadora.h"
#include "Programa.h"
#include "Sesion.h"
#include "frmOrdalino.h"

// Readable failures for Qt's values.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QColor& color, std::ostream* os) { *os << color.name().toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}

namespace velarion::pruebas {

// A main window over a program directory of its own, with a recording
// platform; the files a test needs are written before the Load event.
class Ventana : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Ruta(const QString& nombre) const { return QDir(dir_.path()).filePath(nombre); }

  QString Escribir(const QString& nombre, const QByteArray& contenido) const {
    QFile f(Ruta(nombre));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return Ruta(nombre);
  }

  QByteArray Leer(const QString& nombre) const {
    QFile f(Ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  bool Existe(const QString& nombre) const { return QFile::exists(Ruta(nombre)); }

  // The program made over the test's directory (or another one), its main
  // window's Load event still to come.
  frmOrdalino& Crear(const QString& directorio = {}) {
    programa_.reset();
    programa_ = std::make_unique<Programa>(directorio.isEmpty() ? dir_.path() : directorio, plataforma_);
    return programa_->Principal();
  }

  // Made and started as main starts it, until its start-up has ended.
  frmOrdalino& Abrir(const QString& directorio = {}) {
    Crear(directorio).Form_Load();
    EsperarSesion();
    return V();
  }

  // Until the session's work has ended (and start-up with it), as a user
  // waits before looking.
  void EsperarSesion() const {
    QElapsedTimer reloj;
    reloj.start();
    while ((S().Trabajando() || V().Arrancando()) && reloj.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_FALSE(S().Trabajando());
  }

  // Closes the window as the user does; true when it closed.
  bool Cerrar() { return V().close(); }

  frmOrdalino& V() const { return programa_->Principal(); }
  Sesion& S() const { return programa_->LaSesion(); }
  Programa& P() const { return *programa_; }

  template <typename T = QWidget>
  T* C(const QString& nombre) const {
    T* control = V().findChild<T*>(nombre);
    EXPECT_NE(control, nullptr) << nombre.toStdString();
    return control;
  }
  Etiqueta* E(const QString& nombre) const { return C<Etiqueta>(nombre); }
  Etiqueta* E(const char* nombre, int i) const { return C<Etiqueta>(QStringLiteral("%1(%2)").arg(nombre).arg(i)); }

  // A click as the user makes it; work it starts is waited for, work it
  // finds under way is left alone.
  void Clic(QWidget* control) const {
    const bool libre = !S().Trabajando();
    QTest::mouseClick(control, Qt::LeftButton);
    if (libre) EsperarSesion();
  }

  // Matches 1 to 14 of the winning column, one click each ("1", "X", "2";
  // "-" leaves a match without result).
  void Ganadora(const char* signos) const {
    for (int i = 0; i < kPartidos; ++i) {
      if (signos[i] == '-') continue;
      Clic(E(signos[i] == '1' ? "lblResultado1" : signos[i] == 'X' ? "lblResultadoX" : "lblResultado2", i));
    }
  }

  // The pleno result chosen in its list, as the user does.
  void Pleno(const QString& resultado) const {
    Clic(E(QStringLiteral("lblJornadaPLENOGOLES")));
    auto* lista = C<QComboBox>(QStringLiteral("cboJornadaPLENOGOLES"));
    const int indice = lista->findText(resultado);
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
    EsperarSesion();
  }

  // Imports a file through the open-file command, as the user picks it.
  void ImportarDesdeDialogo(const QString& ruta, int filtro = 1) {
    plataforma_.respuestas.append({ruta, filtro});
    Clic(E(QStringLiteral("cmdAbrirFichero")));
  }

  QTemporaryDir dir_;
  PlataformaGrabadora plataforma_;
  std::unique_ptr<Programa> programa_;
};

// A file-size limit for as long as it lives, with SIGXFSZ ignored: a write
// past it fails with EFBIG, which root cannot get past either.
class LimiteDeTamano {
 public:
  explicit LimiteDeTamano(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &antes_);
    senal_ = signal(SIGXFSZ, SIG_IGN);
    rlimit poco = antes_;
    poco.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &poco);
  }
  ~LimiteDeTamano() {
    setrlimit(RLIMIT_FSIZE, &antes_);
    static_cast<void>(signal(SIGXFSZ, senal_));
  }
  LimiteDeTamano(const LimiteDeTamano&) = delete;
  LimiteDeTamano& operator=(const LimiteDeTamano&) = delete;

 private:
  rlimit antes_{};
  void (*senal_)(int) = nullptr;
};

// A button or closed list drawn in its back colour, flat: inside its bevel,
// the column near its left edge (clear of the caption and the arrow) is that
// one colour from top to bottom. Pressed, its bevel changes; released, it is
// as it was.
inline ::testing::AssertionResult BotonPlano(QWidget* control, const QColor& fondo) {
  const QImage antes = control->grab().toImage();
  for (int y = 3; y < antes.height() - 3; ++y) {
    if (antes.pixelColor(3, y) != fondo) {
      return ::testing::AssertionFailure() << control->objectName().toStdString() << " at y " << y << ": "
                                           << antes.pixelColor(3, y).name().toStdString();
    }
  }
  if (auto* boton = qobject_cast<QPushButton*>(control)) {
    boton->setDown(true);
    const QImage pulsado = boton->grab().toImage();
    boton->setDown(false);
    if (pulsado == antes) return ::testing::AssertionFailure() << "no pressed look";
    if (boton->grab().toImage() != antes) return ::testing::AssertionFailure() << "pressed look stays";
  }
  return ::testing::AssertionSuccess();
}

// A bets file of `n` copies of one line.
inline QByteArray Repetir(const QByteArray& linea, int n) {
  QByteArray contenido;
  contenido.reserve(linea.size() * n);
  for (int i = 0; i < n; ++i) contenido += linea;
  return contenido;
}

}  // namespace velarion::pruebas
