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
  if (!(std::fabs(day) < kDaysInRange)) return QDate();
  return QDate::fromJulianDay(kDayZeroJulianDay + static_cast<qint64>(day));
}

TDateTime FromQDate(const QDate& date) { return static_cast<TDateTime>(date.toJulianDay() - kDayZeroJulianDay); }

}  // namespace platform::ui
