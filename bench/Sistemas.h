#pragma once

namespace velarion::bench {

// The reductions measured by the Reducciones benchmark, against the
// published sizes and the greedy cover; nothing if it did not run.
void ImprimirReducciones();

}  // namespace velarion::bench
