#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ApuestasSistema.h"
#include "Calculadora.h"
#include "Construccion.h"
#include "ColumnaGanadora.h"
#include "DetalleApuesta.h"
#include "EntradasEstimacion.h"
#include "ImportarApuestas.h"
#include "InformeColumna.h"
#include "TablaApuestas.h"

namespace velarion {

// A system built, with what a window shows of it.
struct SistemaHecho {
  DefinicionSistema definicion;
  SistemaConstruido sistema;
  ApuestasSistema apuestas;          // its bets, as an import of its file loads them
  std::optional<Esperanza> esperanza;  // over every result of the 14 matches and the pleno, with an estimate
  double invertido = 0;              // what its lines cost
};

// What a job on the session's worker is asked by the one that started it:
// whether to stop. Set from the interface's thread, read by the worker.
using Parada = std::shared_ptr<std::atomic<bool>>;

// The run of the program: the bets and their counts, the winning column and
// the hits of every bet, the matches' names, the calculator's amounts and
// the estimate's inputs; the program's files, read at start and written at
// the end; and the work on them, as jobs on one worker thread that report
// their progress and their end by signals, each of which can be stopped.
// The windows show it and send it commands; it knows none of them.
//
// Every method is called from the thread the session lives in, and every
// signal comes on it: the jobs work on copies of what they read (the bets
// are shared, never changed) and hand their results back to that thread.
class Sesion : public QObject {
  Q_OBJECT

 public:
  // `directorioPrograma` holds the program's own files.
  explicit Sesion(QString directorioPrograma, QObject* padre = nullptr);
  // Stops every job and waits for the one under way to end.
  ~Sesion() override;
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;

  const QString& Directorio() const { return directorio_; }
  // A file of the program's folder.
  QString Ruta(const QString& nombre) const;

  // ---- The program's files ----

  // At start, quietly: the temporary copies a killed write left are
  // removed; the winning column, the record of the last bets file and the
  // estimate's inputs are read. What cannot be read is as if it were not there.
  void CargarFicheros();
  // Whether the winning column's file held a line, which the column now is.
  bool ColumnaLeida() const { return columnaLeida_; }
  // The bets file the record names, as the system's bytes (see Rutas.h);
  // nothing when there is no record, a failure when it holds no line.
  const std::optional<Resultado<QString>>& UltimoFichero() const { return ultimoFichero_; }
  // At the end, quietly: the winning column; when that could be written,
  // the record of the bets file (when there is one to name); and the
  // estimate's inputs when they changed in the run. Each file is replaced
  // whole or not at all. Once only.
  void GuardarFicheros();

  // ---- The bets ----

  const ApuestasCargadas& Apuestas() const { return apuestas_; }
  std::int32_t TotalApuestas() const { return apuestas_.TotalApuestas(); }
  // The bets file last asked for, as the system's bytes.
  const QString& RutaApuestas() const { return rutaApuestas_; }
  // Reads a bets file in place of the bets there are (which go at once), on
  // the worker; when the hits are counted at every change, they are counted
  // after it in the same job. Progress every 1,000 bets (ImportacionAvanza),
  // then ImportacionTerminada.
  void Importar(const QString& ruta);
  bool Importando() const { return importacion_ != nullptr; }
  // The import under way stops at its next progress report and ends as
  // stopped, even if it had read every bet by then.
  void DetenerImportacion();
  void VaciarApuestas();

  // ---- The winning column and the hits ----

  const ColumnaGanadora& Columna() const { return columna_; }
  // Whether the hits are counted again at every change of the bets or the column.
  bool ContarSiempre() const { return contarSiempre_; }
  void PonerContarSiempre(bool contar) { contarSiempre_ = contar; }
  // One entry (a match's sign or the pleno's code, or kSinResultado); the
  // hits are counted again when they are at every change, then Cambio.
  void PonerEntrada(std::size_t entrada, std::uint8_t valor);
  // The hits of every bet and their histogram as the last count left them.
  const ContadorAciertos& Contador() const { return contador_; }
  // Whether those belong to the bets and the column as they are now.
  bool ConteoAlDia() const { return conteoAlDia_; }
  // Counts the hits of every bet against the column on the worker, then
  // RecuentoTerminado; a count under way for an older column is dropped.
  void Recontar();
  bool Recontando() const { return recuento_ != nullptr; }
  // The counts of the bets and the column as they are now: those of the last
  // count when it is current, otherwise counted here and now.
  const ContadorAciertos& ContadorAlDia();

  // ---- The matches' names ----

  // Row 0 to 13 a match, 14 the pleno.
  const QString& NombrePartido(std::size_t fila) const { return nombres_[fila]; }
  void PonerNombrePartido(std::size_t fila, const QString& nombre);
  NombresPartidos Nombres() const;

  // ---- The calculator's amounts, per bet, 15 hits first; kept for the run ----

  const PorCategoria<double>& PremiosEuros() const { return premiosEuros_; }
  void PonerPremiosEuros(const PorCategoria<double>& premios) { premiosEuros_ = premios; }
  // What the prize calculator opens with, as things stand: the counts of the
  // bets and the column as they are now.
  DatosCalculadora ParaCalculadora();

  // ---- The estimate's inputs ----

  const EntradasEstimacion& Entradas() const { return entradas_; }
  // Written at the end, from now on, whenever they differ from those read.
  void PonerEntradas(const EntradasEstimacion& entradas);
  // Why the inputs' file was not taken at start, as its reader says; the
  // file then stays as it is unless the inputs change.
  const std::optional<QString>& FalloEntradas() const { return falloEntradas_; }

