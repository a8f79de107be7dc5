/*
 * Turns blocks of bytes into packed bets and their counts. Consumir hands each run that starts at
 * a line start, with 32 bytes in reach, to the processor's fast loop. Near a block's end, or when
 * a line spans two blocks, it gathers the line's head in cabeza_ one byte at a time, and
 * RegistrarCabeza stores it with the same counts the fast loop keeps in leido_. AtenderEventos
 * runs after every stored bet or fast run. Terminar must follow the last block, and Tabla comes
 * last, after Conteo and Plenos.
 */
#include "LectorApuestas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "LecturaRapidaCuerpo.h"

namespace velarion {

// Clamped to at least 1, because a bet is stored before AtenderEventos can grow the table, so a
// zero capacity would leave no room for the first one.
LectorApuestas::LectorApuestas(std::size_t capacidad, ProgresoImportacion progreso, LeerLineas leerLineas)
    : capacidad_(std::clamp<std::size_t>(capacidad, 1, kMaxApuestas)),
      leerLineas_(leerLineas),
      progreso_(std::move(progreso)) {
  apuestas_ = TablaApuestas::Reservar(capacidad_);
  // leido_.apuestas points into apuestas_, so every reallocation must reset it.
  leido_.apuestas = apuestas_.get();
}

bool LectorApuestas::Consumir(const char* datos, std::size_t longitud) {
  if (estado_ != Estado::Leyendo) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(datos);
  const unsigned char* const fin = p + longitud;

  while (p < fin) {
    // A nonzero Terminadores mask jumps straight to the first line end within those 16 bytes.
    if (leido_.enCola) {
      // Only the line's end matters now: skip 16 bytes at a time.
      while (fin - p >= 16) {
        const unsigned t = Terminadores(p);
        if (t != 0) {
          p += CerosFinales(t);
          break;
        }
        p += 16;
      }
      while (p < fin && *p != '\r' && *p != '\n') ++p;
      // The block ended inside the tail, so enCola stays set for the next block.
      if (p == fin) break;
      leido_.enCola = false;
    }

    if (longitud_ == 0 && fin - p >= 32) {
      // The fast loop stops exactly at each event AtenderEventos checks. With 990 bets,
      // siguienteProgreso_ 1000 and capacity 4096, tope is 1000: the loop stops at bet 1000 and
      // progress fires.
      const std::size_t tope = std::min({capacidad_, siguienteProgreso_, static_cast<std::size_t>(kMaxApuestas)});
      p = leerLineas_(leido_, p, fin, tope);
      if (!AtenderEventos()) return false;
      continue;
    }

    // One byte at a time: the tail of a block, and a line that a block boundary cut.
    const unsigned char c = *p++;
    if (c == '\r' || c == '\n') {
      // Lines under 14 bytes, including the empty one between CR and LF, are dropped.
      if (longitud_ >= 14 && !RegistrarCabeza()) return false;
      longitud_ = 0;
      continue;
    }
    cabeza_[longitud_++] = c;
    if (longitud_ == 16) {
      if (!RegistrarCabeza()) return false;
      longitud_ = 0;
      leido_.enCola = true;
    }
  }
  return true;
}

bool LectorApuestas::RegistrarCabeza() {
  unsigned char linea[16] = {};
  std::memcpy(linea, cabeza_, longitud_);
  const Clasificacion c = Clasificar(Cargar(linea));
  // The zero-filled copy keeps bytes past longitud_ from reading as signs; lines of 14 or 15 bytes
  // get pleno 0.
  const unsigned plenoMenos1 = longitud_ >= 16 ? PlenoDeBytes(linea + 14) : 0u;
  leido_.signosValidos &= c.signos;
  apuestas_[leido_.total++] = TablaApuestas::Empaquetar(c.planoX, c.plano2, plenoMenos1);
  for (std::size_t m = 0; m < kPartidos; ++m) {
    leido_.totalX[m] += (c.planoX >> m) & 1u;
    leido_.total2[m] += (c.plano2 >> m) & 1u;
  }
  leido_.plenos[plenoMenos1] = 1;
  return AtenderEventos();
}

bool LectorApuestas::AtenderEventos() {
  // An equality check is enough: both paths add bets one at a time or stop at this exact count.
  // siguienteProgreso_ advances even without a callback, so tope stays tied to it.
  if (leido_.total == siguienteProgreso_) {
    siguienteProgreso_ += 1000;
    if (progreso_ && !progreso_(Total())) {
      estado_ = Estado::Detenido;
      return false;
    }
  }
  // The limit is checked after progress, so that count is still reported.
  if (leido_.total == static_cast<std::size_t>(kMaxApuestas)) {
    estado_ = Estado::Limite;
    return false;
  }
  if (leido_.total == capacidad_) Crecer(capacidad_ + 1);
  return true;
}

void LectorApuestas::Crecer(std::size_t minimo) {
  // From capacity 1 this gives 4096, and from 8192 it gives 16384, always capped at kMaxApuestas.
  const std::size_t nueva = std::min<std::size_t>(std::max({capacidad_ * 2, minimo, std::size_t{4096}}), kMaxApuestas);
  TablaApuestas::Memoria mayor = TablaApuestas::Reservar(nueva);
  std::memcpy(mayor.get(), apuestas_.get(), leido_.total * sizeof(Apuesta));
  apuestas_ = std::move(mayor);
  leido_.apuestas = apuestas_.get();
  capacidad_ = nueva;
}

void LectorApuestas::Terminar() {
  // Nothing is stored once reading has ended, or when this line's head was already stored.
  if (estado_ == Estado::Leyendo && !leido_.enCola && longitud_ >= 14) RegistrarCabeza();
  longitud_ = 0;
  leido_.enCola = false;
}

void LectorApuestas::Unir(const LectorApuestas& siguiente) {
  const AcumuladoLectura& otro = siguiente.leido_;
  const std::size_t total = leido_.total + otro.total;
  if (total > capacidad_) Crecer(total);
  // The other reader's bets go after this one's, which keeps file order.
  std::memcpy(apuestas_.get() + leido_.total, siguiente.apuestas_.get(), otro.total * sizeof(Apuesta));
  leido_.total = total;
  leido_.signosValidos &= otro.signosValidos;
  for (std::size_t c = 0; c < kPlenos; ++c) leido_.plenos[c] |= otro.plenos[c];
  for (std::size_t m = 0; m < kPartidos; ++m) {
    leido_.totalX[m] += otro.totalX[m];
    leido_.total2[m] += otro.total2[m];
  }
  if (total == static_cast<std::size_t>(kMaxApuestas)) estado_ = Estado::Limite;
}

ConteoSignos LectorApuestas::Conteo() const {
  ConteoSignos conteo{};
  const auto total = static_cast<std::int64_t>(leido_.total);
  for (std::size_t m = 0; m < kPartidos; ++m) {
    conteo[m][kSignoX] = static_cast<std::int32_t>(leido_.totalX[m]);
    conteo[m][kSigno2] = static_cast<std::int32_t>(leido_.total2[m]);
    // Every byte that is neither "X" nor "2" counts as "1".
    conteo[m][kSigno1] = static_cast<std::int32_t>(total - leido_.totalX[m] - leido_.total2[m]);
  }
  return conteo;
}

PlenosUsados LectorApuestas::Plenos() const {
  PlenosUsados usados{};
  for (std::size_t c = 0; c < kPlenos; ++c) usados[c] = leido_.plenos[c] != 0;
  return usados;
}

TablaApuestas LectorApuestas::Tabla() {
  const auto total = Total();
  // Resetting leido_ zeroes every count and the pointer, so Conteo and Plenos must be read first.
  leido_ = AcumuladoLectura{};
  return TablaApuestas(std::move(apuestas_), total);
}

}  // namespace velarion
