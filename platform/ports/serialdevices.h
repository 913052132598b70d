// The serial devices present on the machine: the terminal devices the
// kernel lists under /sys/class/tty that have real hardware behind them
// (virtual consoles and pseudo-terminals have none), as /dev paths.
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

}  // namespace platform
