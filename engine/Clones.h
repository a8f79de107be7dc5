#pragma once

// Hot functions built twice, for newer processors and for any x86-64; the
// loader picks one. AVX2 gives three-operand instructions (no register copies)
// and 32-byte vectors.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
// With BMI1/2 as well, for scalar-heavy loops.
#define VELARION_CLONES_HASWELL __attribute__((target_clones("arch=haswell", "default")))
// Without POPCNT, which would turn a vectorised bit count back into scalar popcnt.
#define VELARION_CLONES_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VELARION_CLONES_HASWELL
#define VELARION_CLONES_AVX2
#endif
