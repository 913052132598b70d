#include "link/receiverlink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/blockchecksums.h"
#include "tests/support/listbuilder.h"
#include "tests/support/receiver.h"
#include "tests/support/receiverlockstep.h"

namespace receiverlink {

// Names the parameter in the test list.
void PrintTo(TransferDirection direction, std::ostream* out) {
  *out << (direction == TransferDirection::Upload ? "Upload" : "Download");
}

namespace {

using namespace std::chrono_literals;
using listcore::ByteStream;
using testsupport::AckFault;
using testsupport::BlockFrame;
using testsupport::ChunkFrame;
using testsupport::ReceiverScript;
using testsupport::ReceiverSimulator;
using testsupport::VerdictStep;

// The list the receiver holds, and another one the editor has loaded.
const ByteStream& ReceiverList() {
  static const ByteStream file = listbuilder::Build(listbuilder::SampleList(300)).file;
  return file;
}
const ByteStream& LoadedList() {
  static const ByteStream file = [] {
    auto described = listbuilder::SampleList(12);
    described.seed = 7;
    return listbuilder::Build(described).file;
  }();
  return file;
}

// The tests of the protocol's logic run on short waits. The receiver is kept
// in lockstep, so its answers are queued before a wait begins and only the
// waits that end with nothing cost time. The handshake keeps the protocol's
// waits: what it drops depends on when the receiver's bytes come.
constexpr LinkTiming kQuickTiming = [] {
  LinkTiming timing;
  timing.DownloadBlockWait = 1ms;
  timing.UploadBlockWait = 1ms;
  timing.CheckChunkWait = 1ms;
  timing.VerdictWait = 1ms;
  timing.Pause = 1ms;
  timing.VerdictSilenceLimit = 300ms;
  return timing;
}();
// For running out the attempts: short ones, on a line fast enough for a
// dropped block to end within one.
constexpr LinkTiming kQuickAttempts = [] {
  LinkTiming timing = kQuickTiming;
  timing.HandshakeWait = 5ms;
  timing.LineBaud = 1'152'000;
  timing.DropMargin = 1ms;
  return timing;
}();
static_assert(kQuickAttempts.DropEndsWithinAnAttempt());

// Names a table case in the test list.
template <class Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// What a transfer may change in the model.
struct ModelState {
  ByteStream stream;
  bool streamHoldsImage, transferSucceeded, transferFailed;
  bool operator==(const ModelState&) const = default;
};
ModelState StateOf(const listcore::ListModel& model) {
  return {model.ListFileStream, model.StreamHoldsImage, model.TransferSucceeded, model.TransferFailed};
}

// Cancels a transfer still running far beyond the slowest one, so that it
// shows up as a wrong outcome instead of a hung test.
class Watchdog {
 public:
  explicit Watchdog(ReceiverLink& link)
      : thread_([this, &link] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, 150s, [this] { return done_; })) link.Cancel();
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

class ReceiverLinkTest : public ::testing::Test {
 protected:
  explicit ReceiverLinkTest(const LinkTiming& timing = kQuickTiming) : link(port, timing) {
    model.ListFileStream = LoadedList();
  }

  void StartReceiver(ReceiverScript script) {
    MakeReceiver(std::move(script));
    lockstep = std::make_unique<testsupport::ReceiverLockstep>(port, *receiver);
  }
  // Without the lockstep: its answers come when they come, as from a real
  // receiver. It times what the link writes from the moment of the write.
  void StartReceiverAlone(ReceiverScript script) {
    MakeReceiver(std::move(script));
    writeNotes.OnTxBuf = [this](const void*, int count) { receiver->NoteWrite(static_cast<std::size_t>(count)); };
    port.RegisterLink(&writeNotes);
  }
  void MakeReceiver(ReceiverScript script) {
    if (script.file.empty()) script.file = ReceiverList();
    receiver = std::make_unique<ReceiverSimulator>(std::move(script));
    port.SetPort(receiver->PortPath());
  }

  TransferResult Bounded(const std::function<TransferResult()>& transfer) {
    TransferResult result;
    {
      const Watchdog watchdog(link);
      result = transfer();
    }
    receiver->Stop();
    return result;
  }

