/*
 * Allocates large blocks, trying 2 MB-aligned huge-page memory on Linux before plain malloc. Also
 * packs a winning column into the bets' own bit layout.
 */
#include "TablaApuestas.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velarion {

namespace {

constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

}  // namespace

void* ReservarGrande(std::size_t bytes) {
  // Raising zero to one byte means a null from malloc always signals failure.
  bytes = std::max<std::size_t>(bytes, 1);
  void* p = nullptr;
#ifdef __linux__
  if (bytes >= kPaginaGrande) {
    // aligned_alloc needs a size that is a multiple of its alignment, so 3 MB is rounded up to 4
    // MB.
    p = std::aligned_alloc(kPaginaGrande, (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande);
    if (p != nullptr) madvise(p, bytes, MADV_HUGEPAGE);  // a hint: without huge pages, small ones do
  }
#endif
  if (p == nullptr) p = std::malloc(bytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// free releases blocks from both aligned_alloc and malloc, so no record of which was used is
// needed.
void LiberarGrande(void* p) noexcept { std::free(p); }

void TablaApuestas::Liberar::operator()(Apuesta* p) const noexcept { LiberarGrande(p); }

TablaApuestas::Memoria TablaApuestas::Reservar(std::size_t apuestas) {
  return Memoria(static_cast<Apuesta*>(ReservarGrande(apuestas * sizeof(Apuesta))));
}

ColumnaEmpaquetada EmpaquetarColumna(const ColumnaGanadora& columna) {
  using Apuesta = TablaApuestas::Apuesta;
  ColumnaEmpaquetada c;
  for (int m = 0; m < kPartidos; ++m) {
    const std::uint8_t s = columna[static_cast<std::size_t>(m)];
    // Entries above kSigno2, such as kSinResultado, leave their conResultado bit clear, so
    // Coincidencias ignores those matches.
    if (s > kSigno2) continue;
    ++c.partidosConResultado;
    c.conResultado |= Apuesta{1} << m;
    c.signos |= static_cast<Apuesta>(s == kSignoX) << m;
    c.signos |= static_cast<Apuesta>(s == kSigno2) << (TablaApuestas::kDesplazamiento2 + m);
  }
  const std::uint8_t pleno = columna[kEntradaPleno];
  if (pleno >= 1 && pleno <= kPlenos) c.pleno = pleno - 1u;
  return c;
}

}  // namespace velarion
