// The frame of a benchmark program on Qt widgets: an offscreen application,
// Google Benchmark's flags read from the command line, the chosen
// benchmarks run into a CountersReporter, and benchmark's shutdown before
// the application goes.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench/countersreporter.h"

namespace benchsupport {

class QtBenchmarkRun {
 public:
  // argc must outlive the run, as QApplication requires.
  QtBenchmarkRun(int& argc, char** argv) : environment_(), app_(argc, argv) { benchmark::Initialize(&argc, argv); }
  ~QtBenchmarkRun() { benchmark::Shutdown(); }
  QtBenchmarkRun(const QtBenchmarkRun&) = delete;
  QtBenchmarkRun& operator=(const QtBenchmarkRun&) = delete;

  // Runs the benchmarks the flags chose; their counters, by function name.
  const std::map<std::string, BenchmarkCounters>& Run() {
    benchmark::RunSpecifiedBenchmarks(&reporter_);
    return reporter_.results;
  }

 private:
  // Set before the application reads it.
  struct OffscreenPlatform {
    OffscreenPlatform() { setenv("QT_QPA_PLATFORM", "offscreen", 1); }
  };

  OffscreenPlatform environment_;
  QApplication app_;
  CountersReporter reporter_;
};

}  // namespace benchsupport
