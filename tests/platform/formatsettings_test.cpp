/*
 * Checks that LocaleFormatSettings takes the thousand, decimal and date separators and the short
 * date format from the QLocale it is given.
 */
#include <gtest/gtest.h>

#include "platform/ui/formatsettings.h"

namespace platform::ui {
namespace {

TEST(FormatSettings, TakenFromTheLocale) {
  const struct {
    QLocale locale;
    char thousand, decimal, date;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), '.', ',', '.'},
      {QLocale(QLocale::English, QLocale::UnitedStates), ',', '.', '/'},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), ',', '.', '/'},
  };
  // Germany swaps the separators of the English locales, using dot for thousands and comma for
  // decimals. The short date format must match the locale's own ShortFormat text exactly.
  for (const auto& c : cases) {
    const TFormatSettings settings = LocaleFormatSettings(c.locale);
    const std::string name = c.locale.name().toStdString();
    EXPECT_EQ(settings.ThousandSeparator, QLatin1Char(c.thousand)) << name;
    EXPECT_EQ(settings.DecimalSeparator, QLatin1Char(c.decimal)) << name;
    EXPECT_EQ(settings.DateSeparator, QLatin1Char(c.date)) << name;
    EXPECT_EQ(settings.ShortDateFormat, c.locale.dateFormat(QLocale::ShortFormat)) << name;
  }
}

}  // namespace
}  // namespace platform::ui
