// The clock that the start-up benchmark and its child process share: CLOCK_MONOTONIC counts on
// across fork and exec, and reading it is safe between the two.
#pragma once

#include <time.h>

namespace zolvane {

inline long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace zolvane
