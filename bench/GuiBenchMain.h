#pragma once
// The main function of a benchmark program that builds windows: offscreen unless a platform is
// named, with the application object the windows need.
#include <QApplication>
#include <benchmark/benchmark.h>

namespace qv::bench {

inline int RunGuiBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace qv::bench
