// The send dialog's texts in the four interface languages.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class PolaczdtText {
  IdleCaption,      // the start button, ready
  BusyCaption,      // the start button while a transfer runs
  Opening,          // status as the transfer begins
  Sending,          // status in the data phase, before the percentage
  Checking,         // status in the check phase, before the percentage
  Waiting,          // the receiver's verdict is awaited
  ReceiverStatus1,  // the receiver's first progress report
  ReceiverStatus2,  // the receiver's second progress report
  Accepted,         // the receiver took the list
  Rejected,         // the receiver refused the list
  NoConnection,     // the receiver never answered
  Failed,           // a block or check chunk was not acknowledged
  VerdictTimedOut,  // the receiver fell silent before its verdict
  NoList,           // there is no whole list file to send
  Count
};

// The text of key in language (1..4; any other number gives English),
// unscrambled with unscrambleKey.
QString Text(PolaczdtText key, int language, std::string_view unscrambleKey);

}  // namespace editor
