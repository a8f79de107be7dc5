#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velarion {

// A failure to read a file, carrying the system's description of it.
class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A regular file opened for reading in blocks. Anything else (a
// directory, a FIFO, a device) is refused at once, and opening never waits.
class FicheroLectura {
 public:
  explicit FicheroLectura(const std::filesystem::path& ruta);
  ~FicheroLectura();
  FicheroLectura(const FicheroLectura&) = delete;
  FicheroLectura& operator=(const FicheroLectura&) = delete;

  // Length in bytes when opened.
  std::uint64_t Longitud() const { return longitud_; }

  // Up to `maximo` bytes from byte `posicion` on; 0 at the end of the file.
  // No position is kept between reads, so threads may read at once.
  std::size_t Leer(std::uint64_t posicion, char* destino, std::size_t maximo) const;

 private:
  int descriptor_ = -1;
  std::uint64_t longitud_ = 0;
};

// The system's description of an error number.
std::string DescripcionError(int numero);

}  // namespace velarion
