#include "platform/comm/linesettings.h"

#include <asm/termbits.h>

#include <cerrno>

namespace platform {

namespace {

LineSettingsResult Refused() { return {EINVAL, {}}; }

}  // namespace

LineSettingsResult MapLineSettings(const DeviceControlBlock& dcb) {
  LineSettings s;
  if (dcb.BaudRate == 0) return Refused();
  s.speed = dcb.BaudRate;

  // A terminal has no equivalent of these, so pretending would lie.
  if (dcb.Flags & (kDcbOutxDsrFlow | kDcbDsrSensitivity | kDcbNull)) return Refused();
  const std::uint32_t dtr = dcb.Flags & kDcbDtrControlMask;
  const std::uint32_t rts = dcb.Flags & kDcbRtsControlMask;
  if (dtr == kDcbDtrHandshake || dtr == kDcbDtrControlMask || rts == kDcbRtsToggle) return Refused();

  s.cflag = CREAD | CLOCAL;
  switch (dcb.ByteSize) {
    case 5: s.cflag |= CS5; break;
    case 6: s.cflag |= CS6; break;
    case 7: s.cflag |= CS7; break;
    case 8: s.cflag |= CS8; break;
    default: return Refused();
  }
  switch (dcb.Parity) {
    case kParityNone: break;
    case kParityOdd: s.cflag |= PARENB | PARODD; break;
    case kParityEven: s.cflag |= PARENB; break;
    case kParityMark: s.cflag |= PARENB | CMSPAR | PARODD; break;
    case kParitySpace: s.cflag |= PARENB | CMSPAR; break;
    default: return Refused();
  }
  // A UART sends 1.5 stop bits only for 5-bit characters, and 2 stop bits
  // never with them; the stop-bit flag means whichever applies.
  switch (dcb.StopBits) {
    case kOneStopBit: break;
    case kOne5StopBits:
      if (dcb.ByteSize != 5) return Refused();
      s.cflag |= CSTOPB;
      break;
    case kTwoStopBits:
      if (dcb.ByteSize == 5) return Refused();
      s.cflag |= CSTOPB;
      break;
    default: return Refused();
  }

  // Bytes come through untouched: no break bytes, no line editing, no
  // output processing.
  s.iflag = IGNBRK;
  if ((dcb.Flags & kDcbParity) && (dcb.Flags & kDcbErrorChar)) {
    if (dcb.ErrorChar != 0) return Refused();
    s.iflag |= INPCK;
  }
  // Without replacement a byte with a parity error is delivered as it came;
  // the error is still counted for the line-error report.

  if ((dcb.Flags & kDcbOutxCtsFlow) || rts == kDcbRtsHandshake) s.cflag |= CRTSCTS;
  if (dcb.Flags & (kDcbOutX | kDcbInX)) {
    if (dcb.XonChar == dcb.XoffChar) return Refused();
    if (dcb.Flags & kDcbOutX) s.iflag |= IXON;
    if (dcb.Flags & kDcbInX) s.iflag |= IXOFF;
  }
  s.vstart = dcb.XonChar;
  s.vstop = dcb.XoffChar;

  s.dtr = dtr == kDcbDtrEnable;
  if (rts != kDcbRtsHandshake) s.rts = rts == kDcbRtsEnable;
  return {0, s};
}

}  // namespace platform
