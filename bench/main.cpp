// Runs the core benchmarks, in a heap that behaves alike for each of them.
#include <malloc.h>

#include "run_benchmarks.h"

int main(int argc, char** argv) {
  // glibc adapts when it maps and returns memory to the blocks freed so far, which made a
  // benchmark's figures depend on the ones that ran before it: fixed thresholds keep freed memory
  // in the heap, so that every benchmark runs in the same steady state.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return zolvane::bench::RunBenchmarks(argc, argv);
}