  // A failed transfer closes the port and keeps the loaded list, and the
  // flags tell the failure.
  void ExpectFailedWithTheListKept() {
    EXPECT_FALSE(port.Connected());
    EXPECT_TRUE(model.ListFileStream == LoadedList());
    EXPECT_FALSE(model.StreamHoldsImage);
    EXPECT_TRUE(model.TransferFailed);
    EXPECT_FALSE(model.TransferSucceeded);
  }

  TransferResult Download() {
    return Bounded([this] { return link.Download(model); });
  }
  TransferResult Upload() {
    const UploadChecksums checks = BuildBlockChecksums(model.ListFileStream);
    return Bounded([&] { return link.Upload(model, checks.ChecksumStream); });
  }

  listcore::ListModel model;
  serport::TSerialLink writeNotes;  // outlives the port it is registered with
  serport::TSerialPort port;
  ReceiverLink link;
  std::unique_ptr<ReceiverSimulator> receiver;
  std::unique_ptr<testsupport::ReceiverLockstep> lockstep;
};

TEST(TransferTokens, AreTheReceiversBytes) {
  const struct {
    std::string_view token, bytes;
  } cases[] = {{TokenReceiveReady, "@HXCDXNAB"}, {TokenSendStart, "@RWUGYBLV"},  {TokenNextBlock, "@IQSQVJYR"},
               {TokenUploadOk, "@IXGCANIU"},     {TokenUploadStatus1, "@AVLYFIHZ"}, {TokenUploadStatus2, "@WXDWALPF"},
               {TokenUploadFailed, "@QNAEVXIU"}};
  for (const auto& c : cases) EXPECT_EQ(c.token, c.bytes);
}

// --- port settings ---

class LinkPort : public ReceiverLinkTest, public ::testing::WithParamInterface<TransferDirection> {};

TEST_P(LinkPort, CarriesTheLinkSettingsWhileTheTransferRuns) {
  const bool upload = GetParam() == TransferDirection::Upload;
  StartReceiver({.answerOnAttempt = 0});
  bool seen = false;
  link.OnAttempt = [&](int) {
    seen = true;
    ASSERT_TRUE(port.Connected());
    EXPECT_TRUE(port.Events().Empty());  // no event thread
    const platform::DeviceControlBlock dcb = serport::MakeDeviceControlBlock(port);
    EXPECT_EQ(dcb.BaudRate, 115200u);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, platform::kParityEven);
    EXPECT_EQ(dcb.StopBits, platform::kOneStopBit);
    const std::uint32_t flow = platform::kDcbOutxCtsFlow | platform::kDcbOutxDsrFlow | platform::kDcbOutX |
                               platform::kDcbInX | platform::kDcbDtrControlMask | platform::kDcbRtsControlMask;
    EXPECT_EQ(dcb.Flags & flow, 0u);
    EXPECT_EQ(port.Buffer().InputSize(), 256);
    EXPECT_EQ(port.Buffer().OutputSize(), 256);
    const serport::TSerialTimeouts& t = port.Timeouts();
    EXPECT_EQ(t.ReadInterval(), 20);
    EXPECT_EQ(t.ReadTotalMultiplier(), 20);
    EXPECT_EQ(t.ReadTotalConstant(), 20);
    EXPECT_EQ(t.WriteTotalMultiplier(), upload ? 50 : 20);
    EXPECT_EQ(t.WriteTotalConstant(), upload ? 50 : 20);
    link.Cancel();
  };
  const TransferResult result = upload ? Upload() : Download();
  EXPECT_TRUE(seen);
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, LinkPort,
                         ::testing::Values(TransferDirection::Download, TransferDirection::Upload));

// The component's error ends the transfer, and the list stays as it was.
TEST_P(LinkPort, ThatCannotOpenRaisesTheComponentsError) {
  port.SetPort("/dev/no-such-port");
  const ModelState before = StateOf(model);
  int code = 0;
  try {
    if (GetParam() == TransferDirection::Upload)
      link.Upload(model, BuildBlockChecksums(model.ListFileStream).ChecksumStream);
    else
      link.Download(model);
  } catch (const serport::ESerialPort& e) {
    code = e.Code();
  }
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(StateOf(model) == before);
}

// --- download ---

TEST_F(ReceiverLinkTest, DownloadBringsTheReceiversFileByteForByte) {
  StartReceiver({});
  int attemptsShown = 0, connected = 0, blocksShown = 0, lastBlock = 0, lastPercent = -1, messageTurns = 0;
  link.OnAttempt = [&](int attempt) { attemptsShown = attempt; };
  link.OnConnected = [&] { ++connected; };
  link.OnBlock = [&](int block, int percent) {
    ++blocksShown;
    EXPECT_EQ(block, lastBlock + 1);
    EXPECT_GE(percent, lastPercent);
    lastBlock = block;
    lastPercent = percent;
  };
  link.OnProcessMessages = [&] { ++messageTurns; };

  const TransferResult result = Download();

  EXPECT_EQ(result.Outcome, TransferOutcome::Received);
  EXPECT_EQ(result.Attempts, 1);
  EXPECT_TRUE(model.ListFileStream == ReceiverList());
  EXPECT_TRUE(model.StreamHoldsImage);
  EXPECT_TRUE(model.TransferSucceeded);
  EXPECT_FALSE(model.TransferFailed);
  EXPECT_TRUE(port.Connected());  // the dialog closes it as it closes
  EXPECT_EQ(attemptsShown, 1);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(blocksShown, 1023);
  EXPECT_EQ(lastPercent, 100);
  EXPECT_GE(messageTurns, 1024);
  EXPECT_TRUE(receiver->Complaints().empty());
}

struct HandshakeCase {
  const char* name;
  int answerOnAttempt;
  int wrongReplies = 0;
  int attempts;
  bool bareWrongReplies = false;
  bool crossedAnswer = false;
  bool shortAttempts = false;  // for many attempts
  friend void PrintTo(const HandshakeCase& c, std::ostream* out) { *out << c.name; }
};

class DownloadHandshake : public ReceiverLinkTest, public ::testing::WithParamInterface<HandshakeCase> {
 protected:
  DownloadHandshake() : ReceiverLinkTest(GetParam().shortAttempts ? kQuickAttempts : kQuickTiming) {}
};

// A late answer or a wrong one costs attempts but no byte of the file: what
// came after a wrong token is thrown away, and so is a second answer to a
// request that crossed the first one. A wrong token without a block after it
// costs no more than a block would take: the watchdog ends forty such
// attempts if each waits for a whole block under the read time-outs.
TEST_P(DownloadHandshake, ConnectsOnTheAttemptAnswered) {
  const HandshakeCase& c = GetParam();
  StartReceiver({.answerOnAttempt = c.answerOnAttempt,
                 .wrongReplies = c.wrongReplies,
                 .bareWrongReplies = c.bareWrongReplies,
                 .crossedAnswer = c.crossedAnswer});
  const TransferResult result = Download();
  EXPECT_EQ(result.Outcome, TransferOutcome::Received);
  EXPECT_EQ(result.Attempts, c.attempts);
  EXPECT_EQ(receiver->StartRequests(), c.attempts);
  EXPECT_TRUE(model.ListFileStream == ReceiverList());
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadHandshake,
                         ::testing::Values(HandshakeCase{"ThirdAttempt", 3, 0, 3},
                                           HandshakeCase{"AfterTwoWrongReplies", 1, 2, 3},
                                           HandshakeCase{.name = "LastAttempt",
                                                         .answerOnAttempt = 300,
                                                         .attempts = 300,
                                                         .shortAttempts = true},
                                           HandshakeCase{.name = "AfterFortyBareWrongReplies",
                                                         .answerOnAttempt = 1,
                                                         .wrongReplies = 40,
                                                         .attempts = 41,
                                                         .bareWrongReplies = true,
                                                         .shortAttempts = true},
                                           HandshakeCase{"CrossedAnswers", 1, 0, 2, false, true}),
                         NameOf<HandshakeCase>);

// The window gets a turn after every wait, so its turns count an attempt's
// waits. A silent attempt ends at its empty wait; a wrong token alone adds
// only the wait that brought it: the block that never follows it is awaited
// within that empty wait, not in waits of its own.
TEST_F(ReceiverLinkTest, DownloadBareWrongReplyAddsNoWaitToTheAttempt) {
  constexpr int kSilent = 3, kBareWrong = 3;
  StartReceiver({.answerOnAttempt = kSilent + 1, .wrongReplies = kBareWrong, .bareWrongReplies = true});
  std::vector<int> turns;  // by attempt
  link.OnAttempt = [&](int) { turns.push_back(0); };
  link.OnProcessMessages = [&] { ++turns.back(); };
  link.OnConnected = [&] { link.Cancel(); };

  const TransferResult result = Download();

  ASSERT_EQ(result.Attempts, kSilent + kBareWrong + 1);
  const int silentTurns = turns.front();
  for (int k = 0; k < kSilent; ++k) EXPECT_EQ(turns[k], silentTurns) << "silent attempt " << k + 1;
  for (int k = kSilent; k < kSilent + kBareWrong; ++k) EXPECT_EQ(turns[k], silentTurns + 1) << "attempt " << k + 1;
}

// A block that comes some time behind its wrong token, within the time a
// block takes on the line, is still dropped; it begins like a start answer,
// so an attempt that read it as an answer would connect on it.
TEST_F(ReceiverLinkTest, DownloadDropsABlockThatTrailsItsWrongReply) {
  StartReceiver({.wrongReplies = 2, .wrongBlockDelay = 10ms});
  link.OnConnected = [&] { link.Cancel(); };
  const TransferResult result = Download();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_EQ(result.Attempts, 3);
  EXPECT_EQ(receiver->StartRequests(), 3);
}

// A receiver that never answers: the attempts run out.
class SilentReceiver : public ReceiverLinkTest {
 protected:
  SilentReceiver() : ReceiverLinkTest(kQuickAttempts) {}
};

TEST_F(SilentReceiver, DownloadGivesUpAfterTheLastAttempt) {
  StartReceiver({.answerOnAttempt = 0});
  model.TransferSucceeded = true;
  model.TransferFailed = true;
  int attemptsShown = 0;
  link.OnAttempt = [&](int attempt) { attemptsShown = attempt; };

  const TransferResult result = Download();

  EXPECT_EQ(result.Outcome, TransferOutcome::NoConnection);
  EXPECT_EQ(result.Attempts, 300);
  EXPECT_EQ(attemptsShown, 300);
  EXPECT_EQ(receiver->StartRequests(), 300);
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(model.ListFileStream == LoadedList());
  EXPECT_FALSE(model.TransferSucceeded);
  EXPECT_FALSE(model.TransferFailed);
}

struct DownloadFault {
  const char* name;
  ReceiverScript script;
  int failedBlock;
  friend void PrintTo(const DownloadFault& c, std::ostream* out) { *out << c.name; }
};

class DownloadFailure : public ReceiverLinkTest, public ::testing::WithParamInterface<DownloadFault> {};

// A block that does not come whole fails the download, and the list the
// editor holds keeps every byte.
TEST_P(DownloadFailure, LeavesTheLoadedListAlone) {
  const DownloadFault& c = GetParam();
  StartReceiver(c.script);
  model.TransferSucceeded = true;  // from an earlier transfer
  const TransferResult result = Download();
  EXPECT_EQ(result.Outcome, TransferOutcome::Failed);
  EXPECT_EQ(result.Block, c.failedBlock);
  ExpectFailedWithTheListKept();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailure,
    ::testing::Values(DownloadFault{"ShortBlock", {.shortBlock = 5}, 5},
                      DownloadFault{"ShortFirstBlock", {.shortBlock = 0}, 1},
                      DownloadFault{"ShortLastBlock", {.shortBlock = 1023}, 1023},
                      // Its first byte is awaited as long as a handshake answer, and no longer.
                      DownloadFault{"UnansweredBlock", {.unansweredBlock = 5}, 5},
                      DownloadFault{"UnansweredLastBlock", {.unansweredBlock = 1023}, 1023},
                      // More than was asked for is no more a whole file than less.
                      DownloadFault{"RepeatedBlock", {.repeatedBlock = 5}, 5}),
    NameOf<DownloadFault>);

// --- upload ---

// Well after the editor has left its last check chunk (a few milliseconds
// after the acknowledgement), so that the verdict wait itself hears it.
constexpr auto kFirstVerdictDelay = 100ms;
constexpr auto kStatusReportGap = 50ms;  // far within the silence limit

struct VerdictCase {
  const char* name;
  std::vector<VerdictStep> verdict;
  TransferOutcome outcome;
  std::vector<TransferStatus> statuses;
  friend void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }
};

