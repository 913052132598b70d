#include "platform/comm/lowlatency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <utility>

namespace platform {

namespace {

SerialSettingsHook& Hook() {
  static SerialSettingsHook hook;
  return hook;
}

int SerialSettings(int fd, unsigned long request, serial_struct& settings) {
  if (const SerialSettingsHook& hook = Hook()) return hook(fd, request, settings);
  return ioctl(fd, request, &settings) == 0 ? 0 : errno;
}

}  // namespace

void RequestLowLatency(int fd) {
  serial_struct settings{};
  if (SerialSettings(fd, TIOCGSERIAL, settings) != 0) return;  // no serial driver settings at all
  if (settings.flags & ASYNC_LOW_LATENCY) return;
  settings.flags |= ASYNC_LOW_LATENCY;
  // A refusal leaves the driver as it was; the device only passes on what it
  // receives later.
  SerialSettings(fd, TIOCSSERIAL, settings);
}

void SetSerialSettingsHook(SerialSettingsHook hook) { Hook() = std::move(hook); }

}  // namespace platform
