#pragma once

// The reader's hot loop. Included by one translation unit per processor
// build (plain x86-64, AVX2); everything here has internal linkage so that
// the builds are never merged. Lines are those of LectorApuestas.

#include <algorithm>
#include <cstring>

#include "Bytes16.h"
#include "LecturaRapida.h"

// NOLINTBEGIN(misc-definitions-in-headers): one copy per processor build, by design
namespace velarion {
namespace {  // NOLINT(cert-dcl59-cpp, google-build-namespaces)

using namespace bytes16;
using Apuesta = TablaApuestas::Apuesta;

constexpr unsigned kPrimeros14 = TablaApuestas::kMascaraPartidos;
constexpr unsigned kTerminadorEnPleno = 0x80;

// For bytes 15 and 16 of a line, as byte 15 + 256 x byte 16: the pleno code - 1
// they stand for (0, "0-0", when they are no stored form), or
// kTerminadorEnPleno when either is a line end. Built when the program loads:
// too large for every compiler to evaluate as a constant.
const std::array<std::uint8_t, 65536> kPlenoDeBytes = [] {
  std::array<std::uint8_t, 65536> t{};
  for (unsigned i = 0; i < t.size(); ++i) {
    const auto local = static_cast<char>(i & 0xFF);
    const auto visitante = static_cast<char>(i >> 8);
    if (local == '\r' || local == '\n' || visitante == '\r' || visitante == '\n') {
      t[i] = kTerminadorEnPleno;
    } else if (RangoGoles(local) >= 0 && RangoGoles(visitante) >= 0) {
      t[i] = static_cast<std::uint8_t>(4 * RangoGoles(local) + RangoGoles(visitante));
    }
  }
  return t;
}();

inline unsigned PlenoDeBytes(const unsigned char* dos) { return kPlenoDeBytes[dos[0] | (dos[1] << 8)]; }

// The sign bytes of a line start, as compare results and as bit masks.
struct Clasificacion {
  Bytes esX;
  Bytes es2;
  unsigned planoX;
  unsigned plano2;
  unsigned signos;  // bit i set where byte i is "1", "X", "x" or "2"
};

inline Clasificacion Clasificar(Bytes v) {
  Clasificacion c{};
  c.esX = Iguales(OConByte(v, 0x20), 'x');  // only "X" and "x" give "x" with bit 5 set
  c.es2 = Iguales(v, '2');
  c.planoX = Mascara(c.esX);
  c.plano2 = Mascara(c.es2);
  c.signos = Mascara(O(Iguales(v, '1'), O(c.esX, c.es2)));
  return c;
}

// The bytes of a line end at p ("\r\n", "\r" or "\n"), 0 when the line goes on.
inline unsigned FinDeLinea(const unsigned char* p) {
  if (p[0] == '\r') return p[1] == '\n' ? 2 : 1;
  return p[0] == '\n' ? 1 : 0;
}

inline bool EsCrLf(const unsigned char* p) {
  std::uint16_t dos;
  std::memcpy(&dos, p, 2);
  return dos == ('\r' | ('\n' << 8));  // little-endian, as every target of this program
}

// Adds byte counters to the totals of the 14 matches (a second line's
// counters sit 16 bytes higher).
inline void Volcar(Bytes cuenta, std::array<std::int64_t, kPartidos>& total) {
  alignas(32) unsigned char c[sizeof(Bytes)];
  Guardar(cuenta, c);
  for (std::size_t m = 0; m < kPartidos; ++m) total[m] += c[m] + (kDosLineas ? c[m + 16] : 0);
}

// Usual lines two at a time, in one 32-byte vector (half the work of two),
// while both lines of a pair are usual and end in the same line end, of
// kFin bytes (CR LF or LF). Returns the number of lines stored, at most
// `maximo` (even).
template <unsigned kFin>
inline std::ptrdiff_t ParesDeLineas(const unsigned char*& p, std::ptrdiff_t maximo, Apuesta*& salida, Bytes& cuentaX,
                                    Bytes& cuenta2, std::array<std::uint8_t, kPlenos>& plenos) {
  constexpr std::ptrdiff_t kPaso = 16 + kFin;
  const auto Fin = [](const unsigned char* q) { return kFin == 2 ? EsCrLf(q) : q[0] == '\n'; };
  std::ptrdiff_t hechas = 0;
  while (hechas + 2 <= maximo && Fin(p + 16) && Fin(p + kPaso + 16)) {
    const Clasificacion c = Clasificar(CargarDos(p, p + kPaso));
    const unsigned plenoA = PlenoDeBytes(p + 14);
    const unsigned plenoB = PlenoDeBytes(p + kPaso + 14);
    if (((~c.signos & (kPrimeros14 | (kPrimeros14 << 16))) | ((plenoA | plenoB) & kTerminadorEnPleno)) != 0) break;
    salida[0] = TablaApuestas::Empaquetar(c.planoX, c.plano2, plenoA);
    salida[1] = TablaApuestas::Empaquetar(c.planoX >> 16, c.plano2 >> 16, plenoB);
    salida += 2;
    cuentaX = Contar(cuentaX, c.esX);
    cuenta2 = Contar(cuenta2, c.es2);
    plenos[plenoA] = 1;
    plenos[plenoB] = 1;
    p += 2 * kPaso;
    hechas += 2;
  }
  return hechas;
}

[[maybe_unused]] const unsigned char* LeerLineasCuerpo(AcumuladoLectura& a, const unsigned char* p,
                                                       const unsigned char* const fin, const std::size_t tope) {
  Apuesta* salida = a.apuestas + a.total;
  Apuesta* const final = a.apuestas + tope;
  unsigned validos = a.signosValidos;
  bool cola = false;

  // Each step takes at most 18 bytes (two lines: 36) and needs 32 in reach.
  constexpr std::ptrdiff_t kPasoMaximo = 18;
  while (salida < final && fin - p >= 32 && !cola) {
    // Byte counters hold 255 bets; every step registers at most one.
    const std::ptrdiff_t pasos = std::min<std::ptrdiff_t>({final - salida, 255, (fin - p - 32) / kPasoMaximo + 1});
    Bytes cuentaX = Ceros();
    Bytes cuenta2 = Ceros();
    for (std::ptrdiff_t paso = 0; paso < pasos; ++paso) {
      if constexpr (kDosLineas) {
        // A LF that is no second line end is "\n" between two lines; the pair
        // loops leave anything else to the line-by-line code below.
        paso += EsCrLf(p + 16) ? ParesDeLineas<2>(p, pasos - paso, salida, cuentaX, cuenta2, a.plenos)
                               : ParesDeLineas<1>(p, pasos - paso, salida, cuentaX, cuenta2, a.plenos);
        if (paso >= pasos) break;
      }
      const Bytes v = Cargar(p);
      const Clasificacion c = Clasificar(v);
      const unsigned pleno = kPlenoDeBytes[Ultimos2(v)];
      if (((~c.signos & kPrimeros14) | (pleno & kTerminadorEnPleno)) == 0) [[likely]] {
        // The usual line: 14 signs and two more bytes, none of them a line end.
        *salida++ = TablaApuestas::Empaquetar(c.planoX, c.plano2, pleno);
        cuentaX = Contar(cuentaX, c.esX);
        cuenta2 = Contar(cuenta2, c.es2);
        a.plenos[pleno] = 1;
        // A branch, not arithmetic: once predicted, the next line's loads start
        // before these bytes arrive.
        if (EsCrLf(p + 16)) [[likely]] {
          p += 18;
          continue;
        }
        if (p[16] == '\n') {
          p += 17;
          continue;
        }
        const unsigned finLinea = FinDeLinea(p + 16);
        p += 16 + finLinea;
        if (finLinea == 0) {
          cola = true;
          break;
        }
        continue;
      }
      // Line ends, a short line, or a byte that is no sign.
      const unsigned t = Terminadores(p);
      if (t & 1u) {
        p += CerosFinales(~t);  // every line end in a row; bit 16 up of ~t stops the count
        continue;
      }
      const unsigned largo = t == 0 ? 16u : static_cast<unsigned>(CerosFinales(t));
      if (largo < 14) {
        p += largo;
        continue;
      }
      validos &= c.signos;
      const unsigned plenoMenos1 = largo == 16 ? pleno : 0u;
      *salida++ = TablaApuestas::Empaquetar(c.planoX, c.plano2, plenoMenos1);
      cuentaX = Contar(cuentaX, c.esX);
      cuenta2 = Contar(cuenta2, c.es2);
      a.plenos[plenoMenos1] = 1;
      if (largo < 16) {
        p += largo;
        continue;
      }
      const unsigned finLinea = FinDeLinea(p + 16);
      p += 16 + finLinea;
      if (finLinea == 0) {
        cola = true;
        break;
      }
    }
    Volcar(cuentaX, a.totalX);
    Volcar(cuenta2, a.total2);
  }
  a.total = static_cast<std::size_t>(salida - a.apuestas);
  a.signosValidos = validos;
  a.enCola = cola;
  return p;
}

}  // namespace
}  // namespace velarion
// NOLINTEND(misc-definitions-in-headers)
