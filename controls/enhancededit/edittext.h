// Text rules of TProEdit that need no widget: how a value is classified, how
// numbers are written with the user's separators, the length of a number's
// integer part, the thousand grouping of typed separators and the mixed-case
// rule for names.
#pragma once

#include <QString>

#include "platform/ui/formatsettings.h"

namespace controls {

// What a value reads as. The numbers are those the edit's callers compare.
enum class TTextKind { tkInteger = 0, tkFloat = 1, tkOther = 2, tkHex = 5 };

// Integer when every character is "-" or a digit; float when every
// character is ",", "-", "." or a digit and the text does not start with a
// thousand separator; hex when every character is "-" or a hex digit; other
// for anything else, an empty text, or two or more "-" or decimal separators.
TTextKind ClassifyText(const QString& text, const platform::ui::TFormatSettings& settings);

// The text less its thousand separators read as a number with the decimal
// separator; 0 when it is no number.
double TextFloatValue(const QString& text, const platform::ui::TFormatSettings& settings);

// `value` with `precision` decimals (general form when negative), with
// thousand separators when `thousands`.
QString FormatNumber(double value, int precision, bool thousands, const platform::ui::TFormatSettings& settings);

// Digits before the decimal separator once thousand separators are removed;
// the whole length when there is no decimal separator.
int IntegerPartLength(const QString& text, const platform::ui::TFormatSettings& settings);

// Whether typing `ch` (a thousand or the decimal separator) at `pos` of
// `value` keeps the thousand groups at least three characters apart.
// `selLength` characters from `pos` are being replaced.
bool ThousandGroupingAllows(const QString& value, int pos, int selLength, QChar ch,
                            const platform::ui::TFormatSettings& settings);

// Each word starts with a capital and goes on in small letters; "Mc" and
// "Mac" at the start and the first " Mc" start a new word, and a closing
// " II" keeps its capitals.
QString MixedCase(const QString& text);

}  // namespace controls
