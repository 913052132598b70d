/*
 * Writers of the option objects a grid owns, each holding a reference to its grid. Most
 * look-changing writers go through StoreAndRepaint, which stores the value and then invalidates
 * the grid so the next paint uses it. Band colours and lengths repaint only while the bands are
 * active, and the node writers skip both store and repaint when the value is unchanged. SetRow
 * checks the grid and SetStretch drives it instead of repainting.
 */
#include "grid/gridoptions.h"

#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"

namespace grid {
namespace {

// Stores a setting that changes how the grid looks and repaints it.
template <class T>
void StoreAndRepaint(TProStringGrid& grid, T& field, const T& value) {
  field = value;
  grid.Invalidate();
}

}  // namespace

void TSortSettings::SetRow(int value) {
  // Only a row above FixedRows raises: with one fixed row, 1 is kept and 2 raises with row_
  // unchanged.
  if (value > grid_.FixedRows()) throw platform::Exception("Sort row should be smaller than number of fixed rows");
  row_ = value;
}

void TControlLook::SetColor(platform::ui::TColor value) { StoreAndRepaint(grid_, color_, value); }
void TControlLook::SetCheckSize(int value) { StoreAndRepaint(grid_, checkSize_, value); }
void TControlLook::SetRadioSize(int value) { StoreAndRepaint(grid_, radioSize_, value); }
void TControlLook::SetControlStyle(TControlStyle value) { StoreAndRepaint(grid_, controlStyle_, value); }
void TControlLook::SetFlatButton(bool value) { StoreAndRepaint(grid_, flatButton_, value); }
void TControlLook::SetCheckedGlyph(const QImage& value) { StoreAndRepaint(grid_, checkedGlyph_, value); }
void TControlLook::SetUnCheckedGlyph(const QImage& value) { StoreAndRepaint(grid_, unCheckedGlyph_, value); }
void TControlLook::SetRadioOnGlyph(const QImage& value) { StoreAndRepaint(grid_, radioOnGlyph_, value); }
void TControlLook::SetRadioOffGlyph(const QImage& value) { StoreAndRepaint(grid_, radioOffGlyph_, value); }

void TBands::SetActive(bool value) { StoreAndRepaint(grid_, active_, value); }

// Inactive bands are not drawn, so their colours and lengths can change without a repaint;
// SetActive repaints either way.
void TBands::Changed() {
  if (active_) grid_.Invalidate();
}

void TBands::SetPrimaryColor(platform::ui::TColor value) {
  primaryColor_ = value;
  Changed();
}

void TBands::SetPrimaryLength(int value) {
  primaryLength_ = value;
  Changed();
}

void TBands::SetSecondaryColor(platform::ui::TColor value) {
  secondaryColor_ = value;
  Changed();
}

void TBands::SetSecondaryLength(int value) {
  secondaryLength_ = value;
  Changed();
}

void TBackGround::SetTop(int value) { StoreAndRepaint(grid_, top_, value); }
void TBackGround::SetLeft(int value) { StoreAndRepaint(grid_, left_, value); }
void TBackGround::SetDisplay(TBackGroundDisplay value) { StoreAndRepaint(grid_, display_, value); }
void TBackGround::SetCells(TBackGroundCells value) { StoreAndRepaint(grid_, cells_, value); }
void TBackGround::SetBitmap(const QImage& value) { StoreAndRepaint(grid_, bitmap_, value); }

void TCellNode::SetNodeType(TCellNodeType value) {
  if (value != nodeType_) StoreAndRepaint(grid_, nodeType_, value);
}

void TCellNode::SetShowTree(bool value) {
  if (value != showTree_) StoreAndRepaint(grid_, showTree_, value);
}

void TColumnSize::SetStretch(bool value) {
  // The switch is stored first because the grid's StretchColumn returns without change while
  // Stretch() is false; an index at or beyond ColCount raises after the switch is already stored.
  stretch_ = value;
  grid_.StretchColumn(StretchColumn);
}

}  // namespace grid
