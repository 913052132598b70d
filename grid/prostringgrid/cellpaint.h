// What the painting steps of one grid cell hand on to each other: the cell,
// its rectangle and state, its alignments, its graphic and where the text
// went. Only the grid's painting files include it.
#pragma once

#include <QString>

#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/drawtext.h"

namespace grid {

// Text drawing flags of the alignments and of the wrapping switch, indexed
// by the enumerations' order.
inline constexpr unsigned kHorzAlignFlags[] = {platform::ui::DT_LEFT, platform::ui::DT_RIGHT, platform::ui::DT_CENTER};
inline constexpr unsigned kVertAlignFlags[] = {platform::ui::DT_TOP, platform::ui::DT_VCENTER, platform::ui::DT_BOTTOM};
inline constexpr unsigned kWrapFlag = platform::ui::DT_WORDBREAK | platform::ui::DT_EDITCONTROL;

struct TProStringGrid::Private::CellPaint {
  int col = 0;      // display column
  int realCol = 0;  // the column of the cell store
  int row = 0;
  TRect rect;  // the cell's rectangle as the step at hand sees it
  TGridDrawState state;
  TAlignment hAlign = TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  bool fixed = false;

  TCellGraphic* graphic = nullptr;
  int graphicWidth = 0;
  int graphicHeight = 0;
  bool textShown = true;  // the text is drawn beside the graphic
  TCellHAlign graphicHAlign = TCellHAlign::haLeft;
  TCellVAlign graphicVAlign = TCellVAlign::vaTop;

  bool gradient = false;       // the fixed-cell gradient is the background
  TColor background = platform::ui::clNone;  // the colour the background was filled with
  bool drawnSelected = false;  // the cell shows the selection colours
  TColor urlColor = platform::ui::clBlue;
  QString text;       // the text as shown
  int textWidth = 0;  // its measured width + 2, for graphics placed by the text
};

// The flag of a selection-flag list at `index`; a flag the list never grew
// to is clear.
inline bool Flagged(const TIntList& list, int index) {
  return index >= 0 && index < list.Count() && list.Items(index) != 0;
}

// The wrapping flags of a grid's plain text: word breaks with WordWrap;
// otherwise one line, unless Multilinecells keeps the line breaks.
inline unsigned WrapFlags(bool wordWrap, bool multilineCells) {
  if (wordWrap) return kWrapFlag;
  return multilineCells ? 0u : static_cast<unsigned>(platform::ui::DT_SINGLELINE);
}

}  // namespace grid
