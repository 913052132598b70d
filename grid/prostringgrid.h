// The grid control behind every list of the editor: the merged-cell base grid with typed cell
// access, per-cell colours, alignments and graphics, header lists, row and column selection flags,
// a floating footer with column sums, auto-sizing, a counted update lock, edit bookkeeping and Tab
// navigation. An owner steers it through its option objects and enums (gridoptions.h) and its
// events (gridevents.h). Per-cell decisions go through "ask" operations: each computes a default
// and then lets its event, when set, have the last word. The grid's state is private
// (prostringgrid/private.h), and so are the parts that make it up.
//
// Rows and columns are real indexes unless a name says display.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "grid/basegrid.h"
#include "grid/cellgraphic.h"
#include "grid/gridevents.h"
#include "grid/gridoptions.h"
#include "platform/ui/cursors.h"

class QMimeData;
class QTextEdit;

namespace platform::ui {
class TImageList;
}

namespace grid {

class TArrowWindow;
class TCellHintWindow;
class TFloatingFooter;
class TFooterPanel;
class TGridButton;
class TGridCheckBox;
class TGridCombo;
class TGridDatePicker;
class TGridEditBtn;
class TGridSpin;
class TGridUniCombo;
class TGridUniEdit;
class TGridUnitEditBtn;
class THTMLHintWindow;
class THTMLPictureCache;
class TPictureContainer;
class TPopupButton;
class TProRichEdit;
class TProStringGridCheck;

// The MIME type of the grid's own clipboard format, a cell stream.
QString CellsMimeType();

class TProStringGrid : public TBaseGrid, public TProStringGridEvents {
 public:
  explicit TProStringGrid(QWidget* parent = nullptr);
  ~TProStringGrid() override;

  // --- counts and fixed settings ---
  // Restores a selection parked while the grid held only fixed rows, then changes the count; with
  // FixedRowAlways the first row becomes fixed once there are two rows.
  void SetRowCount(int value);
  // With FixedColAlways the first column becomes fixed once there are two.
  void SetColCount(int value);
  // 0 reads as 1 while FixedRowAlways (FixedColAlways) is set.
  int FixedRows() const;
  int FixedCols() const;
  // Also the floating footer's row height.
  void SetDefaultRowHeight(int value);
  int FixedColWidth() const { return ColWidths(0); }
  int FixedRowHeight() const;
  void SetFixedRowHeight(int value);
  // Footer rows at the bottom and fixed columns at the right.
  int FixedFooters() const;
  void SetFixedFooters(int value);
  int FixedRightCols() const;
  void SetFixedRightCols(int value);
  // A one-row grid treats its row as fixed (a one-column grid its column).
  bool FixedRowAlways() const;
  void SetFixedRowAlways(bool value);
  bool FixedColAlways() const;
  void SetFixedColAlways(bool value);

  // --- typed cell values ---
  // The cell text as an integer, 0 for an empty cell; raises EProGridError "Cell does not contain
  // integer value" for other text.
  int Ints(int col, int row);
  void SetInts(int col, int row, int value);
  // The cell text read as a number (separators as the user writes them), 0 for an empty cell;
  // raises EProGridError "Cell does not contain a float value" when no number can be read.
  double Floats(int col, int row);
  // Writes the value formatted with FloatFormat.
  void SetFloats(int col, int row, double value);
  // Writes the value in its shortest general form; without ShowNonPositive a value <= 0 leaves the
  // cell empty.
  void StoreFloatValue(int col, int row, double value);
  bool ShowNonPositive() const;
  void SetShowNonPositive(bool value);

  // --- per-cell appearance ---
  // clNone for a cell without cell properties.
  platform::ui::TColor CellColors(int col, int row);
  void SetCellColors(int col, int row, platform::ui::TColor color);
  // taLeftJustify for a cell without cell properties.
  TAlignment CellAlignments(int col, int row);
  void SetCellAlignments(int col, int row, TAlignment value);
  // The alignments a cell's text is drawn with: VAlignment, left (right for numbers with
  // AutoNumAlign), the cell's own alignment, then the ask.
  void GetCellAlign(int col, int row, TAlignment& hAlign, TVAlignment& vAlign);

  // --- cell graphics ---
  // A new graphic for the cell, replacing (and freeing) the old one. The grid owns it.
  TCellGraphic* CreateCellGraphic(int col, int row);
  // Frees the cell's graphic; false when it had none.
  bool RemoveCellGraphic(int col, int row);
  virtual TCellGraphic* GetCellGraphic(int col, int row);
  // ctEmpty when the cell has no graphic.
  virtual TCellType GetCellType(int col, int row);
  // A bitmap graphic for the cell; the grid shares the picture, the caller keeps its own.
  TCellGraphic* AddBitmap(int col, int row, const QImage& bitmap, bool transparent, TCellHAlign hAlign,
                          TCellVAlign vAlign);
  // For a radio cell: true, and `index` its chosen option (CellIndex).
  bool RadioState(int col, int row, int& index);
  // The options of a radio cell; empty for other cells.
  QStringList RadioItems(int col, int row);
  // Moves a radio cell to its next option (wrapping) and writes the option's text into the cell.
  // With `ask`, CanEditCell may refuse.
  void ToggleRadio(int col, int row, bool ask);
  // For a check-box cell: true, and `state` its check state (for the data kinds: whether the text
  // is the check-true text).
  bool CheckState(int col, int row, bool& state);
  // Flips a check-box cell (for the data kinds, its text between the check-true and check-false
  // texts) and repaints it; true when it did. With `ask`, CanEditCell may refuse.
  virtual bool ToggleCheck(int col, int row, bool ask);
  // The check state of the cell at display column `col`.
  void SetCheckBoxState(int col, int row, bool state);
  // For a comment cell: true, and `text` its comment.
  bool CellComment(int col, int row, QString& text);
  // The marked character range (first, length) of the cell's graphic; (0, 0) without.
  platform::ui::TPoint CellErrorRange(int col, int row);

