// Test fixture: keeps the code under test in step with the simulated
// receiver. After each write to the port it holds the writer until the
// receiver has dealt with every byte written so far and its answer has
// reached the port's input queue, so the answer is waiting when the
// writer's next wait begins, however busy the machine is. Without it a
// loaded machine can delay the receiver's thread past the link's 5 ms
// windows. The receiver's own timing faults (late, missing, repeated
// answers) are scripted, never left to the scheduler.
#pragma once

#include <chrono>
#include <cstddef>

#include "link/serialport.h"
#include "tests/support/receiver.h"

namespace testsupport {

class ReceiverLockstep {
 public:
  // Both must outlive the lockstep.
  ReceiverLockstep(serport::TCustomSerialPort& port, ReceiverSimulator& receiver);
  ~ReceiverLockstep();
  ReceiverLockstep(const ReceiverLockstep&) = delete;
  ReceiverLockstep& operator=(const ReceiverLockstep&) = delete;

  // How much longer than the paced line time of the bytes both ways the
  // writer was held in all: the simulated receiver's own lateness (its
  // thread's wake-ups, the kernel), which a real receiver does not add.
  std::chrono::nanoseconds HeldBeyondLine() const { return heldBeyondLine_; }

 private:
  void AfterWrite(int count);

  serport::TCustomSerialPort& port_;
  ReceiverSimulator& receiver_;
  serport::TSerialLink link_;
  std::size_t written_ = 0;
  std::size_t sentSeen_ = 0;
  bool broken_ = false;
  std::chrono::nanoseconds heldBeyondLine_{0};  // a step never completed: hold the writer no more
};

}  // namespace testsupport
