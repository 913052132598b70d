// The user's number and date conventions that text parsing depends on: the
// thousand and decimal separators, the date separator and the short date
// format. Functions that read numbers or dates take them as a value, so the
// same text always reads the same way in tests whatever the machine's locale.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace platform::ui {

struct TFormatSettings {
  QChar ThousandSeparator;
  QChar DecimalSeparator;
  QChar DateSeparator;
  QString ShortDateFormat;  // "d", "M" and "y" fields as in QLocale date formats
};

// The conventions of `locale`; its date separator is the first character of
// the short date format that is not a field letter (a blank when there is none).
TFormatSettings LocaleFormatSettings(const QLocale& locale = QLocale());

}  // namespace platform::ui
