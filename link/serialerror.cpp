/*
 * Builds the messages of ESerialPort from an English table indexed by code minus one, translated
 * through gettext once on first use, with an error number added through a translated suffix when
 * one is given. The text domain is bound a single time, before any lookup, to the locale folder
 * beside the executable.
 */
#include "link/serialerror.h"

#include <libintl.h>

#include <array>
#include <mutex>

#include "platform/process/executable.h"

namespace serport {

namespace {

constexpr const char* kTextDomain = "serport";
constexpr const char* kCodeSuffix = " (win error code: %d)";

// Entry i holds the text of code i + 1, so the order must follow the codes in serialerror.h; for
// example kErrSetState, 7, reads index 6.
constexpr std::array<const char*, kSerialErrorCount> kEnglishTexts = {
    "Unable to open com port",
    "WriteFile function failed",
    "ReadFile function failed",
    "Invalid Async parameter",
    "PurgeComm function failed",
    "Unable to get async status",
    "SetCommState function failed",
    "SetCommTimeouts failed",
    "SetupComm function failed",
    "ClearCommError function failed",
    "GetCommModemStatus function failed",
    "EscapeCommFunction function failed",
    "TransmitCommChar function failed",
    "Cannot set property while connected",
    "EnumPorts function failed",
    "Failed to store settings",
    "Failed to load settings",
    "Link (un)registration failed",
    "Cannot change led state if SerialPort is selected",
    "Cannot wait for event if event thread is created",
    "WaitForEvent method failed",
    "A component is linked to OnRxBuf event",
    "Registry error",
};

void BindTextDomain() {
  static std::once_flag bound;
  // call_once keeps the binding to a single run even when several threads raise their first error
  // at the same time.
  std::call_once(bound, [] {
    const std::string dir = (platform::ExecutableDirectory() / "locale").string();
    bindtextdomain(kTextDomain, dir.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
  });
}

std::string WithCode(std::string suffix, int winCode) {
  // The number goes in by text replacement: a catalogue never supplies a
  // format string of its own to printf.
  const auto at = suffix.find("%d");
  const std::string number = std::to_string(winCode);
  // A translation without the placeholder still gets the number, appended at its end.
  if (at == std::string::npos) return suffix + number;
  return suffix.replace(at, 2, number);
}

std::string MessageOf(int code, int winCode) {
  std::string message = SerialErrorText(code);
  // A winCode of -1 means no error number, so only the library's text is shown.
  if (winCode != -1) message += WithCode(TranslateSerialText(kCodeSuffix), winCode);
  return message;
}

}  // namespace

std::string TranslateSerialText(const char* english) {
  BindTextDomain();
  return dgettext(kTextDomain, english);
}

const std::string& SerialErrorText(int code) {
  // The table is translated on the first call only, so a later change of the user's language does
  // not reach it.
  static const std::array<std::string, kSerialErrorCount> table = [] {
    std::array<std::string, kSerialErrorCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = TranslateSerialText(kEnglishTexts[i]);
    return texts;
  }();
  static const std::string none;
  // Codes outside 1..23 get an empty text instead of an index past the table.
  if (code < 1 || code > kSerialErrorCount) return none;
  return table[static_cast<std::size_t>(code - 1)];
}

ESerialPort::ESerialPort(int code, int winCode)
    : platform::Exception(MessageOf(code, winCode)), winCode_(winCode), code_(code) {}

}  // namespace serport
