// Speed of the receiver link on a line paced like the real one: 115,200
// baud, 11 bits a byte, both ways.
//
// A download and an upload of a whole list file are each printed as a ratio
// against the protocol's own minimum: the line time of every byte that
// crosses it, both ways, plus the waits and pauses the protocol prescribes
// (the empty wait that ends each block, the pauses of the check phase and
// the verdict wait) and the receiver's own delay before its verdict. The
// goal is a ratio of at most 1.03. The line alone needs 25.0 s for the file.
//
// The receiver is kept in lockstep with the link, as in the tests, so that a
// busy machine cannot push its answers past the link's 5 ms windows; the
// answers still take their full line time. The simulated receiver is late
// now and then on a busy machine (its thread wakes late, the kernel passes the
// bytes on late); engine_ratio takes that lateness out, which leaves the
// link's own share, the overshoot of its timed waits included.
//
// The same transfers through a USB serial adapter that holds what the
// receiver sends until 62 bytes are waiting or its 16 ms latency timer runs
// out run without the lockstep, which would hide the adapter's hold from the
// link. They have no goal: an adapter that holds a block's last bytes costs
// its latency on every block.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

#include "bench/pairedratio.h"
#include "link/blockchecksums.h"
#include "link/receiverlink.h"
#include "tests/support/listbuilder.h"
#include "tests/support/receiver.h"
#include "tests/support/receiverlockstep.h"