class UploadVerdict : public ReceiverLinkTest, public ::testing::WithParamInterface<VerdictCase> {};

// Status reports keep the wait going past the silence limit; only a verdict
// ends it, and a receiver that falls silent ends it as a failure.
TEST_P(UploadVerdict, EndsAsTheReceiverSays) {
  const VerdictCase& c = GetParam();
  StartReceiver({.verdict = c.verdict});
  std::vector<TransferStatus> statuses;
  int blocksShown = 0, chunksShown = 0, lastChunk = 0, lastPercent = -1;
  link.OnStatus = [&](TransferStatus s) { statuses.push_back(s); };
  link.OnBlock = [&](int, int) { ++blocksShown; };
  link.OnChunk = [&](int chunk, int percent) {
    ++chunksShown;
    lastChunk = chunk;
    lastPercent = percent;
  };

  const TransferResult result = Upload();

  EXPECT_EQ(result.Outcome, c.outcome);
  EXPECT_EQ(statuses, c.statuses);
  EXPECT_EQ(result.Attempts, 1);
  EXPECT_EQ(blocksShown, 1023);
  EXPECT_EQ(chunksShown, 16);
  EXPECT_EQ(lastChunk, 16);
  EXPECT_EQ(lastPercent, 100);
  EXPECT_TRUE(receiver->ReceivedFile() == LoadedList());
  EXPECT_TRUE(receiver->ReceivedChecks() == BuildBlockChecksums(LoadedList()).ChecksumStream);
  EXPECT_TRUE(receiver->ChecksMatch());
  EXPECT_TRUE(receiver->Complaints().empty());
  EXPECT_TRUE(model.ListFileStream == LoadedList());
  const bool verdict = c.outcome == TransferOutcome::Accepted || c.outcome == TransferOutcome::Rejected;
  EXPECT_EQ(port.Connected(), verdict);  // open after a verdict until the dialog closes
  EXPECT_EQ(model.StreamHoldsImage, verdict);
  EXPECT_EQ(model.TransferSucceeded, verdict);
  EXPECT_EQ(model.TransferFailed, !verdict);
}

