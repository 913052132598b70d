// Every step the user takes on a full list (4,000 channels), together with
// the paint it causes, against one screen frame (16 ms): the main window is
// shown, each step runs, the posted events go out and the whole window is
// repainted at once. Goal: every step within one frame (ratio <= 1).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/channelactions.h"
#include "bench/qtbenchmarkrun.h"
#include "bench/sharedsetup.h"

namespace {

using Clock = std::chrono::steady_clock;

// One frame of a 60 Hz screen.
constexpr std::chrono::duration<double> kFrame = std::chrono::microseconds(16'667);

struct Setup : benchsupport::ChannelActionWindow {
  Setup() {
    form.show();
    QApplication::processEvents();
  }
};

// What the window shows after a step: the layouts and other posted work,
// then a full repaint.
void Repaint(Setup& s) {
  QCoreApplication::sendPostedEvents();
  s.form.repaint();
}

// Each iteration opens the list afresh and lets the window settle, prepares
// the step and paints again; then the step and its paint are timed. The
// counters: milliseconds a step and "frames", their time over one frame.
void StepWithPaint(benchmark::State& state, const benchsupport::ChannelAction& action) {
  Setup& s = benchsupport::Shared<Setup>();
  Clock::duration time{};
  for (auto _ : state) {
    s.Reload();
    QApplication::processEvents();
    Repaint(s);
    if (action.prepare) action.prepare(s.form);
    QApplication::processEvents();
    Repaint(s);
    const auto t0 = Clock::now();
    action.run(s.form);
    Repaint(s);
    const auto step = Clock::now() - t0;
    time += step;
    state.SetIterationTime(std::chrono::duration<double>(step).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ms"] = std::chrono::duration<double, std::milli>(time).count() / iterations;
  state.counters["frames"] = std::chrono::duration<double>(time) / kFrame / iterations;
}

void RegisterSteps() {
  static const benchsupport::ChannelAction open{{}, [](editor::TForm1&) { benchsupport::Shared<Setup>().Reload(); }};
  benchmark::RegisterBenchmark("BM_Open", [](benchmark::State& state) { StepWithPaint(state, open); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  for (const auto& [name, action] : benchsupport::ChannelActions())
    benchmark::RegisterBenchmark(("BM_" + name).c_str(), [&action = action](benchmark::State& state) {
      StepWithPaint(state, action);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(name == "DeleteRange1000" ? 5 : 20);
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::QtBenchmarkRun run(argc, argv);
  RegisterSteps();
  const auto& results = run.Run();
  benchsupport::ReleaseShared<Setup>();
  for (const auto& [name, result] : results)
    if (result.counters.contains("frames"))
      std::printf("%s with its paint: %.2f ms, %.2f frames (goal <= 1)\n", name.c_str(), result.Value("ms"),
                  result.Value("frames"));
  return 0;
}
