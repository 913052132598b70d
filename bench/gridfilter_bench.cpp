// Switching a filter on and off on a 4,000-row grid (goal: at most 5 x a
// plain loop matching the same condition over the same texts), each switch
// measured in pairs with that loop, so that the printed ratio holds on a busy
// machine too.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/channelrows.h"
#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "grid/conditionmatch.h"
#include "grid/prostringgrid.h"

namespace {

constexpr int kNameColumn = 1;

// Filter on against the plain loop, then filter off against it, each in
// pairs; counters: the grid's median milliseconds for each switch, the
// loop's beside each, and their median ratios to the loop.
void FilterAgainstLoop(benchmark::State& state, const QString& condition) {
  const std::vector<QStringList> rows = benchsupport::MakeChannelRows([](std::mt19937&) { return QStringLiteral("FTA"); });
  grid::TProStringGrid grid;
  benchsupport::FillChannelGrid(grid, rows);
  grid.Filter().push_back({kNameColumn, condition, false});
  QStringList texts;
  for (const QStringList& row : rows) texts << row[kNameColumn];

  int matched = 0;
  const auto loop = [&] {
    matched = 0;
    for (const QString& text : texts)
      if (grid::MatchCondition(condition, text, false)) ++matched;
    benchmark::DoNotOptimize(matched);
  };
  benchsupport::PairedRatio on, off;
  for (auto _ : state) {
    on.TimePair([&] { grid.SetFilterActive(true); }, loop);
    off.TimePair([&] { grid.SetFilterActive(false); }, loop);
  }
  on.Report(state, benchsupport::kMilliseconds, "on", "on_loop", "on_ratio");
  off.Report(state, benchsupport::kMilliseconds, "off", "off_loop", "off_ratio");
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
