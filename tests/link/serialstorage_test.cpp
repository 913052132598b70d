/*
 * Tests that a TSerialPort's settings are written to and read back from an ini file or a registry
 * key, group by group. Customise sets a value in every group, and ExpectCustomised checks each of
 * those values after a reload. Other tests check which names are written, what a load keeps when
 * names are missing, how a load changes an open device, and the errors a failed load or store
 * reports. The fixture gives each test its own temporary directory and removes it before and after
 * the test.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <filesystem>
#include <fstream>

#include "link/serialport.h"
#include "platform/ini/inifile.h"
#include "platform/ini/registrykey.h"
#include "tests/support/ptypair.h"

namespace {

using namespace serport;
namespace fs = std::filesystem;

// All six stored groups are chosen so that every value Customise sets is both written and read
// back.
const TStoredProps kAllGroups{TStoredProp::spBasic,    TStoredProp::spFlowControl, TStoredProp::spBuffer,
                              TStoredProp::spTimeouts, TStoredProp::spParity,      TStoredProp::spOthers};

// Sets a value in every stored group, including a custom rate that only counts because the baud
// rate is brCustom.
void Customise(TCustomSerialPort& port) {
  port.SetPort("/dev/ttyUSB3");
  port.SetBaudRate(TBaudRate::brCustom);
  port.SetCustomBaudRate(31250);
  port.SetStopBits(TStopBits::sbTwoStopBits);
  port.SetDataBits(TDataBits::dbSeven);
  port.SetEventChar('\n');
  port.SetDiscardNull(true);
  port.Parity().SetBits(TParityBits::prEven);
  port.Parity().SetCheck(true);
  port.Parity().SetReplaceChar('?');
  port.Buffer().SetInputSize(256);
  port.Buffer().SetOutputSize(512);
  port.Timeouts().SetReadInterval(20);
  port.Timeouts().SetReadTotalConstant(21);
  port.Timeouts().SetReadTotalMultiplier(22);
  port.Timeouts().SetWriteTotalConstant(50);
  port.Timeouts().SetWriteTotalMultiplier(51);
  port.FlowControl().SetFlowControl(TFlowControl::fcHardware);
  port.FlowControl().SetControlDTR(TDTRFlowControl::dtrEnable);
  port.FlowControl().SetTxContinueOnXoff(true);
  // Character 1 is a control character, so the ini file holds it as "#1" rather than as the raw
  // byte.
  port.FlowControl().SetXonChar(1);
  port.FlowControl().SetXoffChar('X');
}

// Must check exactly the settings Customise sets, so the two helpers have to be changed together.
void ExpectCustomised(const TCustomSerialPort& port) {
  EXPECT_EQ(port.Port(), "/dev/ttyUSB3");
  EXPECT_EQ(port.BaudRate(), TBaudRate::brCustom);
  EXPECT_EQ(port.CustomBaudRate(), 31250);
  EXPECT_EQ(port.StopBits(), TStopBits::sbTwoStopBits);
  EXPECT_EQ(port.DataBits(), TDataBits::dbSeven);
  EXPECT_EQ(port.EventChar(), '\n');
  EXPECT_TRUE(port.DiscardNull());
  EXPECT_EQ(port.Parity().Bits(), TParityBits::prEven);
  EXPECT_TRUE(port.Parity().Check());
  EXPECT_EQ(port.Parity().ReplaceChar(), '?');
  EXPECT_EQ(port.Buffer().InputSize(), 256);
  EXPECT_EQ(port.Buffer().OutputSize(), 512);
  EXPECT_EQ(port.Timeouts().ReadInterval(), 20);
  EXPECT_EQ(port.Timeouts().ReadTotalConstant(), 21);
  EXPECT_EQ(port.Timeouts().ReadTotalMultiplier(), 22);
  EXPECT_EQ(port.Timeouts().WriteTotalConstant(), 50);
  EXPECT_EQ(port.Timeouts().WriteTotalMultiplier(), 51);
  EXPECT_EQ(port.FlowControl().FlowControl(), TFlowControl::fcHardware);
  EXPECT_EQ(port.FlowControl().ControlDTR(), TDTRFlowControl::dtrEnable);
  EXPECT_TRUE(port.FlowControl().TxContinueOnXoff());
  EXPECT_EQ(port.FlowControl().XonChar(), 1);
  EXPECT_EQ(port.FlowControl().XoffChar(), 'X');
}

class SerialStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests from sharing files,
    // and remove_all clears whatever an aborted earlier run left behind.
    dir = fs::temp_directory_path() / ("serialstorage-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(SerialStorageTest, IniRoundTripOfEveryGroup) {
  platform::IniFile ini(dir / "port.ini");
  TSerialPort stored;
  stored.setObjectName("SerialPort1");
  stored.SetStoredProps(kAllGroups);
  Customise(stored);
  stored.StoreIniFile(ini);
  // Settings are stored under a section named after the object. Parity is stored by name, control
  // characters as '#' plus their decimal code, and booleans as Yes.
  EXPECT_EQ(ini.ReadString("SerialPort1", "Parity", ""), "Even");
  EXPECT_EQ(ini.ReadString("SerialPort1", "FlowControl.XonChar", ""), "#1");
  EXPECT_EQ(ini.ReadString("SerialPort1", "EventChar", ""), "#10");
  EXPECT_EQ(ini.ReadString("SerialPort1", "DiscardNull", ""), "Yes");

  TSerialPort loaded;
  loaded.setObjectName("SerialPort1");
  loaded.SetStoredProps(kAllGroups);
  // A second IniFile reads the file again, so the load sees what was written to it rather than the
  // object that wrote it.
  platform::IniFile reread(dir / "port.ini");
  loaded.LoadIniFile(reread);
  ExpectCustomised(loaded);
}

TEST_F(SerialStorageTest, RegistryRoundTripOfEveryGroup) {
  // The key path is paired with an ini file in the test directory, which holds the key's values.
  platform::RegistryKey key("Software\\Serial", dir / "registry.ini");
  TSerialPort stored;
  stored.SetStoredProps(kAllGroups);
  Customise(stored);
  stored.StoreRegistry(key);
  TSerialPort loaded;
  loaded.SetStoredProps(kAllGroups);
  platform::RegistryKey reread("Software\\Serial", dir / "registry.ini");
  loaded.LoadRegistry(reread);
  ExpectCustomised(loaded);
}

// With the default stored groups, the basic and flow-control groups are written but the buffer
// group is not.
TEST_F(SerialStorageTest, OnlyTheChosenGroupsAndTheCustomRateOnlyWhenUsed) {
  platform::IniFile ini(dir / "port.ini");
  TSerialPort port;
  port.setObjectName("P");
  port.SetBaudRate(TBaudRate::br115200);
  port.StoreIniFile(ini);
  EXPECT_EQ(ini.ReadString("P", "BaudRate", ""), "115200");
  // A default of "absent" tells a missing name apart from one stored with an empty value.
  EXPECT_EQ(ini.ReadString("P", "CustomBaudRate", "absent"), "absent");
  EXPECT_EQ(ini.ReadString("P", "Buffer.InputSize", "absent"), "absent");
  EXPECT_EQ(ini.ReadString("P", "FlowControl", ""), "None");
}

// The file holds only BaudRate, so Port and DataBits keep the values set before the load.
TEST_F(SerialStorageTest, IniLoadKeepsCurrentValuesForMissingNamesButNotTheCustomRate) {
  platform::IniFile ini(dir / "port.ini");
  ASSERT_EQ(ini.WriteString("P", "BaudRate", "custom"), 0);
  TSerialPort port;
  port.setObjectName("P");
  port.SetPort("/dev/ttyS1");
  port.SetCustomBaudRate(1234);
  port.SetDataBits(TDataBits::dbSix);
  port.LoadIniFile(ini);
  EXPECT_EQ(port.Port(), "/dev/ttyS1");
  EXPECT_EQ(port.BaudRate(), TBaudRate::brCustom);
  // The custom rate is not kept at 1234 but becomes 9600 when the file has no CustomBaudRate.
  EXPECT_EQ(port.CustomBaudRate(), 9600);
  EXPECT_EQ(port.DataBits(), TDataBits::dbSix);
}

// The registry load of the buffer group throws when its integers are missing, whereas an ini load
// keeps the current values.
TEST_F(SerialStorageTest, RegistryLoadOfAMissingIntegerFails) {
  platform::RegistryKey key("Empty", dir / "registry.ini");
  TSerialPort port;
  port.SetStoredProps({TStoredProp::spBuffer});
  EXPECT_THROW(port.LoadRegistry(key), platform::ERegistryException);
}

// With no events the port is opened without an event thread, and the pty pair reports the line
// settings the device actually got.
TEST_F(SerialStorageTest, LoadingIntoAnOpenPortAppliesTheValues) {
  testsupport::PtyPair pty;
  TSerialPort port;
  port.setObjectName("P");
  port.SetPort(pty.TerminalPath());
  port.SetEvents({});
  port.Open();
  platform::IniFile ini(dir / "port.ini");
  ASSERT_EQ(ini.WriteString("P", "Port", pty.TerminalPath()), 0);
  ASSERT_EQ(ini.WriteString("P", "Parity", "Mark"), 0);
  ASSERT_EQ(ini.WriteString("P", "BaudRate", "57600"), 0);
  port.LoadIniFile(ini);
  EXPECT_EQ(pty.LineState().speed, 57600u);
  // Mark parity shows up as CMSPAR with PARODD set (CMSPAR without PARODD would be space parity).
  EXPECT_EQ(pty.LineState().cflag & (PARODD | CMSPAR), static_cast<std::uint32_t>(PARODD | CMSPAR));
}

TEST_F(SerialStorageTest, AStoreThatCannotBeWrittenFailsWithCodeSixteen) {
  fs::create_directories(dir);
  // A plain file takes the place of the directory the ini file should go in, so the store cannot
  // write it.
  std::ofstream(dir / "file") << "";
  platform::IniFile ini(dir / "file" / "port.ini");
  TSerialPort port;
  try {
    port.StoreIniFile(ini);
    // ADD_FAILURE fails the test if no exception is thrown, while the catch still checks the error
    // code.
    ADD_FAILURE() << "no error";
  } catch (const ESerialPort& e) {
    EXPECT_EQ(e.Code(), 16);
  }
}

}  // namespace