  // --- header texts ---
  // Item i goes into cell (i, 0) of the fixed row ("\n" escapes become line breaks); setting the
  // list clears the header row first.
  const QStringList& ColumnHeaders() const;
  void SetColumnHeaders(const QStringList& value);
  // Item i goes into cell (0, i) of the fixed column.
  const QStringList& RowHeaders() const;
  void SetRowHeaders(const QStringList& value);

  // --- row and column selection flags ---
  // Raise EProGridError "Invalid row accessed" ("Invalid column accessed") outside the grid.
  bool RowSelect(int row);
  void SetRowSelect(int row, bool value);
  bool ColSelect(int col);
  void SetColSelect(int col, bool value);
  void ClearRowSelect();
  void ClearColSelect();
  // Flags every data row inside the selection; with `toggle` every other data row's flag is cleared
  // as well.
  void RowSelectFromSelection(bool toggle);
  void ColSelectFromSelection(bool toggle);
  // Flags (with MouseActions.DisjunctRowSelect) or selects the rows row..row+count-1; the selection
  // ends on the last of them.
  void SelectRows(int row, int count);
  // Current cell (col2, row2), selection (col1, row1)-(col2, row2).
  void SelectRange(int col1, int col2, int row1, int row2);
  int CurrentRealRow();

  // --- real and display indexes ---
  int RealRowIndex(int row);
  // Raises EProGridError "Invalid column accessed" for a display column that no visible column
  // answers while columns are hidden.
  int RealColIndex(int col) const override;
  int DisplayRowIndex(int row);
  int DisplayColIndex(int col) const override;
  int HiddenColCount();

  // --- update lock ---
  // Counted: the grid paints again once the last EndUpdate balances the first BeginUpdate; an extra
  // EndUpdate does nothing.
  void BeginUpdate();
  void EndUpdate();
  void ResetUpdate();
  int UpdateCount() const;
  // Holds the update lock for a scope, and gives it back also when an owner's event raises within
  // it.
  class UpdateLock {
   public:
    explicit UpdateLock(TProStringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~UpdateLock() { grid_.EndUpdate(); }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

   private:
    TProStringGrid& grid_;
  };

  // --- edit bookkeeping ---
  // Remembers the cell about to be edited and its text.
  virtual void SaveEditCell(int col, int row);
  // Validates an edit that is pending: the cell checker and OnCellValidate may correct or refuse
  // the new text. A refused text puts the corrected or the old text back and reopens the editor on
  // the edited cell. True when accepted (and when nothing was pending).
  virtual bool ValidateEdit(const QString& newText);
  // Stores an edited text at (real col, row).
  virtual void StoreEditText(int col, int row, const QString& text);
  // Tells OnCellsChanged about changed cells and refreshes the footer.
  virtual void CellsChanged(const TGridRect& cells);
  // Moves to the next data cell (the previous one when `backward`).
  void TabToCell(bool backward);
  // A key an editor control hands back to the grid: the shown control ends its edit
  // (HideCellEditor); Tab and the arrow keys go to the grid's key handling, the grid takes the
  // focus, and Enter advances (AdvanceToNextCell with the editor shown). A key handed back while
  // the previous one is still handled is dropped.
  void EditorKeyHandBack(int key, TShiftState shift);
  // Ends the edit of an HTML cell's EDIT or COMBO control: the editor's text becomes the control's
  // VALUE in the cell, the editor hides and OnControlEditDone fires. Nothing when no control is
  // being edited.
  void ControlEditDone();
  // The move after an edit from (col, row), only with Navigation.AdvanceOnEnter or `force`: along
  // Navigation.AdvanceDirection, past a merged block, adding a row (AdvanceInsert and OnCanAddRow)
  // or a column at the end, else wrapping to the first data cell. OnCellChanging may keep the
  // cursor where it was; a cell SelectCell refuses is passed. With `showEditor` the editor opens on
  // the new cell. Arriving on a check box from a cell that is no check box or radio clicks it (also
  // without `showEditor`).
  void AdvanceToNextCell(int col, int row, bool forward, bool showEditor, bool force);

