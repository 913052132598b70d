// Texts both transfer dialogs show about the serial port itself: that none is
// present, and why the chosen one cannot be used.
#pragma once

#include "editor/languagetable.h"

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

extern const LanguageTable<PortText, static_cast<std::size_t>(PortText::Count)> kPortTexts;

}  // namespace editor
