#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Columnas.h"

namespace velarion {

// The sizes of the smallest ternary covering codes published, K3(n, R) for
// n = 0 .. 14 and R = 1 .. 3 (upper bounds of the tables of ternary
// covering codes): what a reduction of n triples is measured against.
inline constexpr std::array<std::array<std::uint32_t, 3>, kPartidos + 1> kMejoresPublicados{{
    {1, 1, 1},
    {1, 1, 1},
    {3, 1, 1},
    {5, 3, 1},
    {9, 3, 3},
    {27, 8, 3},
    {73, 17, 6},
    {186, 34, 12},
    {486, 81, 27},
    {1269, 219, 54},
    {3645, 555, 105},
    {9477, 729, 243},
    {27702, 2187, 657},
    {59049, 6561, 1215},
    {177147, 19683, 2187},
}};

// The smallest code this program knows of length n (0 .. 14) and covering
// radius `radio` (1 .. 3) over {0, 1, 2}: words as base-3 numbers below
// 3^n, the first sign the most significant, ascending. Built from the
// codes shipped in CodigosDatos.cpp, the ternary Hamming and Golay codes,
// lengthening and the repetition code, whichever is smallest.
std::vector<std::uint32_t> CodigoTernario(int n, int radio);

// A code over a base with no conditions: every column of the base within
// `radio` signs of one of its columns. For triples alone, CodigoTernario on
// the matches that are not fixed; with doubles, the smallest of a ternary
// code read on the doubles' two signs and of direct sums of a ternary code
// on the triples and a binary one on the doubles. Ascending.
std::vector<NumeroColumna> CodigoDeBase(const SignosBase& base, int radio);

// The smallest binary code this program knows of length n (0 .. 14),
// covering radius `radio`: words as base-2 numbers below 2^n, ascending.
std::vector<std::uint32_t> CodigoBinario(int n, int radio);

}  // namespace velarion