  // --- clipboard ---
  // The cells of the block (display columns) as a cell stream: texts, cell properties and the
  // graphics that own their object.
  QByteArray SaveCellsToStream(const TGridRect& cells);
  // Puts a cell stream's block with its top-left cell at (col, row); cells that land outside the
  // grid are dropped. A stream that carries the whole grid replaces it. Raises EReadError for a
  // damaged stream, keeping the cells read so far.
  void LoadCellsFromStream(int col, int row, const QByteArray& stream);
  // Puts the block's texts (cells joined by TAB, several rows each ended by CR LF) and its cell
  // stream on the clipboard; with `selectedOnly` the disjunct row or column flags pick the rows or
  // columns.
  void CopyToClipboard(const TGridRect& cells, bool selectedOnly);
  // Copies the selection, then empties it (or the flagged rows or columns).
  void CutToClipboard();
  // Puts the cell's RTF text on the clipboard as rich text; nothing for other text.
  void CopyRTFToClipboard(int col, int row);
  // Pastes the clipboard's cells (with Navigation.AllowFmtClipboard), rich text (AllowRTFClipboard)
  // or text at (col, row); the number of cells pasted. Raises EReadError for a damaged cell stream.
  int PasteFromClipboard(int col, int row);
  // Writes TAB- and line-separated text from (col, row) on; the number of cells written (refused
  // and dropped fields not counted).
  int PasteText(int col, int row, const QString& text);
  // Columns (X) and lines (Y) of TAB- and line-separated text; with `quotedLineBreaks` lines are
  // counted as a paste with QuoteMultiLineCells splits them.
  static TPoint TextSize(const QString& text, bool quotedLineBreaks = false);
  // The paste of the keys: at the selection's top-left cell, with AllowSmartClipboard filling a
  // larger selection with one value or continuing a series of numbers, dates or times. A damaged
  // stream shows its message instead.
  void PasteIntoSelection();
  // With AllowSmartClipboard, fills `selection` from the `pasted` cells at its top-left: one value
  // everywhere, or a series continued from the first two values of its first row or column.
  void SmartFill(const TGridRect& selection, int pasted);
  // The text of a "|\" Unicode cell, or the cell's text.
  QString UnicodeCellText(int col, int row);
  void SetUnicodeCellText(int col, int row, const QString& text);

  // --- delimited text files and worksheets ---
  // Reads a delimited text file into the cells, from (0, 0) or, without FixedCellsInFiles, from the
  // first data cell; with `append` after the last row. The delimiter is Delimiter, or the one the
  // first two lines agree on. Raises EProGridError "Cannot open file <name>" when the file cannot
  // be read, the grid then unchanged.
  void LoadFromCSV(const QString& name, bool append = false);
  // Reads a worksheet of an .xls workbook (an empty sheet name takes the first sheet) into the
  // cells. Raises EProGridError "Cannot open file <name>" for a file that is no readable workbook
  // and "Excel worksheet <name> not found" for a missing sheet; the workbook is closed on every
  // path.
  void ImportXLS(const QString& name, const QString& sheet);
  // The selected cells as text: cells joined by TAB, rows by CR LF.
  QString SelectionAsText();
  // The delimiter files are read with; QChar() finds it in each file.
  QChar Delimiter() const;
  void SetDelimiter(QChar value);
  // Files fill the grid from cell (0, 0), fixed cells included (on by default); off, from the first
  // data cell.
  bool FixedCellsInFiles() const;
  void SetFixedCellsInFiles(bool value);
  // Line breaks inside a field are "~" in files (else a bare LF).
  bool TildeLineBreaks() const;
  void SetTildeLineBreaks(bool value);
  // Multi-line cells go to the clipboard and selection text quoted, and quoted text pastes back as
  // one multi-line cell (off by default).
  bool QuoteMultiLineCells() const;
  void SetQuoteMultiLineCells(bool value);

  // The window that shows a column's or row's size while its border is dragged.
  THTMLHintWindow* SizingHintWindow() const;
  // The window that shows a cell's hint, in HintColor.
  TCellHintWindow* CellHintWindow() const;
  // Rows dropped at `row` while this grid drags its own selection: a selection at or below `row`
  // moves down by `count`, so that removing the dragged rows afterwards removes the rows they came
  // from.
  void RowsDroppedAt(int row, int count);
  // Whether the middle button's panning is under way.
  bool Panning() const;

  // Grows (shrinks) every column width and row height by `delta` pixels, each only while it stays
  // above 0, as long as ZoomDelta stays within -10..10; otherwise nothing changes.
  void Zoom(int delta);
  // The cells picked one by one with MouseActions.DisjunctCellSelect, each packed by PackCell.
  const TIntList& DisjunctCells() const;

  // --- in-place editing ---
  // The editor kind of the cell being edited, and whether an editor control (not the text editor)
  // is shown.
  TEditorType EditorType() const;
  bool EditorShown() const;
  // The text the current cell had when it was entered or its edit began.
  const QString& SavedEditText() const;
  // The character typed on the grid that started the edit; null when none.
  QChar TypedStartChar() const;
  // Shows the control of the current editor kind over the cell (base column, row) with the cell's
  // value.
  virtual void ShowInplaceEdit(int col, int row);
  // Writes the shown control's value into the cell and hides the control.
  virtual void HideInplaceEdit(int col, int row);
  // Ends the edit of a shown control: its value goes into the cell, it hides, and the current cell
  // is selected again. Nothing without a shown control.
  void HideCellEditor();
  // Ends the edit of a shown control without writing its value: the cell keeps the text it had when
  // the edit began.
  void CancelCellEditor();
  // The grid's navigation for a key an editor passes on.
  void GridKeyDown(int& key, TShiftState shift) { KeyDown(key, shift); }
  // An editor's text goes into the current cell as an edit and is validated; false when it was
  // refused (the cell then holds the text it goes back to).
  bool ValidateEditorText(const QString& text);
  // Tells the user that an editor's text is no value of its kind; the cell keeps its text. The
  // message shows once the current event is over.
  void ReportUnreadableEditorText(const QString& text);
  // The longest text the editor of a cell takes; 0 for no limit.
  virtual int GetEditLimit(int col, int row);
  // The item a list combo selects when the cell text is none of its items; -1 picks the first item.
  int DefaultComboIndex() const;
  void SetDefaultComboIndex(int value);
  // The caption of the button editor on a click; a descendant may change it.
  virtual void EditorButtonCaption(int col, int row, QString& caption);
  // The application's custom editor (kind edCustom); the grid does not own it.
  TEditLink* EditLink() const;
  void SetEditLink(TEditLink* value);
  // The editor controls, made on first use; the grid owns them. An owner fills the combos' items
  // and sets the spin limits through these.
  TGridSpin& SpinEdit();
  TGridCombo& Combobox();
  TGridUniCombo& UniCombobox();
  TGridCheckBox& CheckBoxEditor();
  TGridDatePicker& DatePicker();
  TGridEditBtn& EditBtn();
  TGridUnitEditBtn& UnitEditBtn();
  TGridButton& ButtonEditor();
  TGridUniEdit& UniEdit();
  TProRichEdit& RichEdit();
  // The control shown for the current edit; null when none is.
  QWidget* ShownEditorControl() const;

