#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "LecturaRapida.h"
#include "TablaApuestas.h"

namespace velarion {

// Called with the number of bets read so far at every 1,000th bet; answers
// whether to go on reading.
using ProgresoImportacion = std::function<bool(std::int32_t apuestas)>;

// Turns the bytes of a bets file, given in blocks of any size, into packed bets
// and their counts. A bet line is a run of bytes other than CR and LF (a line
// ends at CR, CR LF or LF; the empty lines this makes are too short to count)
// of at least 14 bytes; only its first 16 bytes are looked at, so a line of
// any length costs no memory.
class LectorApuestas {
 public:
  enum class Estado { Leyendo, Limite, Detenido };

  // `capacidad`: the bets expected; the table grows past it if the file holds more.
  LectorApuestas(std::size_t capacidad, ProgresoImportacion progreso,
                 LeerLineas leerLineas = LeerLineasParaEsteProcesador());

  // Reads one block; false once reading has ended (limit reached or stopped).
  bool Consumir(const char* datos, std::size_t longitud);

  // The end of the file: a last line without line end still counts.
  void Terminar();

  // Takes on the bets that `siguiente` read from the bytes right after this
  // reader's, which ended at a line end. Both must be finished and hold no
  // more than kMaxApuestas bets between them; reaching it is the limit.
  void Unir(const LectorApuestas& siguiente);

  Estado EstadoLectura() const { return estado_; }
  bool CaracteresInvalidos() const { return leido_.signosValidos != TablaApuestas::kMascaraPartidos; }
  std::int32_t Total() const { return static_cast<std::int32_t>(leido_.total); }

  ConteoSignos Conteo() const;
  PlenosUsados Plenos() const;
  // Hands the bets over; the reader is spent afterwards.
  TablaApuestas Tabla();

 private:
  using Apuesta = TablaApuestas::Apuesta;

  bool RegistrarCabeza();
  bool AtenderEventos();
  void Crecer(std::size_t minimo);

  TablaApuestas::Memoria apuestas_;
  std::size_t capacidad_ = 0;
  AcumuladoLectura leido_;
  LeerLineas leerLineas_;
  std::size_t siguienteProgreso_ = 1000;
  ProgresoImportacion progreso_;
  Estado estado_ = Estado::Leyendo;

  // The start of a line that a block boundary cut.
  unsigned char cabeza_[16] = {};
  unsigned longitud_ = 0;
};

}  // namespace velarion
