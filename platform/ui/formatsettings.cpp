/*
 * Takes a snapshot of a QLocale's separators and short date format as a plain value for parsers.
 */
#include "platform/ui/formatsettings.h"

namespace platform::ui {
namespace {

// A separator the locale leaves empty becomes a null QChar instead of an out-of-range read.
QChar FirstOf(const QString& text) { return text.isEmpty() ? QChar() : text.front(); }

QChar DateSeparatorOf(const QString& format) {
  for (const QChar c : format)
    if (!c.isLetter()) return c;
  return QLatin1Char(' ');
}

}  // namespace

TFormatSettings LocaleFormatSettings(const QLocale& locale) {
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  return {FirstOf(locale.groupSeparator()), FirstOf(locale.decimalPoint()), DateSeparatorOf(shortDate), shortDate};
}

}  // namespace platform::ui
