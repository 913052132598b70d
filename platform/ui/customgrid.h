// The class library's grid, rebuilt on QAbstractScrollArea: column and row
// counts and sizes, fixed rows and columns, the current cell and the
// selection with its anchor, scrolling counted in rows and columns, sizing
// and moving rows and columns with the mouse (rows with Alt and an arrow,
// Page or Home/End key too), keyboard navigation, the owner's key events and
// the in-place editor.
// It holds no cell data (TStringGrid adds the store) and draws no grid
// lines (the grids built on it draw their own inside the cells, so lines
// take no room). Every step a derived grid may change is a virtual hook
// called from the Qt events; the bookkeeping the grid relies on (scroll
// ranges, the editor's place) happens around the hooks, so an override does
// not have to call the inherited one to keep the grid sound.
#pragma once

#include <QAbstractScrollArea>
#include <QCursor>
#include <QString>
#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/enumset.h"
#include "platform/ui/geometry.h"
#include "platform/ui/gridaxis.h"
#include "platform/ui/input.h"
#include "platform/ui/keyrepeats.h"
#include "platform/ui/paintmemo.h"
#include "platform/ui/popupmenu.h"

namespace platform::ui {

enum class TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking,
};
using TGridOptions = EnumSet<TGridOption>;

// gdSelected = 1, gdFocused = 2, gdFixed = 4 as bits of the set.
enum class TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = EnumSet<TGridDrawStateItem>;

enum class TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

// A cell position: X is the column, Y the row.
using TGridCoord = TPoint;

// A block of cells, every bound inclusive.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
  constexpr bool operator==(const TGridRect&) const = default;
};

class TInplaceEdit;

class TCustomGrid : public QAbstractScrollArea {
 public:
  // Five columns and five rows with one fixed of each, 64 x 24 pixel cells,
  // the options fixed and normal lines plus range selection.
  explicit TCustomGrid(QWidget* parent = nullptr);
  ~TCustomGrid() override;

