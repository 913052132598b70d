// What the grid's companions (its floating footer and footer panel, its
// in-place editor and the edit link of a custom editor) reach of the grid
// beyond its public contract. The grid befriends this class alone, so what
// the companions may reach is listed in one place.
#pragma once

#include "grid/prostringgrid.h"

namespace grid {

class ProStringGridAccess {
 public:
  // The grid's text editor; null while it has none.
  static platform::ui::TInplaceEdit* InplaceEditor(const TProStringGrid& grid);
  static void PlaceFooterPanel(TProStringGrid& grid);
  static void UnparkSelection(TProStringGrid& grid);
  static void DrawCellText(TProStringGrid& grid, TCanvas& canvas, int col, int row, const TRect& rect,
                           TGridDrawState state);
  static void PrepareCellCanvas(TProStringGrid& grid, int col, int row, TGridDrawState& state, TAlignment& hAlign,
                                TVAlignment& vAlign, TFont& font, TBrush& brush, bool print);
  static bool SelectCell(TProStringGrid& grid, int col, int row);
};

}  // namespace grid
