#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Esperado.h"

namespace velarion {

// A read of the engine's: its value, or the system's description of the failure.
template <typename T>
using Lectura = Esperado<T, std::string>;

// A regular file opened for reading in blocks. Anything else (a
// directory, a FIFO, a device) is refused at once, and opening never waits.
class FicheroLectura {
 public:
  static Lectura<FicheroLectura> Abrir(const std::filesystem::path& ruta);
  FicheroLectura(FicheroLectura&& otro) noexcept;
  FicheroLectura& operator=(FicheroLectura&& otro) = delete;
  FicheroLectura(const FicheroLectura&) = delete;
  FicheroLectura& operator=(const FicheroLectura&) = delete;
  ~FicheroLectura();

  // Length in bytes when opened.
  std::uint64_t Longitud() const { return longitud_; }

  // Up to `maximo` bytes from byte `posicion` on; 0 at the end of the file.
  // No position is kept between reads, so threads may read at once.
  Lectura<std::size_t> Leer(std::uint64_t posicion, char* destino, std::size_t maximo) const;

 private:
  FicheroLectura(int descriptor, std::uint64_t longitud) : descriptor_(descriptor), longitud_(longitud) {}

  int descriptor_ = -1;
  std::uint64_t longitud_ = 0;
};

// The description of a system error number, in Spanish.
std::string DescripcionError(int numero);

// Why a path that is no regular file (a FIFO, a device) cannot be read as one.
inline constexpr const char* kNoEsFicheroDeDatos = "no es un fichero de datos";

}  // namespace velarion
