#include "tests/support/receiverlockstep.h"

#include <chrono>
#include <thread>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Far beyond any scheduling delay; a step that takes longer never completes.
constexpr auto kStepLimit = 2s;
constexpr auto kLookPeriod = 50us;

template <class Done>
bool Await(Done done) {
  const auto end = Clock::now() + kStepLimit;
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(kLookPeriod);
  }
  return true;
}

}  // namespace

ReceiverLockstep::ReceiverLockstep(serport::TCustomSerialPort& port, const ReceiverSimulator& receiver)
    : port_(port), receiver_(receiver) {
  link_.OnTxBuf = [this](const void*, int count) { AfterWrite(count); };
  port_.RegisterLink(&link_);
}

ReceiverLockstep::~ReceiverLockstep() { port_.UnregisterLink(&link_); }

void ReceiverLockstep::AfterWrite(int count) {
  written_ += static_cast<std::size_t>(count);
  if (broken_) return;
  const bool handled = Await([&] { return receiver_.Handled() >= written_; });
  // The writer has read every earlier answer by the time it writes again.
  const std::size_t answer = receiver_.Sent() - sentSeen_;
  sentSeen_ = receiver_.Sent();
  broken_ = !handled || !Await([&] { return static_cast<std::size_t>(port_.InputCount()) >= answer; });
}

}  // namespace testsupport
