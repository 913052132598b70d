// The waits and limits of the receiver link, and the line they are measured
// against. The program runs on the protocol's own, ProtocolTiming; tests of
// the protocol's logic run the same engine with shorter ones.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "link/transfertokens.h"

namespace receiverlink {

struct LinkTiming {
  // Each wait of a handshake attempt.
  std::chrono::milliseconds HandshakeWait{50};
  std::chrono::milliseconds DownloadBlockWait{5};
  std::chrono::milliseconds UploadBlockWait{30};
  std::chrono::milliseconds CheckChunkWait{30};
  std::chrono::milliseconds VerdictWait{15};
  // After each wait of the check phase and of the verdict wait.
  std::chrono::milliseconds Pause{20};
  // The line's speed; a byte of 8E1 takes 11 bits with its start bit.
  std::int64_t LineBaud = 115'200;
  // What follows a wrong handshake answer is taken for the block behind it
  // while it comes within the block's line time and this margin.
  std::chrono::milliseconds DropMargin{10};
  // How long the verdict wait goes on without a byte from the receiver.
  std::chrono::milliseconds VerdictSilenceLimit{60'000};

  static constexpr std::int64_t kLineBitsPerByte = 11;

  // How long count bytes take on the line.
  constexpr std::chrono::nanoseconds LineTime(std::size_t count) const {
    return std::chrono::nanoseconds(static_cast<std::int64_t>(count) * kLineBitsPerByte * 1'000'000'000 / LineBaud);
  }
  // How long a block that follows a wrong handshake answer is waited for.
  constexpr std::chrono::nanoseconds DropTime() const { return LineTime(kTransferBlockSize) + DropMargin; }
  // The engine needs this of every timing: the handshake's empty wait that
  // ends an attempt outlasts the drop, which therefore costs the attempt no
  // time of its own and never reaches into the next attempt.
  constexpr bool DropEndsWithinAnAttempt() const { return DropTime() < HandshakeWait; }
};

inline constexpr LinkTiming ProtocolTiming{};
static_assert(ProtocolTiming.DropEndsWithinAnAttempt());

}  // namespace receiverlink
