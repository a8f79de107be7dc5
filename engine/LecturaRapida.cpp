#include "LecturaRapida.h"

#include "LecturaRapidaCuerpo.h"

namespace velarion {

#if defined(VELARION_LECTURA_AVX2)
const unsigned char* LeerLineasAvx2(AcumuladoLectura& a, const unsigned char* p, const unsigned char* fin,
                                    std::size_t tope);
#endif

namespace {

const unsigned char* LeerLineasBase(AcumuladoLectura& a, const unsigned char* p, const unsigned char* fin,
                                    std::size_t tope) {
  return LeerLineasCuerpo(a, p, fin, tope);
}

}  // namespace

LeerLineas LeerLineasParaEsteProcesador() {
#if defined(VELARION_LECTURA_AVX2)
  static const LeerLineas elegida =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") ? &LeerLineasAvx2 : &LeerLineasBase;
  return elegida;
#else
  return &LeerLineasBase;
#endif
}

}  // namespace velarion
