#pragma once

namespace velarion::pruebas {

// The window painted when no thread can start: memory is limited to what
// the process holds plus a few megabytes, less than a thread's stack. Runs
// in a process of its own (the test program started again with this
// argument); returns 0 once the main window and the calculator are painted.
inline constexpr const char* kPintarConPocaMemoria = "--pintar-con-poca-memoria";
int PintarConPocaMemoria(const char* directorio);

}  // namespace velarion::pruebas
