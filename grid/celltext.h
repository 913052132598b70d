// What kind of text a cell holds and how its numbers read: the formula, rich
// text, Unicode and HTML markers, integer or float text under the user's
// separators, cleaning a displayed number for conversion, and the small
// integer helpers the grid's sizing shares.
#pragma once

#include <QString>

#include "platform/ui/formatsettings.h"

namespace grid {

using platform::ui::TFormatSettings;

// "0" to "9" only: numbers in cells are read with the C locale's digits.
constexpr bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Cell text kinds.
inline constexpr int kPlainText = 0;
inline constexpr int kHtmlText = 1;
inline constexpr int kRtfText = 2;
inline constexpr int kFormulaText = 3;
inline constexpr int kUnicodeText = 5;

// The kind of `text`; HTML is recognised only when `checkHTML` is set, and a
// text of one character or none is always plain.
int CellTextKind(const QString& text, bool checkHTML);

// The text a Unicode cell text stands for: after the "|\" marker each
// UTF-16 code unit is stored as two characters, its high byte first (an odd
// last character is dropped). Any other text is returned as it is.
QString UnicodeCellToText(const QString& text);

// Number kinds.
inline constexpr int kIntegerNumber = 0;
inline constexpr int kFloatNumber = 1;
inline constexpr int kNoNumber = 2;

// Whether `text` is integer text, float text with the given separators, or
// neither (an empty text is neither).
int NumberKind(const QString& text, const TFormatSettings& format = platform::ui::LocaleFormatSettings());

// A displayed number in the form the C locale converts: thousand separators
// dropped, the decimal separator made ".", negative when bracketed or led by
// "-". Characters after the number are cut off; nothing is validated.
QString CleanNumber(const QString& text, const TFormatSettings& format = platform::ui::LocaleFormatSettings());

// `value` kept between `min` and `max`, where a limit of 0 (or equal limits)
// means no limit.
int SelectPositiveLimit(int value, int min, int max);

constexpr int MaxInt2(int a, int b) { return a > b ? a : b; }
constexpr int MinInt2(int a, int b) { return a < b ? a : b; }

}  // namespace grid
