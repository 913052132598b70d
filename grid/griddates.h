// Dates typed into cells: reading day-month-year and month-day-year short
// dates, reading a date in the user's short date format, and the date steps
// of the spin editors. Dates are TDateTime day numbers; 0 means "not a date"
// wherever a number is returned.
#pragma once

#include <QString>
#include <optional>

#include "platform/ui/datetime.h"
#include "platform/ui/formatsettings.h"

namespace grid {

using platform::ui::TDateTime;
using platform::ui::TFormatSettings;

// Reads day, month and year separated by the first of "/", "." or "-" that
// the text holds. A year below 100 is two-digit (above 25 in the 1900s, else
// in the 2000s); a longer year is taken as written. 0 when a field does not
// read or the day does not exist.
TDateTime ParseDateDMY(const QString& text);
// The same with the month first.
TDateTime ParseDateMDY(const QString& text);

// One spin step: with only `days` given the date moves by days; with only
// `years` or only `months` it becomes midnight of the day so many calendar
// years or months on (a day the target month lacks becomes its last day);
// otherwise `time` is added. A step out of the years 1..9999 leaves `date`.
TDateTime AddToDate(int years, int months, int days, TDateTime time, TDateTime date);

// Reads `text` as three numbers in the field order of the short date format,
// split at the first two date separators; the year is taken as written.
// False, with `date` unchanged, when a field does not read or the day does not exist.
bool TryParseDate(const QString& text, TDateTime& date,
                  const TFormatSettings& format = platform::ui::LocaleFormatSettings());

// The series of dates or times of day that two cell texts begin, continued
// by their difference (a paste that fills a larger selection).
class DateSeries {
 public:
  // Nothing unless both texts hold the user's date separator and read as
  // dates in the short date format (a time may follow), or both hold the
  // time separator and read as times of day ("9:30", "09:30:15").
  static std::optional<DateSeries> Begun(const QString& first, const QString& second);
  // The value `index` steps on from the first, written as the first is
  // written (dates in the short date format, times with or without seconds
  // and leading zero, wrapping past midnight); nothing for a date outside
  // the calendar.
  std::optional<QString> Value(int index) const;

 private:
  DateSeries() = default;
  bool timesOfDay_ = false;
  TDateTime start_ = 0, step_ = 0;  // dates
  long long startMs_ = 0, stepMs_ = 0;  // times of day
  QString timeFormat_;
};

}  // namespace grid
