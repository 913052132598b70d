#include "platform/ports/serialdevices.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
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

// The tty's "device" is the USB interface itself (ACM) or a port beneath it
// (usb-serial); the USB device holding the product name is at most two
// levels above it, and looking no further keeps the search inside the tree.
constexpr int kLevelsUpToUsbDevice = 2;
// A USB string descriptor holds at most 126 characters; anything longer is
// not a product name.
constexpr std::size_t kLongestProductBytes = 512;

// The first line of a sysfs attribute without its line end, controls shown
// as blanks and outer blanks dropped.
std::string ReadAttribute(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || line.size() > kLongestProductBytes) return {};
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
  std::replace_if(line.begin(), line.end(), control, ' ');
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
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

std::string SerialDeviceProduct(const std::string& path, const SerialDeviceDirs& dirs) {
  const std::filesystem::path name = std::filesystem::path(path).filename();
  if (name.empty()) return {};
  // Going up from "device" through ".." follows the link to where the
  // device really sits, as the kernel resolves it.
  std::filesystem::path level = dirs.sysClassTty / name / "device";
  for (int up = 0; up <= kLevelsUpToUsbDevice; ++up, level /= "..") {
    std::error_code ignored;
    if (std::filesystem::exists(level / "idVendor", ignored)) return ReadAttribute(level / "product");
  }
  return {};
}

bool IsUsbSerialAdapter(const std::string& path) {
  static constexpr std::array<std::string_view, 2> kAdapterNames = {"ttyUSB", "ttyACM"};
  const std::string name = std::filesystem::path(path).filename().string();
  return std::any_of(kAdapterNames.begin(), kAdapterNames.end(),
                     [&name](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace platform
