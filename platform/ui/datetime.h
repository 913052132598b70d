// Date-times as the component libraries keep them: a double counting days
// since 30 December 1899, the fraction being the time of day. Sorting and
// filtering compare these numbers directly, and 0 stands for "no date".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform::ui {

using TDateTime = double;

// The date-time of midnight on the given day; nothing when the day does not
// exist or the year lies outside 1..9999.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);

// The calendar day of a date-time (its time of day ignored; an invalid QDate
// for a value far outside the calendar), and back.
QDate ToQDate(TDateTime dateTime);
TDateTime FromQDate(const QDate& date);

// `value` written in the class library's date-time format: d, dd, m, mm, yy,
// yyyy for the day, month and year, h, hh, n, nn, s, ss for the time (m
// right after an hour is the minute), text in single or double quotes as it
// stands, and every other character as itself ("  dd/mm/yyyy" keeps its
// leading blanks).
QString FormatDateTime(const QString& format, const QDateTime& value);

}  // namespace platform::ui
