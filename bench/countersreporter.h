// The console table of Google Benchmark, keeping each benchmark's counters
// (those of the mean when repeated, else of its single run) so that a
// benchmark program can print its goal lines after the table.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchsupport {

struct BenchmarkCounters {
  std::string name;  // as in the table, with its arguments and options
  benchmark::UserCounters counters;

  // The counter's value; 0 when the benchmark has no such counter.
  double Value(const std::string& counter) const {
    const auto it = counters.find(counter);
    return it == counters.end() ? 0 : it->second.value;
  }
};

class CountersReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions only the mean counts.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      results[run.run_name.function_name] = {run.benchmark_name(), run.counters};
    }
  }

  // By the benchmark's function name, for the benchmarks that ran.
  std::map<std::string, BenchmarkCounters> results;
};

}  // namespace benchsupport
