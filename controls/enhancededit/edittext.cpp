/*
 * Widget-free helpers for the edit's number and name text; each is a pure function of its
 * arguments, and they share no state. Classifying, parsing, formatting and measuring the integer
 * part all read the separators from the settings passed in. The edit can therefore call them with
 * its own format, and they can be tested apart from any widget.
 */
#include "controls/enhancededit/edittext.h"

#include <cmath>

namespace controls {
namespace {

// Only ASCII 0 to 9 count, not other Unicode digits.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsHexDigit(QChar c) {
  const char16_t u = c.unicode();
  return IsDigit(c) || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// Word ends for MixedCase.
bool EndsWord(QChar c) {
  // The character after one of these starts a new word. An apostrophe is not in the set, so
  // o'brien becomes O'brien.
  static const QString kEnds = QStringLiteral(" \"$()*,-./:[\\]");
  return kEnds.contains(c);
}

// Groups the digits of a whole number in threes.
QString GroupThousands(const QString& digits, QChar separator) {
  QString out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // A separator goes before a digit when the count of digits from it to the end is a multiple of
    // 3: 1234567 gives 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

TTextKind ClassifyText(const QString& text, const platform::ui::TFormatSettings& settings) {
  if (text.isEmpty() || text.count(QLatin1Char('-')) >= 2 || text.count(settings.DecimalSeparator) >= 2)
    return TTextKind::tkOther;
  bool integer = true, floating = true, hex = true;
  for (const QChar c : text) {
    const bool minusOrDigit = c == QLatin1Char('-') || IsDigit(c);
    integer = integer && minusOrDigit;
    // Both comma and point pass here, whatever the settings use, so 1,5 and 1.5 are both float.
    floating = floating && (minusOrDigit || c == QLatin1Char(',') || c == QLatin1Char('.'));
    hex = hex && (c == QLatin1Char('-') || IsHexDigit(c));
  }
  floating = floating && text.front() != settings.ThousandSeparator;
  // Integer is checked before float and hex, so 123 is integer, 1A is hex, and a lone - is
  // integer.
  if (integer) return TTextKind::tkInteger;
  if (floating) return TTextKind::tkFloat;
  if (hex) return TTextKind::tkHex;
  return TTextKind::tkOther;
}

double TextFloatValue(const QString& text, const platform::ui::TFormatSettings& settings) {
  QString plain = text;
  plain.remove(settings.ThousandSeparator);
  plain.replace(settings.DecimalSeparator, QLatin1Char('.'));
  bool ok = false;
  const double value = plain.trimmed().toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

QString FormatNumber(double value, int precision, bool thousands, const platform::ui::TFormatSettings& settings) {
  // A negative precision uses 15 significant digits, which can produce an exponent. A whole part
  // holding one is left ungrouped.
  QString text = precision < 0 ? QString::number(value, 'g', 15) : QString::number(value, 'f', precision);
  const bool negative = text.startsWith(QLatin1Char('-'));
  if (negative) text.remove(0, 1);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  QString whole = point < 0 ? text : text.left(point);
  QString fraction = point < 0 ? QString() : text.mid(point + 1);
  const bool plainDigits = !whole.contains(QLatin1Char('e'));
  if (thousands && plainDigits) whole = GroupThousands(whole, settings.ThousandSeparator);
  QString out = negative ? QStringLiteral("-") : QString();
  out += whole;
  // With thousands "." and decimal ",", 1234567.891 at precision 2 gives 1.234.567,89.
  if (point >= 0) out += settings.DecimalSeparator + fraction;
  return out;
}

int IntegerPartLength(const QString& text, const platform::ui::TFormatSettings& settings) {
  QString plain = text;
  plain.remove(settings.ThousandSeparator);
  const qsizetype point = plain.indexOf(settings.DecimalSeparator);
  // The sign counts as a character: with "," as the thousand separator, -1,234.5 gives 5.
  return static_cast<int>(point < 0 ? plain.size() : point);
}

bool ThousandGroupingAllows(const QString& value, int pos, int selLength, QChar ch,
                            const platform::ui::TFormatSettings& settings) {
  const QChar thousand = settings.ThousandSeparator;
  QString after = value;
  after.replace(pos, selLength, ch);
  // Positions of the thousand separators other than the typed one, and of
  // the decimal separator, in the text as it would be.
  bool anyOther = false;
  for (int i = 0; i < after.size(); ++i) {
    // The typed character is not compared with itself.
    if (i == pos) continue;
    const QChar c = after[i];
    if (c == thousand) {
      anyOther = true;
      // A thousand separator within three places of the new character is refused. With "." as the
      // decimal separator, typing "." at 4 in 12,345 gives 12,3.45, whose "," at 2 is only two
      // places away.
      if (std::abs(i - pos) < 4) return false;
    } else if (ch == thousand && c == settings.DecimalSeparator && i > pos && i - pos < 4) {
      return false;
    }
  }
  if (ch == thousand && !anyOther) return value.size() - selLength < 4;
  return true;
}

QString MixedCase(const QString& text) {
  QString out = text;
  const int n = static_cast<int>(out.size());
  bool newWord = true;
  bool mcSeen = false;
  for (int i = 0; i < n; ++i) {
    const QChar c = out[i];
    // The case comes from the flag the previous character left. Each character then sets the flag
    // for the next one from its own original form.
    out[i] = newWord ? c.toUpper() : c.toLower();
    newWord = EndsWord(c);
    const QString done = out.left(i + 1);
    // done holds the text already cased, so mcdonald turns into McDonald and macdonald into
    // MacDonald.
    if ((i == 1 && done == QLatin1String("Mc")) || (i == 2 && done == QLatin1String("Mac"))) newWord = true;
    // Only the first " Mc" after the start counts: john mcdonald gives John McDonald.
    if (!mcSeen && i > 2 && done.endsWith(QLatin1String(" Mc"))) {
      mcSeen = true;
      newWord = true;
    }
    // Within the last three characters, a " I" or " II" capitalises the next letter too, so henry
    // iii gives Henry III.
    if (i >= n - 3 && (done.endsWith(QLatin1String(" I")) || done.endsWith(QLatin1String(" II")))) newWord = true;
  }
  return out;
}

}  // namespace controls
