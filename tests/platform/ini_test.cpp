/*
 * Checks IniFile and RegistryKey against files in a temporary folder. Names of sections and keys
 * match without case, while values and other lines stay byte for byte. Writes return 0 or an errno
 * value.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ini/inifile.h"
#include "platform/ini/registrykey.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named after the process and the test. It is removed before and
// after, so leftovers from an earlier run cannot leak in.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("initest-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

  fs::path dir;
};

// The lowercase section name joins the SerialPort1 section already there. The file keeps the first
// spelling, the blanks around ttyUSB0 and the UTF-8 bytes of the name.
TEST_F(IniFileTest, NamesMatchWithoutCaseAndValuesStayByteForByte) {
  const fs::path path = dir / "a.ini";
  {
    platform::IniFile ini(path);
    EXPECT_EQ(ini.WriteString("SerialPort1", "Port", " ttyUSB0 "), 0);
    EXPECT_EQ(ini.WriteString("SerialPort1", "List", "a,b,@c"), 0);
    EXPECT_EQ(ini.WriteString("SerialPort1", "Name", "Zażółć"), 0);
    EXPECT_EQ(ini.WriteInteger("serialport1", "Size", -3), 0);
  }
  const platform::IniFile ini(path);
  EXPECT_EQ(ini.ReadString("SERIALPORT1", "port", "x"), " ttyUSB0 ");
  EXPECT_EQ(ini.ReadString("SerialPort1", "LIST", "x"), "a,b,@c");
  EXPECT_EQ(ini.ReadString("SerialPort1", "Name", "x"), "Zażółć");
  EXPECT_EQ(ini.ReadInteger("SerialPort1", "Size", 7), -3);
  EXPECT_EQ(ini.ReadString("SerialPort1", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Other", "Port", "dflt"), "dflt");
  EXPECT_EQ(Content(path), "[SerialPort1]\nPort= ttyUSB0 \nList=a,b,@c\nName=Zażółć\nSize=-3\n");
}

// Lines end in CRLF as in the file read. The new key z goes at the end of section A, before the
// blank line. Key keeps its own spelling while only its value changes.
TEST_F(IniFileTest, RewritingAValueKeepsEveryOtherLine) {
  const fs::path path = dir / "b.ini";
  Put(path, "; kept\r\n[A]\r\nx=1\r\n\r\n[B]\r\nKey=old\r\ny=2\r\n");
  platform::IniFile ini(path);
  EXPECT_EQ(ini.WriteString("b", "KEY", "new"), 0);
  EXPECT_EQ(ini.WriteString("A", "z", "3"), 0);
  EXPECT_EQ(Content(path), "; kept\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\nKey=new\r\ny=2\r\n");
}

// "12x", an empty value and a number too big for an int all give the default. Only the plain
// number 42 is read.
TEST_F(IniFileTest, IntegersThatAreNoNumbersGiveTheDefault) {
  const fs::path path = dir / "c.ini";
  Put(path, "[S]\na=12x\nb=\nc=99999999999\nd=42\n");
  const platform::IniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("S", "a", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "b", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "c", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "d", 5), 42);
}

// A line break in a value, an = in a key or a ] in a section name would not read back the same.
// Each is refused with EINVAL before any file is made.
TEST_F(IniFileTest, RefusesWhatTheFormatCannotHold) {
  platform::IniFile ini(dir / "d.ini");
  EXPECT_EQ(ini.WriteString("S", "k", "two\nlines"), EINVAL);
  EXPECT_EQ(ini.WriteString("S", "k=v", "x"), EINVAL);
  EXPECT_EQ(ini.WriteString("S]", "k", "x"), EINVAL);
  EXPECT_FALSE(fs::exists(dir / "d.ini"));
}

// A plain file stands where the folder should be, so the write fails. The value is not kept in
// memory either.
TEST_F(IniFileTest, AFailedWriteKeepsTheValuesAsBefore) {
  const fs::path blocked = dir / "file-not-dir";
  Put(blocked, "");
  platform::IniFile ini(blocked / "e.ini");  // its folder cannot be made
  EXPECT_NE(ini.WriteString("S", "k", "v"), 0);
  EXPECT_EQ(ini.ReadString("S", "k", "none"), "none");
}

// A key's path also matches without case. A missing string reads as empty, but a missing or
// non-numeric integer throws ERegistryException.
TEST_F(IniFileTest, RegistryKeyStoresLikeAnIniSectionAndReadsWithoutDefaults) {
  const fs::path path = dir / "registry.ini";
  {
    platform::RegistryKey key("Software\\Serial", path);
    EXPECT_EQ(key.WriteString("Port", "@ttyS0,1"), 0);
    EXPECT_EQ(key.WriteInteger("Buffer.InputSize", 256), 0);
  }
  const platform::RegistryKey key("software\\serial", path);
  EXPECT_EQ(key.ReadString("Port"), "@ttyS0,1");
  EXPECT_EQ(key.ReadInteger("Buffer.InputSize"), 256);
  EXPECT_EQ(key.ReadString("Missing"), "");
  EXPECT_THROW(key.ReadInteger("Missing"), platform::ERegistryException);
  EXPECT_THROW(key.ReadInteger("Port"), platform::ERegistryException);
}

// Deleting matches names without case, and deleting a key that is not there still returns 0.
TEST_F(IniFileTest, DeletingAValueKeepsEveryOtherLine) {
  const fs::path path = dir / "f.ini";
  Put(path, "[A]\nx=1\ny=2\n[B]\nx=3\n");
  platform::IniFile ini(path);
  EXPECT_EQ(ini.DeleteKey("a", "X"), 0);
  EXPECT_EQ(ini.DeleteKey("A", "missing"), 0);
  EXPECT_EQ(Content(path), "[A]\ny=2\n[B]\nx=3\n");

  platform::RegistryKey key("Software\\Edit", dir / "registry.ini");
  EXPECT_FALSE(key.ValueExists("v"));
  ASSERT_EQ(key.WriteString("v", ""), 0);
  EXPECT_TRUE(key.ValueExists("v")) << "an empty value is still a value";
  EXPECT_EQ(key.DeleteValue("v"), 0);
  EXPECT_FALSE(key.ValueExists("v"));
}

}  // namespace
