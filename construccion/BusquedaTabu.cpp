/*
 * Keeps a code (a set of codewords) over a mixed-radix base and improves it by a tabu search. For
 * every element it tracks how many codewords cover it and the XOR of those codewords, which names
 * the covering codeword whenever only one covers the element. It also keeps a swap-and-pop list of
 * uncovered elements and, for each place in the code, the elements that codeword alone covers.
 * Anadir and Quitar keep all of these in step, so Paso can weigh a move from these counts without
 * a list of balls. Empezar must run before Avanzar, which calls Paso while elements are uncovered
 * and drops a codeword whenever the cover is full.
 */
#include "BusquedaTabu.h"

#include <array>

namespace velarion {

namespace {

// Jumps weighed in each step besides the moves by one sign, and the steps a
// word a codeword leaves may not be taken again (measured on the filtered
// sets of the benchmarks at 11 hits: 1 to 5 jumps differ less than seeds do;
// a tenure of 1 lets the search circle, 6 and more hold it back).
constexpr int kSaltos = 3;
// vedado_ is set to clock t + 3, and a word may enter only while vedado_ <= clock, so a word that
// leaves at step t is barred at steps t + 1 and t + 2.
constexpr std::uint64_t kTenencia = 3;
// Codewords looked at, at most, for the least useful.
constexpr std::size_t kMuestraCodigo = 32;

}  // namespace

BusquedaTabu::BusquedaTabu(const EspacioBase& espacio, int radio, const std::vector<std::uint8_t>& esElemento,
                           const std::vector<std::uint8_t>& esCandidato, std::uint64_t semilla)
    : e_(espacio),
      radio_(radio),
      esElemento_(esElemento),
      esCandidato_(esCandidato),
      azar_(semilla),
      digitos_(espacio.Tamano(), 0),
      cuenta_(espacio.Tamano(), 0),
      xor_(espacio.Tamano(), 0),
      lugarDescubierto_(espacio.Tamano(), kNinguno),
      lugarCodigo_(espacio.Tamano(), kNinguno),
      vedado_(espacio.Tamano(), 0),
      lugarSolo_(espacio.Tamano(), 0) {
  const int n = e_.Posiciones();
  std::array<std::uint32_t, kPartidos> d{};
  for (std::uint32_t x = 0; x < e_.Tamano(); ++x) {
    std::uint32_t v = 0;
    // Digits are packed two bits apiece, the first position highest: with radices (3, 2), x = 2
    // has digits (1, 0) and packs to 0b0100 = 4.
    for (int q = 0; q < n; ++q) v = (v << 2) | d[static_cast<std::size_t>(q)];
    digitos_[x] = v;
    // The digits are counted up like an odometer from the last position, so each x gets the digits
    // of the next number.
    for (int q = n - 1; q >= 0; --q) {
      auto& dq = d[static_cast<std::size_t>(q)];
      if (++dq < e_.Radix(q)) break;
      dq = 0;
    }
  }
  // The ball around 0 is counted once, and its size is taken as the size of any ball by Ganancia
  // and by the jumps in Paso.
  e_.RecorrerBola(0, radio_, [&](std::uint32_t) { ++bola_; });
  // bolaMas_ stays 0 at radius 3 and above, which makes Paso scan the whole code.
  if (radio_ < 3) e_.RecorrerBola(0, radio_ + 1, [&](std::uint32_t) { ++bolaMas_; });
}

void BusquedaTabu::Empezar(std::span<const std::uint32_t> elementos, std::span<const std::uint32_t> codigo) {
  for (const std::uint32_t x : elementos) {
    lugarDescubierto_[x] = static_cast<std::uint32_t>(descubiertos_.size());
    descubiertos_.push_back(x);
  }
  for (const std::uint32_t c : codigo) {
    // Duplicate codewords are skipped, so each one is counted once in cuenta_.
    if (lugarCodigo_[c] == kNinguno) Anadir(c);
  }
  // When the start already covers every element, it is the first best cover.
  if (descubiertos_.empty()) mejor_ = codigo_;
}

void BusquedaTabu::Apuntar(std::uint32_t y, std::uint32_t c) {
  std::vector<std::uint32_t>& l = solos_[lugarCodigo_[c]];
  lugarSolo_[y] = static_cast<std::uint32_t>(l.size());
  l.push_back(y);
}

void BusquedaTabu::Borrar(std::uint32_t y, std::uint32_t c) {
  std::vector<std::uint32_t>& l = solos_[lugarCodigo_[c]];
  const std::uint32_t ultimo = l.back();
  // The last entry takes y's place; this also works when y is itself the last entry.
  l[lugarSolo_[y]] = ultimo;
  lugarSolo_[ultimo] = lugarSolo_[y];
  l.pop_back();
}

void BusquedaTabu::Anadir(std::uint32_t c) {
  lugarCodigo_[c] = static_cast<std::uint32_t>(codigo_.size());
  codigo_.push_back(c);
  if (solos_.size() < codigo_.size()) solos_.resize(codigo_.size());
  solos_[lugarCodigo_[c]].clear();
  e_.RecorrerBola(c, radio_, [&](std::uint32_t y) {
    if (esElemento_[y] == 0) return;
    const std::uint16_t cuenta = ++cuenta_[y];
    // With a count of 1, xor_[y] is the single covering codeword; with a count of 2, xor_[y] ^ c
    // is the other one.
    xor_[y] ^= c;
    if (cuenta == 1) {
      Apuntar(y, c);
      const std::uint32_t lugar = lugarDescubierto_[y];
      const std::uint32_t ultimo = descubiertos_.back();
      descubiertos_[lugar] = ultimo;
      lugarDescubierto_[ultimo] = lugar;
      descubiertos_.pop_back();
      lugarDescubierto_[y] = kNinguno;
    } else if (cuenta == 2) {
      // y had a sole codeword before c arrived, so it leaves that codeword's list.
      Borrar(y, xor_[y] ^ c);
    }
  });
}

void BusquedaTabu::Quitar(std::uint32_t c) {
  e_.RecorrerBola(c, radio_, [&](std::uint32_t y) {
    if (esElemento_[y] == 0) return;
    const std::uint16_t cuenta = --cuenta_[y];
    xor_[y] ^= c;
    if (cuenta == 0) {
      lugarDescubierto_[y] = static_cast<std::uint32_t>(descubiertos_.size());
      descubiertos_.push_back(y);
    } else if (cuenta == 1) {
      // After c is removed, the one codeword still covering y is xor_[y], and y joins its list.
      Apuntar(y, xor_[y]);
    }
  });
  // Its place and its list of elements to the last codeword.
  const std::uint32_t lugar = lugarCodigo_[c];
  const std::uint32_t ultimo = codigo_.back();
  codigo_[lugar] = ultimo;
  lugarCodigo_[ultimo] = lugar;
  // c's list moves to the last slot, where the next Anadir clears it before reuse.
  std::swap(solos_[lugar], solos_[codigo_.size() - 1]);
  codigo_.pop_back();
  lugarCodigo_[c] = kNinguno;
}

std::uint32_t BusquedaTabu::Ganancia(std::uint32_t c) const {
  std::uint32_t g = 0;
  // The shorter walk is taken: over the uncovered elements when they are fewer than a ball holds,
  // otherwise over the ball around c.
  if (descubiertos_.size() < bola_) {
    for (const std::uint32_t y : descubiertos_) g += static_cast<std::uint32_t>(Distancia(y, c) <= radio_);
  } else {
    e_.RecorrerBola(c, radio_,
                    [&](std::uint32_t y) { g += static_cast<std::uint32_t>(esElemento_[y] != 0 && cuenta_[y] == 0); });
  }
  return g;
}

std::uint32_t BusquedaTabu::Perdida(std::uint32_t viejo, std::uint32_t nuevo) const {
  std::uint32_t p = 0;
  for (const std::uint32_t y : solos_[lugarCodigo_[viejo]]) {
    p += static_cast<std::uint32_t>(Distancia(y, nuevo) > radio_);
  }
  return p;
}

std::uint32_t BusquedaTabu::MenosUtil() {
  std::uint32_t elegido = kNinguno;
  const auto mirar = [&](std::uint32_t c) {
    if (elegido == kNinguno || Unicos(c) < Unicos(elegido)) elegido = c;
  };
  if (codigo_.size() <= kMuestraCodigo) {
    for (const std::uint32_t c : codigo_) mirar(c);
  } else {
    // Draws may repeat, so fewer than 32 distinct codewords may be looked at.
    for (std::size_t i = 0; i < kMuestraCodigo; ++i) mirar(codigo_[azar_.Menor(codigo_.size())]);
  }
  return elegido;
}

void BusquedaTabu::Paso() {
  const std::uint32_t x = descubiertos_[azar_.Menor(descubiertos_.size())];
  std::int64_t mejorDelta = 0;
  std::uint32_t sale = kNinguno;
  std::uint32_t entra = kNinguno;
  std::uint32_t empates = 0;
  const auto considerar = [&](std::uint32_t viejo, std::uint32_t nuevo) {
    // delta is the net change in uncovered elements: the loss minus the gain. Because nuevo covers
    // the uncovered x, it is never already a codeword.
    const std::int64_t delta = static_cast<std::int64_t>(Perdida(viejo, nuevo)) - Ganancia(nuevo);
    // The first move is always taken, even one that makes things worse, so every step moves.
    if (sale == kNinguno || delta < mejorDelta) {
      mejorDelta = delta;
      sale = viejo;
      entra = nuevo;
      empates = 1;
    } else if (delta == mejorDelta && azar_.Menor(++empates) == 0) {
      sale = viejo;
      entra = nuevo;
    }
  };
  // A codeword R + 1 signs from x moved one sign nearer: one of the signs
  // where it differs from x set to x's.
  const std::uint32_t dx = digitos_[x];
  const auto mover = [&](std::uint32_t c) {
    if (Distancia(c, x) != radio_ + 1) return;
    const std::uint32_t dc = digitos_[c];
    for (int q = 0; q < e_.Posiciones(); ++q) {
      const int corrimiento = 2 * (e_.Posiciones() - 1 - q);
      const std::uint32_t a = (dc >> corrimiento) & 3u;
      const std::uint32_t b = (dx >> corrimiento) & 3u;
      if (a == b) continue;
      // The digit at place q changes from a to b. For example, a weight of 2 with a = 2 and b = 0
      // subtracts 4 from c.
      const std::uint32_t nuevo = c + b * e_.Peso(q) - a * e_.Peso(q);  // modulo 2^32 where it goes down
      if (esCandidato_[nuevo] != 0 && vedado_[nuevo] <= reloj_) considerar(c, nuevo);
    }
  };
  // The ball of radius R + 1 around x is walked only when it is smaller than the code.
  if (bolaMas_ != 0 && bolaMas_ < codigo_.size()) {
    e_.RecorrerBola(x, radio_ + 1, [&](std::uint32_t c) {
      if (lugarCodigo_[c] != kNinguno) mover(c);
    });
  } else {
    for (std::size_t i = 0; i < codigo_.size(); ++i) mover(codigo_[i]);
  }
  // Jumps: the least useful of a sample of the code onto a number that covers x.
  for (int salto = 0; salto < kSaltos; ++salto) {
    std::uint32_t nuevo = kNinguno;
    std::uint32_t visto = 0;
    // A uniform index into the radius-R ball around x picks a word that covers x.
    const std::uint32_t cual = azar_.Menor(bola_);
    e_.RecorrerBola(x, radio_, [&](std::uint32_t c) {
      if (visto++ == cual) nuevo = c;
    });
    if (esCandidato_[nuevo] == 0 || vedado_[nuevo] > reloj_) continue;
    const std::uint32_t viejo = MenosUtil();
    if (viejo == kNinguno) break;
    considerar(viejo, nuevo);
  }
  if (sale == kNinguno) return;
  Quitar(sale);
  Anadir(entra);
  // Only the word that leaves is barred; the word that enters may leave again at once.
  vedado_[sale] = reloj_ + kTenencia;
}

std::uint64_t BusquedaTabu::Avanzar(std::uint64_t pasos, std::size_t objetivo) {
  std::uint64_t hechos = 0;
  for (; hechos < pasos; ++hechos) {
    // The loop stops as soon as a cover of at most objetivo codewords is held, even one found by
    // an earlier call.
    if (!mejor_.empty() && mejor_.size() <= objetivo) break;
    ++reloj_;
    if (descubiertos_.empty()) {
      if (mejor_.empty() || codigo_.size() < mejor_.size()) mejor_ = codigo_;
      if (codigo_.size() <= objetivo || codigo_.size() <= 1) break;
      // The codeword that alone covers the fewest goes, the first in the code among equals.
      std::uint32_t menos = codigo_.front();
      for (const std::uint32_t c : codigo_) {
        if (Unicos(c) < Unicos(menos)) menos = c;
      }
      Quitar(menos);
      continue;
    }
    Paso();
  }
  // This catches a full cover reached by the last Paso, which the loop did not check.
  if (descubiertos_.empty() && (mejor_.empty() || codigo_.size() < mejor_.size())) mejor_ = codigo_;
  return hechos;
}

}  // namespace velarion
