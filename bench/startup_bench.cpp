// Start-up: from a process start to its first window painted, for the
// editor and for an empty Qt main window of the same build, each run as a
// child process in pairs many times; the goal line gives the median of the
// pairs' ratios (goal: editor <= 1.5 x the empty window). The editor child
// then opens a full list (4,000 channels) at once and reports how long the
// open took with the repaint after it, against one screen frame (goal: <= 1).
//
// The children run on the platform the environment names, or offscreen
// when it names none and there is no display.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/countersreporter.h"
#include "bench/fulllist.h"
#include "bench/pairedratio.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 16.667;

std::filesystem::path& BenchDir() {
  static std::filesystem::path dir;
  return dir;
}

struct ChildRun {
  double shownMs = 0;  // from the start to the "shown" line
  double openMs = 0;   // what an "open" line said; 0 without one
};

// Runs the child with its arguments and waits for its end; aborts when it
// does not report its window.
ChildRun RunChild(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  ChildRun run;
  pid_t pid = 0;
  const auto start = Clock::now();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char line[256];
  bool shown = false;
  while (std::fgets(line, sizeof line, lines)) {
    const std::string text(line);
    if (text == "shown\n") {
      run.shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      shown = true;
    } else if (text.starts_with("open ")) {
      run.openMs = std::atof(text.c_str() + 5);
    }
  }
  std::fclose(lines);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!shown) std::abort();
  return run;
}

// The empty window and the editor in pairs; counters: the median of each,
// "ratio", the median of the pairs' ratios, and the median of the first open
// with its paint in frames.
void BM_StartUp(benchmark::State& state) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  QTemporaryDir dir;
  const std::string list = benchsupport::WriteListFile(dir, benchsupport::FullList());
  const std::string empty = (BenchDir() / "startup_child_empty").string();
  const std::string editor = (BenchDir() / "startup_child_editor").string();
  std::vector<double> openMs;
  benchsupport::PairedRatio startUp;
  for (auto _ : state)
    startUp.TimePair(
        [&] {
          const ChildRun run = RunChild({editor, list});
          openMs.push_back(run.openMs);
          return Milliseconds(run.shownMs);
        },
        [&] { return Milliseconds(RunChild({empty}).shownMs); });
  startUp.Report(state, benchsupport::kMilliseconds, "editor", "empty");
  state.counters["first_open_ms"] = benchsupport::Median(openMs);
  state.counters["first_open_frames"] = benchsupport::Median(openMs) / kFrameMs;
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  BenchDir() = std::filesystem::absolute(argv[0]).parent_path();
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchsupport::CountersReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto startUp = reporter.results.find("BM_StartUp");
  if (startUp != reporter.results.end()) {
    const benchsupport::BenchmarkCounters& c = startUp->second;
    std::printf("start-up to first window: editor %.1f ms / empty main window %.1f ms: %.2f (goal <= 1.5)\n",
                c.Value("editor_ms"), c.Value("empty_ms"), c.Value("ratio"));
    std::printf("first open after start-up with its paint: %.2f ms, %.2f frames (goal <= 1)\n",
                c.Value("first_open_ms"), c.Value("first_open_frames"));
  }
  return 0;
}
