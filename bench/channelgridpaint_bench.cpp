// The repaint of a full channel grid (the satellite TV grid of the main
// window on a 4,000-channel list) against a plain loop that fills the same
// visible cells' rectangles in their colours and draws their texts with
// QPainter in the grid's font, timed in pairs into images of the same size.
// Goal: the grid's repaint at most 2 x the loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "bench/channelactions.h"
#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "bench/sharedsetup.h"
#include "platform/ui/color.h"

namespace {

struct Setup : benchsupport::ChannelActionWindow {
  Setup() {
    form.show();
    Reload();
    QApplication::processEvents();
    // Down into the list, as after some scrolling.
    benchsupport::Ui(form).kan->SetTopRow(2000);
    QApplication::processEvents();
  }
};

// What the plain loop draws: each visible cell's rectangle, colour and text.
struct PlainCell {
  QRect rect;
  QColor color;
  QString text;
};

std::vector<PlainCell> VisibleCells(grid::TProStringGrid& g) {
  std::vector<int> rows;
  for (int r = 0; r < g.FixedRows(); ++r) rows.push_back(r);
  for (int r = g.TopRow(); r < g.RowCount() && r <= g.TopRow() + g.VisibleRowCount(); ++r) rows.push_back(r);
  std::vector<PlainCell> cells;
  for (const int r : rows)
    for (int c = 0; c < g.ColCount(); ++c) {
      const platform::ui::TRect rect = g.CellRect(c, r);
      if (rect.IsEmpty()) continue;
      const platform::ui::TColor color = g.CellColors(g.RealColIndex(c), r);
      cells.push_back({rect.ToQRect(),
                       platform::ui::ToQColor(color == platform::ui::clNone ? g.Color() : color),
                       g.Cells(g.RealColIndex(c), r)});
    }
  return cells;
}

void PaintPlain(const std::vector<PlainCell>& cells, const QFont& font, QImage& image) {
  QPainter painter(&image);
  painter.setFont(font);
  for (const PlainCell& cell : cells) {
    painter.fillRect(cell.rect, cell.color);
    painter.drawText(cell.rect, Qt::AlignLeft | Qt::AlignVCenter, cell.text);
  }
}

void PaintGrid(grid::TProStringGrid& g, QImage& image) { g.viewport()->render(&image); }

// The grid and the loop in pairs; counters: the median microseconds a paint
// of each and "ratio", the median of the grid's time over the loop's.
void BM_ChannelGridRepaint(benchmark::State& state) {
  Setup& s = benchsupport::Shared<Setup>();
  grid::TProStringGrid& g = *benchsupport::Ui(s.form).kan;
  const std::vector<PlainCell> cells = VisibleCells(g);
  const QFont font = g.Font().ToQFont();
  QImage gridImage(g.viewport()->size(), QImage::Format_RGB32);
  QImage plainImage(g.viewport()->size(), QImage::Format_RGB32);
  benchsupport::PairedRatio paint;
  for (auto _ : state) {
    paint.TimePair([&] { PaintGrid(g, gridImage); }, [&] { PaintPlain(cells, font, plainImage); });
    benchmark::DoNotOptimize(gridImage.constBits());
    benchmark::DoNotOptimize(plainImage.constBits());
  }
  paint.Report(state, benchsupport::kMicroseconds, "grid", "plain");
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_ChannelGridRepaint)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  const auto& results = run.Run();
  benchsupport::ReleaseShared<Setup>();
  const auto paint = results.find("BM_ChannelGridRepaint");
  if (paint != results.end() && paint->second.Value("ratio") > 0)
    std::printf("channel grid repaint / plain fill-and-text loop: %.2f (goal <= 2), %.0f us / %.0f us, %.0f cells\n",
                paint->second.Value("ratio"), paint->second.Value("grid_us"), paint->second.Value("plain_us"),
                paint->second.Value("cells"));
  return 0;
}
