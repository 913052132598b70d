// The filter condition language of the grid: a cell text is tested against
// conditions such as ">10 & <20", "a*;b*" or "!x?z". Sub-conditions joined
// by "&" (and) or ";", "^", "|" (or) are combined strictly left to right;
// each is a comparison (">", ">=", "<", "<=": numbers, else dates, else
// texts) or a wildcard pattern ("*", "?", "!" negates, quotes are ignored).
// Conditions are typed by the user, so every input gives an answer in time
// proportional to the product of the two lengths at most.
#pragma once

#include <QString>

#include "platform/ui/formatsettings.h"

namespace grid {

using platform::ui::TFormatSettings;

// Whether `value` satisfies `condition`.
bool MatchCondition(const QString& condition, const QString& value, bool caseSensitive,
                    const TFormatSettings& format = platform::ui::LocaleFormatSettings());
// Whether `value` satisfies the single condition `mask`; both are upper-cased
// first unless `caseSensitive`.
bool MatchStr(const QString& mask, const QString& value, bool caseSensitive,
              const TFormatSettings& format = platform::ui::LocaleFormatSettings());
// Whether `value` satisfies the single condition `mask`, case as given.
bool MatchMask(const QString& mask, const QString& value,
               const TFormatSettings& format = platform::ui::LocaleFormatSettings());

}  // namespace grid
