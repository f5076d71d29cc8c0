// Runs the window's benchmarks in one application on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_dictionaries.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("dictionary", zolvane::bench::BundledDictionary().description);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
