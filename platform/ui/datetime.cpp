/*
 * Converts date-times to and from QDate through Julian day numbers offset by day 0's Julian day,
 * and writes a date-time as text by scanning a format string. TryEncodeDate checks the year range
 * and lets QDate reject days that do not exist before converting. FormatDateTime reads the format
 * in runs of one letter, ignoring case, and copies quoted text unchanged.
 */
#include "platform/ui/datetime.h"

#include <cmath>

namespace platform::ui {
namespace {

// Julian day number of 30 December 1899, day 0 of the date-time scale.
constexpr qint64 kDayZeroJulianDay = 2415019;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

}  // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return FromQDate(date);
}

QDate ToQDate(TDateTime dateTime) {
  // The whole part is the day, also before day 0 (the fraction is always the time).
  const double day = std::trunc(dateTime);
  constexpr double kDaysInRange = 4.0e6;  // comfortably beyond 1..9999 either way
  // The negated test also turns away NaN, since every comparison with NaN is false, and the bound
  // keeps the cast to qint64 in range.
  if (!(std::fabs(day) < kDaysInRange)) return QDate();
  return QDate::fromJulianDay(kDayZeroJulianDay + static_cast<qint64>(day));
}

// For example, 1 January 1900 has Julian day 2415021, which gives 2.0.
TDateTime FromQDate(const QDate& date) { return static_cast<TDateTime>(date.toJulianDay() - kDayZeroJulianDay); }

QString FormatDateTime(const QString& format, const QDateTime& value) {
  const QDate date = value.date();
  const QTime time = value.time();
  QString out;
  bool afterHour = false;  // an "m" that follows an hour means the minute
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // When the closing quote is missing, the rest of the format is copied as text.
      const qsizetype end = format.indexOf(c, i + 1);
      const qsizetype stop = end < 0 ? format.size() : end;
      out += format.mid(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run].toLower() == c.toLower()) ++run;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    switch (c.toLower().unicode()) {
      case 'd':
        out += run >= 2 ? two(date.day()) : QString::number(date.day());
        afterHour = false;
        break;
      case 'm':
        if (afterHour) out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
        else out += run >= 2 ? two(date.month()) : QString::number(date.month());
        afterHour = false;
        break;
      case 'y':
        // A run of three or more letters gives the four-digit year, and a shorter run gives its
        // last two digits: 2024 gives "24".
        out += run >= 3 ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')) : two(date.year() % 100);
        afterHour = false;
        break;
      case 'h':
        out += run >= 2 ? two(time.hour()) : QString::number(time.hour());
        afterHour = true;
        break;
      case 'n':
        out += run >= 2 ? two(time.minute()) : QString::number(time.minute());
        afterHour = false;
        break;
      case 's':
        out += run >= 2 ? two(time.second()) : QString::number(time.second());
        afterHour = false;
        break;
      default:
        // Other characters leave afterHour as it is, so in "hh:mm" the colon is copied and "mm"
        // still gives the minute.
        out += format.mid(i, run);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace platform::ui
