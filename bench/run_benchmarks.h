// The main of both benchmark programs, once each has set up what its benchmarks need.
#pragma once

#include <benchmark/benchmark.h>

#include "bench_dictionaries.h"

namespace zolvane::bench {

// Runs the benchmarks that the command line selects, naming the dictionary that they use.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("dictionary", BundledDictionary().description);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace zolvane::bench
