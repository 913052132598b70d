/*
 * Forwards each call unchanged to a non-public member of TProStringGrid, so code outside the grid
 * can reach the inplace editor, cell drawing and canvas preparation, cell selection and the parked
 * selection. Only PlaceFooterPanel goes through the grid's private part d_ rather than the grid
 * itself.
 */
#include "grid/prostringgridaccess.h"

#include "grid/prostringgrid/private.h"

namespace grid {

platform::ui::TInplaceEdit* ProStringGridAccess::InplaceEditor(const TProStringGrid& grid) {
  return grid.InplaceEditor();
}

void ProStringGridAccess::PlaceFooterPanel(TProStringGrid& grid) { grid.d_->PlaceFooterPanel(); }

void ProStringGridAccess::UnparkSelection(TProStringGrid& grid) { grid.UnparkSelection(); }

void ProStringGridAccess::DrawCellText(TProStringGrid& grid, TCanvas& canvas, int col, int row, const TRect& rect,
                                       TGridDrawState state) {
  grid.DrawCellText(canvas, col, row, rect, state);
}

void ProStringGridAccess::PrepareCellCanvas(TProStringGrid& grid, int col, int row, TGridDrawState& state,
                                            TAlignment& hAlign, TVAlignment& vAlign, TFont& font, TBrush& brush,
                                            bool print) {
  grid.PrepareCellCanvas(col, row, state, hAlign, vAlign, font, brush, print);
}

bool ProStringGridAccess::SelectCell(TProStringGrid& grid, int col, int row) { return grid.SelectCell(col, row); }

}  // namespace grid
