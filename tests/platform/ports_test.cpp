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
  // An adapter as the kernel files it: the USB device (with its product
  // name unless product is null) holds the interface, which is the tty's
  // device itself for an ACM modem and holds a port of its own for a
  // usb-serial converter.
  void AddUsb(const std::string& name, const char* product) {
    const fs::path usbDevice = root_ / "devices" / "usb1" / ("1-" + std::to_string(++usbDevices_));
    const fs::path interface = usbDevice / (usbDevice.filename().string() + ":1.0");
    const bool acm = name.starts_with("ttyACM");
    const fs::path device = acm ? interface : interface / name;
    fs::create_directories(device);
    std::ofstream(usbDevice / "idVendor") << "0403\n";
    std::ofstream(interface / "bInterfaceNumber") << "00\n";
    if (product) std::ofstream(usbDevice / "product") << product << "\n";
    fs::create_directories(root_ / "class" / name);
    fs::create_directory_symlink(device, root_ / "class" / name / "device");
  }
  platform::SerialDeviceDirs Dirs() const { return {root_ / "class", "/dev"}; }

 private:
  fs::path root_;
  int usbDevices_ = 0;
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

// What the system says each device is: the product name of the USB device
// behind it, however deep the tty sits beneath it; nothing for a port on
// the board or a device the tree does not know.
TEST(SerialDevices, NameTheUsbProductBehindEachDevice) {
  FakeTtyClass tty;
  tty.Add("ttyS0", true, 4);
  tty.AddUsb("ttyUSB0", "FT232R USB UART");
  tty.AddUsb("ttyACM0", "  Receiver\tlink\x01" "cable ");
  tty.AddUsb("ttyUSB1", nullptr);
  const struct {
    const char* path;
    const char* product;
  } cases[] = {
      {"/dev/ttyUSB0", "FT232R USB UART"},
      {"/dev/ttyACM0", "Receiver link cable"},  // controls as blanks, outer blanks dropped
      {"/dev/ttyUSB1", ""},                    // an adapter that names nothing
      {"/dev/ttyS0", ""},
      {"/dev/ttyUSB9", ""},  // not in the tree
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SerialDeviceProduct(c.path, tty.Dirs()), c.product) << c.path;
  platform::SerialDeviceList list = platform::ListSerialDevices(tty.Dirs());
  EXPECT_EQ(list.paths.size(), 4u);
}

TEST(SerialDevices, UsbAdaptersAreToldByTheirNames) {
  const struct {
    const char* path;
    bool adapter;
  } cases[] = {{"/dev/ttyUSB0", true}, {"/dev/ttyACM12", true}, {"/dev/ttyS0", false},
               {"/dev/ttyAMA0", false}, {"/tmp/ttyUSB/ttyS1", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(platform::IsUsbSerialAdapter(c.path), c.adapter) << c.path;
}

}  // namespace
