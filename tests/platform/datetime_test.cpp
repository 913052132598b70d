/*
 * Checks the day-number form of dates, with day 0 at 1899-12-30, and the text formatting of a date
 * and time. The day number is converted three ways: from a QDate, back to a QDate, and from year,
 * month and day. The tests also cover which calendar days can be encoded and how the format
 * letters and quotes are read.
 */
#include <gtest/gtest.h>

#include "platform/ui/datetime.h"

namespace platform::ui {
namespace {

// Each case must give the same number from FromQDate and TryEncodeDate, and must give the same
// date back from ToQDate. In the 1900 case, 1900-01-01 is day 2 and 1900-02-28 is day 60, so
// 1900-03-01 is day 61: no February 29 is counted for 1900.
TEST(DateTime, DaysCountFromTheLastDaysOf1899) {
  const struct {
    QDate date;
    TDateTime value;
  } cases[] = {
      {QDate(1899, 12, 30), 0},
      {QDate(1899, 12, 31), 1},
      {QDate(1899, 12, 29), -1},
      {QDate(1900, 3, 1), 61},
      {QDate(2024, 1, 1), 45292},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromQDate(c.date), c.value) << c.date.toString().toStdString();
    EXPECT_EQ(ToQDate(c.value), c.date) << c.value;
    EXPECT_EQ(TryEncodeDate(c.date.year(), c.date.month(), c.date.day()), c.value);
  }
  EXPECT_EQ(ToQDate(45292.75), QDate(2024, 1, 1));  // the time of day is no part of the day
  // Only the whole part is taken, so -1.5 is day -1 (1899-12-29), not day -2.
  EXPECT_EQ(ToQDate(-1.5), QDate(1899, 12, 29));
  // A day count far past any calendar gives an invalid QDate rather than a wrapped one.
  EXPECT_FALSE(ToQDate(1e300).isValid());
}

// Years 1 to 9999 are the range, and February 29 encodes only in a leap year.
TEST(DateTime, OnlyDaysThatExistEncode) {
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29));
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29));
  EXPECT_FALSE(TryEncodeDate(2024, 0, 1));
  EXPECT_FALSE(TryEncodeDate(2024, 1, 0));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1));
  EXPECT_TRUE(TryEncodeDate(1, 1, 1));
  EXPECT_TRUE(TryEncodeDate(9999, 12, 31));
}

TEST(DateTime, FormatsWithTheLibraryLetters) {
  const QDateTime when(QDate(2024, 3, 5), QTime(7, 4, 9));
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"  dd/mm/yyyy", "  05/03/2024"},  // leading blanks stay
      {"d.m.yy", "5.3.24"},
      {"hh:nn", "07:04"},
      {"h:mm:ss", "7:04:09"},  // m after an hour is the minute
      {"dd/mm hh:mm", "05/03 07:04"},
      {"'dd' \"mm\" yyyy", "dd mm 2024"},
      {"'open", "open"},  // an unclosed quote runs to the end
      {"", ""},
  };
  // The date is 5 March 2024 and the time is 07:04:09, so "d" gives 5 and "dd" gives 05.
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, when), QString(c.text)) << c.format;
}

}  // namespace
}  // namespace platform::ui
