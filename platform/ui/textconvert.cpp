#include "platform/ui/textconvert.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/exception/exception.h"
#include "platform/ui/formatsettings.h"

namespace platform::ui {
namespace {

// Converts the time of day between milliseconds and the fractional part of a TDateTime, whose
// whole part counts days.
constexpr int kMillisecondsPerDay = 86400000;
// With 'g', trailing zeros are dropped, so 0.125 is written as "0.125" and 25.0 as "25".
constexpr int kFloatDigits = 15;

// Produces, for example, "'abc' is not a valid integer value", the message the cell editor tests
// expect.
[[noreturn]] void Refuse(const QString& text, const char* what) {
  throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)).toStdString());
}

// Under a comma separator, "1,5" becomes "1.5" and is read, while "1.5" is refused because it
// already holds a point. Under a point separator the trimmed text is read unchanged.
bool TryFloat(const QString& text, double& value) {
  const QChar separator = LocaleFormatSettings().DecimalSeparator;
  QString plain = text.trimmed();
  if (separator != QLatin1Char('.')) {
    if (plain.contains(QLatin1Char('.'))) return false;
    plain.replace(separator, QLatin1Char('.'));
  }
  bool ok = false;
  value = plain.toDouble(&ok);  // the C conventions, whatever the machine's
  return ok;
}

}  // namespace

// The number is tried first, so "0" gives false and "-1" gives true. The words are then compared
// ignoring case, and anything else is refused.
bool StrToBool(const QString& text) {
  double number = 0;
  if (TryFloat(text, number)) return number != 0;
  if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  Refuse(text, "boolean value");
}

QString BoolToStr(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

int StrToInt(const QString& text) {
  bool ok = false;
  // Base 10 only. The read fails on "", "4x" or "1.5", and toInt also fails on a value outside
  // int's range.
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) Refuse(text, "integer value");
  return value;
}

double StrToFloat(const QString& text) {
  double value = 0;
  if (!TryFloat(text, value)) Refuse(text, "floating point value");
  return value;
}

QString FloatToStr(double value) {
  QString text = QString::number(value, 'g', kFloatDigits);
  // 'g' always writes a point for the fraction, so swapping it gives the user's separator.
  // Exponent forms such as "1e+20" have no point to swap.
  text.replace(QLatin1Char('.'), LocaleFormatSettings().DecimalSeparator);
  return text;
}

// The longer time formats are tried first and the first that reads wins. The result is the day
// from FromQDate plus the time as a fraction: 18:00 adds 64,800,000 / 86,400,000 = 0.75.
std::optional<TDateTime> TryStrToDateTime(const QString& text) {
  const QLocale locale;
  const QString dateFormat = LocaleFormatSettings(locale).ShortDateFormat;
  const QString trimmed = text.trimmed();
  // Each time format starts with a blank because the time follows the date after a space. The
  // empty format reads a date alone.
  for (const QString& timeFormat : {QStringLiteral(" H:m:s"), QStringLiteral(" H:m"), QString()}) {
    const QDateTime read = locale.toDateTime(trimmed, dateFormat + timeFormat);
    if (read.isValid())
      return FromQDate(read.date()) + read.time().msecsSinceStartOfDay() / static_cast<double>(kMillisecondsPerDay);
  }
  return std::nullopt;
}

TDateTime StrToDateTime(const QString& text) {
  const std::optional<TDateTime> read = TryStrToDateTime(text);
  if (!read) Refuse(text, "date and time");
  return *read;
}

QString DateTimeToStr(TDateTime value) {
  const QLocale locale;
  const QString dateFormat = LocaleFormatSettings(locale).ShortDateFormat;
  const QDate date = ToQDate(value);
  // fabs makes the fraction of a negative value also count forward from midnight.
  const double fraction = std::fabs(value - std::trunc(value));
  // A fraction a hair below a whole day must not round up into the next day.
  const int milliseconds = static_cast<int>(std::min(std::lround(fraction * kMillisecondsPerDay), kMillisecondsPerDay - 1L));
  // Midnight writes the date alone, and that text reads back through the date-only format.
  if (milliseconds == 0) return locale.toString(date, dateFormat);
  // Writing uses zero-padded "HH:mm:ss", which the "H:m:s" reading format accepts, so the text
  // round-trips to whole seconds.
  return locale.toString(QDateTime(date, QTime::fromMSecsSinceStartOfDay(milliseconds)),
                         dateFormat + QStringLiteral(" HH:mm:ss"));
}

}  // namespace platform::ui