  // --- counts and sizes ---
  int ColCount() const { return colCount_; }
  // At least 1; the fixed columns shrink to stay below it.
  void SetColCount(int value);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int value);
  int FixedCols() const { return fixedCols_; }
  // Raises platform::Exception unless 0 <= value < ColCount; resets the
  // current cell and the scroll position to the first scrollable cell.
  void SetFixedCols(int value);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int value);
  int DefaultColWidth() const { return cols_.DefaultExtent(); }
  // Every column takes the new width.
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return rows_.DefaultExtent(); }
  void SetDefaultRowHeight(int value);
  // The default width for a column outside the grid.
  int ColWidths(int col) const { return cols_.Extent(col); }
  // Raises platform::Exception for a column outside 0..ColCount-1.
  void SetColWidths(int col, int width);
  int RowHeights(int row) const { return rows_.Extent(row); }
  void SetRowHeights(int row, int height);

  TGridOptions Options() const { return options_; }
  // Takes effect at once: the editor shows or hides with goAlwaysShowEditor
  // (which goRowSelect excludes), the scroll bars follow goThumbTracking.
  void SetOptions(TGridOptions value);

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor value);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value);

  // --- current cell, selection, scrolling ---
  int Col() const { return current_.X; }
  // Moves the current cell (asking SelectCell), collapses the selection onto
  // it, scrolls it into view and calls Click. Raises platform::Exception for
  // a cell outside the grid.
  void SetCol(int value);
  int Row() const { return current_.Y; }
  void SetRow(int value);
  // The block between the current cell and the anchor.
  TGridRect Selection() const;
  // The anchor goes to the top-left and the current cell to the
  // bottom-right corner, unchecked and without scrolling.
  void SetSelection(const TGridRect& value);
  int TopRow() const { return topLeft_.Y; }
  // Kept within FixedRows..RowCount-1.
  void SetTopRow(int value);
  int LeftCol() const { return topLeft_.X; }
  void SetLeftCol(int value);
  // Scrollable rows (columns) from TopRow (LeftCol) on that are wholly
  // visible; at least 1.
  int VisibleRowCount() const;
  int VisibleColCount() const;

  int ClientWidth() const;
  int ClientHeight() const;

  // The cell's rectangle in client coordinates, cut at the client edge;
  // empty when the cell is not on screen.
  TRect CellRect(int col, int row) const;
  // The cell under a client point; (-1, -1) when there is none.
  TGridCoord MouseCoord(int x, int y) const;

  virtual void Invalidate();
  void InvalidateCell(int col, int row);
  void InvalidateRow(int row);
  void InvalidateCol(int col);

  // --- in-place editor ---
  bool EditorMode() const { return editorMode_; }
  void SetEditorMode(bool value);
  // Shows the editor on the current cell when CanEditShow allows it.
  void ShowEditor();
  // Hands the editor's text to SetEditText and hides it.
  void HideEditor();

  virtual void SetBounds(int left, int top, int width, int height);

  // The menu a right-button release opens at the mouse; null for none. The
  // caller keeps the menu alive while it is set.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* value) { popupMenu_ = value; }

  // Every mouse move over the cells, in client coordinates, after the grid's
  // own handling.
  std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)> OnMouseMove;
  // A key pressed on the grid (or handed to it by its editor), before the
  // grid's navigation; the handler consumes it by setting Key to 0.
  std::function<void(QObject* Sender, int& Key, TShiftState Shift)> OnKeyDown;
  // Whether the key being handled (in OnKeyDown and OnKeyPress) is a repeat
  // the keyboard sends while the key is held down, not a press of its own,
  // also where the platform does not mark it (KeyRepeats).
  bool KeyAutoRepeated() const { return keyAutoRepeated_; }
  // The character of a key, before the base grid's own use of it (Enter
  // opens and closes the editor); the handler consumes it by setting Key to
  // the null character.
  std::function<void(QObject* Sender, QChar& Key)> OnKeyPress;

 protected:
  // --- hooks ---
  // Draws every cell on screen through DrawCell, then fills the client area
  // beyond the last cells with Color and marks a row or column being sized
  // or moved.
  virtual void Paint(TCanvas& canvas);
  // Called for every visible cell that needs painting; the canvas brush
  // holds Color (FixedColor for a fixed cell) and the font the grid's Font.
  virtual void DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state);
  // Whether the cell may become current; a false answer vetoes the move.
  virtual bool SelectCell(int col, int row);
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void SizeChanged(int oldColCount, int oldRowCount);
  // Called after the column's (row's) data, size and the current cell moved.
  virtual void ColumnMoved(int fromIndex, int toIndex);
  virtual void RowMoved(int fromIndex, int toIndex);
  // OnKeyDown, then the keyboard's row move (IsRowMoveKey) or navigation;
  // a handler consumes the key by setting it to 0.
  virtual void KeyDown(int& key, TShiftState shift);
  // A key released; nothing here.
  virtual void KeyUp(int& key, TShiftState shift);
  // OnKeyPress, then Enter toggles the editor of a grid with goEditing
  // (unless goAlwaysShowEditor); a handler consumes the character by
  // setting it to 0.
  virtual void KeyPress(QChar& key);
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  // Fires OnMouseMove last.
  virtual void MouseMove(TShiftState shift, int x, int y);
  // A right-button release opens PopupMenu at the mouse; the keyboard's
  // menu key and Shift+F10 open it at the current cell.
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  // One wheel notch towards (Down) or away from the user: the current row
  // moves by one. True when handled.
  virtual bool DoMouseWheelDown(TShiftState shift, TPoint mousePos);
  virtual bool DoMouseWheelUp(TShiftState shift, TPoint mousePos);
  virtual void Click();
  virtual void DblClick();
  // Focus entering and leaving the grid together with its editor.
  virtual void DoEnter();
  virtual void DoExit();
  // Both run once, Loaded first, when the grid is about to be shown.
  virtual void Loaded();
  virtual void CreateWnd();
  virtual void Resize();
  // Decides whether a press at (x, y) starts sizing a column (near its right
  // border in the fixed rows) or a row (near its bottom border in the fixed
  // columns): the state, the cell, the border position and the press's
  // offset from it.
  virtual void CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs);
  // A new editor, parented to the grid's client area (Qt owns it).
  virtual TInplaceEdit* CreateEditor();
  virtual bool CanEditShow();
  // The in-place editor's input mask for the cell (Qt's mask syntax); none
  // unless a derived grid gives one.
  virtual QString GetEditMask(int col, int row);
  virtual QString GetEditText(int col, int row);
  virtual void SetEditText(int col, int row, const QString& value);

  // Moves whole columns and rows with their sizes, the current cell and
  // (through the store) their data; then ColumnMoved / RowMoved.
  void MoveColumn(int fromIndex, int toIndex);
  void MoveRow(int fromIndex, int toIndex);
  // Whether a row can be dragged by its fixed cell: goRowMoving, and a fixed
  // column to press. A grid that keeps the fixed column's presses for
  // something else answers false. The row move keys move the current row
  // exactly when a drag could, so the keyboard never does what the mouse may not.
  virtual bool RowsDraggable();
  // Alt alone with Up, Down (one row), PageUp, PageDown (the rows on screen)
  // or Home, End (to the first or last row): the keys that move the current
  // row. Navigation leaves them to KeyDown's row move, where they never stand
  // in for the plain keys, even where no row can move.
  static bool IsRowMoveKey(int key, TShiftState shift);
  // A move to the last column (row), then one column (row) less.
  virtual void DeleteColumn(int col);
  virtual void DeleteRow(int row);

  // Sum of the widths of columns 0..col-1 (heights of rows 0..row-1): where
  // the cell starts when nothing is scrolled.
  int ColStart(int col) const { return cols_.Start(col); }
  int RowStart(int row) const { return rows_.Start(row); }

  // Scrolls the least needed to show the cell wholly (a fixed row or
  // column is always shown).
  void ClampInView(TGridCoord coord);

  TGridState GridState() const { return gridState_; }
  // While focus comes in: whether it comes back from the in-place editor.
  bool FocusFromEditor() const { return focusFromEditor_; }
  void SetGridState(TGridState value) { gridState_ = value; }
  TInplaceEdit* InplaceEditor() const { return inplaceEdit_; }

  // --- the cell store's part of moves and count changes (TStringGrid) ---
  virtual void MoveColumnData(int fromIndex, int toIndex);
  virtual void MoveRowData(int fromIndex, int toIndex);
  virtual void ResizeData(int oldColCount, int oldRowCount);

  // --- Qt events ---
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  friend class TInplaceEdit;

  struct AxisDrawInfo {
    int fixedBoundary = 0;        // end of the fixed cells
    int gridBoundary = 0;         // end of the cells on screen (the client edge when one is cut)
    int gridExtent = 0;           // the client extent
    int lastFullVisibleCell = 0;  // last wholly visible scrollable cell (at least the first)
    int fullVisBoundary = 0;      // end of that cell
    int fixedCellCount = 0;
    int firstGridCell = 0;
    int gridCellCount = 0;
  };
  struct DrawInfo {
    AxisDrawInfo horz;
    AxisDrawInfo vert;
  };
  AxisDrawInfo CalcAxis(const GridAxis& axis, int fixedCount, int first, int extent) const;
  DrawInfo CalcDrawInfo() const;
  TGridCoord CalcMaxTopLeft(TGridCoord coord, const DrawInfo& info) const;
  // Screen span of cells lo..hi along one axis, cut to the client; false when off screen.
  bool AxisSpan(const GridAxis& axis, const AxisDrawInfo& info, int lo, int hi, int& start, int& end) const;
  TRect BoxRect(const TGridRect& box) const;
  void InvalidateGridRect(const TGridRect& box);

  void ChangeSize(int newColCount, int newRowCount);
  void Initialize();
  void FocusCell(int col, int row, bool moveAnchor);
  void MoveCurrent(int col, int row, bool moveAnchor, bool show);
  void MoveAnchor(TGridCoord newAnchor);
  void MoveTopLeft(int left, int top);
  void TopLeftMoved(TGridCoord oldTopLeft);
  void SelectionMoved(const TGridRect& oldSel);
  void UpdateScrollRange();
  void UpdateScrollPos();
  void AfterColWidthsChanged();
  void AfterRowHeightsChanged();
  void MoveAndScroll(int mouse, int cellHit, bool horizontal);
  void UpdateSizingCursor(int x, int y);
  void InvalidateMarks();
  void DrawMarks(TCanvas& canvas);

  // The keyboard's row move: the current row goes to the row the key names
  // (clamped to the scrollable rows) in one MoveRow, as a drag by its fixed
  // cell ends, under the drag's rules (RowsDraggable; no fixed row is moved
  // or dropped on; a row already there does not move). The row stays
  // current and is scrolled into view.
  void MoveCurrentRowByKey(int key);

  // A Tab press the grid keeps for itself (goTabs) instead of moving the focus.
  bool KeepsTab(const QEvent* e) const;
  // The key and shift state of a key press; Backtab counts as Shift+Tab.
  static void KeyOf(const QKeyEvent* e, int& key, TShiftState& shift);
  bool IsActiveControl() const;
  void FocusChanged();
  void UpdateEdit();
  void HideEdit();
  void UpdateText();
  void ShowEditorChar(QChar ch);
  void EditorTextEdited(const QString& text);

  bool keyAutoRepeated_ = false;  // of the key being handled
  KeyRepeats keyRepeats_;         // of the keys the grid and its editor are handed
  int colCount_ = 0;
  int rowCount_ = 0;
  int fixedCols_ = 0;
  int fixedRows_ = 0;
  GridAxis cols_;
  GridAxis rows_;
  TGridOptions options_;
  TColor color_ = clWindow;
  TColor fixedColor_ = clBtnFace;
  TFont font_;

  TGridCoord current_;
  TGridCoord anchor_;
  TGridCoord topLeft_;

  TGridState gridState_ = TGridState::gsNormal;
  int sizingIndex_ = -1;
  int sizingPos_ = 0;
  int sizingOfs_ = 0;
  int moveIndex_ = -1;
  int movePos_ = -1;
  bool sizingCursorShown_ = false;
  QCursor cursorBeforeSizing_;

  TPopupMenu* popupMenu_ = nullptr;
  // Opens PopupMenu below the current cell, or at the view's corner while
  // that cell is scrolled away.
  void PopupAtCurrentCell();
  TInplaceEdit* inplaceEdit_ = nullptr;  // owned by the client area
  int inplaceCol_ = -1;
  int inplaceRow_ = -1;
  bool editorMode_ = false;
  bool editTextUpdating_ = false;

  TRect paintRect_;
  // The texts and pictures of the cells, kept from paint to paint.
  TPaintMemo paintMemo_;
  int wheelAccumulator_ = 0;
  bool focusWithin_ = false;
  bool focusFromEditor_ = false;  // the focus comes back from the editor
  bool windowCreated_ = false;
  bool syncingScrollBars_ = false;
  bool updatingScrollRange_ = false;
  bool scrollRangeAgain_ = false;
  bool destroying_ = false;
};

}  // namespace platform::ui
