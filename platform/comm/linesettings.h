// Translation of a device-control block into terminal settings: which
// termios flags, speed, flow-control characters and modem lines a serial
// device needs for it, or why the device cannot take it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/comm/commtypes.h"

namespace platform {

// The terminal side of one set of line settings. The flag words hold the
// termios bits without the speed bits; the speed is carried on its own, as
// any rate in bits per second.
struct LineSettings {
  std::uint32_t iflag = 0;
  std::uint32_t oflag = 0;
  std::uint32_t cflag = 0;
  std::uint32_t lflag = 0;
  std::uint32_t speed = 0;
  std::uint8_t vstart = 0;  // the Xon character
  std::uint8_t vstop = 0;   // the Xoff character
  std::optional<bool> dtr;  // the DTR line to hold, or left to the device
  std::optional<bool> rts;  // the RTS line to hold, or left to the device
};

struct LineSettingsResult {
  int error = 0;  // 0, or EINVAL for settings a terminal device cannot take
  LineSettings settings;
};

// Raw byte transfer with the given rate, frame and flow control. Refused
// with EINVAL: a zero rate; data bits outside 5..8; an unknown parity or
// stop-bit code; 1.5 stop bits with other than 5 data bits, or 2 with 5;
// DSR flow control, DSR sensitivity, DTR handshake, RTS toggle and null
// stripping (a terminal has none of these); a replacement character for
// parity errors other than NUL (the kernel reads a bad byte as NUL); equal
// Xon and Xoff characters while Xon/Xoff is on.
LineSettingsResult MapLineSettings(const DeviceControlBlock& dcb);

}  // namespace platform
