#pragma once

namespace velarion::bench {

// The longest the event loop waited, in ms, while the "Lo que falta" window
// worked through every outcome of the 14 matches and the pleno; -1 before.
double HuecoMaximoLoQueFalta();

// The longest the event loop waited, in ms, while "Construir sistema"
// counted the columns of a base of 14 triples and while it built a
// reduction; -1 before.
double HuecoMaximoConstruir();

}  // namespace velarion::bench
