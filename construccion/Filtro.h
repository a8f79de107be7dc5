#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Columnas.h"
#include "Condiciones.h"
#include "Esperado.h"
#include "Estimacion.h"

namespace velarion {

// What the kinds "porcentajes" and "valor" weigh the signs with: the
// public's shares of each sign and the player's own probabilities.
struct DatosCondiciones {
  std::optional<PorcentajesJornada> publico;
  std::optional<PorcentajesJornada> probabilidades;
};

// Sums of percentages are whole numbers of ten-thousandths of a percent:
// each match's share is rounded to that grid first, so that a sum is the
// same in any order and a bound of up to 4 decimals compares exactly.
inline constexpr double kUnidadesPorPorcentaje = 1e4;
std::int64_t UnidadesPorcentaje(double cuota);

// The value is compared through its logarithm, each match's factor rounded to
// 2^-40 so that the sum is the same in any order. A bound takes a margin of
// kMargenValor units, so that a value equal to it in exact arithmetic passes
// (the relative error of the value is below 1e-11).
inline constexpr int kBitsValor = 40;
inline constexpr std::int64_t kMargenValor = 8;

// A match's factor of the value: own probability over the public's share.
// A sign the player gives no chance makes the value 0; one that nobody
// else plays (and the player does), infinite.
struct FactorValor {
  enum class Clase : std::uint8_t { Cero, Finito, Infinito };
  Clase clase = Clase::Finito;
  std::int64_t logaritmo = 0;  // round(log(p / q) * 2^40), finite factors only
};
FactorValor FactorDeValor(double propia, double publica);

// A condition with what evaluating it needs: its range in whole units of
// what it sums (signs, matches, ten-thousandths of a percent, units of the
// value's logarithm) and, for "porcentajes" and "valor", each match's share
// or factor of each sign.
struct CondicionPreparada {
  Condicion condicion;
  std::int64_t desde = 0;
  std::int64_t hasta = 0;
  std::array<std::array<std::int64_t, 3>, kPartidos> porcentajes{};
  std::array<std::array<FactorValor, 3>, kPartidos> valor{};
};

// Conditions ready to evaluate and how many of them a column may fail.
// Cumple and Fallos are the literal definitions, one column at a time;
// FiltrarColumnas (Filtrado.h) gives the same answers for a whole base.
class Filtro {
 public:
  // Fails when a kind's data is missing, data are not shares from 0 to 1,
  // or there are more than kMaxCondiciones conditions.
  static Esperado<Filtro, std::string> Preparar(const std::vector<Condicion>& condiciones, int fallos,
                                                const DatosCondiciones& datos);

  const std::vector<CondicionPreparada>& Condiciones() const { return condiciones_; }
  int FallosPermitidos() const { return fallos_; }

  bool Cumple(std::size_t condicion, NumeroColumna columna) const;
  int Fallos(NumeroColumna columna) const;
  bool Pasa(NumeroColumna columna) const { return Fallos(columna) <= fallos_; }

 private:
  std::vector<CondicionPreparada> condiciones_;
  int fallos_ = 0;
};

}  // namespace velarion
