/*
 * Tests the text forms of serial settings and characters used for storage, including how unknown
 * text falls back to a default, and EnumSerialPorts. EnumSerialPorts is run over a temporary
 * directory of entries, each of which counts as a port only if it has a "device" link, with the
 * result names prefixed by a second path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "link/serialerror.h"
#include "link/serialtext.h"

namespace {

using namespace serport;
namespace fs = std::filesystem;

TEST(SerialText, SettingsToTextAndBack) {
  EXPECT_EQ(BaudRateToStr(TBaudRate::brCustom), "Custom");
  EXPECT_EQ(BaudRateToStr(TBaudRate::br115200), "115200");
  EXPECT_EQ(StopBitsToStr(TStopBits::sbOne5StopBits), "1.5");
  EXPECT_EQ(DataBitsToStr(TDataBits::dbSeven), "7");
  EXPECT_EQ(ParityToStr(TParityBits::prSpace), "Space");
  EXPECT_EQ(FlowControlToStr(TFlowControl::fcSoftware), "Software");
  EXPECT_EQ(DTRToStr(TDTRFlowControl::dtrHandshake), "Handshake");
  EXPECT_EQ(RTSToStr(TRTSFlowControl::rtsToggle), "Toggle");
  // Each baud rate up to br256000 must turn back into itself, so no two rates share a name.
  for (int i = 0; i <= static_cast<int>(TBaudRate::br256000); ++i)
    EXPECT_EQ(StrToBaudRate(BaudRateToStr(static_cast<TBaudRate>(i))), static_cast<TBaudRate>(i));

  EXPECT_EQ(StrToBaudRate("115200"), TBaudRate::br115200);
  EXPECT_EQ(StrToBaudRate("custom"), TBaudRate::brCustom);
  // A number with no matching rate falls back to br9600. The other parsers ignore case and
  // likewise fall back to a fixed value: prNone, sbOneStopBit, dbEight, fcCustom, dtrDisable and
  // rtsDisable.
  EXPECT_EQ(StrToBaudRate("31250"), TBaudRate::br9600);
  EXPECT_EQ(StrToParity("even"), TParityBits::prEven);
  EXPECT_EQ(StrToParity("EVEN"), TParityBits::prEven);
  EXPECT_EQ(StrToParity("x"), TParityBits::prNone);
  EXPECT_EQ(StrToStopBits("2"), TStopBits::sbTwoStopBits);
  EXPECT_EQ(StrToStopBits("3"), TStopBits::sbOneStopBit);
  EXPECT_EQ(StrToDataBits("9"), TDataBits::dbEight);
  EXPECT_EQ(StrToFlowControl("hardware"), TFlowControl::fcHardware);
  EXPECT_EQ(StrToFlowControl("?"), TFlowControl::fcCustom);
  EXPECT_EQ(StrToDTR("enable"), TDTRFlowControl::dtrEnable);
  EXPECT_EQ(StrToDTR(""), TDTRFlowControl::dtrDisable);
  EXPECT_EQ(StrToRTS("HANDSHAKE"), TRTSFlowControl::rtsHandshake);
  EXPECT_EQ(StrToRTS("on"), TRTSFlowControl::rtsDisable);
}

TEST(SerialText, BooleansAndCharacters) {
  EXPECT_EQ(BoolToStr(true), "Yes");
  EXPECT_EQ(BoolToStr(false), "No");
  // Only "yes", in any letter case, reads as true, so "true" reads as false.
  EXPECT_TRUE(StrToBool("yEs"));
  EXPECT_FALSE(StrToBool("true"));

  const struct {
    unsigned char code;
    const char* text;
  } chars[] = {{17, "#17"}, {200, "#200"}, {0, "#0"}, {32, "#32"}, {33, "!"}, {65, "A"}, {127, "\x7f"}, {128, "#128"}};
  for (const auto& c : chars) {
    EXPECT_EQ(CharToStr(c.code), c.text) << int(c.code);
    EXPECT_EQ(StrToChar(c.text), c.code) << c.text;
  }
  EXPECT_EQ(StrToChar("A"), 65);
  // Without a leading '#' only the first character counts. A lone "#" is the character itself,
  // empty text gives 0, and '#' followed by a non-number throws.
  EXPECT_EQ(StrToChar("Abc"), 65);
  EXPECT_EQ(StrToChar("#"), 35);
  EXPECT_EQ(StrToChar(""), 0);
  EXPECT_THROW(StrToChar("#x1"), platform::EConvertError);
}

TEST(EnumSerialPorts, SortsIgnoringCase) {
  const fs::path root = fs::temp_directory_path() / ("enumports-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // Every entry except tty1 gets a "device" link, so tty1 is left out. The names are sorted as
  // strings ignoring case, so COM10 comes before COM2.
  for (const char* name : {"COM2", "COM10", "com3", "COM1", "tty1"}) {
    fs::create_directories(root / name);
    if (std::string(name) != "tty1") fs::create_directory_symlink(root, root / name / "device");
  }
  // The "stale" entry shows that the list is cleared before it is filled.
  std::vector<std::string> list{"stale"};
  EnumSerialPorts(list, {root, "/dev"});
  EXPECT_EQ(list, (std::vector<std::string>{"/dev/COM1", "/dev/COM10", "/dev/COM2", "/dev/com3"}));
  fs::remove_all(root);

  // Once the root is gone, enumeration throws code 23 carrying ENOENT and leaves the caller's list
  // untouched.
  list = {"kept"};
  try {
    EnumSerialPorts(list, {root, "/dev"});
    ADD_FAILURE() << "no error";
  } catch (const ESerialPort& e) {
    EXPECT_EQ(e.Code(), 23);
    EXPECT_EQ(e.WinCode(), ENOENT);
  }
  EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

TEST(EnumSerialPorts, AMachineWithoutPortsGivesAnEmptyListAndNoError) {
  const fs::path root = fs::temp_directory_path() / ("noports-" + std::to_string(::getpid()));
  fs::remove_all(root);
  // An entry without a device link makes the list empty rather than raising an error.
  fs::create_directories(root / "tty0");  // a console, with no device behind it
  std::vector<std::string> list{"stale"};
  EXPECT_NO_THROW(EnumSerialPorts(list, {root, "/dev"}));
  EXPECT_TRUE(list.empty());
  fs::remove_all(root);
}

}  // namespace
