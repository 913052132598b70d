#include "platform/ports/serialdevices.h"

#include <fstream>
#include <system_error>

namespace platform {

namespace {

// The serial core gives every port slot a "type" attribute; 0 means no UART
// answered there.
bool IsEmptyUartSlot(const std::filesystem::path& entry) {
  std::ifstream type(entry / "type");
  int value = -1;
  return type && (type >> value) && value == 0;
}

}  // namespace

SerialDeviceList ListSerialDevices(const SerialDeviceDirs& dirs) {
  SerialDeviceList list;
  std::error_code error;
  std::filesystem::directory_iterator it(dirs.sysClassTty, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path entry = it->path();
    std::error_code ignored;
    if (!std::filesystem::exists(entry / "device", ignored)) continue;
    if (IsEmptyUartSlot(entry)) continue;
    list.paths.push_back((dirs.dev / entry.filename()).string());
  }
  if (error) return {error.value(), {}};
  return list;
}

}  // namespace platform
