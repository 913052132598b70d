// Numbers written into cells: a printf-style float format (as the grid's
// FloatFormat holds it) and the shortest general form, both with the user's
// decimal separator, so that the number reads back the same way.
#pragma once

#include <QString>

#include "platform/ui/formatsettings.h"

namespace grid {

// `format` with its one conversion "%[-][width][.precision]X" filled with
// `value`; X is f (fixed), n (fixed with thousand separators), e
// (exponent) or g (general); "%%" writes "%". Raises platform::EConvertError
// for any other conversion or a second one, which would have no value.
QString FormatFloat(const QString& format, double value,
                    const platform::ui::TFormatSettings& settings = platform::ui::LocaleFormatSettings());

// The value in its shortest general form (up to 15 significant digits).
QString FloatToStr(double value, const platform::ui::TFormatSettings& settings = platform::ui::LocaleFormatSettings());

}  // namespace grid