  // --- footer, column values, auto-size ---
  TFloatingFooter& FloatingFooter();
  // Recomputes the footer cell of `col` (every column for -1).
  virtual void UpdateFooter(int col);
  virtual void RefreshFooter();
  virtual void RefreshFooterRow(int col);
  // Sums, averages and extremes of Floats over rows fromRow..toRow; they raise like Floats for a
  // cell that holds no number. An empty range gives 0.
  double ColumnSum(int col, int fromRow, int toRow);
  double ColumnAvg(int col, int fromRow, int toRow);
  double ColumnMin(int col, int fromRow, int toRow);
  double ColumnMax(int col, int fromRow, int toRow);
  // Fits every column (from FixedCols unless `all`) to its content; a non-zero margin is added and
  // the limits applied.
  void AutoSizeColumns(bool all, int margin);
  void AutoSizeCol(int col);
  void AutoSizeRow(int row);
  // Row height for `lines` lines of text plus `extra` pixels, within the limits.
  void SetRowHeightFor(int row, int lines, int extra);
  // A width (height) not larger than the current one is not applied.
  bool AutoSizeGrowOnly() const;
  void SetAutoSizeGrowOnly(bool value);

  // --- asks: a default, then the event has the last word ---
  virtual QString GetCellHint(int col, int row);
  virtual void GetCellColor(int col, int row, TGridDrawState state, TBrush& brush, TFont& font);
  virtual void GetCellPrintColor(int col, int row, TGridDrawState state, TBrush& brush, TFont& font);
  virtual void GetCellBorder(int col, int row, TPen& pen, TCellBorders& borders);
  virtual void GetCellPrintBorder(int col, int row, TPen& pen, TCellBorders& borders);
  virtual void GetCellAlignment(int col, int row, TAlignment& hAlign, TVAlignment& vAlign);
  virtual void GetCellFormat(int col, TSortStyle& style, QString& prefix, QString& suffix);
  virtual void GetCellEditor(int col, int row, TEditorType& editor);
  // True for a cell of the fixed rows or columns (a one-row grid's row with FixedRowAlways);
  // OnIsFixedCell may only turn a false answer true.
  virtual void IsFixedCell(int col, int row, bool& isFixed);
  // Asks OnCanEditCell about the base cell of the cell's merged block.
  virtual void CanEditCell(int col, int row, bool& canEdit);
  virtual void IsPasswordCell(int col, int row, bool& isPassword);
  virtual QString GetCheckTrue(int col, int row);
  virtual QString GetCheckFalse(int col, int row);

  // --- the text store's place for the grid's own reads ---
  virtual QString GetStoredCell(int col, int row);

  // --- cell text hooks ---
  // Writes the cell at display column `col` and repaints it.
  virtual void SetDisplayCell(int col, int row, const QString& text);
  // The text of the current cell, read at its real column.
  virtual void GetCurrentCellText(QString& text);
  virtual void SetCurrentCellText(const QString& text);
  // Puts the text the cell held when its edit began back into the current cell.
  virtual void RestoreEditText();
  // The text a cell shows. While OnGetFloatFormat is set, a number is shown in FloatFormat, or in
  // the format and only when the event decides so.
  virtual void FormatCellText(int col, int row, QString& text);
  // Where the cell's graphic was drawn (client coordinates of the block's rectangle); a full-width
  // or full-height graphic takes the block's width or height. Empty for a cell without a graphic or
  // not painted yet.
  virtual TRect GetCellGraphicRect(int col, int row);
  // The ellipsis button of a cell editor was pressed: `result` is `text` unless OnEllipsClick
  // changes it.
  virtual void EllipsClick(const QString& text, QString& result);
  // The text a copy of the cell carries: the shown or the stored text (see CopyDisplayedText), the
  // check text of an empty check-box cell, tags stripped unless CopyWithTags.
  virtual void GetCopyText(int col, int row, QString& text);
  // Writes straight into the cell store: no merging, no repaint, no events.
  virtual void SetStoredCell(int col, int row, const QString& text);
  // The component version packed into one number, and as a text.
  virtual int GetVersionNr();
  virtual QString GetVersionString();