std::vector<VerdictCase> VerdictCases() {
  using enum TransferStatus;
  const auto step = [](std::string_view token, std::chrono::milliseconds delay = kStatusReportGap) {
    return VerdictStep{delay, std::string(token)};
  };
  VerdictCase accepted{"AcceptedAfterStatusReports", {}, TransferOutcome::Accepted, {WaitingForVerdict}};
  for (int k = 0; k < 12; ++k) {  // twice the silence limit
    accepted.verdict.push_back(step(TokenUploadStatus1, k == 0 ? kFirstVerdictDelay : kStatusReportGap));
    accepted.statuses.push_back(ReceiverStatus1);
  }
  accepted.verdict.push_back(step("@JUNKJUNK"));  // no token of the verdict wait: ignored
  accepted.verdict.push_back(step(TokenUploadOk));
  accepted.statuses.push_back(Accepted);
  return {
      accepted,
      // Said at once, while the last check chunk is still being waited on.
      {"PromptStatusThenAccepted",
       {step(TokenUploadStatus1, 0ms), step(TokenUploadOk, 0ms)},
       TransferOutcome::Accepted,
       {WaitingForVerdict, ReceiverStatus1, Accepted}},
      {"RejectedAfterStatusReport",
       {step(TokenUploadStatus2, kFirstVerdictDelay), step(TokenUploadFailed)},
       TransferOutcome::Rejected,
       {WaitingForVerdict, ReceiverStatus2, Rejected}},
      {"Silent", {}, TransferOutcome::VerdictTimedOut, {WaitingForVerdict}},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, UploadVerdict, ::testing::ValuesIn(VerdictCases()), NameOf<VerdictCase>);

struct UploadFault {
  const char* name;
  ReceiverScript script;
  int attempts;
  int failedBlock;
  int failedChunk;
  friend void PrintTo(const UploadFault& c, std::ostream* out) { *out << c.name; }
};

class UploadFailure : public ReceiverLinkTest, public ::testing::WithParamInterface<UploadFault> {};

// Anything but one acknowledgement per block, counted when the next reply
// comes, fails the upload; the model keeps its list and gains no success.
TEST_P(UploadFailure, EndsAtTheBlockThatShowsIt) {
  const UploadFault& c = GetParam();
  StartReceiver(c.script);
  model.TransferSucceeded = true;  // from an earlier transfer
  const TransferResult result = Upload();
  EXPECT_EQ(result.Outcome, TransferOutcome::Failed);
  EXPECT_EQ(result.Attempts, c.attempts);
  EXPECT_EQ(result.Block, c.failedBlock);
  EXPECT_EQ(result.Chunk, c.failedChunk);
  ExpectFailedWithTheListKept();
}

std::map<int, AckFault> NoChunkAcknowledged() {
  std::map<int, AckFault> faults;
  for (int chunk = 1; chunk <= kChecksumChunkCount; ++chunk) faults[ChunkFrame(chunk)] = AckFault::Missing;
  return faults;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UploadFailure,
    ::testing::Values(
        UploadFault{"DuplicateAck", {.ackFaults = {{BlockFrame(3), AckFault::Duplicate}}}, 1, 3, 0},
        UploadFault{"MissingAck", {.ackFaults = {{BlockFrame(3), AckFault::Missing}}}, 1, 4, 0},
        UploadFault{"LateAck", {.ackFaults = {{BlockFrame(3), AckFault::Late}}}, 1, 4, 0},
        // A wrong answer to the start request costs the attempt.
        UploadFault{"WrongReplyThenMissingAck",
                    {.answerOnAttempt = 2, .wrongReplies = 1, .ackFaults = {{BlockFrame(1), AckFault::Missing}}},
                    3, 2, 0},
        UploadFault{"LateChunkAck", {.ackFaults = {{ChunkFrame(3), AckFault::Late}}}, 1, 1023, 4},
        UploadFault{"NoChunkAcknowledged", {.ackFaults = NoChunkAcknowledged()}, 1, 1023, 16}),
    NameOf<UploadFault>);

// A receiver that answers the request that crossed its late answer says it
// is ready twice; block 0 still goes out once, and the blocks follow it.
TEST_F(ReceiverLinkTest, UploadReadyTwiceSendsBlockZeroOnce) {
  StartReceiver({.crossedAnswer = true});
  constexpr int kLastShown = 3;
  link.OnBlock = [&](int block, int) {
    if (block == kLastShown) link.Cancel();
  };
  const TransferResult result = Upload();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_EQ(result.Attempts, 2);
  const ByteStream stored = receiver->ReceivedFile();
  const auto sent = static_cast<std::ptrdiff_t>((kLastShown + 1) * kTransferBlockSize);
  EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + sent, LoadedList().begin()));
  EXPECT_TRUE(receiver->Complaints().empty());
}

