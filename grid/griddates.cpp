/*
 * Reads dates typed into cells and steps them. The short-date readers split the text at two
 * separators with ThreeFields and read each part with ReadField. They then hand the year, month
 * and day to TryEncodeDate, which refuses days that do not exist. AddToDate moves a date by days,
 * calendar months or years, and EncodeClampedDate clamps the day. DateSeries decides from two cell
 * texts whether they hold dates or times of day and keeps a start and a step, from which Value
 * writes each later member.
 */
#include "grid/griddates.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <array>
#include <optional>

#include "platform/ui/textconvert.h"

namespace grid {
namespace {

using platform::ui::TryEncodeDate;

constexpr int kTwoDigitYearLimit = 100;
constexpr int kLastYearOf1900s = 25;  // two-digit years above this are 19xx
constexpr QChar kTimeSeparator = QLatin1Char(':');
// Used to wrap a time-of-day series past midnight in either direction.
constexpr long long kMsPerDay = 24LL * 60 * 60 * 1000;

std::optional<int> ReadField(const QString& field) {
  bool ok = false;
  // Spaces around a field are allowed; an empty or non-numeric field reads as nothing.
  const int value = field.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

int FullYear(int year) {
  if (year < 0 || year >= kTwoDigitYearLimit) return year;
  // E.g. 7 gives 2007 and 99 gives 1999.
  return year > kLastYearOf1900s ? 1900 + year : 2000 + year;
}

// The three fields of `text` cut at the first two `separator`s (the third
// keeps any further separators); nothing when there are fewer than two.
std::optional<std::array<QString, 3>> ThreeFields(const QString& text, QChar separator) {
  const qsizetype first = text.indexOf(separator);
  if (first < 0) return std::nullopt;
  const qsizetype second = text.indexOf(separator, first + 1);
  if (second < 0) return std::nullopt;
  return std::array<QString, 3>{text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
}

TDateTime ParseShortDate(const QString& text, bool monthFirst) {
  QChar separator = QLatin1Char('-');
  // "/" wins over "." and "-" applies only when neither appears, so "1.2-2020" splits at "."
  // alone, finds one separator and yields 0.
  for (const QChar candidate : {QLatin1Char('/'), QLatin1Char('.')}) {
    if (text.contains(candidate)) {
      separator = candidate;
      break;
    }
  }
  const auto fields = ThreeFields(text, separator);
  if (!fields) return 0;
  const auto first = ReadField((*fields)[0]);
  const auto second = ReadField((*fields)[1]);
  const auto year = ReadField((*fields)[2]);
  if (!first || !second || !year) return 0;
  const int day = monthFirst ? *second : *first;
  const int month = monthFirst ? *first : *second;
  // value_or(0) turns an impossible day, such as 31 April, into the 0 of "not a date".
  return TryEncodeDate(FullYear(*year), month, day).value_or(0);
}

// The day `day` of the given month, or its last day when it has fewer.
std::optional<TDateTime> EncodeClampedDate(int year, int month, int day) {
  const QDate firstOfMonth(year, month, 1);
  // Checking the first of the month rejects a bad year or month before daysInMonth is asked; e.g.
  // 31 January plus one month becomes 28 or 29 February.
  if (!firstOfMonth.isValid()) return std::nullopt;
  return TryEncodeDate(year, month, std::min(day, firstOfMonth.daysInMonth()));
}

}  // namespace

TDateTime ParseDateDMY(const QString& text) { return ParseShortDate(text, false); }

TDateTime ParseDateMDY(const QString& text) { return ParseShortDate(text, true); }

TDateTime AddToDate(int years, int months, int days, TDateTime time, TDateTime date) {
  // Exactly one of years, months or days may be nonzero, with time 0, to pick a calendar step;
  // anything else, all zero included, falls through to adding time.
  const bool onlyDays = days != 0 && years == 0 && months == 0 && time == 0;
  const bool onlyYears = years != 0 && months == 0 && days == 0 && time == 0;
  const bool onlyMonths = months != 0 && years == 0 && days == 0 && time == 0;
  if (onlyDays) return date + days;
  if (!onlyYears && !onlyMonths) return date + time;

  const QDate current = platform::ui::ToQDate(date);
  if (!current.isValid()) return date;
  std::optional<TDateTime> moved;
  if (onlyYears) {
    moved = EncodeClampedDate(current.year() + years, current.month(), current.day());
  } else {
    // Months counted from year 0 so that the year carries either way.
    const long long monthIndex = static_cast<long long>(current.year()) * 12 + (current.month() - 1) + months;
    // This is floor division for negatives: monthIndex -1 gives year -1 and month 12, where plain
    // division would give year 0. January 2024 minus 2 months gives index 24286, which is year
    // 2023 and month 11.
    const long long year = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    // Years outside 1..9999 give no date, so the step leaves the original date.
    if (year >= 1 && year <= 9999) moved = EncodeClampedDate(static_cast<int>(year), month, current.day());
  }
  return moved.value_or(date);
}

bool TryParseDate(const QString& text, TDateTime& date, const TFormatSettings& format) {
  // Only the first D, M and Y of the upper-cased format count, so "dd/MM/yyyy" and "d.m.yy" give
  // the same order.
  const QString order = format.ShortDateFormat.toUpper();
  const qsizetype dayAt = order.indexOf(QLatin1Char('D'));
  const qsizetype monthAt = order.indexOf(QLatin1Char('M'));
  const qsizetype yearAt = order.indexOf(QLatin1Char('Y'));
  if (dayAt < 0 || monthAt < 0 || yearAt < 0) return false;

  const auto fields = ThreeFields(text, format.DateSeparator);
  if (!fields) return false;
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ReadField((*fields)[i]);
    if (!number) return false;
    numbers[i] = *number;
  }
  // A field's place among the three is how many fields the format puts before it.
  auto place = [&](qsizetype at) { return (at > dayAt) + (at > monthAt) + (at > yearAt); };
  const int day = numbers[place(dayAt)];
  const int month = numbers[place(monthAt)];
  const int year = numbers[place(yearAt)];
  // Days of 32 and up and months of 13 and up are refused here; smaller values are left to
  // TryEncodeDate.
  if (day >= 32 || month >= 13) return false;
  const auto encoded = TryEncodeDate(year, month, day);
  if (!encoded) return false;
  date = *encoded;
  return true;
}

namespace {

struct TimeOfDayText {
  QTime time;
  QString format;  // how the text writes it, for the values that follow
};

std::optional<TimeOfDayText> ReadTimeOfDay(const QString& text) {
  const QString trimmed = text.trimmed();
  // The format with seconds is tried first, so "9:30:15" keeps them.
  for (const QString& format : {QStringLiteral("H:m:s"), QStringLiteral("H:m")}) {
    const QTime time = QTime::fromString(trimmed, format);
    if (!time.isValid()) continue;
    // A separator at index 2 means a two-digit hour, as in "09:30", so the series keeps the
    // leading zero; minutes and seconds are always written with two digits.
    const bool leadingZero = trimmed.indexOf(kTimeSeparator) == 2;
    QString written = leadingZero ? QStringLiteral("HH:mm") : QStringLiteral("H:mm");
    if (format.size() > 3) written += QStringLiteral(":ss");
    return TimeOfDayText{time, written};
  }
  return std::nullopt;
}

}  // namespace

std::optional<DateSeries> DateSeries::Begun(const QString& first, const QString& second) {
  DateSeries series;
  const QChar dateSeparator = platform::ui::LocaleFormatSettings().DateSeparator;
  // Dates are tried first. Each text is read whole by TryStrToDateTime, and the step is the
  // difference of the two day numbers.
  if (first.contains(dateSeparator) && second.contains(dateSeparator)) {
    const auto a = platform::ui::TryStrToDateTime(first), b = platform::ui::TryStrToDateTime(second);
    if (!a || !b) return std::nullopt;
    series.start_ = *a;
    series.step_ = *b - *a;
    return series;
  }
  // Otherwise both texts must hold ":" and read as times; the first text decides how every value
  // is written.
  if (!first.contains(kTimeSeparator) || !second.contains(kTimeSeparator)) return std::nullopt;
  const auto a = ReadTimeOfDay(first), b = ReadTimeOfDay(second);
  if (!a || !b) return std::nullopt;
  series.timesOfDay_ = true;
  series.startMs_ = a->time.msecsSinceStartOfDay();
  // A later second time gives a negative step, e.g. 10:00 then 9:30 counts down by 30 minutes.
  series.stepMs_ = b->time.msecsSinceStartOfDay() - series.startMs_;
  series.timeFormat_ = a->format;
  return series;
}

std::optional<QString> DateSeries::Value(int index) const {
  if (timesOfDay_) {
    // The double modulo keeps negative sums in range: start 00:30, step -60 minutes, index 1 gives
    // -30 minutes, which wraps to 23:30.
    const long long ms = ((startMs_ + stepMs_ * index) % kMsPerDay + kMsPerDay) % kMsPerDay;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)).toString(timeFormat_);
  }
  // Index 0 gives the first value itself, and a negative index steps back.
  const TDateTime value = start_ + step_ * index;
  const QDate day = platform::ui::ToQDate(value);
  if (!day.isValid() || day.year() < 1 || day.year() > 9999) return std::nullopt;
  return platform::ui::DateTimeToStr(value);
}

}  // namespace grid
