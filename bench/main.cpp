// Runs every benchmark, naming the dictionary that they use.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench_dictionaries.h"

int main(int argc, char** argv) {
  // glibc adapts when it maps and returns memory to the blocks freed so far, which made a
  // benchmark's figures depend on the ones that ran before it: fixed thresholds keep freed memory
  // in the heap, so that every benchmark runs in the same steady state.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("dictionary", zolvane::bench::BundledDictionary().description);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
