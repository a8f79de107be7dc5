#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Controles.h"
#include "PlataformaGrabadora.h"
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

  frmOrdalino& Abrir() {
    ventana_ = std::make_unique<frmOrdalino>(dir_.path(), plataforma_);
    ventana_->Form_Load();
    return *ventana_;
  }

  // Closes the window as the user does; true when it closed.
  bool Cerrar() { return ventana_->close(); }

  frmOrdalino& V() { return *ventana_; }

  template <typename T = QWidget>
  T* C(const QString& nombre) const {
    T* control = ventana_->findChild<T*>(nombre);
    EXPECT_NE(control, nullptr) << nombre.toStdString();
    return control;
  }
  Etiqueta* E(const QString& nombre) const { return C<Etiqueta>(nombre); }
  Etiqueta* E(const char* nombre, int i) const { return C<Etiqueta>(QStringLiteral("%1(%2)").arg(nombre).arg(i)); }

  void Clic(QWidget* control) const { QTest::mouseClick(control, Qt::LeftButton); }

  // Imports a file through the open-file command, as the user picks it.
  void ImportarDesdeDialogo(const QString& ruta, int filtro = 1) {
    plataforma_.respuestas.append({ruta, filtro});
    Clic(E(QStringLiteral("cmdAbrirFichero")));
  }

  QTemporaryDir dir_;
  PlataformaGrabadora plataforma_;
  std::unique_ptr<frmOrdalino> ventana_;
};

// A bets file of `n` copies of one line.
inline QByteArray Repetir(const QByteArray& linea, int n) {
  QByteArray contenido;
  contenido.reserve(linea.size() * n);
  for (int i = 0; i < n; ++i) contenido += linea;
  return contenido;
}

}  // namespace velarion::pruebas
