/*
 * Turns the serial setting enumerations into text and back through fixed tables, where a text's
 * index in its table is the enumeration's numeric value. Lookups compare ASCII letters without
 * regard to case, and text that matches no entry gets a fixed fallback instead of an error.
 * Characters are written either as themselves or as "#" followed by their code. The list of
 * present serial devices comes from the platform layer and is sorted here.
 */
#include "link/serialtext.h"

#include <algorithm>
#include <charconv>

#include "link/serialerror.h"
#include "platform/exception/exception.h"

namespace serport {

namespace {

// The entries follow the order of TDTRFlowControl and TRTSFlowControl, because ToText and FromText
// use the table index as the enum value; reordering either side changes what stored text means.
const std::vector<std::string> kDTRTexts = {"Disable", "Enable", "Handshake"};
const std::vector<std::string> kRTSTexts = {"Disable", "Enable", "Handshake", "Toggle"};

// Only ASCII a..z are raised to upper case; every other byte, including non-ASCII letters, is
// compared exactly as it is.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Lengths are compared first, so "yes" matches "YES" but "Yes " does not.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// Compares one character at a time, ignoring case, and a prefix sorts before a longer text; "com1"
// and "COM1" compare equal, so the stable sort keeps them in the order they were listed.
bool TextLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Upper(x) < Upper(y); });
}

// Scans the table in order and returns the index of the first match, so an empty text matches no
// entry and gets the fallback.
template <typename E>
E FromText(std::string_view text, const std::vector<std::string>& table, E fallback) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (SameText(text, table[i])) return static_cast<E>(i);
  return fallback;
}

// at() throws std::out_of_range when the value lies past the end of the table, for example a value
// cast from an out-of-range integer.
template <typename E>
std::string ToText(E value, const std::vector<std::string>& table) {
  return table.at(static_cast<std::size_t>(value));
}

}  // namespace

// Index 0 is "Custom" for brCustom and "9600" sits at index 7, matching br9600; this is why the
// text "9600" and the fallback of StrToBaudRate name the same rate.
const std::vector<std::string>& BaudRateTexts() {
  static const std::vector<std::string> texts = {"Custom", "110",   "300",   "600",   "1200",   "2400",
                                                 "4800",   "9600",  "14400", "19200", "38400",  "56000",
                                                 "57600",  "115200", "128000", "256000"};
  return texts;
}

const std::vector<std::string>& StopBitsTexts() {
  static const std::vector<std::string> texts = {"1", "1.5", "2"};
  return texts;
}

const std::vector<std::string>& DataBitsTexts() {
  static const std::vector<std::string> texts = {"5", "6", "7", "8"};
  return texts;
}

const std::vector<std::string>& ParityTexts() {
  static const std::vector<std::string> texts = {"None", "Odd", "Even", "Mark", "Space"};
  return texts;
}

const std::vector<std::string>& FlowControlTexts() {
  static const std::vector<std::string> texts = {"Hardware", "Software", "None", "Custom"};
  return texts;
}

std::string BaudRateToStr(TBaudRate value) { return ToText(value, BaudRateTexts()); }
std::string StopBitsToStr(TStopBits value) { return ToText(value, StopBitsTexts()); }
std::string DataBitsToStr(TDataBits value) { return ToText(value, DataBitsTexts()); }
std::string ParityToStr(TParityBits value) { return ToText(value, ParityTexts()); }
std::string FlowControlToStr(TFlowControl value) { return ToText(value, FlowControlTexts()); }
std::string DTRToStr(TDTRFlowControl value) { return ToText(value, kDTRTexts); }
std::string RTSToStr(TRTSFlowControl value) { return ToText(value, kRTSTexts); }
std::string BoolToStr(bool value) { return value ? "Yes" : "No"; }

// Space (32), control codes and 128..255 are written as numbers: 13 gives "#13", 32 gives "#32",
// 65 gives "A".
std::string CharToStr(unsigned char value) {
  if (value >= 33 && value <= 127) return std::string(1, static_cast<char>(value));
  return "#" + std::to_string(value);
}

TBaudRate StrToBaudRate(std::string_view text) { return FromText(text, BaudRateTexts(), TBaudRate::br9600); }
TStopBits StrToStopBits(std::string_view text) { return FromText(text, StopBitsTexts(), TStopBits::sbOneStopBit); }
TDataBits StrToDataBits(std::string_view text) { return FromText(text, DataBitsTexts(), TDataBits::dbEight); }
TParityBits StrToParity(std::string_view text) { return FromText(text, ParityTexts(), TParityBits::prNone); }
// The fallback fcCustom changes no fields when it is passed to SetFlowControl, so unreadable text
// keeps the current flow settings.
TFlowControl StrToFlowControl(std::string_view text) {
  return FromText(text, FlowControlTexts(), TFlowControl::fcCustom);
}
TDTRFlowControl StrToDTR(std::string_view text) { return FromText(text, kDTRTexts, TDTRFlowControl::dtrDisable); }
TRTSFlowControl StrToRTS(std::string_view text) { return FromText(text, kRTSTexts, TRTSFlowControl::rtsDisable); }
bool StrToBool(std::string_view text) { return SameText(text, "YES"); }

unsigned char StrToChar(std::string_view text) {
  // The size test means a lone "#" is not read as a number; it falls through and returns '#'
  // itself, code 35.
  if (text.size() > 1 && text.front() == '#') {
    const std::string_view digits = text.substr(1);
    int code = 0;
    // from_chars accepts a leading minus but not a plus, and it rejects values that do not fit in
    // an int; "#-1" gives -1 and so 255, while "#+5" and "#13x" both throw.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (error != std::errc() || end != digits.data() + digits.size())
      throw platform::EConvertError("'" + std::string(digits) + "' is not a valid integer value");
    // Example: "#300" keeps 300 mod 256 = 44.
    return static_cast<unsigned char>(code);  // a character keeps the low byte of the code
  }
  // Any other text gives only its first character, so "AB" loads as 'A'.
  if (text.empty()) return 0;
  return static_cast<unsigned char>(text.front());
}

void EnumSerialPorts(std::vector<std::string>& list, const platform::SerialDeviceDirs& dirs) {
  platform::SerialDeviceList found = platform::ListSerialDevices(dirs);
  // The throw comes before the assignment below, so the caller's list keeps its old contents.
  if (found.error != 0) throw ESerialPort(kErrRegistry, found.error);
  std::stable_sort(found.paths.begin(), found.paths.end(), TextLess);
  list = std::move(found.paths);
}

}  // namespace serport
