#include "tests/support/receiver.h"

#include <sys/prctl.h>

#include <algorithm>

#include "listcore/blockcheck.h"
#include "listcore/bytes.h"

namespace testsupport {

std::chrono::nanoseconds WireTime(std::size_t count) {
  return std::chrono::nanoseconds(static_cast<std::int64_t>(count) * kLineBitsPerByte * 1'000'000'000 / kLineBaud);
}

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using receiverlink::kTokenSize;
using receiverlink::kTransferBlockSize;

// How long one look at the line waits before the thread checks for Stop.
constexpr auto kListenSlice = 10ms;
// A send gives up after this when nobody reads.
constexpr auto kSendLimit = 1s;
// Begins with '@' like every token, but is none of them.
constexpr std::string_view kWrongToken = "@ZZZZZZZZ";
constexpr char kJunkByte = '\xEE';
// How long before the end of an answer its bytes are awaited without sleeping.
constexpr auto kAwakeStretch = 1ms;

// The block behind a wrong token begins like a start answer, so that an
// editor that read it as an answer would connect on it.
std::string WrongBlock() {
  std::string block(kTransferBlockSize, kJunkByte);
  block.replace(0, kTokenSize, receiverlink::TokenSendStart);
  return block;
}

}  // namespace

ReceiverSimulator::ReceiverSimulator(ReceiverScript script)
    : script_(std::move(script)),
      file_(listcore::kListFileSize),
      checks_(receiverlink::kChecksumStreamSize),
      thread_([this] { Run(); }) {}

ReceiverSimulator::~ReceiverSimulator() { Stop(); }

void ReceiverSimulator::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

int ReceiverSimulator::StartRequests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

listcore::ByteStream ReceiverSimulator::ReceivedFile() const {
  std::lock_guard lock(mutex_);
  return file_;
}

listcore::ByteStream ReceiverSimulator::ReceivedChecks() const {
  std::lock_guard lock(mutex_);
  return checks_;
}

bool ReceiverSimulator::ChecksMatch() const {
  std::lock_guard lock(mutex_);
  for (int k = 0; k < receiverlink::kBlockCount; ++k) {
    const auto block = std::span(file_).subspan(k * kTransferBlockSize, kTransferBlockSize);
    if (listcore::ReadU32(checks_, k * receiverlink::kBlockChecksumSize) != listcore::BlockCheck(block)) return false;
  }
  return true;
}

std::vector<std::string> ReceiverSimulator::Complaints() const {
  std::lock_guard lock(mutex_);
  return complaints_;
}

void ReceiverSimulator::Complain(std::string what) {
  std::lock_guard lock(mutex_);
  complaints_.push_back(std::move(what));
}

std::size_t ReceiverSimulator::Expecting() const {
  return state_ == State::Storing ? kTransferBlockSize : kTokenSize;
}

bool ReceiverSimulator::AwaitHandled(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(progressMutex_);
  return progressed_.wait_for(lock, limit, [&] { return handled_ >= count; });
}

void ReceiverSimulator::NoteWrite(std::size_t count) {
  std::lock_guard lock(progressMutex_);
  notedFrom_ = notedTo_;
  notedTo_ += count;
  notedAt_ = Clock::now();
}

Clock::time_point ReceiverSimulator::FrameStart(std::size_t offset) const {
  std::lock_guard lock(progressMutex_);
  return offset >= notedFrom_ && offset < notedTo_ ? std::min(notedAt_, firstSeen_) : firstSeen_;
}

void ReceiverSimulator::Run() {
  // Sleeps end on time, as the pace needs.
  prctl(PR_SET_TIMERSLACK, 1UL);
  std::size_t taken = 0;
  while (!stop_) {
    const std::string got = pty_.ReceiveAvailable(Expecting() - inbox_.size(), kListenSlice);
    if (got.empty()) continue;
    if (inbox_.empty()) firstSeen_ = Clock::now();
    inbox_ += got;
    if (inbox_.size() < Expecting()) continue;
    if (script_.paced) {
      // The frame is in once its last byte has crossed the line.
      receiveLineFree_ = std::max(FrameStart(taken), receiveLineFree_) + WireTime(inbox_.size());
      std::this_thread::sleep_until(receiveLineFree_);
      replyFrom_ = receiveLineFree_;
    }
    const std::string frame = std::move(inbox_);
    inbox_.clear();
    Handle(frame);
    taken += frame.size();
    {
      std::lock_guard lock(progressMutex_);
      handled_ = taken;
    }
    progressed_.notify_all();
    if (!lateBlock_.empty()) SendLateBlock();
    if (state_ == State::Done && !verdictGiven_) {
      verdictGiven_ = true;
      RunVerdict();
    }
  }
}

void ReceiverSimulator::Handle(const std::string& frame) {
  switch (state_) {
    case State::Idle: HandleStartRequest(frame); break;
    case State::Serving: HandleBlockRequest(frame); break;
    case State::Storing: HandleFrame(frame); break;
    case State::Done: Complain("after the end: " + frame); break;
  }
}

void ReceiverSimulator::HandleStartRequest(const std::string& token) {
  const bool download = token == receiverlink::TokenReceiveReady;
  if (!download && token != receiverlink::TokenSendStart) {
    Complain("instead of a start request: " + token);
    return;
  }
  int requests;
  {
    std::lock_guard lock(mutex_);
    requests = ++requests_;
  }
  if (script_.answerOnAttempt == 0 || requests < script_.answerOnAttempt) return;
  if (wrongSent_ < script_.wrongReplies) {
    ++wrongSent_;
    // A download answer carries a block after the token, which the editor must throw away.
    const bool withBlock = download && !script_.bareWrongReplies;
    if (withBlock && script_.wrongBlockDelay > 0ms) {
      Send(std::string(kWrongToken));
      lateBlock_ = WrongBlock();
      lateBlockDue_ = (script_.paced ? sendLineFree_ : Clock::now()) + script_.wrongBlockDelay;
    } else {
      Send(std::string(kWrongToken) + (withBlock ? WrongBlock() : std::string()));
    }
    return;
  }
  if (script_.crossedAnswer && !answerHeld_) {
    answerHeld_ = true;
    return;
  }
  const std::string answer =
      download ? std::string(receiverlink::TokenSendStart) + Block(0) : std::string(receiverlink::TokenReceiveReady);
  Send(answerHeld_ ? answer + answer : answer);
  if (download) {
    nextBlock_ = 1;
    state_ = State::Serving;
  } else {
    frame_ = 0;
    state_ = State::Storing;
  }
}

std::string ReceiverSimulator::Block(int block) const {
  const std::size_t offset = std::min(script_.file.size(), block * kTransferBlockSize);
  std::size_t length = std::min(kTransferBlockSize, script_.file.size() - offset);
  if (block == script_.shortBlock) length = std::min(length, script_.shortBlockLength);
  return std::string(script_.file.begin() + offset, script_.file.begin() + offset + length);
}

void ReceiverSimulator::HandleBlockRequest(const std::string& token) {
  if (token != receiverlink::TokenNextBlock) {
    Complain("instead of a block request: " + token);
    return;
  }
  if (nextBlock_ == script_.unansweredBlock && !skipped_) {
    skipped_ = true;
    return;
  }
  Send(nextBlock_ == script_.repeatedBlock ? Block(nextBlock_) + Block(nextBlock_) : Block(nextBlock_), true,
       LatenessOf(nextBlock_));
  if (++nextBlock_ == receiverlink::kBlockCount) {
    state_ = State::Done;
    verdictGiven_ = true;  // a download ends without one
  }
}

void ReceiverSimulator::HandleFrame(const std::string& frame) {
  {
    std::lock_guard lock(mutex_);
    const bool data = frame_ < receiverlink::kBlockCount;
    auto& store = data ? file_ : checks_;
    const std::size_t offset = (data ? frame_ : frame_ - receiverlink::kBlockCount) * kTransferBlockSize;
    std::copy(frame.begin(), frame.end(), store.begin() + offset);
  }
  const std::string ack(receiverlink::TokenNextBlock);
  std::string reply;
  if (heldAck_) reply += ack;
  heldAck_ = false;
  const auto fault = script_.ackFaults.find(frame_);
  if (fault == script_.ackFaults.end()) {
    reply += ack;
  } else if (fault->second == AckFault::Duplicate) {
    reply += ack + ack;
  } else if (fault->second == AckFault::Late) {
    heldAck_ = true;
  }
  if (!reply.empty()) Send(reply, true, LatenessOf(frame_));
  if (++frame_ == kUploadFrameCount) state_ = State::Done;
}

void ReceiverSimulator::RunVerdict() {
  for (const VerdictStep& step : script_.verdict) {
    const auto due = (script_.paced ? sendLineFree_ : Clock::now()) + step.delay;
    while (Clock::now() < due) {
      if (stop_) return;
      std::this_thread::sleep_for(std::min<Clock::duration>(kListenSlice, due - Clock::now()));
    }
    replyFrom_ = due;
    Send(step.token);
  }
}

void ReceiverSimulator::SendLateBlock() {
  while (Clock::now() < lateBlockDue_) {
    if (stop_) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(kListenSlice, lateBlockDue_ - Clock::now()));
  }
  replyFrom_ = lateBlockDue_;
  Send(lateBlock_, false);
  lateBlock_.clear();
}

