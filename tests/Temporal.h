/*
 * Gives each test a directory of its own under the system temporary path and removes it with all
 * its contents when the object is destroyed. Escribir puts files into it byte for byte.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace velarion::pruebas {

// A directory of its own for one test, removed with everything in it.
class DirectorioTemporal {
 public:
  DirectorioTemporal() {
    std::random_device azar;
    // Two random_device draws make the name, so tests that run at once are unlikely to pick the
    // same one.
    ruta_ = std::filesystem::temp_directory_path() / ("velarion-" + std::to_string(azar()) + std::to_string(azar()));
    std::filesystem::create_directories(ruta_);
  }
  ~DirectorioTemporal() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(ruta_, ec);
  }
  DirectorioTemporal(const DirectorioTemporal&) = delete;
  DirectorioTemporal& operator=(const DirectorioTemporal&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }

  std::filesystem::path Escribir(const std::string& nombre, std::string_view contenido) const {
    auto ruta = ruta_ / nombre;
    std::ofstream f(ruta, std::ios::binary);
    f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    return ruta;
  }

 private:
  std::filesystem::path ruta_;
};

}  // namespace velarion::pruebas