  // ---- What the pending matches can bring ----

  // Works out the column as it is now against the bets (its hits, the
  // estimate, the outcomes of its pending matches) as `opciones` ask, on the
  // worker; one under way is dropped. Its number, told back with its end.
  int CalcularPendientes(const OpcionesColumna& opciones);
  void CancelarPendientes();
  bool CalculandoPendientes() const { return pendientes_ != nullptr; }

  // ---- Building a system ----

  // How many columns of a base pass its conditions, with the shares they
  // need, on the worker; one under way is dropped. Its number, told back
  // with FiltradasContadas.
  int ContarFiltradas(const DefinicionSistema& definicion, const DatosCondiciones& datos);
  // Builds the system of a definition on the worker (ProgresoConstruccion
  // now and then, then ConstruccionTerminada): its columns, what they were
  // checked to guarantee, its bets as an import of its file would load them
  // and, with the estimate's inputs, what it is worth before the matchday.
  int Construir(const DefinicionSistema& definicion, const DatosCondiciones& datos);
  void CancelarConstruccion();
  bool Construyendo() const { return construccion_ != nullptr; }
  // The bets of a built system, saved at `ruta` (the system's bytes), in
  // place of those there are, as an import of that file makes them: the
  // same signals, the hits counted when they are at every change.
  void TomarSistema(const std::shared_ptr<const ApuestasSistema>& apuestas, const QString& ruta);
  // Writes the bets of a built system to `ruta` (the system's bytes), whole
  // or not at all, on the worker; then ApuestasGuardadas.
  int GuardarApuestas(const std::shared_ptr<const SistemaHecho>& hecho, const QString& ruta);
  // The shares the conditions of a system read: the public's percentages
  // and own chances of the estimate's inputs, as far as they are complete.
  DatosCondiciones DatosParaCondiciones() const;

  // Whether any job is under way.
  bool Trabajando() const {
    return Importando() || Recontando() || CalculandoPendientes() || Construyendo() || contando_ != nullptr ||
           guardando_ > 0;
  }
  // The worker, for tests that must see it free.
  QThreadPool& Hilo() { return hilo_; }

 signals:
  // A bets count for the import's progress caption: 1,000 first, then about
  // once a frame, always a multiple of 1,000.
  void ImportacionAvanza(std::int32_t apuestas);
  // The import ended; the bets are in place (none after a failure). Then,
  // when it counted the hits, those are in place too.
  void ImportacionTerminada(const Esperado<ResultadoImportacion, FalloImportacion>& resultado);
  void RecuentoTerminado();
  // The bets or the winning column changed.
  void Cambio();
  void NombresCambiados();
  // How far the computation `numero` has gone, 0 to 1, about once a frame.
  void PendientesAvanzan(int numero, double hecho);
  // Its end: the column worked out, or why it could not be (no memory for
  // its outcomes). One stopped tells nothing.
  void PendientesTerminados(int numero, const Resultado<ColumnaEscrutada>& escrutada);
  // A bets file, or a built system, starts to take the place of the bets.
  void ImportacionEmpezada();
  // How many columns pass the conditions of the count `numero`, or why none can be counted.
  void FiltradasContadas(int numero, const Esperado<std::int64_t, QString>& columnas);
  void ProgresoConstruccion(int numero, std::size_t mejor, double segundos);
  void ApuestasGuardadas(int numero, const Resultado<void>& guardadas);
  void ConstruccionTerminada(int numero, const Esperado<std::shared_ptr<const SistemaHecho>, QString>& sistema);

 private:
  struct Trabajo;
  // Runs `tarea` on the worker; what it returns (or `sinMemoria`, when it
  // found no memory) runs on this thread, one turn of the event loop after
  // its last progress report. Neither is kept by the job it stops: a job
  // that held them would hold itself.
  void Encargar(std::function<void()> sinMemoria, std::function<std::function<void()>()> tarea);
  void Entregar(std::function<void()> entrega, int vueltas);
  void ColumnaCambiada();
  void ImportacionAcabada(Esperado<ResultadoImportacion, FalloImportacion> resultado,
                          std::shared_ptr<ApuestasCargadas> cargadas, std::optional<ContadorAciertos> contador,
                          const ColumnaGanadora& contada);

  QString directorio_;
  ApuestasCargadas apuestas_;
  ColumnaGanadora columna_ = ColumnaSinResultado();
  ContadorAciertos contador_{};
  bool conteoAlDia_ = false;
  std::array<QString, kPartidos + 1> nombres_;
  QString rutaApuestas_;
  PorCategoria<double> premiosEuros_{};
  EntradasEstimacion entradas_;
  EntradasEstimacion entradasLeidas_;
  std::optional<QString> falloEntradas_;
  std::optional<Resultado<QString>> ultimoFichero_;
  bool columnaLeida_ = false;
  bool contarSiempre_ = true;
  QString ficheroColumna_;  // the name "Velarion_CG.txt" was found under, written back at the end
  bool guardada_ = false;

  std::shared_ptr<Trabajo> importacion_;
  std::shared_ptr<Trabajo> recuento_;
  std::shared_ptr<Trabajo> pendientes_;
  std::shared_ptr<Trabajo> contando_;
  std::shared_ptr<Trabajo> construccion_;
  int guardando_ = 0;  // writes of bets under way
  int calculos_ = 0;
  // One thread for every job, in the order given; Qt's global pool is left
  // to Qt, which paints on it.
  QThreadPool hilo_;
};

}  // namespace velarion