TEST_F(SilentReceiver, UploadGivesUpAfterTheLastAttempt) {
  StartReceiver({.answerOnAttempt = 0});
  const TransferResult result = Upload();
  EXPECT_EQ(result.Outcome, TransferOutcome::NoConnection);
  EXPECT_EQ(result.Attempts, 300);
  EXPECT_EQ(receiver->StartRequests(), 300);
  EXPECT_FALSE(port.Connected());
  EXPECT_FALSE(model.StreamHoldsImage);
  EXPECT_FALSE(model.TransferSucceeded);
  EXPECT_FALSE(model.TransferFailed);
}

// A verdict that comes in while the window is busy, as the silence limit
// runs out, is heard all the same: silence is judged with nothing queued.
TEST_F(ReceiverLinkTest, UploadHearsAVerdictQueuedAsTheSilenceLimitRunsOut) {
  StartReceiver({.verdict = {{50ms, std::string(TokenUploadOk)}}});
  bool awaiting = false, busy = false;
  link.OnStatus = [&](TransferStatus s) { awaiting = awaiting || s == TransferStatus::WaitingForVerdict; };
  link.OnProcessMessages = [&] {
    if (!awaiting || busy) return;
    busy = true;  // the first wait for the verdict has come back empty
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (port.InputCount() < static_cast<int>(kTokenSize) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(link.Timing().VerdictSilenceLimit);
  };
  const TransferResult result = Upload();
  EXPECT_TRUE(busy);
  EXPECT_EQ(result.Outcome, TransferOutcome::Accepted);
}

// --- at the protocol's own timing ---

class AtTheProtocolsTiming : public ReceiverLinkTest, public ::testing::WithParamInterface<TransferDirection> {
 protected:
  AtTheProtocolsTiming() : ReceiverLinkTest(ProtocolTiming) {}
};

// The whole file goes through with the waits the program uses.
TEST_P(AtTheProtocolsTiming, TheWholeFileGoesThrough) {
  if (GetParam() == TransferDirection::Download) {
    StartReceiver({});
    EXPECT_EQ(Download().Outcome, TransferOutcome::Received);
    EXPECT_TRUE(model.ListFileStream == ReceiverList());
  } else {
    StartReceiver({.verdict = {{150ms, std::string(TokenUploadOk)}}});
    EXPECT_EQ(Upload().Outcome, TransferOutcome::Accepted);
    EXPECT_TRUE(receiver->ReceivedFile() == LoadedList());
    EXPECT_TRUE(receiver->ChecksMatch());
  }
  EXPECT_TRUE(receiver->Complaints().empty());
}

INSTANTIATE_TEST_SUITE_P(BothDirections, AtTheProtocolsTiming,
                         ::testing::Values(TransferDirection::Download, TransferDirection::Upload));

// --- a receiver that answers late, or through a USB adapter ---

// A thread that sleeps a millisecond at a time while it lives and keeps the
// longest it overslept: how far the machine held this process's threads up,
// the link's as much as the receiver's.
class SchedulingWatch {
 public:
  SchedulingWatch() : thread_([this] { Run(); }) {}
  ~SchedulingWatch() {
    stop_ = true;
    thread_.join();
  }
  SchedulingWatch(const SchedulingWatch&) = delete;
  SchedulingWatch& operator=(const SchedulingWatch&) = delete;

  std::chrono::nanoseconds Longest() const { return std::chrono::nanoseconds(longest_.load()); }

 private:
  void Run() {
    while (!stop_) {
      const auto before = std::chrono::steady_clock::now();
      std::this_thread::sleep_for(1ms);
      const auto overslept = std::chrono::steady_clock::now() - before - 1ms;
      if (overslept.count() > longest_.load()) longest_.store(overslept.count());  // this thread alone writes it
    }
  }

  std::atomic<bool> stop_{false};
  std::atomic<std::int64_t> longest_{0};  // nanoseconds
  std::thread thread_;
};

// At the protocol's timing, on a paced line, without the lockstep: the
// receiver's bytes come when a real receiver's would. A link that gave them
// no more than its short waits failed at block 2.
class LateReceiver : public ReceiverLinkTest {
 protected:
  LateReceiver() : ReceiverLinkTest(ProtocolTiming) {}

  // The link and the receiver are as punctual as the machine lets their
  // threads be; either held up past the margins of the link's waits says
  // nothing about the link.
  bool HeldUp() const { return receiver->Lateness() > 3ms || watch_.Longest() > 3ms; }
  std::string HowLong() const {
    return "the machine held the simulated receiver up by " + std::to_string(receiver->Lateness().count()) +
           " ns and a thread of this process by " + std::to_string(watch_.Longest().count()) + " ns";
  }

 private:
  SchedulingWatch watch_;
};

struct DelayCase {
  const char* name;
  TransferDirection direction;
  ReceiverScript script;
  friend void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }
};

