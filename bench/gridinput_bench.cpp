// What outside input may cost the grid, against what it really holds:
// - a pasted cell stream may declare a grid of up to 32,768 x 32,768 cells
//   while carrying a handful; destroying such a grid must cost what its rows
//   and stored cells cost, not what its declared cells would;
// - a delimited text file may hold one very long line; loading it must grow
//   with the line's length, not with its square.
// Each program line printed at the end is a ratio of two sizes measured in
// the same run; nothing here asserts a time.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "grid/prostringgrid.h"

namespace {

using Clock = std::chrono::steady_clock;

// The narrow grid the wide ones are measured against.
constexpr int kNarrowCols = 16;

// A grid as a short pasted stream leaves it: cols x rows declared, two
// cells with text and properties, at the same places whatever the size.
std::unique_ptr<grid::TProStringGrid> MakeDeclaredGrid(int cols, int rows) {
  auto g = std::make_unique<grid::TProStringGrid>();
  g->SetRowCount(rows);
  g->SetColCount(cols);
  for (const auto& [col, row] : {std::pair{1, 1}, std::pair{kNarrowCols - 1, rows - 1}}) {
    g->SetCellsRaw(col, row, QStringLiteral("x"));
    g->CellProperties(col, row)->FontSize = 12;
  }
  return g;
}

// How long destroying the grid takes.
Clock::duration DestroyTime(std::unique_ptr<grid::TProStringGrid> g) {
  const auto start = Clock::now();
  g.reset();
  return Clock::now() - start;
}

// A grid declared `cols` wide destroyed in pairs with one of the same rows
// declared kNarrowCols wide; counters: both median times and "ratio", the
// median of wide over narrow (goal: near 1, as the two hold the same cells).
void BM_DestroyDeclaredGrid(benchmark::State& state, int cols, int rows) {
  benchsupport::PairedRatio destroy;
  for (auto _ : state)
    destroy.TimePair([&] { return DestroyTime(MakeDeclaredGrid(cols, rows)); },
                     [&] { return DestroyTime(MakeDeclaredGrid(kNarrowCols, rows)); });
  destroy.Report(state, benchsupport::kMilliseconds, "wide", "narrow");
}
// The size a fuzzer's 171-byte stream declared, and the largest a stream may.
BENCHMARK_CAPTURE(BM_DestroyDeclaredGrid, 12804x16388, 12'804, 16'388)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DestroyDeclaredGrid, 32768x32768, 32'768, 32'768)->Unit(benchmark::kMillisecond);

// One line of `bytes` bytes of short fields ("ab,ab,..."), as a file.
QString WriteOneLineFile(const QTemporaryDir& dir, qsizetype bytes) {
  QByteArray line;
  line.reserve(bytes);
  while (line.size() + 3 <= bytes) line += "ab,";
  line.resize(bytes, 'a');
  const QString name = dir.filePath(QStringLiteral("line%1.csv").arg(bytes));
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(line);
  return name;
}

// How long loading the file into a fresh grid takes.
Clock::duration LoadTime(const QString& name) {
  grid::TProStringGrid g;
  const auto start = Clock::now();
  g.LoadFromCSV(name, false);
  const auto time = Clock::now() - start;
  benchmark::DoNotOptimize(g.ColCount());
  return time;
}

// A file of one 100 KB line and one of one 800 KB line, loaded in pairs;
// counters: both median times and "ratio", the median of long over short
// (goal: near 8, the ratio of the lengths). A pair takes half a second, so
// the count of pairs is set, enough for a median a single slow load cannot
// move.
void BM_LoadOneLongCSVLine(benchmark::State& state) {
  QTemporaryDir dir;
  const QString shortLine = WriteOneLineFile(dir, 100'000);
  const QString longLine = WriteOneLineFile(dir, 800'000);
  benchsupport::PairedRatio load;
  for (auto _ : state) load.TimePair([&] { return LoadTime(longLine); }, [&] { return LoadTime(shortLine); });
  load.Report(state, benchsupport::kMilliseconds, "800KB", "100KB");
}
BENCHMARK(BM_LoadOneLongCSVLine)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  const auto& results = run.Run();
  for (const char* size : {"12804x16388", "32768x32768"}) {
    const auto destroy = results.find(std::string("BM_DestroyDeclaredGrid/") + size);
    if (destroy == results.end()) continue;
    std::printf("destroy a grid declared %s / the same cells declared %d wide: %.2f (goal: near 1)\n", size,
                kNarrowCols, destroy->second.Value("ratio"));
  }
  if (const auto csv = results.find("BM_LoadOneLongCSVLine"); csv != results.end())
    std::printf("load one 800 KB line / one 100 KB line: %.1f (goal: near 8)\n", csv->second.Value("ratio"));
  return 0;
}
