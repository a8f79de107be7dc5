#pragma once

#include <QString>

#include "Esperado.h"

namespace velarion {

// A read or a write of the program's files: its value, or the system's
// description of the failure, as the user reads it.
template <typename T>
using Resultado = Esperado<T, QString>;

}  // namespace velarion
