#include "tests/support/receiverlockstep.h"

#include <chrono>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Far beyond any scheduling delay; a step that takes longer never completes.
constexpr auto kStepLimit = 2s;

}  // namespace

ReceiverLockstep::ReceiverLockstep(serport::TCustomSerialPort& port, ReceiverSimulator& receiver)
    : port_(port), receiver_(receiver) {
  link_.OnTxBuf = [this](const void*, int count) { AfterWrite(count); };
  port_.RegisterLink(&link_);
}

ReceiverLockstep::~ReceiverLockstep() { port_.UnregisterLink(&link_); }

void ReceiverLockstep::AfterWrite(int count) {
  const auto start = Clock::now();
  written_ += static_cast<std::size_t>(count);
  receiver_.NoteWrite(static_cast<std::size_t>(count));
  if (broken_) return;
  const bool handled = receiver_.AwaitHandled(written_, kStepLimit);
  // The writer has read every earlier answer by the time it writes again.
  const std::size_t answer = receiver_.Sent() - sentSeen_;
  sentSeen_ = receiver_.Sent();
  // The answer is on its way through the kernel, which takes microseconds.
  const auto end = Clock::now() + kStepLimit;
  while (handled && static_cast<std::size_t>(port_.InputCount()) < answer && Clock::now() < end)
    std::this_thread::yield();
  broken_ = !handled || static_cast<std::size_t>(port_.InputCount()) < answer;
  const auto beyond = Clock::now() - start - WireTime(static_cast<std::size_t>(count) + answer);
  if (beyond > Clock::duration::zero()) heldBeyondLine_ += beyond;
}

}  // namespace testsupport
