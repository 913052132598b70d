// The low-latency mode of a serial driver. Common USB serial adapters hold
// what they receive until their latency timer runs out (16 ms unless told
// otherwise), longer than the receiver link's short waits allow for; in this
// mode they pass it on within a millisecond.
#pragma once

#include <functional>

struct serial_struct;

namespace platform {

// Asks the driver of the terminal device fd for its low-latency mode and
// keeps every other setting of the driver. A driver without the mode (a
// pseudo-terminal) or one that refuses it leaves the device as it is, which
// serves all the same.
void RequestLowLatency(int fd);

// Stands in for the driver's serial-settings requests (TIOCGSERIAL reads
// them, TIOCSSERIAL writes them; the hook answers 0 or an errno), for tests
// that need a driver with the mode. An empty hook restores the driver's own.
// Set it while no device is being opened.
using SerialSettingsHook = std::function<int(int fd, unsigned long request, serial_struct& settings)>;
void SetSerialSettingsHook(SerialSettingsHook hook);

}  // namespace platform
