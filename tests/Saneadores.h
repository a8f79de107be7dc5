#pragma once

// Whether this build runs under the address sanitizer, which reserves
// terabytes of address space: tests that limit it cannot run there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELARION_CON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(VELARION_CON_ASAN)
#define VELARION_CON_ASAN 1
#endif
