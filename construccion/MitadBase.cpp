/*
 * Lists every half-column a base allows over matches primero onward. For each match, the signs
 * whose bits are set in the base's mask become its options, and total is the product of the option
 * counts. An odometer then walks every combination, storing its signs, its share of the column
 * number and its packed sign planes, so the three vectors stay parallel.
 */
#include "MitadBase.h"

namespace velarion {

MitadBase EnumerarMitad(const SignosBase& base, int primero, int partidos) {
  MitadBase h;
  h.primero = primero;
  h.partidos = partidos;
  std::vector<std::vector<Signo>> opciones(static_cast<std::size_t>(partidos));
  h.total = 1;
  for (int k = 0; k < partidos; ++k) {
    const int m = primero + k;
    for (Signo s = kSigno1; s <= kSigno2; ++s) {
      if ((base[static_cast<std::size_t>(m)] >> s) & 1u) opciones[static_cast<std::size_t>(k)].push_back(s);
    }
    // With options {1, X} and {1, X, 2}, total is 2 × 3 = 6; a match with no options makes it 0.
    h.total *= opciones[static_cast<std::size_t>(k)].size();
  }
  h.signos.reserve(h.total * static_cast<std::size_t>(partidos));
  h.numeros.reserve(h.total);
  h.empaquetadas.reserve(h.total);
  // An odometer over the signs played, the last match turning fastest.
  std::vector<std::size_t> cifra(static_cast<std::size_t>(partidos), 0);
  for (std::size_t t = 0; t < h.total; ++t) {
    NumeroColumna numero = 0;
    std::uint32_t planoX = 0;
    std::uint32_t plano2 = 0;
    for (int k = 0; k < partidos; ++k) {
      const int m = primero + k;
      const Signo s = opciones[static_cast<std::size_t>(k)][cifra[static_cast<std::size_t>(k)]];
      h.signos.push_back(s);
      numero += s * ValorPartido(m);
      // Bit m marks X in one plane and 2 in the other; sign 1 sets neither.
      planoX |= static_cast<std::uint32_t>(s == kSignoX) << m;
      plano2 |= static_cast<std::uint32_t>(s == kSigno2) << m;
    }
    h.numeros.push_back(numero);
    h.empaquetadas.push_back(TablaApuestas::Empaquetar(planoX, plano2, 0));
    for (int k = partidos - 1; k >= 0; --k) {
      const auto kk = static_cast<std::size_t>(k);
      // A digit that wraps back to zero carries into the match before it.
      if (++cifra[kk] < opciones[kk].size()) break;
      cifra[kk] = 0;
    }
  }
  return h;
}

}  // namespace velarion
