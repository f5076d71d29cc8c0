// Fuzz targets check what the code promises, not only that it does not crash.
#pragma once

#include <cstdio>
#include <cstdlib>

// Aborts with the failed condition, which libFuzzer reports as a crash and saves the input.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
