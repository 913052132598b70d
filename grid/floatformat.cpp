/*
 * Turns doubles into cell text. FormatFloat copies the format's literal characters and expands its
 * single conversion through QString::number in the C locale. Localise then swaps in the user's
 * decimal separator and, for n, adds thousand separators. FloatToStr takes the same Localise path
 * in general form. A malformed or second conversion throws through InvalidFormat.
 */
#include "grid/floatformat.h"

#include <cmath>

#include "platform/exception/exception.h"

namespace grid {
namespace {

constexpr int kGeneralDigits = 15;
constexpr int kDefaultFixedDigits = 2;

[[noreturn]] void InvalidFormat(const QString& format) {
  throw platform::EConvertError("Format '" + format.toStdString() + "' invalid or incompatible with argument");
}

// The C-locale number text in the user's separators; `grouped` adds
// thousand separators to the integer part.
QString Localise(const QString& number, bool grouped, const platform::ui::TFormatSettings& settings) {
  QString integer = number, rest;
  const qsizetype point = number.indexOf(QLatin1Char('.'));
  const qsizetype exponent = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  // The integer part ends at the point, or at the exponent when there is no point; only a point is
  // replaced, so "1E+20" keeps its exponent as it is.
  const qsizetype split = point >= 0 ? point : exponent;
  if (split >= 0) {
    integer = number.left(split);
    rest = number.mid(split);
    if (point >= 0) rest[0] = settings.DecimalSeparator;
  }
  if (grouped) {
    const qsizetype digitsStart = integer.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Inserting from the right keeps earlier positions valid, and stopping above digitsStart keeps
    // a separator off the front or after the minus; e.g. "-1234567" becomes "-1,234,567" with ","
    // as separator.
    for (qsizetype i = integer.size() - 3; i > digitsStart; i -= 3) integer.insert(i, settings.ThousandSeparator);
  }
  return integer + rest;
}

}  // namespace

QString FormatFloat(const QString& format, double value, const platform::ui::TFormatSettings& settings) {
  QString result;
  bool converted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c != QLatin1Char('%')) {
      result += c;
      continue;
    }
    if (++i >= format.size()) InvalidFormat(format);
    if (format[i] == QLatin1Char('%')) {
      result += QLatin1Char('%');
      continue;
    }
    const bool leftAlign = format[i] == QLatin1Char('-');
    if (leftAlign) ++i;
    int width = 0;
    while (i < format.size() && format[i].isDigit()) width = width * 10 + format[i++].digitValue();
    int precision = -1;
    // A "." with no digits gives precision 0, unlike -1 for no "." at all, which picks the default
    // digits below.
    if (i < format.size() && format[i] == QLatin1Char('.')) {
      precision = 0;
      while (++i < format.size() && format[i].isDigit()) precision = precision * 10 + format[i].digitValue();
    }
    // A second conversion, or a specification cut off at the end, throws because there is only one
    // value to fill in.
    if (i >= format.size() || converted) InvalidFormat(format);
    QString number;
    switch (format[i].toLower().unicode()) {
      // Letters are matched case-blind, so "%F" also works; e.g. "%8.1f" of 3.14159 gives five
      // spaces and then "3.1".
      case 'f': number = Localise(QString::number(value, 'f', precision < 0 ? kDefaultFixedDigits : precision), false, settings); break;
      case 'n': number = Localise(QString::number(value, 'f', precision < 0 ? kDefaultFixedDigits : precision), true, settings); break;
      case 'e': number = Localise(QString::number(value, 'E', precision < 0 ? kGeneralDigits : precision), false, settings); break;
      case 'g': number = Localise(QString::number(value, 'G', precision < 0 ? kGeneralDigits : precision), false, settings); break;
      default: InvalidFormat(format);
    }
    converted = true;
    const QChar pad = QLatin1Char(' ');
    // Width only pads and never cuts a longer number.
    result += leftAlign ? number.leftJustified(width, pad) : number.rightJustified(width, pad);
  }
  return result;
}

QString FloatToStr(double value, const platform::ui::TFormatSettings& settings) {
  // E.g. 0.1 gives "0.1" and 1e20 gives "1E+20".
  return Localise(QString::number(value, 'G', kGeneralDigits), false, settings);
}

}  // namespace grid
