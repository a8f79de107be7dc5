/*
 * Builds the bets of a system's columns in the form the import loads them, and writes the same
 * bets as file lines. ApuestasDeColumnas splits each column number into two halves, takes each
 * half's packed signs, ORs in the pleno, and counts how often each half occurs. Those counts then
 * become per-match sign counts. LineasDeApuestas expands each column into one text line per pleno
 * and streams the lines out in large pieces.
 */
#include "ApuestasSistema.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

#include "Base.h"
#include "MitadBase.h"

namespace velarion {

ApuestasSistema ApuestasDeColumnas(std::span<const NumeroColumna> columnas, std::span<const CodigoPleno> plenos) {
  using Apuesta = TablaApuestas::Apuesta;
  // With no plenos given this holds the single code 1, so each column gives one line.
  const std::vector<CodigoPleno> lineas = PlenosDeLineas(plenos);
  // A column number is alto * kColumnasMitad + bajo, and each half's packed signs are enumerated
  // only once.
  const MitadBase a = EnumerarMitad(kBaseCompleta, 0, kPartidosPrimeraMitad);
  const MitadBase b = EnumerarMitad(kBaseCompleta, kPartidosPrimeraMitad, kPartidos - kPartidosPrimeraMitad);

  ApuestasSistema s;
  s.lineas = static_cast<std::int64_t>(columnas.size() * lineas.size());
  // lineas counts every line of the system. Only total, capped at kMaxApuestas, is stored, which
  // is how Recortadas detects a cut.
  const auto total = static_cast<std::size_t>(std::min<std::int64_t>(s.lineas, kMaxApuestas));
  TablaApuestas::Memoria memoria = TablaApuestas::Reservar(total);
  // Lines of each half-column. Four counters a half-column for the first
  // half, taken in turn: consecutive columns mostly share their first half,
  // and one counter would make each increment wait for the one before.
  std::vector<std::array<std::uint32_t, 4>> porA(kColumnasMitad);
  std::vector<std::uint32_t> porB(kColumnasMitad);
  std::size_t k = 0;
  // With a single pleno each column is exactly one bet, so the loop runs by bet index and the
  // pleno's bits are packed only once.
  if (lineas.size() == 1) {
    const Apuesta pleno = TablaApuestas::Empaquetar(0, 0, lineas[0] - 1u);
    for (; k < total; ++k) {
      const NumeroColumna c = columnas[k];
      assert(c < kTotalColumnas);
      const NumeroColumna alto = c / kColumnasMitad;
      const NumeroColumna bajo = c % kColumnasMitad;
      memoria[k] = a.empaquetadas[alto] | b.empaquetadas[bajo] | pleno;
      // k & 3 spreads a first half's count over its four counters in turn.
      ++porA[alto][k & 3];
      ++porB[bajo];
    }
  } else {
    for (const NumeroColumna c : columnas) {
      assert(c < kTotalColumnas);
      const NumeroColumna alto = c / kColumnasMitad;
      const NumeroColumna bajo = c % kColumnasMitad;
      const Apuesta columna = a.empaquetadas[alto] | b.empaquetadas[bajo];
      for (const CodigoPleno p : lineas) {
        // Stops in the middle of a column when the cap is reached, so the last column may carry
        // only some of its plenos.
        if (k == total) break;
        memoria[k++] = columna | TablaApuestas::Empaquetar(0, 0, p - 1u);
        // Only the first counter is used in this loop; the sums below add all four counters
        // anyway.
        ++porA[alto][0];
        ++porB[bajo];
      }
      if (k == total) break;
    }
  }

  ApuestasCargadas& cargadas = s.cargadas;
  for (std::size_t t = 0; t < kColumnasMitad; ++t) {
    const std::array<std::uint32_t, 4>& cuatro = porA[t];
    // The same index t serves both halves, since each half has kColumnasMitad values.
    const auto enA = static_cast<std::int32_t>(cuatro[0] + cuatro[1] + cuatro[2] + cuatro[3]);
    const auto enB = static_cast<std::int32_t>(porB[t]);
    for (std::size_t m = 0; m < kPartidosPrimeraMitad; ++m) {
      // Every column whose first half is t has sign a.SignosDe(t)[m] in match m, so all enA of
      // them count toward that sign.
      cargadas.conteoSignos[m][a.SignosDe(t)[m]] += enA;
      cargadas.conteoSignos[kPartidosPrimeraMitad + m][b.SignosDe(t)[m]] += enB;
    }
  }
  // The first column's lines hold the plenos in order.
  for (std::size_t p = 0; p < std::min(total, lineas.size()); ++p) cargadas.plenosUsados[lineas[p] - 1u] = true;
  cargadas.tabla = TablaApuestas(std::move(memoria), static_cast<std::int32_t>(total));
  cargadas.aciertos.assign(total, 0);
  return s;
}

void LineasDeApuestas(std::span<const NumeroColumna> columnas, std::span<const CodigoPleno> plenos,
                      const std::function<bool(std::string_view)>& escribir) {
  // Text is handed over in pieces of about 1 MiB. The size is checked only after a whole column,
  // so a piece may exceed 1 MiB by one column's lines.
  constexpr std::size_t kTrozo = std::size_t{1} << 20;
  const std::vector<CodigoPleno> lineas = PlenosDeLineas(plenos);
  std::vector<std::string> finales;
  finales.reserve(lineas.size());
  // Each pleno's line end is built once: its two stored characters followed by CR LF.
  for (const CodigoPleno pleno : lineas) finales.push_back(FormaAlmacenada(pleno) + "\r\n");
  std::string trozo;
  trozo.reserve(kTrozo + 64);
  char signos[kPartidos];
  for (const NumeroColumna columna : columnas) {
    for (int m = 0; m < kPartidos; ++m) signos[m] = TextoSigno(SignoDeColumna(columna, m));
    for (const std::string& final : finales) {
      trozo.append(signos, kPartidos);
      trozo += final;
    }
    if (trozo.size() >= kTrozo) {
      // When escribir returns false, writing stops at once and the remaining columns are skipped.
      if (!escribir(trozo)) return;
      trozo.clear();
    }
  }
  // The last piece, under 1 MiB, is sent without checking the result, since nothing is left to
  // stop.
  if (!trozo.empty()) escribir(trozo);
}

}  // namespace velarion
