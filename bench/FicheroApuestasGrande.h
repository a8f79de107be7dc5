#pragma once

#include <filesystem>

namespace velarion::bench {

// A file of 4,782,969 lines of 14 random signs and a random pleno, CR LF,
// generated once per run in a temporary directory and removed at exit.
const std::filesystem::path& FicheroApuestasGrande();
void BorrarFicheroApuestasGrande();

}  // namespace velarion::bench
