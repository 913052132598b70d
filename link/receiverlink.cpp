#include "link/receiverlink.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

namespace receiverlink {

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

// Writes the next block of stream from position on (less at its end) and
// moves position past it.
void SendNext(TCustomSerialPort& port, const ByteStream& stream, std::size_t& position) {
  const std::size_t count = std::min(kTransferBlockSize, stream.size() - position);
  port.Write(stream.data() + position, static_cast<int>(count));
  position += count;
}

}  // namespace

ReceiverLink::ReceiverLink(TCustomSerialPort& port) : port_(port) {}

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

bool ReceiverLink::WaitStep(TSerialEvents& events, int limitMs) {
  if (Cancelled()) return false;
  // The port reports only bytes that arrive while it waits. A reply that came
  // in between two waits (during a pause, while the window worked) is queued
  // already and counts as received, or it would lie unseen.
  if (events.Contains(TSerialEvent::evRxChar) && port_.InputCount() > 0)
    events = TSerialEvents{TSerialEvent::evRxChar};
  else
    port_.WaitForEvent(events, &stop_, limitMs);
  ProcessMessages();
  return !Cancelled();
}

bool ReceiverLink::Pause() {
  std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs));
  return !Cancelled();
}

TransferResult ReceiverLink::Finish(listcore::ListModel& model, TransferResult result, TransferOutcome outcome) {
  result.Outcome = outcome;
  SetTransferFlags(model, outcome);
  if (ClosesPort(outcome)) port_.Close();
  return result;
}

