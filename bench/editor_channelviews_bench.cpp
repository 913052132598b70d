// What the user does to the channel views of a full list (4,000 channels),
// each against one full FillChannelGrids of the same list in the same run:
// a row move, a one-channel delete, each filter, each search step (goal:
// ratio <= 2) and a delete of a 1,000-row range (goal: ratio <= 50).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "editor/mainwindow.h"
#include "platform/ui/messagebox.h"
#include "tests/support/listbuilder.h"

namespace {

using Clock = std::chrono::steady_clock;

// 4,000 channels on 2,000 transponders, a fifth of them terrestrial, and
// 1,000 audio tracks spread over the table.
std::string WriteFullList(const QTemporaryDir& dir) {
  listbuilder::ListSpec list = listbuilder::SampleList(4000, 2000);
  for (std::size_t i = 0; i < list.channels.size(); ++i) {
    // Plainer records than the sample's, so that the list compresses into
    // the file's large area as a receiver's own list does.
    listbuilder::ChannelSpec& c = list.channels[i];
    c.pcrPid = c.videoPid = c.teletextPid = c.audioPid = c.pmtPid = 0x100;
    c.audioLanguage = "pol";
    if (i % 5 == 4) {
      c.satellite = false;
      c.terrestrial = true;
    }
  }
  for (std::uint32_t i = 0; i < 1000; ++i) list.audioTracks.push_back({.channelIndex = i * 4});
  list.area = listcore::AreaClass::Large;
  const std::string path = dir.filePath(QStringLiteral("full.bin")).toStdString();
  listbuilder::WriteFile(path, listbuilder::Build(list).file);
  return path;
}

// The grid's own row move, as a drag ends it.
struct GridRowMove : grid::TProStringGrid {
  using platform::ui::TCustomGrid::MoveRow;
};

struct Setup {
  Setup() { platform::ui::SetMessageBoxHook([](platform::ui::MessageKind, const QString&, const QString&) {}); }
  ~Setup() { platform::ui::SetMessageBoxHook({}); }
  QTemporaryDir dir;
  std::string path = WriteFullList(dir);
  listcore::ListModel model;
  editor::TForm1 form{model};

  void Reload() {
    if (form.pozw->Checked()) form.pozwClick();
    if (!form.LoadListImage(QString::fromStdString(path))) std::abort();
  }
};

std::unique_ptr<Setup>& SharedSetup() {
  static std::unique_ptr<Setup> setup;
  return setup;
}

Setup& Shared() {
  if (!SharedSetup()) SharedSetup() = std::make_unique<Setup>();
  return *SharedSetup();
}

// One user action: what leads up to it (not measured) and the action.
struct Action {
  std::function<void(editor::TForm1&)> prepare;
  std::function<void(editor::TForm1&)> run;
  double goal;
};

// Each iteration opens the list afresh, fills the channel grids once as the
// reference, prepares and then runs the action; "ratio" is the action's time
// over the fill's.
void RunAction(benchmark::State& state, const Action& action) {
  Setup& s = Shared();
  Clock::duration actionTime{}, fillTime{};
  for (auto _ : state) {
    s.Reload();
    const auto t0 = Clock::now();
    s.form.FillChannelGrids();
    const auto t1 = Clock::now();
    if (action.prepare) action.prepare(s.form);
    const auto t2 = Clock::now();
    action.run(s.form);
    const auto t3 = Clock::now();
    fillTime += t1 - t0;
    actionTime += t3 - t2;
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
  }
  state.counters["ratio"] = std::chrono::duration<double>(actionTime) / std::chrono::duration<double>(fillTime);
  state.counters["goal"] = action.goal;
}

void MoveRow(editor::TForm1& f, int from, int to) {
  auto move = &GridRowMove::MoveRow;
  (f.kan->*move)(from, to);
}

// The form an action works on.
using Form = editor::TForm1&;

const std::map<std::string, Action>& Actions() {
  static const std::map<std::string, Action> actions = {
      {"RowMoveLastToFirst", {{}, [](Form f) { MoveRow(f, f.KanNextRow - 1, 1); }, 2}},
      {"DeleteFirstChannel", {[](Form f) { f.kan->SetRow(1); }, [](Form f) { f.Usukana1Click(); }, 2}},
      {"FavouriteFilter", {{}, [](Form f) { f.uluClickCell(f.ulu, 1, 1); }, 2}},
      {"FavouriteReset",
       {[](Form f) { f.uluClickCell(f.ulu, 1, 1); }, [](Form f) { f.uluClickCell(f.ulu, 0, 1); }, 2}},
      {"SatelliteFilter", {{}, [](Form f) { f.sateClickCell(f.sate, 1, 1); }, 2}},
      {"SatelliteReset",
       {[](Form f) { f.sateClickCell(f.sate, 1, 1); }, [](Form f) { f.sateClickCell(f.sate, 0, 1); }, 2}},
      {"TransponderFilter", {{}, [](Form f) { f.tpClickCell(f.tp, 1, 1); }, 2}},
      // A name near the end of kan: the first step walks the whole grid, the
      // next one the rest of it to the end of the search.
      {"SearchFirst",
       {[](Form f) {
          f.Edit2->setText(QStringLiteral("Kanal 3998"));
          f.SearchStarted = false;
        },
        [](Form f) { f.GlowButton1Click(); }, 2}},
      {"SearchNext",
       {[](Form f) {
          f.Edit2->setText(QStringLiteral("Kanal 3998"));
          f.SearchStarted = false;
          f.GlowButton1Click();
        },
        [](Form f) { f.GlowButton1Click(); }, 2}},
      {"DeleteRange1000",
       {[](Form f) {
          f.pozwClick();
          f.kan->SelectRows(1, 1000);
        },
        [](Form f) { f.Usukana1Click(); }, 50}},
  };
  return actions;
}

void RegisterActions() {
  for (const auto& [name, action] : Actions())
    benchmark::RegisterBenchmark(("BM_" + name).c_str(), [&action = action](benchmark::State& state) {
      RunAction(state, action);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(name == "DeleteRange1000" ? 5 : 20);
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto ratio = run.counters.find("ratio"), goal = run.counters.find("goal");
      if (ratio != run.counters.end() && goal != run.counters.end())
        lines.push_back(run.benchmark_name() + ": " + std::to_string(ratio->second.value) + " x fill (goal <= " +
                        std::to_string(static_cast<int>(goal->second.value)) + ")");
    }
  }
  std::vector<std::string> lines;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  RegisterActions();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  SharedSetup().reset();
  for (const std::string& line : reporter.lines) std::printf("%s\n", line.c_str());
  benchmark::Shutdown();
  return 0;
}
