// What the user does to the channel views of a full list (4,000 channels),
// each against one full FillChannelGrids of the same list in the same run:
// a row move, a one-channel delete, each filter, each search step (goal:
// ratio <= 2) and a delete of a 1,000-row range (goal: ratio <= 50).
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bench/fulllist.h"
#include "bench/qtbenchmarkrun.h"
#include "bench/sharedsetup.h"
#include "controls/menus/menuitem.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"
#include "platform/ui/messagebox.h"

namespace {

using Clock = std::chrono::steady_clock;

// The full list with 1,000 audio tracks spread over the table.
std::string WriteFullList(const QTemporaryDir& dir) {
  listbuilder::ListSpec list = benchsupport::FullList();
  for (std::uint32_t i = 0; i < 1000; ++i) list.audioTracks.push_back({.channelIndex = i * 4});
  return benchsupport::WriteListFile(dir, list);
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
  Setup& s = benchsupport::Shared<Setup>();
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

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  RegisterActions();
  const auto& results = run.Run();
  benchsupport::ReleaseShared<Setup>();
  for (const auto& [name, result] : results)
    if (result.counters.contains("ratio") && result.counters.contains("goal"))
      std::printf("%s: %f x fill (goal <= %d)\n", result.name.c_str(), result.Value("ratio"),
                  static_cast<int>(result.Value("goal")));
  return 0;
}
