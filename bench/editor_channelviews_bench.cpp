// What the user does to the channel views of a full list (4,000 channels),
// each against one full FillChannelGrids of the same list in the same run:
// a row move, a one-channel delete, each filter, each search step (goal:
// ratio <= 2) and a delete of a 1,000-row range (goal: ratio <= 50).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/channelactions.h"
#include "bench/pairedratio.h"
#include "bench/qtbenchmarkrun.h"
#include "bench/sharedsetup.h"

namespace {

using Clock = std::chrono::steady_clock;
using Setup = benchsupport::ChannelActionWindow;

double GoalOf(const std::string& action) { return action == "DeleteRange1000" ? 50 : 2; }

// Each iteration opens the list afresh, fills the channel grids once as the
// reference, prepares and then runs the action, which must come after the
// fill; counters: the median milliseconds of the action and of the fill, and
// "ratio", the median of the action's time over the fill's.
void RunAction(benchmark::State& state, const std::string& name, const benchsupport::ChannelAction& action) {
  Setup& s = benchsupport::Shared<Setup>();
  benchsupport::PairedRatio times;
  for (auto _ : state) {
    s.Reload();
    const auto t0 = Clock::now();
    s.form.FillChannelGrids();
    const auto t1 = Clock::now();
    if (action.prepare) action.prepare(s.form);
    const auto t2 = Clock::now();
    action.run(s.form);
    const auto t3 = Clock::now();
    times.Add(t3 - t2, t1 - t0);
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
  }
  times.Report(state, benchsupport::kMilliseconds, "action", "fill");
  state.counters["goal"] = GoalOf(name);
}

void RegisterActions() {
  for (const auto& [name, action] : benchsupport::ChannelActions())
    benchmark::RegisterBenchmark(("BM_" + name).c_str(), [&name = name, &action = action](benchmark::State& state) {
      RunAction(state, name, action);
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
