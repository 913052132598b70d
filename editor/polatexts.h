// The receive dialog's texts in the four interface languages.
#pragma once

#include "editor/languagetable.h"

namespace editor {

enum class PolaczText {
  IdleCaption,   // the start button, ready
  BusyCaption,   // the start button while a transfer runs
  Opening,       // status as the transfer begins
  Receiving,     // status in the data phase, before the percentage
  NoConnection,  // the receiver never answered
  Failed,        // a block did not arrive whole
  Count
};

extern const LanguageTable<PolaczText, static_cast<std::size_t>(PolaczText::Count)> kPolaczTexts;

}  // namespace editor
