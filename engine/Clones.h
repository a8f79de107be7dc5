#pragma once

// Hot functions built twice, for newer processors and for any x86-64; the
// loader picks one. AVX2 gives three-operand instructions (no register copies)
// and 32-byte vectors.
// Not under the thread sanitizer: the loader runs the resolvers before it starts.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_THREAD__)
// The x86-64-v3 level (AVX2, BMI1/2, POPCNT, ...), for scalar-heavy loops.
// Picked by the processor's features: "arch=haswell" would be picked by its
// model name alone, and so never on a later processor.
#define VELARION_CLONES_V3 __attribute__((target_clones("arch=x86-64-v3", "default")))
// Without POPCNT, which would turn a vectorised bit count back into scalar popcnt.
#define VELARION_CLONES_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VELARION_CLONES_V3
#define VELARION_CLONES_AVX2
#endif
