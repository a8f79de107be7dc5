/*
 * Chooses which build of the fast line loop runs: the plain one, or the AVX2 one when it is
 * compiled in and the processor reports both AVX2 and BMI2. The choice is made on the first call
 * and kept.
 */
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

std::vector<LeerLineas> LeerLineasDisponibles() {
  // The plain build comes first, so back() is the most capable one available.
  std::vector<LeerLineas> builds{&LeerLineasBase};
#if defined(VELARION_LECTURA_AVX2)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2")) builds.push_back(&LeerLineasAvx2);
#endif
  return builds;
}

LeerLineas LeerLineasParaEsteProcesador() {
  static const LeerLineas elegida = LeerLineasDisponibles().back();
  return elegida;
}

}  // namespace velarion