std::chrono::milliseconds ReceiverSimulator::LatenessOf(int answer) const {
  return answer == script_.lateAnswer ? script_.lateBy : 0ms;
}

std::vector<Clock::time_point> ReceiverSimulator::ArrivalsAtThePort(Clock::time_point start, std::size_t count) const {
  // Off the line: on a paced one each byte once its last bit has crossed it,
  // else all at once.
  std::vector<Clock::time_point> arrivals(count, start);
  if (script_.paced)
    for (std::size_t k = 0; k < count; ++k) arrivals[k] = start + WireTime(k + 1);
  if (script_.adapterLatency == 0ms) return arrivals;
  // The adapter passes on what it holds once a packet is full, or once its
  // latency timer has run out since the first byte it held.
  std::size_t first = 0;
  while (first < count) {
    const auto timerEnds = arrivals[first] + script_.adapterLatency;
    std::size_t end = first;
    while (end < count && end - first < kAdapterPacketBytes && arrivals[end] <= timerEnds) ++end;
    const auto passedOn = end - first == kAdapterPacketBytes ? arrivals[end - 1] : timerEnds;
    std::fill(arrivals.begin() + static_cast<std::ptrdiff_t>(first), arrivals.begin() + static_cast<std::ptrdiff_t>(end),
              passedOn);
    first = end;
  }
  return arrivals;
}

