/*
 * Scrutinises the bet table against a winning column in tranches sized for the L1 cache, using the
 * kernels chosen for the processor, then formats the hit lines and decides which detail buttons
 * show.
 */
#include "Escrutinio.h"

#include <algorithm>


namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;

// Bets scrutinised at a time: their hits stay in the L1 cache for counting.
constexpr std::size_t kTramo = 4096;

}  // namespace

void ContarAciertos(const TablaApuestas& tabla, const ColumnaGanadora& columna, AciertosApuesta& aciertos,
                    ContadorAciertos& contador, const Nucleos& nucleos) {
  const ColumnaEmpaquetada patron = EmpaquetarColumna(columna);
  const auto& apuestas = tabla.Empaquetadas();
  aciertos.resize(apuestas.size());

  std::array<std::int32_t, 16> exactos{};
  // The same exactos array goes to every tranche.
  for (std::size_t inicio = 0; inicio < apuestas.size(); inicio += kTramo) {
    // The last tranche holds whatever is left: 10000 bets give tranches of 4096, 4096 and 1808.
    const std::size_t n = std::min(kTramo, apuestas.size() - inicio);
    nucleos.AciertosTramo(apuestas.data() + inicio, n, patron, aciertos.data() + inicio, exactos);
  }
  contador = exactos;
  contador[kPartidos] += exactos[kPartidos + 1];  // a 15 is also a 14
}

std::string LineaAciertos(int k, std::int32_t apuestas) {
  // A single-digit k gets a leading space so that the colons line up.
  return std::string("De ") + (k < 10 ? " " : "") + std::to_string(k) + " : " + std::to_string(apuestas);
}

bool BotonDetalleVisible(const ContadorAciertos& contador, int k) {
  if (k < 10 || k > 15) return false;
  if (k == 14 && contador[15] == 1) return false;
  return contador[static_cast<std::size_t>(k)] == 1;
}

}  // namespace velarion
