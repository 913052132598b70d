// Text to and from Booleans, numbers and date-times as the class library's
// conversion routines read and write them, in the user's conventions. A text
// that does not convert raises platform::EConvertError with the message the
// user sees.
#pragma once

#include <QString>
#include <optional>

#include "platform/ui/datetime.h"

namespace platform::ui {

// "True" or "False" in any case, or a number (true when not zero).
bool StrToBool(const QString& text);
// "True" or "False".
QString BoolToStr(bool value);
// A decimal integer with an optional sign; blanks around it are allowed.
int StrToInt(const QString& text);
// A decimal number with the user's decimal separator and an optional
// exponent; blanks around it are allowed.
double StrToFloat(const QString& text);
// Up to 15 significant digits with the user's decimal separator.
QString FloatToStr(double value);
// A date in the user's short date format, optionally followed by a time
// "hours:minutes" or "hours:minutes:seconds".
TDateTime StrToDateTime(const QString& text);
// The same without raising: nothing for a text that does not read.
std::optional<TDateTime> TryStrToDateTime(const QString& text);
// The date in the user's short date format, followed by the time of day
// unless it is midnight.
QString DateTimeToStr(TDateTime value);

}  // namespace platform::ui
