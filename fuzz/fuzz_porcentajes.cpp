// The percentages file: whatever the bytes, either shares that are
// numbers from 0 to 1 adding up to 1 on every row, or a message that names
// the file.

#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstdint>

#include "Comprobar.h"
#include "Porcentajes.h"

using namespace velarion;

namespace {

template <std::size_t N>
bool Reparto(const std::array<double, N>& fila) {
  double suma = 0;
  for (const double v : fila) {
    if (!std::isfinite(v) || v < 0 || v > 1) return false;
    suma += v;
  }
  return std::fabs(suma - 1) < 1e-9;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const QByteArray contenido(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  const Resultado<PorcentajesJornada> leido = LeerPorcentajes(contenido, QStringLiteral("p.txt"));
  if (!leido) {
    COMPROBAR(leido.error().startsWith(QStringLiteral("p.txt")));
    return 0;
  }
  for (const auto& fila : leido->signos) COMPROBAR(Reparto(fila));
  if (leido->pleno) {
    for (const auto& fila : *leido->pleno) COMPROBAR(Reparto(fila));
  }
  return 0;
}
