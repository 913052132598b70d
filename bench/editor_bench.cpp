// Opening a full list in the main window, to every grid filled, against the
// bare decode of the same file (read, block check, LZO decompress, section
// reads) in the same run (goal: ratio <= 10).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/mainwindow.h"
#include "listcore/listload.h"
#include "tests/support/listbuilder.h"

namespace {

// 4,000 channels on 2,000 transponders and 1,000 terrestrial transponders.
std::string WriteFullList(const QTemporaryDir& dir) {
  listbuilder::ListSpec list = listbuilder::SampleList(4000, 2000);
  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    // Plainer records than the sample's, so that 4,000 of them compress into
    // the file's large area as a receiver's own list does.
    listbuilder::ChannelSpec& c = list.channels[i];
    c.pcrPid = c.videoPid = c.teletextPid = c.audioPid = c.pmtPid = 0x100;
    c.audioLanguage = "pol";
    if (i % 5 == 4) {
      c.satellite = false;
      c.terrestrial = true;
    }
  }
  for (std::uint32_t i = 0; i < 1000; ++i)
    list.terrTransponders.push_back({474000u + i * 8u, static_cast<std::uint8_t>(21 + i % 49)});
  list.area = listcore::AreaClass::Large;
  const std::string path = dir.filePath(QStringLiteral("full.bin")).toStdString();
  listbuilder::WriteFile(path, listbuilder::Build(list).file);
  return path;
}

struct Setup {
  QTemporaryDir dir;
  std::string path = WriteFullList(dir);
  listcore::ListModel decodeModel;
  listcore::ListModel windowModel;
  editor::TForm1 form{windowModel};
};

// Made on first use and freed before the application object goes.
std::unique_ptr<Setup>& SharedSetup() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

Setup& Shared() {
  if (!SharedSetup()) SharedSetup() = std::make_unique<Setup>();
  return *SharedSetup();
}

void Decode(Setup& s) {
  const listcore::LoadResult result = listcore::LoadListImage(s.decodeModel, s.path);
  if (!result.Loaded()) std::abort();
}

void OpenInWindow(Setup& s) {
  if (!s.form.LoadListImage(QString::fromStdString(s.path))) std::abort();
}

void BM_BareDecode(benchmark::State& state) {
  for (auto _ : state) Decode(Shared());
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond);

void BM_OpenToGridsFilled(benchmark::State& state) {
  for (auto _ : state) OpenInWindow(Shared());
}
BENCHMARK(BM_OpenToGridsFilled)->Unit(benchmark::kMillisecond);

// Both in turn, so that a busy machine slows both alike; "ratio" is the
// window's time over the bare decode's.
void BM_OpenRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Setup& s = Shared();
  Clock::duration decodeTime{}, openTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    Decode(s);
    const auto t1 = Clock::now();
    OpenInWindow(s);
    openTime += Clock::now() - t1;
    decodeTime += t1 - t0;
  }
  state.counters["ratio"] = std::chrono::duration<double>(openTime) / std::chrono::duration<double>(decodeTime);
}
BENCHMARK(BM_OpenRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      if (const auto it = run.counters.find("ratio"); it != run.counters.end()) ratio = it->second;
    }
  }
  double ratio = 0;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  SharedSetup().reset();
  if (reporter.ratio > 0) std::printf("open to grids filled / bare decode: %.2f (goal <= 10)\n", reporter.ratio);
  benchmark::Shutdown();
  return 0;
}