  // Copies take the shown text (else the stored one); on after construction.
  bool CopyDisplayedText() const;
  void SetCopyDisplayedText(bool value);
  // Copies keep mini-HTML tags (else they are stripped); on after construction.
  bool CopyWithTags() const;
  void SetCopyWithTags(bool value);
  // The control placed in the cell; null without one.
  QWidget* CellControl(int col, int row);
  // The cell text without mini-HTML tags.
  QString StrippedCellText(int col, int row);
  // Loads the cell's RTF text into `richEdit`; an empty cell empties it.
  void CellToRich(int col, int row, QTextEdit& richEdit);
  // The RTF text of what `richEdit` holds.
  void RichToCell(QTextEdit& richEdit, QString& text);
  // Ends a pending edit: the editor hides, the cell is remembered anew and selected again. Nothing
  // happens without a pending edit.
  void EditDone();
  // Tells OnEditingDone that an edit ended.
  void EditingDone();

  // --- bounds ---
  // With IntegralHeight the height is cut to whole default rows.
  void SetBounds(int left, int top, int width, int height) override;
  // Skipped once while the suppress-repaint flag is set.
  void Invalidate() override;
  void SetSuppressRepaint(bool value);

  // --- printing ---
  // PrintRect over every column and row.
  void Print(platform::print::TPrinter& printer);
  // One print job of the cells in `rect` (display columns) on `printer`, laid out by PrintSettings
  // and steered by the print events. Raises platform::print::EPrinter when the job cannot start or
  // fails.
  void PrintRect(platform::print::TPrinter& printer, const TGridRect& rect);

  // --- option objects ---
  TPrintSettings& PrintSettings();
  THTMLSettings& HTMLSettings();
  TSortSettings& SortSettings();
  TDragDropSettings& DragDropSettings();
  TControlLook& ControlLook();
  TNavigation& Navigation();
  TColumnSize& ColumnSize();
  TCellNode& CellNode();
  TBands& Bands();
  TSizeWhileTyping& SizeWhileTyping();
  TMouseActions& MouseActions();
  TBackGround& BackGround();
  TFilter& Filter();
  // Sorted by Idx.
  const THiddenRowStore& HiddenRows() const;
  TSortIndexList& SortIndexes();
  THTMLPictureCache& PictureCache();
  // The position markers of moves and drops: 0 up, 1 down, 2 right, 3 left.
  TArrowWindow* ArrowWindow(int direction) const;
  TPopupButton* ColumnDragButton() const;
  TFooterPanel* FooterPanel() const;

  // --- look ---
  TGridLook Look() const;
  void SetLook(TGridLook value);
  bool Flat() const;
  void SetFlat(bool value);
  const TFont& FixedFont() const;
  void SetFixedFont(const TFont& value);
  bool ActiveCellShow() const;
  void SetActiveCellShow(bool value);
  platform::ui::TColor ActiveCellColor() const;
  void SetActiveCellColor(platform::ui::TColor value);
  const TFont& ActiveCellFont() const;
  void SetActiveCellFont(const TFont& value);
  platform::ui::TColor SelectionColor() const;
  void SetSelectionColor(platform::ui::TColor value);
  platform::ui::TColor SelectionTextColor() const;
  void SetSelectionTextColor(platform::ui::TColor value);
  bool SelectionRectangle() const;
  void SetSelectionRectangle(bool value);
  bool SelectionResizer() const;
  void SetSelectionResizer(bool value);
  bool ShowSelection() const;
  void SetShowSelection(bool value);
  // Hides the focus: the focus rectangle on the current cell and the frame round the current row.
  bool HideFocusRect() const;
  void SetHideFocusRect(bool value);
  platform::ui::TColor URLColor() const;
  void SetURLColor(platform::ui::TColor value);
  bool URLShow() const;
  void SetURLShow(bool value);
  bool URLFull() const;
  void SetURLFull(bool value);
  bool URLEdit() const;
  void SetURLEdit(bool value);
  // Also sets the text drawing flag: 0 top, 4 centre, 8 bottom.
  TVAlignment VAlignment() const;
  void SetVAlignment(TVAlignment value);
  unsigned VAlignFlag() const;
  // Repaints unless updates are locked; the in-place editor follows.
  bool WordWrap() const;
  void SetWordWrap(bool value);
  bool Multilinecells() const;
  void SetMultilinecells(bool value);
  bool EnhTextSize() const;
  void SetEnhTextSize(bool value);
  bool AutoNumAlign() const;
  void SetAutoNumAlign(bool value);
  bool EnableHTML() const;
  void SetEnableHTML(bool value);
  // Every cell shows the text it holds as it is: no rich text, Unicode cell text, formula or
  // mini-HTML, whatever it starts with. For grids whose texts are data rather than markup. Off
  // after construction.
  bool LiteralCellText() const;
  void SetLiteralCellText(bool value);
  platform::ui::TImageList* GridImages() const;
  void SetGridImages(platform::ui::TImageList* value);
  TPictureContainer* PictureContainer() const;
  void SetPictureContainer(TPictureContainer* value);
  const QImage& RowIndicator() const;
  // Repaints the indicator cell of the current row.
  void SetRowIndicator(const QImage& value);
  QChar PasswordChar() const;
  // Margins of cell text inside its cell: X on the left and right, Y at the top.
  platform::ui::TPoint TextMargin() const;
  platform::ui::TColor FixedGradientFrom() const;
  platform::ui::TColor FixedGradientTo() const;
  platform::ui::TColor CommentColor() const;
  // Points added to every cell's font size (zooming).
  int ZoomDelta() const;
  // Whether the cell controls draw with the visual style.
  bool GridThemed() const;
  bool BlinkOn() const;

