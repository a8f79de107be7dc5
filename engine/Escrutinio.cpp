#include "Escrutinio.h"

#include <algorithm>

#include "Clones.h"

namespace velarion {

namespace {

using Apuesta = TablaApuestas::Apuesta;

// Bets scrutinised at a time: their hits stay in the L1 cache for counting,
// and a byte counter per lane and value cannot overflow (4096 / 32 < 255).
constexpr std::size_t kTramo = 4096;
constexpr std::size_t kCarriles = 32;

// Hits of each bet of one stretch, and how many bets have each number of
// hits; free of branches so that both loops vectorise.
VELARION_CLONES_AVX2
void AciertosTramo(const Apuesta* apuestas, std::size_t n, ColumnaEmpaquetada patron, std::uint8_t* aciertos,
                   std::array<std::int32_t, 16>& exactos) {
  for (std::size_t i = 0; i < n; ++i) {
    const Apuesta a = apuestas[i];
    // The bits counted by hand: a popcount instruction would not vectorise.
    Apuesta x = patron.Coincidencias(a);
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    const Apuesta hits = (x + (x >> 8)) & 0x1Fu;
    const Apuesta pleno = static_cast<Apuesta>((a >> TablaApuestas::kDesplazamientoPleno) == patron.pleno);
    aciertos[i] = static_cast<std::uint8_t>(hits + (pleno & static_cast<Apuesta>(hits == kPartidos)));
  }
  const std::size_t enteros = n - n % kCarriles;
  for (std::uint8_t k = 0; k < 16; ++k) {
    std::uint8_t cuenta[kCarriles] = {};
    for (std::size_t i = 0; i < enteros; i += kCarriles) {
      for (std::size_t j = 0; j < kCarriles; ++j)
        cuenta[j] = static_cast<std::uint8_t>(cuenta[j] + (aciertos[i + j] == k));
    }
    std::int32_t total = 0;
    for (const std::uint8_t c : cuenta) total += c;
    for (std::size_t i = enteros; i < n; ++i) total += aciertos[i] == k;
    exactos[k] += total;
  }
}

}  // namespace

void ContarAciertos(const TablaApuestas& tabla, const ColumnaGanadora& columna, AciertosApuesta& aciertos,
                    ContadorAciertos& contador) {
  const ColumnaEmpaquetada patron = EmpaquetarColumna(columna);
  const auto& apuestas = tabla.Empaquetadas();
  aciertos.resize(apuestas.size());

  std::array<std::int32_t, 16> exactos{};
  for (std::size_t inicio = 0; inicio < apuestas.size(); inicio += kTramo) {
    const std::size_t n = std::min(kTramo, apuestas.size() - inicio);
    AciertosTramo(apuestas.data() + inicio, n, patron, aciertos.data() + inicio, exactos);
  }
  contador = exactos;
  contador[kPartidos] += exactos[kPartidos + 1];  // a 15 is also a 14
}

std::string LineaAciertos(int k, std::int32_t apuestas) {
  return std::string("De ") + (k < 10 ? " " : "") + std::to_string(k) + " : " + std::to_string(apuestas);
}

bool BotonDetalleVisible(const ContadorAciertos& contador, int k) {
  if (k < 10 || k > 15) return false;
  if (k == 14 && contador[15] == 1) return false;
  return contador[static_cast<std::size_t>(k)] == 1;
}

}  // namespace velarion
