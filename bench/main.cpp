// Runs every benchmark, naming the dictionary that they use.
#include <benchmark/benchmark.h>

#include "bench_dictionaries.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("dictionary", zolvane::bench::BundledDictionary().description);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
