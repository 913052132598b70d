// Sorting a 4,000-row grid by a text column, by a number column and by a
// column of FEC texts ("3/4", "Auto"), which the automatic style takes for
// dates; each measured in pairs with a plain std::sort of the same keys, so
// that the printed ratio holds on a busy machine too.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/channelrows.h"
#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "grid/prostringgrid.h"

namespace {

constexpr int kTextColumn = 1;
constexpr int kNumberColumn = 2;
constexpr int kFecColumn = 3;

// Channel rows whose fourth cell is a FEC text.
std::vector<QStringList> MakeRows() {
  static const char* const kFecs[] = {"1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "Auto"};
  return benchsupport::MakeChannelRows(
      [](std::mt19937& random) { return QString::fromLatin1(kFecs[random() % std::size(kFecs)]); });
}

// The same shuffle every time: the rows come out of the previous sort in
// one order, so each sort starts from the same order too.
void Shuffle(grid::TProStringGrid& grid) {
  std::mt19937 random(7);
  grid.BeginUpdate();
  for (int r = benchsupport::kChannelRows; r > 1; --r) grid.SwapRows(r, 1 + static_cast<int>(random() % static_cast<unsigned>(r)));
  grid.EndUpdate();
}

// Grid sort and std::sort of the same keys, timed in pairs; counters: the
// median milliseconds of each sort and "ratio", the median of the grid's
// time over std::sort's.
void SortAgainstStdSort(benchmark::State& state, int column) {
  const std::vector<QStringList> rows = MakeRows();
  grid::TProStringGrid grid;
  benchsupport::FillChannelGrid(grid, rows);
  grid.SortSettings().Column = column;
  const bool numbers = column == kNumberColumn;
  benchsupport::PairedRatio sort;
  for (auto _ : state) {
    state.PauseTiming();
    Shuffle(grid);
    std::vector<QString> texts;
    std::vector<double> values;
    for (const QStringList& row : rows) {
      texts.push_back(row[column]);
      values.push_back(row[column].toDouble());
    }
    state.ResumeTiming();

    sort.TimePair([&] { grid.QSort(); },
                  [&] {
                    if (numbers) std::sort(values.begin(), values.end());
                    else std::sort(texts.begin(), texts.end());
                  });
    benchmark::DoNotOptimize(texts.data());
    benchmark::DoNotOptimize(values.data());
  }
  sort.Report(state, benchsupport::kMilliseconds, "grid", "std_sort");
}

void BM_SortByText(benchmark::State& state) { SortAgainstStdSort(state, kTextColumn); }
void BM_SortByNumber(benchmark::State& state) { SortAgainstStdSort(state, kNumberColumn); }
void BM_SortByFec(benchmark::State& state) { SortAgainstStdSort(state, kFecColumn); }
BENCHMARK(BM_SortByText)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SortByNumber)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SortByFec)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  for (const auto& [name, result] : run.Run())
    if (result.counters.contains("grid_ms") && result.counters.contains("ratio"))
      std::printf("%s: %.2f ms for 4,000 rows (goal <= 5 ms), %.1f x std::sort of the same keys\n", name.c_str(),
                  result.Value("grid_ms"), result.Value("ratio"));
  return 0;
}
