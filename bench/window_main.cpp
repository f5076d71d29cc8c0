// Runs the window's benchmarks in one application on the offscreen platform.
#include <QApplication>

#include "run_benchmarks.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return zolvane::bench::RunBenchmarks(argc, argv);
}
