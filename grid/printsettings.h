// What a grid's printout looks like: page margins and spacings (tenths of a
// millimetre), header and footer items and their places, fonts, borders,
// fitting to the page and repeated fixed rows and columns.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/print/printer.h"
#include "platform/ui/canvas.h"

namespace grid {

// The place of a header or footer item; ppNone comes first, so a value-initialised position is
// ppNone.
enum class TPrintPosition { ppNone, ppTopLeft, ppTopRight, ppTopCenter, ppBottomLeft, ppBottomRight, ppBottomCenter };
// The border layout of the printout; pbCustom is the last value.
enum class TPrintBorders {
  pbNoborder,
  pbSingle,
  pbDouble,
  pbVertical,
  pbHorizontal,
  pbAround,
  pbAroundVertical,
  pbAroundHorizontal,
  pbCustom,
};
// How the grid is fitted to the page; the settings start at fpNever.
enum class TFitToPage { fpNever, fpGrow, fpShrink, fpAlways, fpCustom };
using platform::print::TPrinterOrientation;

// Every member has a default, so a default-constructed value is a whole set of settings: no header
// or footer items, no borders, no fitting, portrait.
struct TPrintSettings {
  TPrintPosition Time = TPrintPosition::ppNone;
  TPrintPosition Date = TPrintPosition::ppNone;
  TPrintPosition PageNr = TPrintPosition::ppNone;
  TPrintPosition Title = TPrintPosition::ppNone;
  // The date pattern and the page number separator start as shown; the prefix and suffix start
  // empty.
  QString DateFormat = "dd/mm/yyyy";
  QString PageNumSep = "/";
  QString PagePrefix;
  QString PageSuffix;
  int PageNumberOffset = 0;
  int MaxPagesOffset = 0;
  QString TitleText;
  QStringList TitleLines;
  platform::ui::TFont Font;
  platform::ui::TFont HeaderFont;
  platform::ui::TFont FooterFont;
  // The margins and spacings all start at 0.
  int HeaderSize = 0;
  int FooterSize = 0;
  int LeftSize = 0;
  int RightSize = 0;
  int TitleSpacing = 0;
  int ColumnSpacing = 0;
  int RowSpacing = 0;
  TPrintBorders Borders = TPrintBorders::pbNoborder;
  platform::ui::TPenStyle BorderStyle = platform::ui::TPenStyle::psSolid;
  bool Centered = false;
  bool RepeatFixedRows = false;
  bool RepeatFixedCols = false;
  TFitToPage FitToPage = TFitToPage::fpNever;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  // Each fixed size comes with its own Use flag; both start off and at 0.
  bool UseFixedWidth = false;
  int FixedWidth = 0;
  bool UseFixedHeight = false;
  int FixedHeight = 0;
  bool NoAutoSize = false;
  bool NoAutoSizeRow = false;
  bool PrintGraphics = false;
  QString JobName;
};

}  // namespace grid
