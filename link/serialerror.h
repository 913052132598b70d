// ESerialPort, the one exception of the serial library, and its message
// table. The texts go through gettext in the text domain "serport", whose
// catalogues are looked up in "locale" beside the executable; without a
// catalogue for the user's language the English texts stand.
#pragma once

#include <string>

#include "platform/exception/exception.h"

namespace serport {

// The library's codes (1..23) that something raises.
inline constexpr int kErrOpen = 1;
inline constexpr int kErrWrite = 2;
inline constexpr int kErrRead = 3;
inline constexpr int kErrInvalidAsync = 4;
inline constexpr int kErrPurge = 5;
inline constexpr int kErrSetState = 7;
inline constexpr int kErrSetTimeouts = 8;
inline constexpr int kErrSetupComm = 9;
inline constexpr int kErrClearComm = 10;
inline constexpr int kErrModemStatus = 11;
inline constexpr int kErrConnChangeProp = 14;
inline constexpr int kErrStoreSettings = 16;
inline constexpr int kErrThreadCreated = 20;
inline constexpr int kErrWaitFailed = 21;
inline constexpr int kErrRegistry = 23;
inline constexpr int kSerialErrorCount = 23;

class ESerialPort : public platform::Exception {
 public:
  // The message is the text of code, followed, when winCode is not -1, by
  // the translated " (win error code: %d)" with winCode (an errno value).
  explicit ESerialPort(int code, int winCode = -1);

  int WinCode() const { return winCode_; }
  int Code() const { return code_; }

 private:
  int winCode_;
  int code_;
};

// The text of code 1..23 as the library shows it (translated once, when
// first needed); an empty text for any other code.
const std::string& SerialErrorText(int code);

// english through the "serport" catalogue of the user's language.
std::string TranslateSerialText(const char* english);

}  // namespace serport
