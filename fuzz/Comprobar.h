#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer on a broken property, saying which.
#define COMPROBAR(condicion)                                                             \
  do {                                                                                   \
    if (!(condicion)) {                                                                  \
      std::fprintf(stderr, "%s:%d: no se cumple: %s\n", __FILE__, __LINE__, #condicion); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
