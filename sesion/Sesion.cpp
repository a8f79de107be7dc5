#include "Sesion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <new>
#include <utility>

#include "Columna.h"
#include "DesenlacesEstimados.h"
#include "Escritura.h"
#include "Escrutinio.h"
#include "EscrutinioColumna.h"
#include "FicherosPrograma.h"
#include "Filtrado.h"
#include "Porcentajes.h"
#include "Rutas.h"

namespace velarion {

namespace {

// A progress report at most this often: the window repaints once a frame.
constexpr int kUnFotograma = 16;

}  // namespace

// One job: how it is asked to stop.
struct Sesion::Trabajo {
  Parada parada = std::make_shared<std::atomic<bool>>(false);
  bool Detenido() const { return parada->load(std::memory_order_relaxed); }
};

Sesion::Sesion(QString directorioPrograma, QObject* padre) : QObject(padre), directorio_(std::move(directorioPrograma)) {
  hilo_.setMaxThreadCount(1);
  // A worker waiting for its next job stays: a job a click starts begins at once.
  hilo_.setExpiryTimeout(-1);
}

Sesion::~Sesion() {
  for (const auto& trabajo : {importacion_, recuento_, pendientes_, contando_, construccion_}) {
    if (trabajo) trabajo->parada->store(true);
  }
  hilo_.clear();
  hilo_.waitForDone();
}

QString Sesion::Ruta(const QString& nombre) const { return QDir(directorio_).filePath(nombre); }

// ---- Jobs ----

void Sesion::Encargar(std::function<void()> sinMemoria, std::function<std::function<void()>()> tarea) {
  hilo_.start([this, sinMemoria = std::move(sinMemoria), tarea = std::move(tarea)] {
    std::function<void()> entrega;
    try {
      entrega = tarea();
    } catch (const std::bad_alloc&) {
      entrega = sinMemoria;
    }
    // Queued to this thread; dropped there if the session has gone by then.
    QMetaObject::invokeMethod(this, [this, entrega = std::move(entrega)] { Entregar(entrega, 1); },
                              Qt::QueuedConnection);
  });
}

// The end of a job waits a turn of the event loop more than its progress
// reports, so that the last of them is seen (and painted) before the end
// replaces it.
void Sesion::Entregar(std::function<void()> entrega, int vueltas) {
  if (vueltas == 0) {
    entrega();
    return;
  }
  QMetaObject::invokeMethod(this, [this, entrega = std::move(entrega), vueltas] { Entregar(entrega, vueltas - 1); },
                            Qt::QueuedConnection);
}

// ---- The program's files ----

void Sesion::CargarFicheros() {
  BorrarTemporalesAbandonados(directorio_);

  if (const QString nombre = BuscarFichero(directorio_, kFicheroColumna); !nombre.isEmpty()) {
    ficheroColumna_ = nombre;  // written back over the same file
    // Only the first 16 characters of the first line count.
    if (const Resultado<QByteArray> principio = LeerPrincipio(Ruta(nombre), 64)) {
      const std::optional<ColumnaGanadora> columna = LeerLineaColumnaGanadora(
          std::string_view(principio->constData(), static_cast<std::size_t>(principio->size())));
      if (columna) {  // an empty file has no line
        columna_ = *columna;
        conteoAlDia_ = false;
        columnaLeida_ = true;
      }
    }
  }

  ultimoFichero_.reset();
  if (const QString ultimo = Ruta(kFicheroUltimo); QFileInfo::exists(ultimo)) {
    // The path as it was written, byte for byte: no trimming, no check.
    const Resultado<QByteArray> linea = LeerPrimeraLinea(ultimo);
    ultimoFichero_ = linea ? Resultado<QString>(TextoDesdeBytes(*linea)) : Resultado<QString>(Fallo{linea.error()});
  }

  falloEntradas_.reset();
  if (const QString ruta = Ruta(kFicheroPorcentajes); QFileInfo::exists(ruta)) {
    Resultado<EntradasEstimacion> leidas = LeerFicheroEntradas(ruta);
    if (leidas) {
      entradas_ = *leidas;
    } else {
      falloEntradas_ = leidas.error();
    }
  }
  entradasLeidas_ = entradas_;
}

void Sesion::GuardarFicheros() {
  if (guardada_) return;
  guardada_ = true;
  const QString nombre = ficheroColumna_.isEmpty() ? kFicheroColumna : ficheroColumna_;
  if (EscribirFichero(Ruta(nombre), QByteArray::fromStdString(EscribirLineaColumnaGanadora(columna_)))) {
    // Blanks only decide whether there is a path: a file name may begin or end
    // with one. The path goes back as the bytes it came as, not as shown.
    if (!rutaApuestas_.trimmed().isEmpty()) {
      static_cast<void>(EscribirFichero(Ruta(kFicheroUltimo), BytesDesdeTexto(rutaApuestas_) + "\r\n"));
    }
  }
  // What was read is written back only when the user changed it: a file the
  // reader refused stays as it is, and no number read is rounded.
  if (entradas_ != entradasLeidas_) {
    static_cast<void>(EscribirFichero(Ruta(kFicheroPorcentajes), EscribirEntradas(entradas_)));
  }
}

// ---- The bets ----

void Sesion::Importar(const QString& ruta) {
  const bool contar = contarSiempre_;
  rutaApuestas_ = ruta;
  apuestas_.Vaciar();  // the old bets go first: two tables of millions need not meet
  conteoAlDia_ = false;
  auto trabajo = std::make_shared<Trabajo>();
  importacion_ = trabajo;
  emit ImportacionEmpezada();
  auto cargadas = std::make_shared<ApuestasCargadas>();
  const ColumnaGanadora columna = columna_;
  const std::function<void()> sinMemoria = [this, cargadas, columna] {
    ImportacionAcabada(Fallo{FalloImportacion{.descripcion = "no hay memoria suficiente"}}, cargadas, std::nullopt,
                       columna);
  };
  Encargar(sinMemoria, [this, trabajo, cargadas, ruta = RutaDelSistema(ruta), contar, columna] {
    QElapsedTimer reloj;
    reloj.start();
    Esperado<ResultadoImportacion, FalloImportacion> resultado =
        ImportarApuestas(ruta, *cargadas, [&](std::int32_t n) {
          if (trabajo->Detenido()) return false;
          // The count shows about once a frame, always at 1,000.
          if (n == 1000 || reloj.elapsed() >= kUnFotograma) {
            reloj.restart();
            QMetaObject::invokeMethod(
                this,
                [this, trabajo, n] {
                  if (trabajo == importacion_) emit ImportacionAvanza(n);
                },
                Qt::QueuedConnection);
          }
          return true;
        });
    std::optional<ContadorAciertos> contador;
    if (resultado && contar && !trabajo->Detenido()) {
      contador.emplace();
      ContarAciertos(cargadas->tabla, columna, cargadas->aciertos, *contador);
    }
    return std::function<void()>([this, resultado, cargadas, contador, columna]() mutable {
      ImportacionAcabada(std::move(resultado), cargadas, contador, columna);
    });
  });
}

void Sesion::ImportacionAcabada(Esperado<ResultadoImportacion, FalloImportacion> resultado,
                                std::shared_ptr<ApuestasCargadas> cargadas, std::optional<ContadorAciertos> contador,
                                const ColumnaGanadora& contada) {
  // A stop asked for before this moment wins, even over a file read whole.
  if (importacion_ && importacion_->Detenido()) resultado = Fallo{FalloImportacion{.descripcion = {}, .detenida = true}};
  importacion_.reset();
  if (resultado) {
    apuestas_ = std::move(*cargadas);
    if (contador) {
      contador_ = *contador;
      conteoAlDia_ = contada == columna_;
    }
  } else {
    apuestas_.Vaciar();
  }
  cargadas.reset();
  emit ImportacionTerminada(resultado);
  emit Cambio();
}

void Sesion::DetenerImportacion() {
  if (importacion_) importacion_->parada->store(true);
}

void Sesion::VaciarApuestas() {
  apuestas_.Vaciar();
  conteoAlDia_ = false;
}

// ---- The winning column and the hits ----

void Sesion::PonerEntrada(std::size_t entrada, std::uint8_t valor) {
  if (columna_[entrada] == valor) return;
  columna_[entrada] = valor;
  conteoAlDia_ = false;
  // The count goes to the worker before any work the change starts elsewhere.
  if (contarSiempre_) Recontar();
  emit Cambio();
}

void Sesion::Recontar() {
  if (Importando()) return;  // the import counts when it ends
  if (recuento_) recuento_->parada->store(true);
  auto trabajo = std::make_shared<Trabajo>();
  recuento_ = trabajo;
  // The job fills a buffer of its own; the hits shown stay readable meanwhile.
  auto aciertos = std::make_shared<AciertosApuesta>();
  const TablaApuestas tabla = apuestas_.tabla;
  const ColumnaGanadora columna = columna_;
  const std::function<void()> sinMemoria = [this, trabajo] {
    if (trabajo == recuento_) recuento_.reset();
  };
  Encargar(sinMemoria, [this, trabajo, aciertos, tabla, columna] {
    auto contador = std::make_shared<ContadorAciertos>();
    if (!trabajo->Detenido()) ContarAciertos(tabla, columna, *aciertos, *contador);
    return std::function<void()>([this, trabajo, aciertos, contador, tabla, columna] {
      if (trabajo != recuento_) return;  // a newer count replaced it
      recuento_.reset();
      // Only what still belongs to the bets and column there are.
      if (trabajo->Detenido() || columna != columna_ ||
          tabla.Empaquetadas().data() != apuestas_.tabla.Empaquetadas().data() ||
          tabla.Total() != apuestas_.tabla.Total()) {
        return;
      }
      apuestas_.aciertos = std::move(*aciertos);
      contador_ = *contador;
      conteoAlDia_ = true;
      emit RecuentoTerminado();
    });
  });
}

const ContadorAciertos& Sesion::ContadorAlDia() {
  if (!conteoAlDia_) {
    ContarAciertos(apuestas_.tabla, columna_, apuestas_.aciertos, contador_);
    conteoAlDia_ = true;
  }
  return contador_;
}

// ---- The matches' names ----

void Sesion::PonerNombrePartido(std::size_t fila, const QString& nombre) {
  if (nombres_[fila] == nombre) return;
  nombres_[fila] = nombre;
  emit NombresCambiados();
}

NombresPartidos Sesion::Nombres() const {
  NombresPartidos nombres;
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = nombres_[i].toStdString();
  return nombres;
}

DatosCalculadora Sesion::ParaCalculadora() {
  return {.contador = ContadorAlDia(),
          .totalApuestas = TotalApuestas(),
          .columna = columna_,
          .fichero = NombreDeFichero(RutaLegible(rutaApuestas_)),
          .rutaInforme = Ruta(kFicheroInforme),
          .premiosEuros = premiosEuros_};
}

// ---- The estimate's inputs ----

void Sesion::PonerEntradas(const EntradasEstimacion& entradas) { entradas_ = entradas; }

// ---- What the pending matches can bring ----

int Sesion::CalcularPendientes(const OpcionesColumna& opciones) {
  CancelarPendientes();
  auto trabajo = std::make_shared<Trabajo>();
  pendientes_ = trabajo;
  const int numero = ++calculos_;
  FicheroEscrutado fichero;
  fichero.nombre = RutaLegible(rutaApuestas_);
  fichero.apuestas = apuestas_.TotalApuestas();
  const TablaApuestas tabla = apuestas_.tabla;
  const ColumnaGanadora columna = columna_;
  const auto Terminar = [this, trabajo, numero](const Resultado<ColumnaEscrutada>& escrutada) {
    if (trabajo != pendientes_) return;  // a newer one replaced it, or it was stopped
    pendientes_.reset();
    emit PendientesTerminados(numero, escrutada);
  };
  const std::function<void()> sinMemoria = [Terminar] {
    Terminar(Fallo{QStringLiteral("no hay memoria suficiente para los desenlaces de lo que falta")});
  };
  Encargar(sinMemoria, [this, trabajo, numero, opciones, fichero, tabla, columna, Terminar] {
    QElapsedTimer reloj;
    reloj.start();
    // The worker keeps its buffer of every bet's hits from one job to the next.
    thread_local AciertosApuesta aciertos;
    std::optional<ColumnaEscrutada> escrutada =
        EscrutarColumna(opciones, fichero, tabla, aciertos, TextoColumna(columna), columna, [&](double hecho) {
          if (reloj.elapsed() >= kUnFotograma) {
            reloj.restart();
            QMetaObject::invokeMethod(
                this,
                [this, trabajo, numero, hecho] {
                  if (trabajo == pendientes_) emit PendientesAvanzan(numero, hecho);
                },
                Qt::QueuedConnection);
          }
          return !trabajo->Detenido();
        });
    if (!escrutada || trabajo->Detenido()) return std::function<void()>([] {});
    auto hecha = std::make_shared<ColumnaEscrutada>(std::move(*escrutada));
    return std::function<void()>([Terminar, hecha] { Terminar(*hecha); });
  });
  return numero;
}

// ---- Building a system ----

DatosCondiciones Sesion::DatosParaCondiciones() const {
  DatosCondiciones datos;
  datos.publico = Normalizar(entradas_.porcentajes);
  if (entradas_.probabilidades) datos.probabilidades = Normalizar(*entradas_.probabilidades);
  return datos;
}

int Sesion::ContarFiltradas(const DefinicionSistema& definicion, const DatosCondiciones& datos) {
  if (contando_) contando_->parada->store(true);
  auto trabajo = std::make_shared<Trabajo>();
  contando_ = trabajo;
  const int numero = ++calculos_;
  const auto Terminar = [this, trabajo, numero](const Esperado<std::int64_t, QString>& columnas) {
    if (trabajo != contando_) return;  // a newer count replaced it
    contando_.reset();
    emit FiltradasContadas(numero, columnas);
  };
  const std::function<void()> sinMemoria = [Terminar] { Terminar(Fallo{QStringLiteral("no hay memoria suficiente")}); };
  Encargar(sinMemoria, [trabajo, definicion, datos, Terminar]() -> std::function<void()> {
    if (trabajo->Detenido() || !definicion.base) return [] {};
    Esperado<Filtro, std::string> filtro =
        Filtro::Preparar(definicion.condiciones, definicion.FallosPermitidos(), datos);
    if (!filtro) {
      const QString error = QString::fromStdString(filtro.error());
      return [Terminar, error] { Terminar(Fallo{error}); };
    }
    const auto columnas = static_cast<std::int64_t>(FiltrarColumnas(*definicion.base, *filtro).size());
    return [Terminar, columnas] { Terminar(columnas); };
  });
  return numero;
}

int Sesion::Construir(const DefinicionSistema& definicion, const DatosCondiciones& datos) {
  CancelarConstruccion();
  auto trabajo = std::make_shared<Trabajo>();
  construccion_ = trabajo;
  const int numero = ++calculos_;
  std::optional<ModeloEstimacion> modelo;
  if (Esperado<ModeloEstimacion, QString> m = ModeloDeEntradas(entradas_)) modelo = *m;
  using Resultado = Esperado<std::shared_ptr<const SistemaHecho>, QString>;
  const auto Terminar = [this, trabajo, numero](const Resultado& hecho) {
    if (trabajo != construccion_) return;  // stopped, or a newer one replaced it
    construccion_.reset();
    emit ConstruccionTerminada(numero, hecho);
  };
  const std::function<void()> sinMemoria = [Terminar] {
    Terminar(Fallo{QStringLiteral("no hay memoria suficiente para construir el sistema")});
  };
  Encargar(sinMemoria, [this, trabajo, numero, definicion, datos, modelo, Terminar]() -> std::function<void()> {
    QElapsedTimer reloj;
    reloj.start();
    const auto Avisar = [&](const ProgresoReduccion& p) {
      if (reloj.elapsed() >= kUnFotograma) {
        reloj.restart();
        QMetaObject::invokeMethod(
            this,
            [this, trabajo, numero, p] {
              if (trabajo == construccion_) emit ProgresoConstruccion(numero, p.mejor, p.segundos);
            },
            Qt::QueuedConnection);
      }
      return !trabajo->Detenido();
    };
    const PorcentajesJornada* chances = modelo ? &modelo->probabilidades : nullptr;
    Esperado<velarion::SistemaConstruido, std::string> construido = ConstruirSistema(definicion, datos, chances, Avisar);
    if (!construido) {
      const QString error = QString::fromStdString(construido.error());
      return [Terminar, error] { Terminar(Fallo{error}); };
    }
    auto hecho = std::make_shared<SistemaHecho>();
    hecho->definicion = definicion;
    hecho->apuestas = ApuestasDeColumnas(construido->columnas, definicion.plenos);
    hecho->sistema = std::move(*construido);
    hecho->invertido = static_cast<double>(hecho->apuestas.lineas) * kEurosApuesta;
    // What the money is worth before it is played: every result of the 14
    // matches and the pleno, by the chances of the estimate.
    if (modelo && !trabajo->Detenido()) {
      ModeloEstimacion m = *modelo;
      m.datos.apuestasUsuario = hecho->apuestas.cargadas.TotalApuestas();
      const std::optional<DesenlacesEstimados> todos = EstimarPendientes(
          hecho->apuestas.cargadas.tabla, ColumnaSinResultado(), m, 1, [&](double) { return !trabajo->Detenido(); });
      if (todos) hecho->esperanza = todos->EsperanzaDelSistema();
    }
    std::shared_ptr<const SistemaHecho> listo = std::move(hecho);
    return [Terminar, listo] { Terminar(listo); };
  });
  return numero;
}

int Sesion::GuardarApuestas(const std::shared_ptr<const SistemaHecho>& hecho, const QString& ruta) {
  const int numero = ++calculos_;
  ++guardando_;
  const auto Terminar = [this, numero](const Resultado<void>& guardadas) {
    --guardando_;
    emit ApuestasGuardadas(numero, guardadas);
  };
  const std::function<void()> sinMemoria = [Terminar] { Terminar(Fallo{QStringLiteral("no hay memoria suficiente")}); };
  Encargar(sinMemoria, [hecho, ruta, Terminar] {
    const Resultado<void> guardadas =
        EscribirFichero(ruta, [&hecho](const std::function<bool(QByteArrayView)>& escribir) {
          LineasDeApuestas(hecho->sistema.columnas, hecho->definicion.plenos, [&escribir](std::string_view trozo) {
            return escribir(QByteArrayView(trozo.data(), static_cast<qsizetype>(trozo.size())));
          });
        });
    return std::function<void()>([Terminar, guardadas] { Terminar(guardadas); });
  });
  return numero;
}

void Sesion::CancelarConstruccion() {
  if (!construccion_) return;
  construccion_->parada->store(true);
  construccion_.reset();
}

void Sesion::TomarSistema(const std::shared_ptr<const ApuestasSistema>& sistema, const QString& ruta) {
  rutaApuestas_ = ruta;
  apuestas_.Vaciar();
  conteoAlDia_ = false;
  auto trabajo = std::make_shared<Trabajo>();
  importacion_ = trabajo;
  emit ImportacionEmpezada();
  const bool contar = contarSiempre_;
  const ColumnaGanadora columna = columna_;
  auto cargadas = std::make_shared<ApuestasCargadas>();
  const std::function<void()> sinMemoria = [this, cargadas, columna] {
    ImportacionAcabada(Fallo{FalloImportacion{.descripcion = "no hay memoria suficiente"}}, cargadas, std::nullopt,
                       columna);
  };
  // As the import of its file: the table shared, the rest copied, the hits counted on the worker.
  Encargar(sinMemoria, [this, sistema, cargadas, contar, columna] {
    *cargadas = sistema->cargadas;
    ResultadoImportacion resultado;
    resultado.limiteAlcanzado = sistema->LimiteAlcanzado();
    std::optional<ContadorAciertos> contador;
    if (contar) {
      contador.emplace();
      ContarAciertos(cargadas->tabla, columna, cargadas->aciertos, *contador);
    }
    return std::function<void()>([this, resultado, cargadas, contador, columna] {
      ImportacionAcabada(resultado, cargadas, contador, columna);
    });
  });
}

void Sesion::CancelarPendientes() {
  if (!pendientes_) return;
  // Stopped, not waited for: it ends at its next progress report.
  pendientes_->parada->store(true);
  pendientes_.reset();
}

}  // namespace velarion
