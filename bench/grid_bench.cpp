// Painting cost of the grid against its length: a 4,000-row grid scrolled
// to its middle must paint as fast as a 40-row grid of the same size, since
// only the cells on screen are visited (goal: ratio <= 1.2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "grid/basegrid.h"

namespace {

constexpr int kCols = 6;
constexpr int kWidth = 500;
constexpr int kHeight = 400;

std::unique_ptr<grid::TBaseGrid> MakeGrid(int rows) {
  auto grid = std::make_unique<grid::TBaseGrid>();
  grid->SetColCount(kCols);
  grid->SetRowCount(rows);
  grid->SetDefaultColWidth(80);
  grid->SetDefaultRowHeight(21);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < kCols; ++c) grid->SetCellsRaw(c, r, QString("Channel %1/%2").arg(r, 4, 10, QChar(u'0')).arg(c));
  grid->resize(kWidth, kHeight);
  grid->show();
  QCoreApplication::processEvents();
  grid->SetTopRow(rows / 2);
  // A merged block and some cells with properties on screen, as in real lists.
  grid->MergeCells(2, rows / 2 + 1, 2, 3);
  for (int r = rows / 2; r < rows / 2 + 10 && r < rows; r += 2) grid->CellProperties(1, r);
  return grid;
}

void BM_PaintGrid(benchmark::State& state) {
  const auto grid = MakeGrid(static_cast<int>(state.range(0)));
  QImage image(grid->viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    grid->viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintGrid)->Arg(40)->Arg(4000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Keeps each benchmark's time so that the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions only the mean counts.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      times[run.run_name.args] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> times;  // by row count
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto small = reporter.times.find("40");
  const auto large = reporter.times.find("4000");
  if (small != reporter.times.end() && large != reporter.times.end() && small->second > 0)
    std::printf("paint 4,000 rows / 40 rows: %.2f (goal <= 1.2)\n", large->second / small->second);
  benchmark::Shutdown();
  return 0;
}
