// The serial device's settings and status words, shaped like the Windows
// communications structures the serial library was designed around: a
// device-control block of line settings, the five time-outs, and the flag
// words of events, purges, modem lines and line errors.
#pragma once

#include <cstdint>

namespace platform {

// Line settings handed to CommDevice::SetCommState.
struct DeviceControlBlock {
  std::uint32_t DCBlength = 28;
  std::uint32_t BaudRate = 0;
  std::uint32_t Flags = 0;  // kDcb... bits below
  std::uint16_t XonLim = 0;
  std::uint16_t XoffLim = 0;
  std::uint8_t ByteSize = 8;
  std::uint8_t Parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  std::uint8_t StopBits = 0;  // 0 one, 1 one and a half, 2 two
  std::uint8_t XonChar = 0;
  std::uint8_t XoffChar = 0;
  std::uint8_t ErrorChar = 0;
  std::uint8_t EofChar = 0;
  std::uint8_t EvtChar = 0;
};

inline constexpr std::uint32_t kDcbBinary = 0x1;
inline constexpr std::uint32_t kDcbParity = 0x2;
inline constexpr std::uint32_t kDcbOutxCtsFlow = 0x4;
inline constexpr std::uint32_t kDcbOutxDsrFlow = 0x8;
inline constexpr std::uint32_t kDcbDtrControlMask = 0x30;
inline constexpr std::uint32_t kDcbDtrEnable = 0x10;
inline constexpr std::uint32_t kDcbDtrHandshake = 0x20;
inline constexpr std::uint32_t kDcbDsrSensitivity = 0x40;
inline constexpr std::uint32_t kDcbTxContinueOnXoff = 0x80;
inline constexpr std::uint32_t kDcbOutX = 0x100;
inline constexpr std::uint32_t kDcbInX = 0x200;
inline constexpr std::uint32_t kDcbErrorChar = 0x400;
inline constexpr std::uint32_t kDcbNull = 0x800;
inline constexpr std::uint32_t kDcbRtsControlMask = 0x3000;
inline constexpr std::uint32_t kDcbRtsEnable = 0x1000;
inline constexpr std::uint32_t kDcbRtsHandshake = 0x2000;
inline constexpr std::uint32_t kDcbRtsToggle = 0x3000;

inline constexpr std::uint8_t kParityNone = 0;
inline constexpr std::uint8_t kParityOdd = 1;
inline constexpr std::uint8_t kParityEven = 2;
inline constexpr std::uint8_t kParityMark = 3;
inline constexpr std::uint8_t kParitySpace = 4;
inline constexpr std::uint8_t kOneStopBit = 0;
inline constexpr std::uint8_t kOne5StopBits = 1;
inline constexpr std::uint8_t kTwoStopBits = 2;

// Read and write time-outs in milliseconds, with the classic meaning:
// - ReadInterval: longest gap between two received bytes once the first has
//   come (0: not used);
// - the read total is ReadTotalMultiplier per requested byte plus
//   ReadTotalConstant (both 0: not used);
// - ReadInterval all ones with both totals 0: a read returns at once with
//   what has arrived;
// - ReadInterval and ReadTotalMultiplier all ones with a constant between 0
//   and all ones: a read returns at once with what has arrived, or waits up
//   to the constant for the first byte;
// - no time-out at all: a read waits for every requested byte;
// - the write total is WriteTotalMultiplier per byte plus WriteTotalConstant
//   (both 0: a write waits until every byte is taken).
// A transfer that runs out of time ends with the shorter count, not an error.
struct CommTimeouts {
  std::uint32_t ReadIntervalTimeout = 0;
  std::uint32_t ReadTotalTimeoutMultiplier = 0;
  std::uint32_t ReadTotalTimeoutConstant = 0;
  std::uint32_t WriteTotalTimeoutMultiplier = 0;
  std::uint32_t WriteTotalTimeoutConstant = 0;
};

inline constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;

// Line events of SetCommMask and WaitCommEvent.
inline constexpr std::uint32_t kEvRxChar = 0x1;
inline constexpr std::uint32_t kEvRxFlag = 0x2;
inline constexpr std::uint32_t kEvTxEmpty = 0x4;
inline constexpr std::uint32_t kEvCts = 0x8;
inline constexpr std::uint32_t kEvDsr = 0x10;
inline constexpr std::uint32_t kEvRlsd = 0x20;
inline constexpr std::uint32_t kEvBreak = 0x40;
inline constexpr std::uint32_t kEvErr = 0x80;
inline constexpr std::uint32_t kEvRing = 0x100;
inline constexpr std::uint32_t kEvRx80Full = 0x400;

// PurgeComm flags.
inline constexpr std::uint32_t kPurgeTxAbort = 0x1;
inline constexpr std::uint32_t kPurgeRxAbort = 0x2;
inline constexpr std::uint32_t kPurgeTxClear = 0x4;
inline constexpr std::uint32_t kPurgeRxClear = 0x8;

// Modem status of GetCommModemStatus.
inline constexpr std::uint32_t kMsCtsOn = 0x10;
inline constexpr std::uint32_t kMsDsrOn = 0x20;
inline constexpr std::uint32_t kMsRingOn = 0x40;
inline constexpr std::uint32_t kMsRlsdOn = 0x80;

// Line errors of ClearCommError.
inline constexpr std::uint32_t kCeRxOver = 0x1;
inline constexpr std::uint32_t kCeOverrun = 0x2;
inline constexpr std::uint32_t kCeRxParity = 0x4;
inline constexpr std::uint32_t kCeFrame = 0x8;
inline constexpr std::uint32_t kCeBreak = 0x10;
inline constexpr std::uint32_t kCeTxFull = 0x100;
inline constexpr std::uint32_t kCeIoe = 0x400;
inline constexpr std::uint32_t kCeMode = 0x8000;

// Queue counts of ClearCommError.
struct CommStatus {
  std::uint32_t cbInQue = 0;
  std::uint32_t cbOutQue = 0;
};

// Outcome of a transfer: errno (0 on success) and the bytes moved.
struct TransferResult {
  int error = 0;
  std::uint32_t count = 0;
};

}  // namespace platform
