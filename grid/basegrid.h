// The string grid the program's grid is built on. It adds to the class
// library's string grid: merged cells (a rectangular block drawn and edited
// as one, its text in the top-left base cell), a TCellProperties object in
// each cell's object slot, its own grid lines drawn inside the cells, a
// footer mode for the last row, and the hooks through which the derived grid
// paints cell contents, indents node rows, marks extra fixed cells and
// formats display text.
//
// Ownership: the grid owns every TCellProperties it creates and every object
// handed to SetCellPropsObject. Such an object lives until
// SetCellPropsObject or FreeCellProperties frees it from its slot, or until
// the grid itself goes; an object only dropped from its slot (row removal,
// the Clear*Cells operations) stays alive with the grid, so a slot never
// dangles because of a drop. Objects put into a slot with SetObjectsRaw stay
// their owner's.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "grid/cellproperties.h"
#include "grid/exactcast.h"
#include "grid/ownedobjects.h"
#include "platform/ui/stringgrid.h"

namespace grid {

using platform::ui::TCanvas;
using platform::ui::TColor;
using platform::ui::TGridDrawState;
using platform::ui::TObject;
using platform::ui::TPoint;
using platform::ui::TRect;
using platform::ui::TShiftState;

class TBaseGrid : public platform::ui::TStringGrid {
 public:
  // Grid lines 1 pixel wide in 0xC0C0C0, goDrawFocusSelected added to the
  // options, the footer mode off.
  explicit TBaseGrid(QWidget* parent = nullptr);
  // Frees the cell properties of the whole grid.
  ~TBaseGrid() override;

  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool value) { defaultDrawing_ = value; }
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int value);
  TColor GridLineColor() const { return gridLineColor_; }
  void SetGridLineColor(TColor value);
  // When set, the last row is a footer row (kept up by the floating footer).
  bool LastRowFooter() const { return lastRowFooter_; }
  void SetLastRowFooter(bool value) { lastRowFooter_ = value; }
  // Rows below this index pass through GetDisplText when read with Cells.
  int DisplTextRowLimit() const { return displTextRowLimit_; }
  void SetDisplTextRowLimit(int value) { displTextRowLimit_ = value; }

  // May change the text Cells returns for a cell.
  std::function<void(QObject* Sender, int ACol, int ARow, QString& Value)> OnGetDisplText;

  // --- cell text ---
  // The text of the cell's base cell, through GetDisplText for rows below
  // the display-text row limit.
  QString Cells(int col, int row);
  // Stores into the base cell and repaints the block; in footer mode a
  // write to the last row runs FooterRowHook.
  void SetCells(int col, int row, const QString& text);
  // SetCells of a text given as a view: the fills write thousands of texts
  // the cells of a list opened again hold already, and those cells keep
  // their own copy without a string made for the text.
  void SetCellText(int col, int row, QStringView text);
  // The string grid's own slots: no merging, no events.
  QString GetCellsRaw(int col, int row) const { return TStringGrid::Cells(col, row); }
  void SetCellsRaw(int col, int row, const QString& text) { TStringGrid::SetCells(col, row, text); }
  TObject* GetObjectsRaw(int col, int row) const { return TStringGrid::Objects(col, row); }
  void SetObjectsRaw(int col, int row, TObject* object) { TStringGrid::SetObjects(col, row, object); }

  // --- cell properties ---
  // The cell's properties, created when missing (the grid owns them).
  // Raises platform::Exception for a cell the store cannot hold (a negative
  // index or a row at or beyond RowCount).
  TCellProperties* CellProperties(int col, int row);
  bool HasCellProperties(int col, int row) const { return PropertiesAt(col, row) != nullptr; }
  // Frees the object in the slot (when the grid owns it) and stores the new
  // one, which the grid owns from now on.
  void SetCellPropsObject(int col, int row, std::unique_ptr<TObject> object);
  // The cell's graphic; null without properties.
  TObject* GetCellObject(int col, int row) const;
  // Gives the cell (creating its properties) a new graphic; frees the old one.
  void SetCellObject(int col, int row, std::unique_ptr<TObject> object);
  // Frees every grid-owned object in the slots of the block and empties the slots.
  void FreeCellProperties(int col1, int row1, int col2, int row2);
  // Empty the texts and slots without freeing anything.
  void ClearRowCells(int row);
  void ClearColCells(int col);
  void ClearCellAt(int col, int row);

  // --- merged blocks ---
  // Joins spanX x spanY cells from (col, row) into one block; nothing for
  // a span below 1. Raises platform::Exception for a block the store cannot
  // hold, leaving every cell as it was.
  virtual void MergeCells(int col, int row, int spanX, int spanY);
  virtual void SplitCells(int col, int row);
  TPoint BaseCell(int col, int row) const;
  // The base cell in (baseCol, baseRow); answers the cell's IsBaseCell (true
  // without properties).
  bool GetBaseCell(int col, int row, int& baseCol, int& baseRow) const;
  bool IsBaseCellAt(int col, int row) const;
  bool IsMergedCell(int col, int row) const;
  bool IsXMergedCell(int col, int row) const;
  bool IsYMergedCell(int col, int row) const;
  // (CellSpanX, CellSpanY) of the block's base; (0, 0) outside a block.
  TPoint CellSpan(int col, int row) const;
  // Cells of the block right of and below this one; (0, 0) outside a block.
  TPoint RemainingSpan(int col, int row) const;
  // One cell's rectangle in client coordinates, also when scrolled out of view.
  TRect CellRectNoMerge(int col, int row) const;
  // The rectangle of the block the cell at display column `col` belongs
  // to, over the block's visible columns; a plain cell's own.
  TRect MergedCellRect(int col, int row) const;
  TPoint MergedCellSize(int col, int row) const;
  // True when some column has a vertical block through both rows and in
  // every such column both rows belong to the same block.
  bool RowsMergeMatch(int row1, int row2) const;
  // Puts the current cell on the base of its block.
  void MoveToBaseCell();
  int FixedColsWidth() const { return ColStart(FixedCols()); }
  int FixedRowsHeight() const { return RowStart(FixedRows()); }
  // Repaints the block the cell at display column `col` belongs to.
  void RepaintCell(int col, int row);
  // The same for the cell at real column `col`. A grid that is hidden or
  // locked repaints nothing, and a fill writes thousands of cells while it
  // is: then the display column is not even looked up.
  void RepaintRealCell(int col, int row) {
    if (isVisible() && updatesEnabled()) RepaintCell(DisplayColIndex(col), row);
  }

  // The store keeps cells at their real column while a derived grid may
  // leave columns off the screen: the real column that display column `col`
  // shows, and the display column of real column `col` (for a column off
  // the screen, that of the next one shown). Both the same here.
  virtual int RealColIndex(int col) const;
  virtual int DisplayColIndex(int col) const;

 protected:
  // The paint counter steps after every paint.
  void Paint(TCanvas& canvas) override;
  void DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override;
  // Draws the cell at display column `col`, or for a merged block the whole
  // block once per paint, with fill, grid lines and DrawCellText.
  void DrawMergedCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state);
  // Repaints the blocks of the old and the new current cell.
  bool SelectCell(int col, int row) override;
  void KeyDown(int& key, TShiftState shift) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
  void TopLeftChanged() override;

  // --- hooks of the derived grid ---
  // True draws the cell as a fixed cell.
  virtual bool IsFixedArea(int col, int row);
  // Pixels the content of column 0 is indented in a node row.
  virtual int NodeIndent(int row);
  virtual bool HasNodes();
  // Paints the cell's content into `rect` (inside the grid lines).
  virtual void DrawCellText(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state);
  // Runs after a cell of the footer row changed.
  virtual void FooterRowHook();
  // Chooses the brush, font and alignments of a cell (for the screen, or
  // for the printer when `print` is set).
  virtual void PrepareCellCanvas(int col, int row, TGridDrawState& state, platform::ui::TAlignment& hAlign,
                                 TVAlignment& vAlign, platform::ui::TFont& font, platform::ui::TBrush& brush,
                                 bool print);
  // Fires OnGetDisplText.
  virtual void GetDisplText(int col, int row, QString& text);

 private:
  TCellProperties* PropertiesAt(int col, int row) const { return ExactCast<TCellProperties>(GetObjectsRaw(col, row)); }
  // SetCells and SetCellText: the text into the base cell, the block
  // repainted, the footer hook run.
  template <class Text>
  void StoreCellText(int col, int row, const Text& text);
  // BaseCell of a cell whose properties (or none) are at hand.
  TPoint BaseCellOf(int col, int row, const TCellProperties* props) const;
  // Fill, lines and content of the block drawn from display column `col`.
  void DrawBlock(TCanvas& canvas, int col, int row, TGridDrawState state);
  // Whether the store can hold the cell.
  bool InStore(int col, int row) const;

  bool defaultDrawing_ = false;
  int gridLineWidth_ = 1;
  TColor gridLineColor_ = 0xC0C0C0;
  // Starts at 1 while new blocks carry the stamp 0, so the first paint draws them.
  std::uint32_t paintCounter_ = 1;
  bool lastRowFooter_ = false;
  int displTextRowLimit_ = 0;
  OwnedObjects owned_;
};

}  // namespace grid
