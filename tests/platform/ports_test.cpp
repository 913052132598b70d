#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/ports/serialdevices.h"

namespace {

namespace fs = std::filesystem;

// A /sys/class/tty of our own: each entry a folder, with a "device" link
// when hardware is behind it and a "type" file for serial-core slots.
class FakeTtyClass {
 public:
  FakeTtyClass() : root_(fs::temp_directory_path() / ("ttyclass-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "devices");
  }
  ~FakeTtyClass() { fs::remove_all(root_); }
  void Add(const std::string& name, bool withDevice, int type = -1) {
    fs::create_directories(root_ / "class" / name);
    if (withDevice) fs::create_directory_symlink(root_ / "devices", root_ / "class" / name / "device");
    if (type >= 0) std::ofstream(root_ / "class" / name / "type") << type << "\n";
  }
  platform::SerialDeviceDirs Dirs() const { return {root_ / "class", "/dev"}; }

 private:
  fs::path root_;
};

TEST(SerialDevices, ListsTerminalsWithHardwareBehindThem) {
  FakeTtyClass tty;
  tty.Add("tty0", false);          // a virtual console
  tty.Add("ttyS0", true, 4);       // a 16550A
  tty.Add("ttyS1", true, 0);       // a slot with no UART
  tty.Add("ttyUSB0", true);        // an adapter: no type attribute
  platform::SerialDeviceList list = platform::ListSerialDevices(tty.Dirs());
  EXPECT_EQ(list.error, 0);
  std::sort(list.paths.begin(), list.paths.end());
  EXPECT_EQ(list.paths, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}));
}

TEST(SerialDevices, AMissingClassFolderIsAnError) {
  const platform::SerialDeviceList list = platform::ListSerialDevices({"/nonexistent/class/tty", "/dev"});
  EXPECT_NE(list.error, 0);
  EXPECT_TRUE(list.paths.empty());
}

}  // namespace