class DelayedAnswers : public LateReceiver, public ::testing::WithParamInterface<DelayCase> {
 protected:
  TransferResult Run() {
    const DelayCase& c = GetParam();
    StartReceiverAlone(c.script);
    return c.direction == TransferDirection::Upload ? Upload() : Download();
  }
};

// An adapter holding the receiver's bytes for its 16 ms latency timer, or a
// receiver busy for 20 ms once, is within what the link waits for: block
// after block goes through (the transfer is stopped after a dozen).
TEST_P(DelayedAnswers, AreWaitedFor) {
  constexpr int kBlocksThrough = 12;
  int blocksShown = 0;
  link.OnBlock = [&](int block, int) {
    blocksShown = block;
    if (block == kBlocksThrough) link.Cancel();
  };
  const TransferResult result = Run();
  bool storedRight = true;
  if (GetParam().direction == TransferDirection::Upload) {
    const ByteStream stored = receiver->ReceivedFile();
    const auto through = static_cast<std::ptrdiff_t>((kBlocksThrough + 1) * kTransferBlockSize);
    storedRight = std::equal(stored.begin(), stored.begin() + through, LoadedList().begin());
  }
  const bool wentThrough = result.Outcome == TransferOutcome::Cancelled && blocksShown == kBlocksThrough &&
                           receiver->Complaints().empty() && storedRight;
  if (!wentThrough && HeldUp()) GTEST_SKIP() << HowLong();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_EQ(blocksShown, kBlocksThrough);
  EXPECT_TRUE(receiver->Complaints().empty());
  EXPECT_TRUE(storedRight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedAnswers,
    ::testing::Values(
        DelayCase{"DownloadThroughAnAdapter", TransferDirection::Download, {.paced = true, .adapterLatency = 16ms}},
        DelayCase{"DownloadBlockLate", TransferDirection::Download, {.paced = true, .lateAnswer = 3, .lateBy = 20ms}},
        DelayCase{"UploadThroughAnAdapter", TransferDirection::Upload, {.paced = true, .adapterLatency = 16ms}},
        DelayCase{"UploadAcknowledgementLate",
                  TransferDirection::Upload,
                  {.paced = true, .lateAnswer = BlockFrame(3), .lateBy = 20ms}}),
    NameOf<DelayCase>);

// A block whose first byte is overdue fails the download there, not by a
// byte count one block later.
TEST_F(LateReceiver, ABlockFarTooLateFailsTheDownloadAtThatBlock) {
  StartReceiverAlone({.paced = true, .lateAnswer = 3, .lateBy = 200ms});
  const TransferResult result = Download();
  if (result.Block != 3 && HeldUp()) GTEST_SKIP() << HowLong();
  EXPECT_EQ(result.Outcome, TransferOutcome::Failed);
  EXPECT_EQ(result.Block, 3);
  ExpectFailedWithTheListKept();
}

// An acknowledgement that misses its block's window leaves the count one
// short, which the next reply shows: here the late acknowledgement itself,
// some blocks on.
TEST_F(LateReceiver, AnAcknowledgementFarTooLateFailsTheUploadAtTheNextReply) {
  StartReceiverAlone({.paced = true, .lateAnswer = BlockFrame(3), .lateBy = 200ms});
  const TransferResult result = Upload();
  if (result.Block <= 3 && HeldUp()) GTEST_SKIP() << HowLong();
  EXPECT_EQ(result.Outcome, TransferOutcome::Failed);
  EXPECT_GT(result.Block, 3);
  EXPECT_EQ(result.Chunk, 0);
  ExpectFailedWithTheListKept();
}

// --- cancelling ---

class Cancelling : public ReceiverLinkTest {
 protected:
  // Flags no transfer outcome would leave, to see that none is touched.
  Cancelling() {
    model.StreamHoldsImage = false;
    model.TransferSucceeded = true;
    model.TransferFailed = true;
  }
};

TEST_F(Cancelling, ADownloadStopsAtItsNextWait) {
  StartReceiver({});
  const ModelState before = StateOf(model);
  link.OnBlock = [&](int block, int) {
    if (block == 10) link.Cancel();
  };
  const TransferResult result = Download();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_EQ(result.Block, 11);
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(StateOf(model) == before);
}

// As when the dialog is closed while the window processes its messages.
TEST_F(Cancelling, AnUploadStopsAtItsNextWait) {
  StartReceiver({});
  const ModelState before = StateOf(model);
  int turns = 0;
  link.OnProcessMessages = [&] {
    if (++turns == 40) link.Cancel();
  };
  const TransferResult result = Upload();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_EQ(turns, 40);
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(StateOf(model) == before);
}

TEST_F(Cancelling, FromAnotherThreadEndsTheWaitUnderWay) {
  StartReceiver({.answerOnAttempt = 0});
  const ModelState before = StateOf(model);
  std::thread canceller([this] {
    std::this_thread::sleep_for(120ms);
    link.Cancel();
  });
  const TransferResult result = Download();
  canceller.join();
  EXPECT_EQ(result.Outcome, TransferOutcome::Cancelled);
  EXPECT_LT(result.Attempts, 300);
  EXPECT_FALSE(port.Connected());
  EXPECT_TRUE(StateOf(model) == before);
}

TEST_F(Cancelling, IsForgottenByTheNextTransfer) {
  link.Cancel();
  StartReceiver({.shortBlock = 2});
  const TransferResult result = Download();
  EXPECT_EQ(result.Outcome, TransferOutcome::Failed);
  EXPECT_EQ(result.Block, 2);
}

}  // namespace
}  // namespace receiverlink
