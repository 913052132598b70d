#include "link/receiverlink.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

namespace receiverlink {

// How a waiting loop ended: at its first empty wait after a reply, with no
// reply by the time one was due, stopped by what it read, or cancelled.
enum class LoopEnd { Quiet, Unanswered, Stopped, Cancelled };

// How one waiting loop goes.
struct WaitingLoopRules {
  TSerialEvents events;
  bool reloadEachWait;     // the set is loaded before every wait, else before the first only
  std::chrono::milliseconds limit;
  bool pauseAfterWait;
  bool processAfterPause;  // the window gets its turn again after the pause
};

namespace {

using Clock = std::chrono::steady_clock;
using listcore::ByteStream;
using serport::TCustomSerialPort;

// Line settings of both directions.
constexpr int kQueueSize = 256;
constexpr int kReadIntervalMs = 20;
constexpr int kReadPerByteMs = 20;
constexpr int kReadConstantMs = 20;
// The upload gives each write more time than the download.
constexpr int kDownloadWritePerByteMs = 20;
constexpr int kDownloadWriteConstantMs = 20;
constexpr int kUploadWritePerByteMs = 50;
constexpr int kUploadWriteConstantMs = 50;

const std::string kReceiveReady(TokenReceiveReady);
const std::string kSendStart(TokenSendStart);
const std::string kNextBlock(TokenNextBlock);

int Percent(int done, int total) { return done * 100 / total; }

// The receiver's words once it holds the check values.
bool IsVerdictToken(std::string_view token) {
  return token == TokenUploadOk || token == TokenUploadFailed || token == TokenUploadStatus1 ||
         token == TokenUploadStatus2;
}

bool ClosesPort(TransferOutcome outcome) {
  switch (outcome) {
    case TransferOutcome::NoConnection:
    case TransferOutcome::Failed:
    case TransferOutcome::VerdictTimedOut:
    case TransferOutcome::Cancelled:
      return true;
    case TransferOutcome::Received:
    case TransferOutcome::Accepted:
    case TransferOutcome::Rejected:
      return false;
  }
  return true;
}

// The model's transfer flags after a transfer; a cancelled one leaves them.
void SetTransferFlags(listcore::ListModel& model, TransferOutcome outcome) {
  switch (outcome) {
    case TransferOutcome::NoConnection:
      model.TransferFailed = false;
      model.TransferSucceeded = false;
      break;
    case TransferOutcome::Failed:
    case TransferOutcome::VerdictTimedOut:
      model.TransferFailed = true;
      model.TransferSucceeded = false;
      break;
    case TransferOutcome::Received:
    case TransferOutcome::Accepted:
    case TransferOutcome::Rejected:
      model.TransferFailed = false;
      model.StreamHoldsImage = true;
      model.TransferSucceeded = true;
      break;
    case TransferOutcome::Cancelled:
      break;
  }
}

// Block index (0-based) of bytes, shorter at their end and empty beyond it,
// as a stream read gives it.
std::span<const std::uint8_t> BlockOf(std::span<const std::uint8_t> bytes, std::size_t index) {
  const std::size_t offset = std::min(bytes.size(), index * kTransferBlockSize);
  return bytes.subspan(offset, std::min(kTransferBlockSize, bytes.size() - offset));
}

// The bytes from block index (0-based) on; empty when they end before it.
std::span<const std::uint8_t> BlocksFrom(std::span<const std::uint8_t> bytes, std::size_t index) {
  return bytes.subspan(std::min(bytes.size(), index * kTransferBlockSize));
}

// What the end of a waiting loop means for the transfer: nothing (it goes on),
// a failure or a cancel.
std::optional<TransferOutcome> OutcomeOf(LoopEnd end) {
  switch (end) {
    case LoopEnd::Quiet: return std::nullopt;
    case LoopEnd::Unanswered:
    case LoopEnd::Stopped: return TransferOutcome::Failed;
    case LoopEnd::Cancelled: return TransferOutcome::Cancelled;
  }
  return TransferOutcome::Failed;
}

}  // namespace

ReceiverLink::ReceiverLink(TCustomSerialPort& port, const LinkTiming& timing) : port_(port), timing_(timing) {}

void ReceiverLink::ConfigurePort(TCustomSerialPort& port, TransferDirection direction) {
  using namespace serport;
  port.SetEvents({});
  port.SetBaudRate(TBaudRate::br115200);
  port.SetDataBits(TDataBits::dbEight);
  port.Parity().SetBits(TParityBits::prEven);
  port.SetStopBits(TStopBits::sbOneStopBit);
  port.Buffer().SetInputSize(kQueueSize);
  port.Buffer().SetOutputSize(kQueueSize);
  TSerialFlowControl& flow = port.FlowControl();
  flow.SetOutCTSFlow(false);
  flow.SetOutDSRFlow(false);
  flow.SetXonXoffOut(false);
  flow.SetXonXoffIn(false);
  flow.SetControlDTR(TDTRFlowControl::dtrDisable);
  flow.SetControlRTS(TRTSFlowControl::rtsDisable);
  TSerialTimeouts& timeouts = port.Timeouts();
  timeouts.SetReadInterval(kReadIntervalMs);
  timeouts.SetReadTotalMultiplier(kReadPerByteMs);
  timeouts.SetReadTotalConstant(kReadConstantMs);
  const bool upload = direction == TransferDirection::Upload;
  timeouts.SetWriteTotalMultiplier(upload ? kUploadWritePerByteMs : kDownloadWritePerByteMs);
  timeouts.SetWriteTotalConstant(upload ? kUploadWriteConstantMs : kDownloadWriteConstantMs);
}

void ReceiverLink::ProcessMessages() {
  if (OnProcessMessages) OnProcessMessages();
}

bool ReceiverLink::WaitStep(TSerialEvents& events, std::chrono::milliseconds limit) {
  if (Cancelled()) return false;
  // The port reports only bytes that arrive while it waits. A reply that came
  // in between two waits (during a pause, while the window worked) is queued
  // already and counts as received, or it would lie unseen.
  const bool forCharacters = events.Contains(TSerialEvent::evRxChar);
  if (forCharacters && port_.InputCount() > 0) {
    events = TSerialEvents{TSerialEvent::evRxChar};
  } else {
    port_.WaitForEvent(events, &stop_, static_cast<int>(limit.count()));
    // Bytes that landed as the wait was being set up are queued but were no
    // news to it; they came within the wait all the same.
    if (forCharacters && events.Empty() && port_.InputCount() > 0) events = TSerialEvents{TSerialEvent::evRxChar};
  }
  waitEnded_ = Clock::now();
  ProcessMessages();
  return !Cancelled();
}

bool ReceiverLink::Pause() {
  std::this_thread::sleep_for(timing_.Pause);
  return !Cancelled();
}

int ReceiverLink::ReadReply(std::string& reply) { return port_.ReadStr(reply, static_cast<int>(kTokenSize), &stop_); }

int ReceiverLink::ReadBlock(TransferBlock& block) {
  return port_.Read(block.data(), static_cast<int>(kTransferBlockSize), &stop_);
}

void ReceiverLink::BeginDrop() {
  // Later bytes are read as an answer again.
  dropUntil_ = Clock::now() + timing_.DropTime();
  dropLeft_ = kTransferBlockSize;
}

bool ReceiverLink::DropArrived() {
  // Judged by when the wait saw the bytes, not by how long the window then
  // took over its turn. A waiting loop ends only after a wait longer than the
  // drop's time, so no drop outlives the loop it began in.
  if (dropLeft_ == 0 || waitEnded_ >= dropUntil_) return false;
  const auto count = std::min(static_cast<std::size_t>(port_.InputCount()), dropLeft_);
  TransferBlock junk;
  dropLeft_ -= static_cast<std::size_t>(port_.Read(junk.data(), static_cast<int>(count), &stop_));
  return true;
}

LoopEnd ReceiverLink::WaitingLoop(const WaitingLoopRules& rules, const std::function<bool()>& received,
                                  std::optional<Clock::time_point> replyDue) {
  TSerialEvents events = rules.events;
  bool replied = false;
  for (;;) {
    if (rules.reloadEachWait) events = rules.events;
    // Until a reply has come, a wait lasts for as long as one is due.
    std::chrono::milliseconds limit = rules.limit;
    if (replyDue && !replied)
      limit = std::max(limit, std::chrono::ceil<std::chrono::milliseconds>(*replyDue - Clock::now()));
    if (!WaitStep(events, limit)) return LoopEnd::Cancelled;
    if (rules.pauseAfterWait) {
      if (!Pause()) return LoopEnd::Cancelled;
      if (rules.processAfterPause) {
        ProcessMessages();
        if (Cancelled()) return LoopEnd::Cancelled;
      }
    }
    if (events.Empty()) return replyDue && !replied ? LoopEnd::Unanswered : LoopEnd::Quiet;
    if (!events.Contains(TSerialEvent::evRxChar)) continue;
    replied = true;
    // A read cut short by a cancel is no fault of the receiver.
    if (!received()) return Cancelled() ? LoopEnd::Cancelled : LoopEnd::Stopped;
  }
}

std::optional<TransferOutcome> ReceiverLink::Handshake(const std::string& request, const WaitingLoopRules& rules,
                                                       const std::function<bool()>& connects,
                                                       const std::function<void()>& dropAnswer,
                                                       TransferResult& result) {
  bool connected = false;
  const auto reply = [&] {
    // A receiver that answered late may answer the request that crossed its
    // answer as well; the transfer has begun, and that answer is no part of it.
    if (connected)
      dropAnswer();
    else
      connected = connects();
    return true;
  };
  while (!connected && result.Attempts < MaxAttempts) {
    ++result.Attempts;
    if (OnAttempt) OnAttempt(result.Attempts);
    port_.WriteStr(request, &stop_);
    if (WaitingLoop(rules, reply) == LoopEnd::Cancelled) return TransferOutcome::Cancelled;
  }
  if (!connected) return TransferOutcome::NoConnection;
  if (OnConnected) OnConnected();
  return std::nullopt;
}

std::optional<TransferOutcome> ReceiverLink::SendAcknowledged(std::span<const std::uint8_t> blocks, int count,
                                                              const WaitingLoopRules& rules, int& reached, int& acks,
                                                              const std::function<void(int, int)>& progress,
                                                              const std::function<void(const std::string&)>& afterLast) {
  std::string reply;
  acks = 0;
  for (int k = 1; k <= count; ++k) {
    reached = k;
    const auto block = BlockOf(blocks, static_cast<std::size_t>(k - 1));
    const auto began = Clock::now();
    port_.Write(block.data(), static_cast<int>(block.size()), &stop_);
    // The acknowledgement window opens once the block has left the line. The
    // write returns when the device has sent it, but a device may count it
    // sent before it has left (a pseudo-terminal; a USB adapter, whose own
    // buffer its driver does not count): not before its line time either.
    const auto windowOpens = std::max(Clock::now(), began + timing_.LineTime(block.size()));
    const bool last = k == count;
    const auto counted = [&] {
      ReadReply(reply);
      if (reply == TokenNextBlock)
        ++acks;
      else if (last && afterLast)
        afterLast(reply);
      return acks == k;
    };
    const LoopEnd end = WaitingLoop(rules, counted, windowOpens + rules.limit);
    // An acknowledgement that did not come in its window shows in the count
    // of the next reply.
    if (end != LoopEnd::Unanswered)
      if (const auto outcome = OutcomeOf(end)) return outcome;
    if (progress) progress(k, Percent(k, count));
  }
  return std::nullopt;
}

TransferResult ReceiverLink::Finish(listcore::ListModel& model, TransferResult result, TransferOutcome outcome) {
  result.Outcome = outcome;
  SetTransferFlags(model, outcome);
  if (ClosesPort(outcome)) port_.Close();
  return result;
}

TransferResult ReceiverLink::Download(listcore::ListModel& model) {
  stop_.Reset();
  dropLeft_ = 0;  // a cancelled transfer may have left a drop under way
  ConfigurePort(port_, TransferDirection::Download);
  port_.Open();

  // The file is gathered apart from the model, which gets it only whole.
  ByteStream received;
  received.reserve(listcore::kListFileSize);
  TransferBlock block;
  std::string reply;
  TransferResult result;
  const auto take = [&](int count) { received.insert(received.end(), block.begin(), block.begin() + count); };
  // The download loads its wait set before every wait.
  const WaitingLoopRules handshakeRules{DownloadWaitEvents, true, timing_.HandshakeWait, false, false};
  const WaitingLoopRules blockRules{DownloadWaitEvents, true, timing_.DownloadBlockWait, false, false};

  // Handshake: ask until the receiver answers with the start token and
  // block 0; what follows any other answer is dropped while the attempt
  // waits, so that an answer without a block costs no more than silence.
  const auto startsTransfer = [&] {
    if (DropArrived()) return false;
    ReadReply(reply);
    if (!reply.starts_with(TokenSendStart)) {
      BeginDrop();
      return false;
    }
    take(ReadBlock(block));
    return true;
  };
  const auto dropAnswer = [&] {
    if (DropArrived()) return;
    ReadReply(reply);
    BeginDrop();
  };
  if (const auto end = Handshake(kReceiveReady, handshakeRules, startsTransfer, dropAnswer, result))
    return Finish(model, result, *end);

  // Data phase: request every further block; each must come whole, and
  // nothing besides it. A block may begin later than the phase's short waits
  // (a USB adapter holds its first bytes back, a busy receiver answers late):
  // its first byte is awaited as long as a handshake answer, and a block that
  // does not begin by then fails here. Once bytes came, the first empty wait
  // ends the block.
  for (int i = 1; i <= kLastBlock; ++i) {
    result.Block = i;
    port_.WriteStr(kNextBlock, &stop_);
    const auto firstByteDue = Clock::now() + timing_.HandshakeWait;
    const auto blockCame = [&] {
      take(ReadBlock(block));
      return received.size() == static_cast<std::size_t>(i + 1) * kTransferBlockSize;
    };
    if (const auto end = OutcomeOf(WaitingLoop(blockRules, blockCame, firstByteDue)))
      return Finish(model, result, *end);
    if (OnBlock) OnBlock(i, Percent(i, kLastBlock));
  }

  // Every block came whole: the file is complete.
  model.ListFileStream = std::move(received);
  return Finish(model, result, TransferOutcome::Received);
}

TransferResult ReceiverLink::Upload(listcore::ListModel& model, std::span<const std::uint8_t> checksumStream) {
  stop_.Reset();
  ConfigurePort(port_, TransferDirection::Upload);
  port_.Open();

  // Own copies: the window may run while the transfer waits.
  const ByteStream file = model.ListFileStream;
  const ByteStream checks(checksumStream.begin(), checksumStream.end());
  std::string reply;
  TransferResult result;
  // The upload loads its wait set before the first wait of a loop only.
  const WaitingLoopRules handshakeRules{UploadWaitEvents, false, timing_.HandshakeWait, false, false};
  const WaitingLoopRules blockRules{UploadWaitEvents, false, timing_.UploadBlockWait, false, false};
  const WaitingLoopRules chunkRules{UploadWaitEvents, false, timing_.CheckChunkWait, true, true};
  const WaitingLoopRules verdictRules{UploadWaitEvents, false, timing_.VerdictWait, true, false};

  // Handshake: announce until the receiver is ready, then send block 0.
  const auto ready = [&] {
    ReadReply(reply);
    if (reply != TokenReceiveReady) return false;
    const auto first = BlockOf(file, 0);
    port_.Write(first.data(), static_cast<int>(first.size()), &stop_);
    ReadReply(reply);  // the receiver's word on block 0 is not examined
    return true;
  };
  // Block 0 went out once; a second ready token does not send it again.
  const auto dropAnswer = [&] { ReadReply(reply); };
  if (const auto end = Handshake(kSendStart, handshakeRules, ready, dropAnswer, result))
    return Finish(model, result, *end);

  // What the receiver says once it has every check value: its status reports
  // and, at last, its verdict. A prompt one comes while the last check chunk
  // is still being waited on, and counts there as well.
  const auto status = [this](TransferStatus s) {
    if (OnStatus) OnStatus(s);
  };
  bool verdictAwaited = false;
  const auto awaitVerdict = [&] {
    if (!verdictAwaited) status(TransferStatus::WaitingForVerdict);
    verdictAwaited = true;
  };
  std::optional<TransferOutcome> verdict;
  const auto hear = [&](const std::string& token) {
    if (verdict) return;  // nothing after the verdict counts
    awaitVerdict();
    if (token == TokenUploadOk) {
      verdict = TransferOutcome::Accepted;
      status(TransferStatus::Accepted);
    } else if (token == TokenUploadFailed) {
      verdict = TransferOutcome::Rejected;
      status(TransferStatus::Rejected);
    } else if (token == TokenUploadStatus1) {
      status(TransferStatus::ReceiverStatus1);
    } else if (token == TokenUploadStatus2) {
      status(TransferStatus::ReceiverStatus2);
    }
  };
  const auto hearVerdictToken = [&](const std::string& token) {
    if (IsVerdictToken(token)) hear(token);
  };

  // Data phase, then check phase: the further blocks of the file, then the
  // check values as blocks. Each reply is read as it comes, and after each
  // the acknowledgements must number the blocks sent.
  int acks = 0;
  if (const auto end = SendAcknowledged(BlocksFrom(file, 1), kLastBlock, blockRules, result.Block, acks, OnBlock, {}))
    return Finish(model, result, *end);
  if (const auto end = SendAcknowledged(checks, kChecksumChunkCount, chunkRules, result.Chunk, acks, OnChunk,
                                        hearVerdictToken))
    return Finish(model, result, *end);
  // A receiver that took none of the check values will give no verdict.
  if (acks == 0) return Finish(model, result, TransferOutcome::Failed);

  // Verdict wait: passes until the receiver decides; its status reports keep
  // the wait going, but silence for too long ends it. Bytes that came during
  // a pass's pause are no silence: the next pass reads them.
  awaitVerdict();
  auto lastByte = Clock::now();
  const auto token = [&] {
    if (ReadReply(reply) > 0) lastByte = Clock::now();
    hear(reply);
    return true;  // the pass runs out
  };
  while (!verdict) {
    if (Clock::now() - lastByte >= timing_.VerdictSilenceLimit && port_.InputCount() == 0)
      return Finish(model, result, TransferOutcome::VerdictTimedOut);
    if (WaitingLoop(verdictRules, token) == LoopEnd::Cancelled) return Finish(model, result, TransferOutcome::Cancelled);
  }
  return Finish(model, result, *verdict);
}

}  // namespace receiverlink
