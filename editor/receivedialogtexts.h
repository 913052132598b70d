// The receive dialog's texts in the four interface languages.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class PolaczText {
  IdleCaption,   // the start button, ready
  BusyCaption,   // the start button while a transfer runs
  Opening,       // status as the transfer begins
  Receiving,     // status in the data phase, before the percentage
  NoConnection,  // the receiver never answered
  Failed,        // a block did not arrive whole
  StatusLabel,   // before the status line
  Count
};

// The text of key in language (1..4; any other number gives English),
// unscrambled with unscrambleKey.
QString Text(PolaczText key, int language, std::string_view unscrambleKey);

}  // namespace editor
