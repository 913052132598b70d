/*
 * Implements the cell properties' setters, which have the grid repaint the owning cell, the
 * overlay of the cell's own brush and font settings, and the copy of settings from another cell.
 */
#include "grid/cellproperties.h"

#include "grid/basegrid.h"

namespace grid {

TCellProperties::TCellProperties(TBaseGrid* grid, int col, int row) : OwnerCol(col), OwnerRow(row), grid_(grid) {}

void TCellProperties::RepaintBlock() {
  // Without a grid the setters only store their value.
  if (grid_) grid_->RepaintRealCell(OwnerCol, OwnerRow);
}

void TCellProperties::SetBrushColor(platform::ui::TColor value) {
  brushColor_ = value;
  RepaintBlock();
}

void TCellProperties::SetVAlignment(TVAlignment value) {
  vAlignment_ = value;
  RepaintBlock();
}

void TCellProperties::SetWordWrap(bool value) {
  wordWrap_ = value;
  RepaintBlock();
}

void TCellProperties::ApplyTo(platform::ui::TBrush& brush, platform::ui::TFont& font) const {
  // A setting still at its unset value (clNone, no styles, size 0, empty name) leaves the brush or
  // font as the caller passed it, so the grid's defaults show through.
  if (brushColor_ != platform::ui::clNone) brush.Color = brushColor_;
  if (FontColor != platform::ui::clNone) font.Color = FontColor;
  if (!FontStyle.Empty()) font.Style = FontStyle;
  if (FontSize != 0) font.Size = FontSize;
  if (!FontName.isEmpty()) font.Name = FontName;
}

void TCellProperties::Assign(const TCellProperties& source) {
  IsBaseCell = source.IsBaseCell;
  CellSpanX = source.CellSpanX;
  CellSpanY = source.CellSpanY;
  OwnerRow = source.OwnerRow;
  OwnerCol = source.OwnerCol;
  Alignment = source.Alignment;
  BorderColor = source.BorderColor;
  BorderWidth = source.BorderWidth;
  brushColor_ = source.brushColor_;
  BrushStyle = source.BrushStyle;
  FontColor = source.FontColor;
  FontStyle = source.FontStyle;
  FontName = source.FontName;
  FontSize = source.FontSize;
  ReadOnly = source.ReadOnly;
  Editor = source.Editor;
  vAlignment_ = source.vAlignment_;
  // Runs after OwnerCol and OwnerRow are copied, so its repaint goes to those copied coordinates.
  SetWordWrap(source.wordWrap_);
  NodeLevel = source.NodeLevel;
  Control = source.Control;
}

}  // namespace grid