  // --- behaviour switches ---
  bool Hovering() const;
  void SetHovering(bool value);
  bool EnableBlink() const;
  void SetEnableBlink(bool value);
  bool EnableWheel() const;
  void SetEnableWheel(bool value);
  bool IntelliZoom() const;
  void SetIntelliZoom(bool value);
  TIntelliPan IntelliPan() const;
  void SetIntelliPan(TIntelliPan value);
  int WheelScrollLines() const;
  platform::ui::TColor HintColor() const;
  void SetHintColor(platform::ui::TColor value);
  bool HintShowCells() const;
  void SetHintShowCells(bool value);
  bool HintShowLargeText() const;
  void SetHintShowLargeText(bool value);
  bool HintShowSizing() const;
  void SetHintShowSizing(bool value);
  bool HTMLHint() const;
  void SetHTMLHint(bool value);
  bool AnchorHint() const;
  void SetAnchorHint(bool value);
  bool ExcelStyleDecimalSeparator() const;
  void SetExcelStyleDecimalSeparator(bool value);
  bool EditWithTags() const;
  void SetEditWithTags(bool value);
  bool EnhRowColMove() const;
  void SetEnhRowColMove(bool value);
  bool OemConvert() const;
  void SetOemConvert(bool value);
  int MaxEditLength() const;
  // Passed on to the in-place editor when it exists.
  void SetMaxEditLength(int value);
  bool Lookup() const;
  void SetLookup(bool value);
  bool LookupCaseSensitive() const;
  void SetLookupCaseSensitive(bool value);
  bool LookupHistory() const;
  void SetLookupHistory(bool value);
  const QStringList& LookupItems() const;
  void SetLookupItems(const QStringList& value);
  // The printf-style format Floats writes with, e.g. "%.2f".
  const QString& FloatFormat() const;
  void SetFloatFormat(const QString& value);
  bool FilterActive() const;
  // Switching on sizes the columns to their contents.
  bool AutoSize() const;
  void SetAutoSize(bool value);
  // The grid's height follows whole rows; writing applies the bounds again.
  bool IntegralHeight() const;
  void SetIntegralHeight(bool value);
  // The grid grows and shrinks with its form.
  bool SizeWithForm() const;
  void SetSizeWithForm(bool value);
  platform::ui::TCursor Cursor() const;
  void SetCursor(platform::ui::TCursor value);
  TProStringGridCheck* CellChecker() const;
  void SetCellChecker(TProStringGridCheck* value);

  // --- scroll bars ---
  TScrollType ScrollType() const;
  void SetScrollType(TScrollType value);
  platform::ui::TColor ScrollColor() const;
  void SetScrollColor(platform::ui::TColor value);
  int ScrollWidth() const;
  void SetScrollWidth(int value);
  bool ScrollProportional() const;
  void SetScrollProportional(bool value);
  TScrollHintType ScrollHints() const;
  void SetScrollHints(TScrollHintType value);
  bool ScrollSynch() const;
  void SetScrollSynch(bool value);
  // Brings the scroll bars in line with the grid's settings and extent.
  void UpdateFlatScrollBars();
  // Stretches column `col` (-1: the last) over the width the others leave free, with
  // ColumnSize.Stretch; raises platform::Exception "Stretch column index out of range" for a column
  // at or beyond ColCount.
  void StretchColumn(int col);
  // With ColumnSize.Key and Section both set: writes "Col" + i = the width of column i for every
  // column into section Section of the INI file Key (a relative name lives in the application's
  // configuration directory) or of the per-user key Key. Returns 0, or the errno of the first write
  // that failed; nothing is written without a key or a section.
  int SaveColumnSizes();
  // Reads the widths back the same way; a missing value keeps the default width.
  void LoadColumnSizes();
  // Scrolls so that the cell is on screen, the new current row (column) about halfway down (across)
  // the visible ones.
  void ScrollInView(int col, int row);

  // --- hidden columns and rows, filter, nodes ---
  // Columns stay in the cell store at their real index; ColCount counts the visible ones. No
  // operation shows a hidden column again.
  void HideColumn(int col) { HideColumns(col, col); }
  void HideColumns(int fromCol, int toCol);
  bool IsColumnHidden(int col) const;
  // Takes the visible rows of the real range out of the grid, whole (texts, cell properties,
  // graphics, height). Nothing when `fromRow` is hidden.
  void HideRows(int fromRow, int toRow);
  // Puts the hidden rows of the real range back at their places. Nothing when `fromRow` is not
  // hidden.
  void UnHideRows(int fromRow, int toRow);
  void UnHideAllRows();
  bool IsRowHidden(int row) const;
  int HiddenRowCount() const;
  // Whether display row `row` satisfies every condition of Filter (true for an empty filter).
  virtual bool MatchesFilter(int row);
  // Hides every data row that fails the filter; OnFilterProgress follows the scan in percent.
  void ApplyFilter();
  // Applies the filter or puts every hidden row back. A filter that no row passes leaves one empty
  // data row.
  void SetFilterActive(bool value);
  // A node is a ctNode graphic in column 0 of a row; CellBoolean is set while it is contracted,
  // CellIndex counts its rows with the node row (or, below 1, runs up to the next node row). Both
  // take the node's real row.
  void ExpandNode(int row);
  void ContractNode(int row);

