#pragma once

#include <array>
#include <cstddef>

namespace velarion {

// The prize categories: 15 hits (14 and the pleno), then 14, 13, 12, 11 and
// 10. Whatever is kept per category is kept in this order, 15 first.
inline constexpr std::size_t kCategoriasDePremio = 6;

template <typename T>
using PorCategoria = std::array<T, kCategoriasDePremio>;

// The hits of category r (0 for 15 ... 5 for 10), and back.
constexpr int AciertosDeCategoria(std::size_t r) { return 15 - static_cast<int>(r); }
constexpr std::size_t CategoriaDeAciertos(int aciertos) { return static_cast<std::size_t>(15 - aciertos); }

// The categories of the signs alone: 14 hits down to 10.
inline constexpr std::size_t kCategoriasDeSignos = kCategoriasDePremio - 1;

// The fewest hits that pay: those of the last category.
inline constexpr int kMinimoPremiado = AciertosDeCategoria(kCategoriasDePremio - 1);

}  // namespace velarion
