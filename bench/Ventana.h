#pragma once

namespace velarion::bench {

// The longest the event loop waited, in ms, while the "Lo que falta" window
// worked through every outcome of the 14 matches and the pleno; -1 before.
double HuecoMaximoLoQueFalta();

}  // namespace velarion::bench