  // --- find ---
  // The first cell holding `text` (the last with fsBackward); (-1, -1) when there is none or `text`
  // is empty. The search is remembered.
  TGridCoord FindFirst(const QString& text, TFindOptions options);
  // The next cell after the remembered one with the remembered text and options; from the last cell
  // of the searched range it starts again at the first.
  TGridCoord FindNext();
  // The first cell after `from` ((-1, -1): from the beginning) that holds `text` under the options;
  // (-1, -1) when there is none.
  TGridCoord FindCell(TGridCoord from, const QString& text, TFindOptions options);
  // The first data row whose lookup-column text, cut to the length of `text` and upper-cased,
  // equals `text`; -1 when there is none.
  int LookupRow(const QString& text);

  // --- sorting, row and column operations ---
  // -1, 0 or 1: the two cells of column `col` compared by the column's sort style, blanks placed by
  // SortSettings.
  int CompareCells(int col, int row1, int row2);
  virtual void RemoveRows(int row, int count);
  // Frees the rows' cell properties, then removes them: each row moves to the last row first
  // (OnRowMoved(row, last row)) and only then does the row count drop. A start outside the grid
  // removes nothing; a count past the end is cut.
  virtual void ClearAndRemoveRows(int row, int count);
  // Empty rows at DefaultRowHeight before `row` (at the end for RowCount).
  virtual void InsertRows(int row, int count);
  virtual void RemoveCols(int col, int count);
  virtual void InsertCols(int col, int count);
  // Exchanges two rows: texts, cell properties and graphics, heights and selection flags (with
  // SortSettings.SingleColumn only the sort column's cells).
  virtual void SwapRows(int row1, int row2);
  // Frees the cells' graphics and properties and empties their texts.
  virtual void ClearRect(int col1, int row1, int col2, int row2);
  // Sorts the data rows on SortSettings.Column, ties broken by the following columns with
  // SortSettings.Full.
  virtual void QSort();
  // Sorts on the columns of SortIndexes; raises EProGridError "No indexes specified for indexed
  // sort" when it is empty.
  virtual void QSortIndexed();
  // Sorts the rows between consecutive node rows, each group by itself.
  virtual void QSortGroups();
  // Bubble sort of the data rows on one column, without tie-breaks.
  void BubbleSortColumn(int col);
  void ClearRows(int row, int count);
  void ClearCols(int col, int count);
  void ClearAll();
  // One empty row at the end (above the footer row while the floating footer shows).
  void AddRow();
  // The rows the keyboard inserts and deletes: one empty row before `row`, then OnAutoInsertRow;
  // and the row removed (only emptied when it is the one data row left and FixedRowAlways is off),
  // then OnAutoDeleteRow.
  virtual void AutoInsertRow(int row);
  virtual void AutoDeleteRow(int row);
  // Removes every data row whose RowSelect flag is set (without MouseActions.DisjunctRowSelect:
  // every row of the selection).
  void RemoveSelectedRows();
  // Splits every merged block of a column.
  void SplitColumnCells(int col);
  // Merges runs of equal texts in a column; unless `first`, only inside the vertical blocks the
  // rows already share.
  void MergeColumnCells(int col, bool first);
  // Columns merged on equal texts: setting the list splits every column, then merges the listed
  // ones in order.
  const std::vector<int>& MergeColumns() const;
  void SetMergeColumns(const std::vector<int>& value);

 protected:
  void Loaded() override;
  void CreateWnd() override;
  void Resize() override;
  // Called after a paste with the copy's top-left cell when the cells came from this grid, the
  // pasted block and whether a cut is under way.
  virtual void PasteNotify(std::optional<TGridCoord> copyOrigin, const TGridRect& pasted, bool cut);
  // Nothing is painted while updates are locked. Otherwise every cell, then a frame in the
  // grid-line colour around the cell the editor covers.
  void Paint(TCanvas& canvas) override;
  // Footer rows, right fixed columns and IsFixedCell cells draw as fixed.
  bool IsFixedArea(int col, int row) override;
  // Whether some row of the grid holds a node.
  bool HasNodes() override;
  // 16 pixels per NodeLevel of the row's column-0 cell, once the grid has nodes.
  int NodeIndent(int row) override;
  void FooterRowHook() override;
  void Click() override;
  void DoEnter() override;
  // The owner's changing events, the editing option per cell (CanEditCell), validation of a pending
  // text edit, then the base grid's answer and OnSelectCell's.
  bool SelectCell(int col, int row) override;
  // Runs the drag of `data` through the grid's drop source (the grid owns nothing of it
  // afterwards); the effect the drop target chose, IgnoreAction when cancelled.
  virtual Qt::DropAction ExecDrag(QMimeData* data, Qt::DropActions allowed);
  // One step of panning with the mouse at the client point: one cell towards it in each direction
  // where it is more than 5 pixels away from the origin.
  void PanTick(TPoint mouse);
  // The hint of the cell under the client point (x, y) and where it shows (client coordinates); an
  // empty text shows none.
  QString CellHintAt(TGridCoord cell, int x, int y, TPoint& where);
  // Moves the cells of the display column fromIndex to toIndex in the store, which is keyed by real
  // column. Without EnhRowColMove a hidden column keeps its real index; with it the hidden columns
  // inside the moved range travel one place along with their flags (ColumnMoved).
  void MoveColumnData(int fromIndex, int toIndex) override;
  // The column selection flag, the sort column, the columns of the sort index list and, with
  // EnhRowColMove, the hidden-column flags follow the move.
  void ColumnMoved(int fromIndex, int toIndex) override;
  // Fires OnRowMoved once the row has moved.
  void RowMoved(int fromIndex, int toIndex) override;
  // Not where a press on the fixed column selects rows (MouseActions.RowSelect), nor where column 0
  // is the only fixed column and holds a tree's nodes: those presses never start a drag.
  bool RowsDraggable() override;
  // Stretching, scaling with MouseActions.AllColumnSize (AllRowSize) after the user sized a column
  // (row), and the end-of-sizing events.
  void ColWidthsChanged() override;
  void RowHeightsChanged() override;
  void SizeChanged(int oldColCount, int oldRowCount) override;
  // The mouse buttons: focus, node clicks, disjunct row and column flags, OnClickCell (row, col)
  // for every cell the press hits, fixed cells included; OnRightClickCell; a double click sizes a
  // column at its header border or fires OnDblClickCell. The press also remembers a column or row
  // the user starts sizing.
  void MouseDown(platform::ui::TMouseButton button, TShiftState shift, int x, int y) override;
  // A release outside the client area ends sizing without a size; disjunct cells, a header click
  // that sorts, the check-box and radio release events.
  void MouseUp(platform::ui::TMouseButton button, TShiftState shift, int x, int y) override;
  // Whether the text editor shows; for a control kind the control shows instead and the answer is
  // false.
  bool CanEditShow() override;
  platform::ui::TInplaceEdit* CreateEditor() override;
  // An open editor control ends and the controls of cells follow the cells into and out of view.
  void TopLeftChanged() override;
  // The hand cursor over a URL cell and the hint cell follow the mouse.
  void MouseMove(TShiftState shift, int x, int y) override;
  // A notch zooms with Ctrl and IntelliZoom; otherwise, with EnableWheel, the current row moves by
  // WheelScrollLines within the data rows.
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
  // OnColumnSize (OnRowSize) may refuse the sizing the base grid decides on.
  void CalcSizingState(int x, int y, platform::ui::TGridState& state, int& index, int& sizingPos,
                       int& sizingOfs) override;
  // The grid's keys before and after the base grid's navigation: check-box space, Home and End by
  // Navigation.HomeEndKey, Tab, row insert and delete, Ctrl+A, disjunct flags.
  void KeyDown(int& key, TShiftState shift) override;
  // Esc puts the edited text back; incremental search with Navigation.AutoGotoWhenSorted; a
  // character that starts an edit is remembered for the editor that shows.
  void KeyPress(QChar& key) override;
  // Stores the editor's text at the real column; a changed text marks an edit pending.
  void SetEditText(int col, int row, const QString& value) override;

