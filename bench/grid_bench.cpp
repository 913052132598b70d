// Painting cost of the grid against its length: a 4,000-row grid scrolled
// to its middle must paint as fast as a 40-row grid of the same size, since
// only the cells on screen are visited (goal: ratio <= 1.2).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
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

void Paint(grid::TBaseGrid& grid, QImage& image) {
  grid.viewport()->render(&image);
  benchmark::DoNotOptimize(image.constBits());
}

void BM_PaintGrid(benchmark::State& state) {
  const auto grid = MakeGrid(static_cast<int>(state.range(0)));
  QImage image(grid->viewport()->size(), QImage::Format_RGB32);
  for (auto _ : state) Paint(*grid, image);
}
BENCHMARK(BM_PaintGrid)->Arg(40)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The two grids painted in pairs, so that a busy machine slows both alike;
// counters: the median microseconds a paint of each and "ratio", the median
// of the 4,000-row time over the 40-row time.
void BM_PaintRatio(benchmark::State& state) {
  const auto small = MakeGrid(40);
  const auto large = MakeGrid(4000);
  QImage image(small->viewport()->size(), QImage::Format_RGB32);
  benchsupport::PairedRatio paint;
  for (auto _ : state) paint.TimePair([&] { Paint(*large, image); }, [&] { Paint(*small, image); });
  paint.Report(state, benchsupport::kMicroseconds, "rows4000", "rows40");
}
BENCHMARK(BM_PaintRatio)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  const auto& results = run.Run();
  const auto ratio = results.find("BM_PaintRatio");
  if (ratio != results.end() && ratio->second.Value("ratio") > 0)
    std::printf("paint 4,000 rows / 40 rows: %.2f (%.0f us / %.0f us; goal <= 1.2)\n", ratio->second.Value("ratio"),
                ratio->second.Value("rows4000_us"), ratio->second.Value("rows40_us"));
  return 0;
}
