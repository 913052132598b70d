/*
 * Classifies cell texts by their leading markers, turns the byte-pair form of Unicode cell text
 * back into text, and reads number text under given separators; each function depends only on its
 * arguments.
 */
#include "grid/celltext.h"

namespace grid {

int CellTextKind(const QString& text, bool checkHTML) {
  if (text.size() <= 1) return kPlainText;
  if (text.startsWith(QLatin1Char('='))) return kFormulaText;
  if (text.startsWith(QLatin1String("|\\"))) return kUnicodeText;
  if (text.startsWith(QLatin1String("{\\"))) return kRtfText;
  if (checkHTML &&
      (text.contains(QLatin1String("</")) || text.contains(QLatin1String("<B")) || text.contains(QLatin1String("<I"))))
    return kHtmlText;
  return kPlainText;
}

QString UnicodeCellToText(const QString& text) {
  if (!text.startsWith(QLatin1String("|\\"))) return text;
  QString wide;
  for (qsizetype i = 2; i + 1 < text.size(); i += 2)
    wide += QChar(static_cast<char16_t>(((text[i].unicode() & 0xFF) << 8) | (text[i + 1].unicode() & 0xFF)));
  return wide;
}

int NumberKind(const QString& text, const TFormatSettings& format) {
  if (text.isEmpty()) return kNoNumber;
  if (text.count(QLatin1Char('-')) > 1 || text.count(format.DecimalSeparator) > 1) return kNoNumber;

  bool integer = true;
  for (const QChar c : text)
    if (c != QLatin1Char('-') && !IsAsciiDigit(c)) integer = false;
  if (integer) return kIntegerNumber;

  // Thousand separators must group: the first after at least one digit, each
  // further one at least three characters after the one before.
  qsizetype previousSeparator = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == format.ThousandSeparator) {
      const qsizetype position = i + 1;
      // Positions are 1-based: with "," as separator "1,234" passes (first at 2), ",123" fails
      // (first at 1) and "1,,2" fails (3 - 2 < 3).
      if (previousSeparator < 0 ? position < 2 : position - previousSeparator < 3) return kNoNumber;
      previousSeparator = position;
    } else if (c != QLatin1Char('-') && c != format.DecimalSeparator && !IsAsciiDigit(c)) {
      return kNoNumber;
    }
  }
  return kFloatNumber;
}

QString CleanNumber(const QString& text, const TFormatSettings& format) {
  const QString trimmed = text.trimmed();
  bool negative = trimmed.startsWith(QLatin1Char('(')) && trimmed.endsWith(QLatin1Char(')'));

  auto startsNumber = [&](QChar c) { return IsAsciiDigit(c) || c == format.ThousandSeparator || c == format.DecimalSeparator; };
  qsizetype i = 0;
  // Everything before the first digit or separator is skipped, and a "-" there makes the result
  // negative.
  for (; i < trimmed.size() && !startsNumber(trimmed[i]); ++i)
    if (trimmed[i] == QLatin1Char('-')) negative = true;

  QString number;
  // With "." grouping and "," decimal, "(1.234,5)" gives "1234.5" here, then "-1234.5" for the
  // brackets.
  for (; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (c == format.ThousandSeparator) continue;
    if (c == format.DecimalSeparator) number += QLatin1Char('.');
    else if (IsAsciiDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('.')) number += c;
    else break;
  }
  return negative ? QLatin1Char('-') + number : number;
}

int SelectPositiveLimit(int value, int min, int max) {
  // (150, 0, 100) gives 100, (5, 10, 0) gives 10, and (5, 10, 10) gives 5.
  if (min == max) return value;
  if (max > 0 && max < value) return max;
  if (min > value && min > 0) return min;
  return value;
}

}  // namespace grid
