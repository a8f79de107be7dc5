#pragma once

// Codes over a base of triples and doubles by syndromes: each triple's
// position stands for an element of order 3 of a group A = Z3^k x Z2^m,
// each double's for one of order 2, and the code is every column whose
// sum of its digits times those elements falls in a set S of A. A change of
// one sign moves that sum by the position's element (or twice it), whatever
// the column, so the code covers the base when S, moved by every sum of at
// most `radio` changes, covers A: a search over |A| sets, not over the
// base. Over mixed bases these codes are far smaller than direct sums.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "EspacioBase.h"

namespace velarion {

// The smallest such code found for the base within `trabajo` (steps of the
// search times the sums each set covers, split among the groups tried),
// or by `hasta`, as numbers of the base, ascending. `seguir` is asked every
// few thousand steps; once it says no, the search ends with nothing. Empty
// when the base has no triple or no double, or nothing was found.
std::vector<std::uint32_t> CodigoMixto(const EspacioBase& e, int radio, std::uint64_t trabajo,
                                       std::chrono::steady_clock::time_point hasta,
                                       const std::function<bool()>& seguir);

}  // namespace velarion
