// The system file and the condition text. Whatever the bytes: either a
// Spanish message, or a value that writes and reads back to itself; and for
// what reads, the conditions pass the same columns of a small base whether
// the fast filter or the plain one evaluates them, and the bets of those
// columns are the same built either way. The first byte chooses: odd, a
// condition; even, a system file.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ApuestasSistema.h"
#include "Base.h"
#include "Comprobar.h"
#include "FicheroSistema.h"
#include "Filtrado.h"
#include "construccion/ColumnasDePrueba.h"

using namespace velarion;

namespace {

// Shares with zeros in some matches, so that "valor" meets 0 and infinity.
DatosCondiciones Datos() {
  DatosCondiciones d;
  d.publico.emplace();
  d.probabilidades.emplace();
  for (std::size_t m = 0; m < kPartidos; ++m) {
    d.publico->signos[m] = m % 5 == 0 ? std::array<double, 3>{0.7, 0, 0.3} : std::array<double, 3>{0.45, 0.3, 0.25};
    d.probabilidades->signos[m] =
        m % 4 == 1 ? std::array<double, 3>{0, 0.5, 0.5} : std::array<double, 3>{0.5, 0.2 + 0.01 * m, 0.3 - 0.01 * m};
  }
  return d;
}

// At most 729 columns of the base, its groups kept in both halves alike.
SignosBase Pequena(const SignosBase& base) {
  SignosBase pequena = base;
  std::int64_t columnas = 1;
  for (int k = 0; k < kPartidos; ++k) {
    const auto m = static_cast<std::size_t>(k % 2 == 0 ? k / 2 : 7 + k / 2);
    const int signos = std::popcount(static_cast<unsigned>(base[m]));
    if (columnas * signos <= 729) {
      columnas *= signos;
    } else {
      pequena[m] = static_cast<std::uint8_t>(base[m] & -base[m]);  // its first sign only
    }
  }
  return pequena;
}

void ComprobarFiltro(const SignosBase& base, const std::vector<Condicion>& condiciones, int fallos,
                     const std::vector<CodigoPleno>& plenos) {
  const auto filtro = Filtro::Preparar(condiciones, fallos, Datos());
  COMPROBAR(filtro);
  const SignosBase pequena = Pequena(base);
  std::vector<NumeroColumna> unaAUna;
  for (const NumeroColumna c : pruebas::TodasLasColumnas(pequena)) {
    if (filtro->Pasa(c)) unaAUna.push_back(c);
  }
  const std::vector<NumeroColumna> columnas = FiltrarColumnas(pequena, *filtro);
  COMPROBAR(columnas == unaAUna);
  const ApuestasSistema filtradas = FiltrarApuestas(pequena, *filtro, plenos);
  const ApuestasSistema deColumnas = ApuestasDeColumnas(columnas, plenos);
  const auto a = filtradas.cargadas.tabla.Empaquetadas();
  const auto b = deColumnas.cargadas.tabla.Empaquetadas();
  COMPROBAR(std::equal(a.begin(), a.end(), b.begin(), b.end()));
  COMPROBAR(filtradas.cargadas.conteoSignos == deColumnas.cargadas.conteoSignos);
  COMPROBAR(filtradas.cargadas.plenosUsados == deColumnas.cargadas.plenosUsados);
  COMPROBAR(filtradas.lineas == deColumnas.lineas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  if (tamano == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
  if ((datos[0] & 1) != 0) {
    const auto condicion = LeerCondicion(bytes);
    if (!condicion) {
      COMPROBAR(!condicion.error().empty());
      return 0;
    }
    const auto otra = LeerCondicion(TextoCondicion(*condicion));
    COMPROBAR(otra && *otra == *condicion);
    ComprobarFiltro(kBaseCompleta, {*condicion}, 0, {});
    return 0;
  }
  const auto definicion = LeerSistema(bytes);
  if (!definicion) {
    COMPROBAR(!definicion.error().empty());
    return 0;
  }
  COMPROBAR(ComprobarDefinicion(*definicion));
  const auto otra = LeerSistema(EscribirSistema(*definicion));
  COMPROBAR(otra && *otra == *definicion);
  ComprobarFiltro(*definicion->base, definicion->condiciones, definicion->FallosPermitidos(), definicion->plenos);
  return 0;
}