TransferResult ReceiverLink::Download(listcore::ListModel& model) {
  stop_.Reset();
  ConfigurePort(port_, TransferDirection::Download);
  port_.Open();

  // The file is gathered apart from the model, which gets it only whole.
  ByteStream received;
  received.reserve(listcore::kListFileSize);
  TransferBlock block;
  std::string reply;
  TransferResult result;

  // Handshake: ask until the receiver answers with the start token and block 0.
  bool connected = false;
  while (!connected && result.Attempts < MaxAttempts) {
    ++result.Attempts;
    if (OnAttempt) OnAttempt(result.Attempts);
    port_.WriteStr(kReceiveReady);
    for (;;) {
      TSerialEvents events = DownloadWaitEvents;
      if (!WaitStep(events, HandshakeWaitMs)) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      port_.ReadStr(reply, static_cast<int>(kTokenSize));
      const int count = port_.Read(block.data(), static_cast<int>(kTransferBlockSize));
      if (reply.starts_with(TokenSendStart)) {
        connected = true;
        received.insert(received.end(), block.begin(), block.begin() + count);
      }
    }
  }
  if (!connected) return Finish(model, result, TransferOutcome::NoConnection);
  if (OnConnected) OnConnected();

  // Data phase: request every further block; each must have come whole.
  for (int i = 1; i <= kLastBlock; ++i) {
    result.Block = i;
    port_.WriteStr(kNextBlock);
    for (;;) {
      TSerialEvents events = DownloadWaitEvents;
      if (!WaitStep(events, DownloadBlockWaitMs)) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      const int count = port_.Read(block.data(), static_cast<int>(kTransferBlockSize));
      received.insert(received.end(), block.begin(), block.begin() + count);
      if (received.size() < static_cast<std::size_t>(i + 1) * kTransferBlockSize)
        return Finish(model, result, TransferOutcome::Failed);
    }
    if (OnBlock) OnBlock(i, Percent(i, kLastBlock));
  }
  // A last block that never came shows only here.
  if (received.size() < listcore::kListFileSize) return Finish(model, result, TransferOutcome::Failed);

  received.resize(listcore::kListFileSize);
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
  std::size_t filePosition = 0;
  std::size_t checkPosition = 0;
  std::string reply;
  TransferResult result;

  // Handshake: announce until the receiver is ready, then send block 0.
  bool connected = false;
  while (!connected && result.Attempts < MaxAttempts) {
    ++result.Attempts;
    if (OnAttempt) OnAttempt(result.Attempts);
    port_.WriteStr(kSendStart);
    TSerialEvents events = UploadWaitEvents;
    for (;;) {
      if (!WaitStep(events, HandshakeWaitMs)) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      port_.ReadStr(reply, static_cast<int>(kTokenSize));
      if (reply == TokenReceiveReady) {
        connected = true;
        SendNext(port_, file, filePosition);
        port_.ReadStr(reply, static_cast<int>(kTokenSize));  // the receiver's word on block 0 is not examined
      }
    }
  }
  if (!connected) return Finish(model, result, TransferOutcome::NoConnection);
  if (OnConnected) OnConnected();

  // Data phase: every block must have been acknowledged exactly once by the
  // time the next reply comes.
  int acks = 0;
  for (int i = 1; i <= kLastBlock; ++i) {
    result.Block = i;
    TSerialEvents events = UploadWaitEvents;
    SendNext(port_, file, filePosition);
    for (;;) {
      if (!WaitStep(events, UploadBlockWaitMs)) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      port_.ReadStr(reply, static_cast<int>(kTokenSize));
      if (reply == TokenNextBlock) ++acks;
      if (acks != i) return Finish(model, result, TransferOutcome::Failed);
    }
    if (OnBlock) OnBlock(i, Percent(i, kLastBlock));
  }

  // Check phase: the check values as further blocks, counted the same way.
  acks = 0;
  for (int j = 1; j <= kChecksumChunkCount; ++j) {
    result.Chunk = j;
    TSerialEvents events = UploadWaitEvents;
    SendNext(port_, checks, checkPosition);
    for (;;) {
      if (!WaitStep(events, CheckChunkWaitMs) || !Pause()) return Finish(model, result, TransferOutcome::Cancelled);
      ProcessMessages();
      if (Cancelled()) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      port_.ReadStr(reply, static_cast<int>(kTokenSize));
      if (reply == TokenNextBlock) ++acks;
      if (acks != j) return Finish(model, result, TransferOutcome::Failed);
    }
    if (OnChunk) OnChunk(j, Percent(j, kChecksumChunkCount));
  }
  // A receiver that took none of the check values will give no verdict.
  if (acks == 0) return Finish(model, result, TransferOutcome::Failed);

  // Verdict wait: status reports keep it going until the receiver decides or
  // falls silent for too long.
  if (OnStatus) OnStatus(TransferStatus::WaitingForVerdict);
  const auto status = [this](TransferStatus s) {
    if (OnStatus) OnStatus(s);
  };
  auto lastByte = Clock::now();
  std::optional<TransferOutcome> verdict;
  while (!verdict) {
    TSerialEvents events = UploadWaitEvents;
    for (;;) {
      if (!verdict && Clock::now() - lastByte >= verdictSilenceLimit_) return Finish(model, result, TransferOutcome::VerdictTimedOut);
      if (!WaitStep(events, VerdictWaitMs) || !Pause()) return Finish(model, result, TransferOutcome::Cancelled);
      if (events.Empty()) break;
      if (!events.Contains(TSerialEvent::evRxChar)) continue;
      if (port_.ReadStr(reply, static_cast<int>(kTokenSize)) > 0) lastByte = Clock::now();
      if (verdict) continue;  // the pass runs out; nothing after the verdict counts
      if (reply == TokenUploadOk) {
        verdict = TransferOutcome::Accepted;
        status(TransferStatus::Accepted);
      } else if (reply == TokenUploadFailed) {
        verdict = TransferOutcome::Rejected;
        status(TransferStatus::Rejected);
      } else if (reply == TokenUploadStatus1) {
        status(TransferStatus::ReceiverStatus1);
      } else if (reply == TokenUploadStatus2) {
        status(TransferStatus::ReceiverStatus2);
      }
    }
  }
  return Finish(model, result, *verdict);
}

}  // namespace receiverlink
