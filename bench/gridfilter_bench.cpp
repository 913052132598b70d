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

#include "bench/qtbenchmarkrun.h"
#include "grid/conditionmatch.h"
#include "grid/prostringgrid.h"

namespace {

constexpr int kRows = 4000;
constexpr int kCols = 6;
constexpr int kNameColumn = 1;

// Channel-list rows: a number, a name of two words and a number, and a few
// more cells.
std::vector<QStringList> MakeRows() {
  static const char* const kWords[] = {"Sport", "News", "Kino", "Music", "Polsat", "TVN", "Eurosport", "Discovery",
                                       "HBO",   "Canal", "Radio", "Info", "Kids",  "Travel", "History", "Planete"};
  std::mt19937 random(4000);
  std::vector<QStringList> rows;
  for (int i = 0; i < kRows; ++i) {
    const QString name = QString("%1 %2 %3")
                             .arg(kWords[random() % std::size(kWords)])
                             .arg(kWords[random() % std::size(kWords)])
                             .arg(random() % 1000);
    rows.push_back({QString::number(i + 1), name, QString::number(random() % 100000), "FTA",
                    QString::number(random() % 8192), QString::number(random() % 4000)});
  }
  return rows;
}

// Filter on, filter off, and the plain loop, timed in turn; counters: the
// grid's milliseconds for each switch and their ratios to the loop.
void FilterAgainstLoop(benchmark::State& state, const QString& condition) {
  using Clock = std::chrono::steady_clock;
  const std::vector<QStringList> rows = MakeRows();
  grid::TProStringGrid grid;
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows + 1);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) grid.SetCellsRaw(c, r + 1, rows[static_cast<std::size_t>(r)][c]);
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
