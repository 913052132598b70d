// Opening a full list in the main window, to every grid filled, against the
// bare decode of the same file (read, block check, LZO decompress, section
// reads) in the same run (goal: ratio <= 4), and a refill of the four channel
// grids of the open list against the same decode (goal: 30 % below its
// ratio when the grid kept its cell objects in a hash map, 3.35).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/fulllist.h"
#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "bench/sharedsetup.h"
#include "editor/mainwindow.h"
#include "listcore/listload.h"

namespace {

// The full list with 1,000 terrestrial transponders.
std::string WriteFullList(const QTemporaryDir& dir) {
  listbuilder::ListSpec list = benchsupport::FullList();
  for (std::uint32_t i = 0; i < 1000; ++i)
    list.terrTransponders.push_back({474000u + i * 8u, static_cast<std::uint8_t>(21 + i % 49)});
  return benchsupport::WriteListFile(dir, list);
}

struct Setup {
  QTemporaryDir dir;
  std::string path = WriteFullList(dir);
  listcore::ListModel decodeModel;
  listcore::ListModel windowModel;
  editor::TForm1 form{windowModel};
};

void Decode(Setup& s) {
  const listcore::LoadResult result = listcore::LoadListImage(s.decodeModel, s.path);
  if (!result.Loaded()) std::abort();
}

void OpenInWindow(Setup& s) {
  if (!s.form.LoadListImage(QString::fromStdString(s.path))) std::abort();
}

void BM_BareDecode(benchmark::State& state) {
  for (auto _ : state) Decode(benchsupport::Shared<Setup>());
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond);

void BM_OpenToGridsFilled(benchmark::State& state) {
  for (auto _ : state) OpenInWindow(benchsupport::Shared<Setup>());
}
BENCHMARK(BM_OpenToGridsFilled)->Unit(benchmark::kMillisecond);

// Both in pairs, so that a busy machine slows both alike; counters: the
// median milliseconds of each and "ratio", the median of the window's time
// over the bare decode's.
void BM_OpenRatio(benchmark::State& state) {
  Setup& s = benchsupport::Shared<Setup>();
  benchsupport::PairedRatio open;
  for (auto _ : state) open.TimePair([&] { OpenInWindow(s); }, [&] { Decode(s); });
  open.Report(state, benchsupport::kMilliseconds, "open", "decode");
}
BENCHMARK(BM_OpenRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The channel grids refilled from the open list, and the bare decode, in
// pairs; "ratio" is the median of the refill's time over the decode's.
void BM_RefillRatio(benchmark::State& state) {
  Setup& s = benchsupport::Shared<Setup>();
  OpenInWindow(s);
  benchsupport::PairedRatio refill;
  for (auto _ : state) refill.TimePair([&] { s.form.FillChannelGrids(); }, [&] { Decode(s); });
  refill.Report(state, benchsupport::kMilliseconds, "fill", "decode");
}
BENCHMARK(BM_RefillRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  const auto& results = run.Run();
  benchsupport::ReleaseShared<Setup>();
  const auto ratio = results.find("BM_OpenRatio");
  if (ratio != results.end() && ratio->second.Value("ratio") > 0)
    std::printf("open to grids filled / bare decode: %.2f (%.2f ms / %.2f ms; goal <= 4)\n",
                ratio->second.Value("ratio"), ratio->second.Value("open_ms"), ratio->second.Value("decode_ms"));
  const auto refill = results.find("BM_RefillRatio");
  if (refill != results.end() && refill->second.Value("ratio") > 0)
    std::printf("channel grids refilled / bare decode: %.2f (%.2f ms / %.2f ms; goal <= 2.35, 30 %% below 3.35)\n",
                refill->second.Value("ratio"), refill->second.Value("fill_ms"), refill->second.Value("decode_ms"));
  return 0;
}
