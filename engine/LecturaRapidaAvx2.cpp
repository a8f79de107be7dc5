// The reader's hot loop for processors with AVX2; built with -march=haswell
// and only called after the processor was asked.
#include "LecturaRapida.h"

#include "LecturaRapidaCuerpo.h"

namespace velarion {

const unsigned char* LeerLineasAvx2(AcumuladoLectura& a, const unsigned char* p, const unsigned char* fin,
                                    std::size_t tope) {
  return LeerLineasCuerpo(a, p, fin, tope);
}

}  // namespace velarion
