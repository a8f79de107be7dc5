#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "Plataforma.h"

namespace velarion::pruebas {

// A platform that records what the program asks of the system and answers
// from a script, so that a test sees every message a user would.
class PlataformaGrabadora : public Plataforma {
 public:
  struct MensajeVisto {
    IconoMensaje icono;
    QString texto;
  };
  struct DialogoVisto {
    QString titulo;
    QList<FiltroFichero> filtros;
    int indiceFiltro;
  };
  struct Respuesta {
    QString fichero;  // "" is a cancel
    int filtro = 1;   // the filter in use when the user confirms
  };

  QList<MensajeVisto> mensajes;
  QList<DialogoVisto> dialogos;
  QList<Respuesta> respuestas;
  QStringList direcciones;
  QStringList visores;  // files the text viewer was started on
  QString falloVisor;   // when not empty, the viewer cannot start and says this
  int pitidos = 0;
  int dialogosCerrados = 0;  // times the program answered the boxes and dialogs open, not the user
  // Runs while a message box would be open.
  std::function<void(const MensajeVisto&)> alMostrarMensaje;

  void Mensaje(QObject* /*propietario*/, IconoMensaje icono, const QString& texto) override {
    mensajes.append({icono, texto});
    if (alMostrarMensaje) alMostrarMensaje(mensajes.back());
  }

  QString ElegirFichero(QObject* /*propietario*/, const QString& titulo, const QList<FiltroFichero>& filtros,
                        int& indiceFiltro) override {
    dialogos.append({titulo, filtros, indiceFiltro});
    if (respuestas.isEmpty()) return {};
    const Respuesta r = respuestas.takeFirst();
    if (!r.fichero.isEmpty()) indiceFiltro = r.filtro;
    return r.fichero;
  }

  // Answers to the save-file dialog, in order; "" is a cancel.
  QStringList respuestasGuardar;
  QStringList titulosGuardar;

  QString ElegirFicheroParaGuardar(QObject* /*propietario*/, const QString& titulo,
                                   const QList<FiltroFichero>& /*filtros*/, const QString& /*propuesto*/) override {
    titulosGuardar.append(titulo);
    return respuestasGuardar.isEmpty() ? QString() : respuestasGuardar.takeFirst();
  }

  void AbrirDireccion(const QUrl& direccion) override { direcciones.append(direccion.toString()); }

  void Pitido() override { ++pitidos; }

  void CerrarDialogos() override { ++dialogosCerrados; }

  Resultado<void> AbrirEnVisor(const QString& ruta) override {
    visores.append(ruta);
    if (!falloVisor.isEmpty()) return Fallo{falloVisor};
    return {};
  }

  QStringList Textos() const {
    QStringList textos;
    for (const MensajeVisto& m : mensajes) textos << m.texto;
    return textos;
  }
};

}  // namespace velarion::pruebas