namespace {

using namespace receiverlink;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using testsupport::WireTime;

constexpr auto kVerdictDelay = 150ms;  // the receiver thinks before it answers
constexpr auto kAdapterLatency = 16ms;  // common chips' default

const listcore::ByteStream& File() {
  static const listcore::ByteStream file = [] {
    auto described = listbuilder::SampleList(4000, 2000);
    described.area = listcore::AreaClass::Large;
    return listbuilder::Build(described).file;
  }();
  return file;
}

constexpr const LinkTiming& kTiming = ProtocolTiming;

// Handshake: request, start token and block 0, then the empty wait that ends
// the attempt. Each further block: request and block, then the empty wait.
Seconds DownloadMinimum() {
  const std::size_t perBlock = kTokenSize + kTransferBlockSize;
  const std::size_t bytes = kTokenSize + perBlock + kLastBlock * perBlock;
  return WireTime(bytes) + kTiming.HandshakeWait + kLastBlock * kTiming.DownloadBlockWait;
}

// Handshake: start token, ready token, block 0 and its acknowledgement, then
// the empty wait. Each data block: block and acknowledgement, then the empty
// wait. Each check chunk: chunk and acknowledgement, the pause after the wait
// that saw it, then an empty wait and its pause. Verdict: the receiver's
// delay and the token, the pause after the wait that saw it, then an empty
// wait and its pause.
Seconds UploadMinimum() {
  const std::size_t perBlock = kTransferBlockSize + kTokenSize;
  const std::size_t bytes = 2 * kTokenSize + perBlock + kLastBlock * perBlock + kChecksumChunkCount * perBlock + kTokenSize;
  const auto emptyWaitAndPauses = [](std::chrono::milliseconds wait) { return kTiming.Pause + wait + kTiming.Pause; };
  return WireTime(bytes) + kTiming.HandshakeWait + kLastBlock * kTiming.UploadBlockWait +
         kChecksumChunkCount * emptyWaitAndPauses(kTiming.CheckChunkWait) + kVerdictDelay +
         emptyWaitAndPauses(kTiming.VerdictWait);
}

// One paced transfer against a simulated receiver, in lockstep with the link
// unless an adapter stands between them; then the receiver times what the
// link writes from the moment of the write.
struct PacedLine {
  explicit PacedLine(testsupport::ReceiverScript script) : receiver(std::move(script)) {
    port.SetPort(receiver.PortPath());
    if (receiver.Script().adapterLatency == 0ms) {
      lockstep.emplace(port, receiver);
    } else {
      writeNotes.OnTxBuf = [this](const void*, int count) { receiver.NoteWrite(static_cast<std::size_t>(count)); };
      port.RegisterLink(&writeNotes);
    }
  }
  testsupport::ReceiverSimulator receiver;
  serport::TSerialLink writeNotes;  // outlives the port it is registered with
  serport::TSerialPort port;
  std::optional<testsupport::ReceiverLockstep> lockstep;
  ReceiverLink link{port};
};

// Runs transfer, which tells whether it delivered the file, and prints its
// time against minimum.
void Measure(benchmark::State& state, testsupport::ReceiverScript script, Seconds minimum,
             const std::function<bool(PacedLine&)>& transfer) {
  Seconds measured{0}, receiverLate{0};
  for (auto _ : state) {
    PacedLine line(script);
    const auto start = Clock::now();
    const bool delivered = transfer(line);
    const Seconds took = Clock::now() - start;
    if (!delivered) state.SkipWithError("the transfer did not deliver the file");
    measured += took;
    if (line.lockstep) receiverLate += line.lockstep->HeldBeyondLine();
    state.SetIterationTime(took.count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["minimum_s"] = minimum.count();
  state.counters["ratio"] = measured.count() / n / minimum.count();
  if (script.adapterLatency == 0ms)
    state.counters["engine_ratio"] = (measured - receiverLate).count() / n / minimum.count();
}

void MeasureDownload(benchmark::State& state, std::chrono::milliseconds adapterLatency) {
  Measure(state, {.file = File(), .paced = true, .adapterLatency = adapterLatency}, DownloadMinimum(),
          [](PacedLine& line) {
            listcore::ListModel model;
            return line.link.Download(model).Outcome == TransferOutcome::Received && model.ListFileStream == File();
          });
}

void MeasureUpload(benchmark::State& state, std::chrono::milliseconds adapterLatency) {
  listcore::ListModel model;
  model.ListFileStream = File();
  const UploadChecksums checks = BuildBlockChecksums(model.ListFileStream);
  Measure(state,
          {.verdict = {{kVerdictDelay, std::string(TokenUploadOk)}}, .paced = true, .adapterLatency = adapterLatency},
          UploadMinimum(), [&](PacedLine& line) {
            const bool accepted = line.link.Upload(model, checks.ChecksumStream).Outcome == TransferOutcome::Accepted;
            line.receiver.Stop();
            return accepted && line.receiver.ReceivedFile() == File() && line.receiver.ChecksMatch();
          });
}

void BM_PacedDownloadAgainstProtocolMinimum(benchmark::State& state) { MeasureDownload(state, 0ms); }
BENCHMARK(BM_PacedDownloadAgainstProtocolMinimum)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_PacedUploadAgainstProtocolMinimum(benchmark::State& state) { MeasureUpload(state, 0ms); }
BENCHMARK(BM_PacedUploadAgainstProtocolMinimum)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_PacedDownloadThroughAUsbAdapter(benchmark::State& state) { MeasureDownload(state, kAdapterLatency); }
BENCHMARK(BM_PacedDownloadThroughAUsbAdapter)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_PacedUploadThroughAUsbAdapter(benchmark::State& state) { MeasureUpload(state, kAdapterLatency); }
BENCHMARK(BM_PacedUploadThroughAUsbAdapter)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// 300 handshake attempts answered with a wrong token and no block behind it,
// against 300 attempts left unanswered, both on the paced line and both
// ending without a connection. The block that may follow a wrong token is
// dropped while the attempt waits anyway, so the goal is a ratio near 1: a
// bare wrong answer adds only its own line time to an attempt.
void BM_BareWrongRepliesAgainstSilentAttempts(benchmark::State& state) {
  const auto giveUp = [&state](testsupport::ReceiverScript script) {
    script.paced = true;
    PacedLine line(std::move(script));
    listcore::ListModel model;
    const auto start = Clock::now();
    const TransferResult result = line.link.Download(model);
    const Seconds took = Clock::now() - start;
    if (result.Outcome != TransferOutcome::NoConnection || result.Attempts != ReceiverLink::MaxAttempts)
      state.SkipWithError("the handshake did not run out of attempts");
    return took;
  };
  const auto bareWrong = [&] { return giveUp({.wrongReplies = ReceiverLink::MaxAttempts, .bareWrongReplies = true}); };
  const auto silent = [&] { return giveUp({.answerOnAttempt = 0}); };
  benchsupport::PairedRatio ratio;
  for (auto _ : state) state.SetIterationTime(ratio.TimePair(bareWrong, silent).count());
  ratio.Report(state, benchsupport::kSeconds, "bare_wrong", "silent");
}
BENCHMARK(BM_BareWrongRepliesAgainstSilentAttempts)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
