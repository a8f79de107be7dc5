#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace velarion {

// A failure's description, on its way into an Esperado (as std::unexpected).
template <typename E>
struct Fallo {
  E error;
};
template <typename E>
Fallo(E) -> Fallo<E>;

// What a read or a write that can fail for a reason outside the program (a
// file missing, cut or unreadable, a full disk) gives back: its value, or the
// description of the failure. The part of C++23's std::expected that this
// program uses; programming errors are asserts, never an Esperado.
template <typename T, typename E>
class [[nodiscard]] Esperado {
 public:
  Esperado(T valor) : v_(std::in_place_index<0>, std::move(valor)) {}  // NOLINT(google-explicit-constructor)
  template <typename G>
  Esperado(Fallo<G> fallo) : v_(std::in_place_index<1>, std::move(fallo.error)) {}  // NOLINT(google-explicit-constructor)

  bool has_value() const { return v_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  const E& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, E> v_;
};

// A read or a write that gives nothing back but may fail.
template <typename E>
class [[nodiscard]] Esperado<void, E> {
 public:
  Esperado() = default;
  template <typename G>
  Esperado(Fallo<G> fallo) : error_(std::move(fallo.error)) {}  // NOLINT(google-explicit-constructor)

  bool has_value() const { return !error_.has_value(); }
  explicit operator bool() const { return has_value(); }
  const E& error() const { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace velarion
