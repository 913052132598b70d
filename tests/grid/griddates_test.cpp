/*
 * Tests the grid's date helpers against QDate. It covers fixed day-month-year and month-day-year
 * parsing with a two-digit year window, AddToDate stepping by years, months, days or a time, and
 * TryParseDate taking the field order and separator from a short date format. Day turns a calendar
 * day into a TDateTime through FromQDate, so every expected value is built from a QDate rather
 * than by hand.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "grid/griddates.h"

namespace grid {
namespace {

using platform::ui::FromQDate;
using platform::ui::ToQDate;

TDateTime Day(int year, int month, int day) { return FromQDate(QDate(year, month, day)); }

TEST(ParseDate, DayMonthYearAndMonthDayYear) {
  const struct {
    const char* text;
    QDate dmy, mdy;  // invalid: not a date, read as 0
  } cases[] = {
      {"3/4/25", QDate(2025, 4, 3), QDate(2025, 3, 4)},
      {"3/4/26", QDate(1926, 4, 3), QDate(1926, 3, 4)},
      {"3/4/00", QDate(2000, 4, 3), QDate(2000, 3, 4)},
      {"3/4/99", QDate(1999, 4, 3), QDate(1999, 3, 4)},
      {"03.04.2024", QDate(2024, 4, 3), QDate(2024, 3, 4)},  // a four-digit year as written
      {"3-4-1925", QDate(1925, 4, 3), QDate(1925, 3, 4)},
      {"3.4/5/25", QDate(), QDate()},      // "/" is the separator, so "3.4" is no field
      {"13/1/25", QDate(2025, 1, 13), QDate()},
      {"31/2/24", QDate(), QDate()},       // no 31 February
      {"29/2/24", QDate(2024, 2, 29), QDate()},
      {"0/4/25", QDate(), QDate()},
      {"3/0/25", QDate(), QDate()},
      {"3/4", QDate(), QDate()},
      {"3/4/25/1", QDate(), QDate()},
      {"a/4/25", QDate(), QDate()},
      {"3/4/", QDate(), QDate()},
      {"", QDate(), QDate()},
      {"3/4/10000", QDate(), QDate()},
  };
  // Each text is read in both field orders, and text that is not a date yields 0. The cases show
  // the two-digit window: years 00 and 25 fall in the 2000s, and 26 and 99 fall in the 1900s.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDateDMY(c.text), c.dmy.isValid() ? FromQDate(c.dmy) : 0) << c.text;
    EXPECT_EQ(ParseDateMDY(c.text), c.mdy.isValid() ? FromQDate(c.mdy) : 0) << c.text;
  }
}

TEST(AddToDate, SpinStepsByDayMonthYearOrTime) {
  const TDateTime start = Day(2024, 1, 31);
  const struct {
    int years, months, days;
    TDateTime time;
    TDateTime date, result;
  } cases[] = {
      {0, 0, 1, 0, start, Day(2024, 2, 1)},
      {0, 0, -31, 0, start, Day(2023, 12, 31)},
      {0, 1, 0, 0, start, Day(2024, 2, 29)},    // 31 February becomes the last day
      {0, 12, 0, 0, start, Day(2025, 1, 31)},
      {0, -1, 0, 0, start, Day(2023, 12, 31)},  // the year carries backwards
      {0, -13, 0, 0, start, Day(2022, 12, 31)},
      {1, 0, 0, 0, Day(2024, 2, 29), Day(2025, 2, 28)},
      {-4, 0, 0, 0, Day(2024, 2, 29), Day(2020, 2, 29)},
      {0, 0, 0, 0.25, start, start + 0.25},
      {1, 1, 0, 0.5, start, start + 0.5},       // more than one part given: the time
      {0, 0, 1, 0.5, start, start + 0.5},
      {1, 0, 0, 0, Day(9999, 6, 1), Day(9999, 6, 1)},  // no year 10000
      {0, -1, 0, 0, Day(1, 1, 15), Day(1, 1, 15)},
  };
  // A month step keeps the day when it exists and otherwise clamps to the month's last day, so the
  // 31st plus one month in a leap year gives the 29th. A non-zero time is added on its own,
  // whatever the other parts say. A step that would leave years 1 to 9999 leaves the date
  // unchanged.
  for (const auto& c : cases)
    EXPECT_EQ(AddToDate(c.years, c.months, c.days, c.time, c.date), c.result)
        << c.years << " " << c.months << " " << c.days << " " << c.time << " from " << ToQDate(c.date).toString().toStdString();
}

TEST(TryParseDate, FieldOrderFromTheShortDateFormat) {
  // The third character is the separator the text must use, as the case reading dotted text under
  // monthFirst shows.
  const TFormatSettings dayFirst{QLatin1Char(' '), QLatin1Char(','), QLatin1Char('.'), "dd.MM.yyyy"};
  const TFormatSettings monthFirst{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), "M/d/yy"};
  const TFormatSettings yearFirst{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('-'), "yyyy-MM-dd"};
  const struct {
    const char* text;
    const TFormatSettings& format;
    QDate date;  // invalid: false
  } cases[] = {
      {"03.04.2024", dayFirst, QDate(2024, 4, 3)},
      {"3/4/2024", monthFirst, QDate(2024, 3, 4)},
      {"2024-04-03", yearFirst, QDate(2024, 4, 3)},
      {"3/4/24", monthFirst, QDate(24, 3, 4)},  // the year as written
      {"03.04.2024", monthFirst, QDate()},      // another separator
      {"31.02.2024", dayFirst, QDate()},
      {"00.04.2024", dayFirst, QDate()},
      {"03.00.2024", dayFirst, QDate()},
      {"32.01.2024", dayFirst, QDate()},
      {"03.13.2024", dayFirst, QDate()},
      {"03.04.0", dayFirst, QDate()},           // there is no year 0
      {"03.04", dayFirst, QDate()},
      {"03.04.2024.1", dayFirst, QDate()},
      {"x.04.2024", dayFirst, QDate()},
      {"", dayFirst, QDate()},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that each failed parse can be checked to leave its output untouched.
    TDateTime date = -1;
    EXPECT_EQ(TryParseDate(c.text, date, c.format), c.date.isValid()) << c.text;
    EXPECT_EQ(date, c.date.isValid() ? FromQDate(c.date) : -1) << c.text;
  }

  // Under the short date format MMMM, text that parses under M/d/yy is not accepted.
  const TFormatSettings noFields{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('/'), "MMMM"};
  TDateTime date = -1;
  EXPECT_FALSE(TryParseDate("1/2/2024", date, noFields));
}

}  // namespace
}  // namespace grid
