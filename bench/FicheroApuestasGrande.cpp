/*
 * Writes, on the first request, a file of kMaxApuestas random bet lines into a new temporary
 * directory and keeps its path in a function-local static. Later calls return that path without
 * writing again. BorrarFicheroApuestasGrande removes the whole directory and clears the path, so a
 * later request would write a fresh file.
 */
#include "FicheroApuestasGrande.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "TablaApuestas.h"

namespace velarion::bench {

namespace {

std::filesystem::path& Ruta() {
  static std::filesystem::path ruta;
  return ruta;
}

}  // namespace

const std::filesystem::path& FicheroApuestasGrande() {
  std::filesystem::path& ruta = Ruta();
  if (!ruta.empty()) return ruta;
  std::random_device semilla;
  const auto dir = std::filesystem::temp_directory_path() / ("velarion-bench-" + std::to_string(semilla()));
  std::filesystem::create_directories(dir);
  ruta = dir / "apuestas.txt";

  // The fixed seed makes the contents identical in every run; random_device only names the
  // directory.
  std::mt19937_64 azar(14);
  static constexpr char kSignos[] = {'1', 'X', '2'};
  static constexpr char kGoles[] = {'0', '1', '2', 'M'};
  std::string bloque;
  std::ofstream f(ruta, std::ios::binary);
  for (std::int32_t i = 0; i < kMaxApuestas; ++i) {
    std::uint64_t bits = azar();
    // The 14 signs use the low base-3 digits of one 64-bit draw, and the two pleno characters use
    // the next four bits of what remains.
    for (int m = 0; m < 14; ++m) {
      bloque += kSignos[bits % 3];
      bits /= 3;
    }
    bloque += kGoles[bits & 3];
    bloque += kGoles[(bits >> 2) & 3];
    bloque += "\r\n";
    // Output is flushed in chunks of just over 1 MiB, so the string never holds the whole file.
    if (bloque.size() > (1u << 20)) {
      f << bloque;
      bloque.clear();
    }
  }
  f << bloque;
  if (!f.flush()) throw std::runtime_error("no se pudo escribir " + ruta.string());
  return ruta;
}

void BorrarFicheroApuestasGrande() {
  std::filesystem::path& ruta = Ruta();
  if (ruta.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(ruta.parent_path(), ec);
  ruta.clear();
}

}  // namespace velarion::bench
