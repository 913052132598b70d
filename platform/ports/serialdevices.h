// The serial devices present on the machine: the terminal devices the
// kernel lists under /sys/class/tty that have real hardware behind them
// (virtual consoles and pseudo-terminals have none), as /dev paths, and what
// the system says each one is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Where to look; tests point both at a tree of their own.
struct SerialDeviceDirs {
  std::filesystem::path sysClassTty = "/sys/class/tty";
  std::filesystem::path dev = "/dev";
};

struct SerialDeviceList {
  int error = 0;                    // errno when the class directory cannot be read
  std::vector<std::string> paths;   // in directory order; empty on error
};

// A tty counts when it has a "device" link; a serial-core port whose "type"
// reads 0 is a slot without a UART and is left out.
SerialDeviceList ListSerialDevices(const SerialDeviceDirs& dirs = {});

// The product name the USB device behind the serial device at path gives
// itself (such as "FT232R USB UART"), found through the device's entry in
// dirs.sysClassTty; empty for a device that is not on USB or names nothing.
std::string SerialDeviceProduct(const std::string& path, const SerialDeviceDirs& dirs = {});

// Whether path names a USB serial adapter (ttyUSB*, ttyACM*): where the
// receiver's cable usually hangs, rather than a port built into the machine.
bool IsUsbSerialAdapter(const std::string& path);

}  // namespace platform
