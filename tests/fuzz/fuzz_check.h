// What a fuzz target checks beyond the sanitizers: a property of the reader that must hold for
// every input. A broken one aborts, so the fuzzer keeps the input as a crash.
#pragma once
#include <cstdio>
#include <cstdlib>

#define QE_FUZZ_CHECK(condition)                                                         \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)
