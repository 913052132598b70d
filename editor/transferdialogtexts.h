// Texts both transfer dialogs show about the serial port itself: that none is
// present, and why the chosen one cannot be used.
#pragma once

#include <QString>
#include <exception>
#include <string_view>

namespace editor {

enum class PortText {
  NoPorts,       // no serial port present
  AccessDenied,  // %1: the device
  InUse,         // %1: the device
  Missing,       // %1: the device
  NotSerial,     // %1: the device
  Lost,          // %1: the device
  OtherError,    // %1: the device, %2: the serial library's message
  Count
};

// The text of key in language (1..4; any other number gives English),
// unscrambled with unscrambleKey.
QString Text(PortText key, int language, std::string_view unscrambleKey);

// Why the port named port cannot be used, in words of language, from the
// error its use raised: the serial library's errors are told by their cause
// (no right to the device, in use, missing, not a serial port, gone during a
// transfer); any other error by its own message.
QString PortProblemText(const std::exception& error, const QString& port, int language,
                        std::string_view unscrambleKey);

}  // namespace editor