  // The column-size and row-size hooks: OnUpdateColumnSize may change the size.
  virtual void UpdateColSize(int col, int& width);
  virtual void UpdateRowSize(int row, int& height);
  // The width and height a cell's content needs in `canvas`'s font, text margins included.
  platform::ui::TPoint CellTextSize(TCanvas& canvas, int col, int row, bool limitToColumn);
  // The size of the cell's graphic, whether its text is drawn beside it and where it sits; null
  // when the cell has none.
  virtual TCellGraphic* GetCellGraphicSize(int col, int row, int& width, int& height, bool& textShown,
                                           TCellVAlign& vAlign, TCellHAlign& hAlign);
  // Takes the selection out of the grid, keeping it for when data rows come back.
  void ParkSelection();
  // Data rows are back: a selection still parked outside the grid returns, kept within the data
  // cells.
  void UnparkSelection();
  // Drops the data row just above the footer rows (the last row without them), quietly: no move is
  // reported.
  void DropRowAboveFooters();
  // One tick of the grid's 500 ms timer: hover selection and blinking text.
  virtual void TimerTick();
  // The grid's part of its form growing or shrinking.
  virtual void FormResized();

  // --- painting ---
  // Paints one cell: its colours, the fixed-cell gradient, the content, borders, the fixed-cell
  // look, tree lines, the graphic, the owner's painting events and the focus rectangle.
  void DrawCellText(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override;
  // Brush, font and alignments of the cell at display column `col`: font and cell colours, bands,
  // fixed colours, the colour ask, then the selection (on screen only).
  void PrepareCellCanvas(int col, int row, TGridDrawState& state, TAlignment& hAlign, TVAlignment& vAlign,
                         TFont& font, TBrush& brush, bool print) override;
  // A check box of ControlLook.CheckSize centred in `rect`, in `style`.
  void DrawCheckGlyph(TCanvas& canvas, const TRect& rect, bool checked, bool enabled, TControlStyle style);
  // One radio button per item, the chosen one (`index`) on, each with its text after it; stacked
  // from 2 pixels below the top, or side by side.
  void DrawRadioGroup(TCanvas& canvas, const TRect& rect, const QStringList& items, int index, bool horizontal,
                      bool enabled, TControlStyle style);
  // The sort direction mark of column `col` centred on (x, y), numbered with its place in the sort
  // index list when SortSettings.IndexShow is set.
  void DrawSortGlyph(TCanvas& canvas, int x, int y, int col);
  // The inverted dotted line that shows where a dragged column would land.
  void DrawColumnMoveMarker(TCanvas& canvas, int x);
  // Key releases clear the incremental-search text for the moving keys.
  void KeyUp(int& key, TShiftState shift) override;
  // The incremental-search text typed so far.
  QString& SearchText();
  // The editor shows the cell's text, without tags unless EditWithTags.
  QString GetEditText(int col, int row) override;

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Drags over the cells go to the drop target while DragDropSettings.OleDropTarget is set.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // What the grid's companions reach beyond the public contract.
  friend class ProStringGridAccess;

  // The grid's state and the functions of its parts (prostringgrid/private.h).
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace grid