void ReceiverSimulator::Send(const std::string& bytes, bool answer, std::chrono::milliseconds late) {
  const auto put = [&](std::string_view part) {
    const std::size_t count = pty_.SendWithin(part, kSendLimit);
    if (answer) sent_ += count;
  };
  if (!script_.paced && script_.adapterLatency == 0ms && late == 0ms) {
    put(bytes);
    return;
  }
  // A paced answer begins once the receiver could answer on the line's clock
  // and the line is free.
  const auto start = script_.paced ? std::max(replyFrom_ + late, sendLineFree_) : Clock::now() + late;
  const auto arrivals = ArrivalsAtThePort(start, bytes.size());
  // Each byte is handed over once it would have reached the port. A late
  // wake-up hands over every byte that is due, so the pace holds however the
  // sleeps fall; only the last byte, which ends the answer, must not come
  // late, so the final stretch is waited out awake.
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const auto now = Clock::now();
    std::size_t due = sent;
    while (due < bytes.size() && arrivals[due] <= now) ++due;
    if (due > sent) {
      const auto behind = std::chrono::duration_cast<std::chrono::nanoseconds>(now - arrivals[sent]).count();
      if (behind > lateness_.load()) lateness_.store(behind);  // this thread alone writes it
      put(std::string_view(bytes).substr(sent, due - sent));
      sent = due;
      continue;
    }
    const auto awake = arrivals.back() - kAwakeStretch;
    if (now < awake) std::this_thread::sleep_until(std::min(arrivals[sent], awake));
  }
  if (script_.paced) sendLineFree_ = start + WireTime(bytes.size());
}

}  // namespace testsupport
