// Switching a filter on and off on a 4,000-row grid (goal: at most 5 x a
// plain loop matching the same condition over the same texts), each switch
// measured in turn with that loop, so that the printed ratio holds on a busy
// machine too.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/channelrows.h"
#include "bench/qtbenchmarkrun.h"
#include "grid/conditionmatch.h"
#include "grid/prostringgrid.h"

namespace {

constexpr int kNameColumn = 1;

// Filter on, filter off, and the plain loop, timed in turn; counters: the
// grid's milliseconds for each switch and their ratios to the loop.
void FilterAgainstLoop(benchmark::State& state, const QString& condition) {
  using Clock = std::chrono::steady_clock;
  const std::vector<QStringList> rows = benchsupport::MakeChannelRows([](std::mt19937&) { return QStringLiteral("FTA"); });
  grid::TProStringGrid grid;
  benchsupport::FillChannelGrid(grid, rows);
  grid.Filter().push_back({kNameColumn, condition, false});
  QStringList texts;
  for (const QStringList& row : rows) texts << row[kNameColumn];

  Clock::duration onTime{}, offTime{}, loopTime{};
  int matched = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    grid.SetFilterActive(true);
    const auto t1 = Clock::now();
    grid.SetFilterActive(false);
    const auto t2 = Clock::now();
    matched = 0;
    for (const QString& text : texts)
      if (grid::MatchCondition(condition, text, false)) ++matched;
    const auto t3 = Clock::now();
    onTime += t1 - t0;
    offTime += t2 - t1;
    loopTime += t3 - t2;
    benchmark::DoNotOptimize(matched);
  }
  const double iterations = static_cast<double>(state.iterations());
  const auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / iterations; };
  state.counters["on_ms"] = ms(onTime);
  state.counters["off_ms"] = ms(offTime);
  state.counters["on_ratio"] = std::chrono::duration<double>(onTime) / std::chrono::duration<double>(loopTime);
  state.counters["off_ratio"] = std::chrono::duration<double>(offTime) / std::chrono::duration<double>(loopTime);
  state.counters["rows_shown"] = matched;
}

// One name in sixteen starts with the word: most rows go, in short runs.
void BM_FilterFewRows(benchmark::State& state) { FilterAgainstLoop(state, "Sport*"); }
// Half the names hold one of eight words somewhere.
void BM_FilterHalfTheRows(benchmark::State& state) {
  FilterAgainstLoop(state, "*Sport*;*News*;*Kino*;*Music*;*Polsat*;*TVN*;*Canal*;*Radio*");
}
BENCHMARK(BM_FilterFewRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FilterHalfTheRows)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  for (const auto& [name, result] : run.Run())
    std::printf("%s: on %.2f ms (%.1f x the plain loop), off %.2f ms (%.1f x), goal <= 5 x\n", name.c_str(),
                result.Value("on_ms"), result.Value("on_ratio"), result.Value("off_ms"), result.Value("off_ratio"));
  return 0;
}
