#pragma once

#include <cstdint>
#include <vector>

namespace velarion {

// A code of length n and covering radius `radio` given word by word (base-3
// numbers, the first sign most significant).
struct CodigoLista {
  int n;
  int radio;
  std::vector<std::uint32_t> palabras;
};

// A code by the matrix method: the words x of length n whose syndrome
// sum_j x_j h_j (over GF(3)^k, the columns h_j as base-3 numbers of k
// digits) is one of `sindromes`; |sindromes| 3^(n - k) words.
struct CodigoMatriz {
  int n;
  int radio;
  int k;
  std::vector<std::uint32_t> columnas;
  std::vector<std::uint32_t> sindromes;
};

const std::vector<CodigoLista>& ListasConocidas();
const std::vector<CodigoMatriz>& MatricesConocidas();

}  // namespace velarion
