// The private state of TProStringGrid: its settings, the objects it owns,
// its editor controls and the bookkeeping of editing, sorting, the mouse and
// drags; and the functions the grid's parts are made of beyond its contract,
// by the files that define them. Only the grid's own parts, in this folder,
// include it, so that a change here rebuilds the grid and none of its users.
#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "grid/arrowwindow.h"
#include "grid/cellchecker.h"
#include "grid/editlink.h"
#include "grid/griddropsource.h"
#include "grid/griddroptarget.h"
#include "grid/griddraw.h"
#include "grid/gridfooter.h"
#include "grid/htmlhintwindow.h"
#include "grid/intlist.h"
#include "grid/picturecontainer.h"
#include "grid/popupbutton.h"
#include "grid/prostringgrid.h"
#include "grid/sortkeys.h"
#include "platform/ui/cursors.h"
#include "platform/ui/formatsettings.h"
#include "platform/ui/imagelist.h"

namespace grid {

class TControlCombo;
class TControlEdit;
struct THTMLDrawResult;

struct TProStringGrid::Private {
  explicit Private(TProStringGrid& grid) : owner(grid) {}

  // How a column sorts: its style, prefix and suffix as the ask gives them.
  struct SortColumnFormat {
    bool asked = false;
    TSortStyle style = TSortStyle::ssAutomatic;
    QString prefix, suffix;
    bool plainNumbers = false;  // numbers read as they stand: no prefix, suffix or other decimal mark
  };

  // Whether every key of rows lo..hi compares as a plain number, or every
  // one as text byte by byte.
  enum class QuickColumnKind { numbers, texts, mixed };

  TProStringGrid& owner;

  // Owned objects, in the order the grid makes them.
  TFooterPanel* footerPanel_;  // Qt child
  TFloatingFooter floatingFooter_{owner};
  TPrintSettings printSettings_;
  THTMLSettings htmlSettings_;
  TSortSettings sortSettings_{owner};
  TDragDropSettings dragDropSettings_;
  TControlLook controlLook_{owner};
  TNavigation navigation_;
  TColumnSize columnSize_{owner};
  TCellNode cellNode_{owner};
  TBands bands_{owner};
  TSizeWhileTyping sizeWhileTyping_;
  TMouseActions mouseActions_;
  TBackGround backGround_{owner};
  QStringList columnHeaders_;
  QStringList rowHeaders_;
  QStringList lookupItems_;
  TFont fixedFont_;
  TFont activeCellFont_;
  TSortIndexList sortIndexes_;
  TIntList rowSelect_;
  TIntList colSelect_;
  TIntList cellSelect_;  // disjunct cells, column in the low 16 bits
  QImage rowIndicator_;
  THTMLPictureCache pictureCache_;
  std::array<TArrowWindow*, 4> arrows_{};  // Qt children
  TPopupButton* columnDragButton_;         // Qt child
  THiddenRowStore hiddenRows_;

  // Set while hidden rows go back into the grid: their rows are no rows
  // put in among the others.
  bool unhidingRows_ = false;
  TGridDropTarget dropTarget_{owner};
  TGridDropSource dropSource_{owner};
  TFilter filter_;

  // Hidden columns, filter, find, sorting, widths and scrolling.
  static constexpr int kMaxHiddenCols = 512;
  struct HiddenColumns {
    std::array<bool, kMaxHiddenCols> hidden{};
    int count = 0;
  } hiddenCols_;
  int filterSavedFixedRows_ = 0;
  QString findText_;
  TFindOptions findOptions_;
  TGridCoord findCell_{-1, -1};
  std::vector<int> mergeColumns_;
  int sortRememberedRow_ = -1;  // follows the current row's data through a sort
  bool sorting_ = false;
  bool stretched_ = false;
  int sizingCol_ = -1;  // the column (row) the user is sizing, with its size before
  int sizingColWidth_ = 0;
  int sizingRow_ = -1;
  int sizingRowHeight_ = 0;
  int previousWidth_ = -1;                    // the grid's width at the last size change
  platform::ui::TFormatSettings sortFormat_;  // the user's conventions while a sort runs
  SortKeyCache sortKeys_;
  std::deque<SortColumnFormat> sortColumnFormats_;  // asked once per sort

  // A column's format and keys while a sort on the keys alone runs; both
  // stay where they are until the sort ends.
  struct SortColumnView {
    const SortColumnFormat* format = nullptr;
    SortKey* keys = nullptr;
  };
  std::vector<SortColumnView> sortColumnViews_;
  KnownDates sortDates_;

  // While a quicksort runs on the keys alone, the rows stay where they are
  // and only their keys' places change; the rows take their places at the end.
  bool sortByPlaces_ = false;

  // Look and behaviour.
  TGridLook look_ = TGridLook::glSoft;
  bool flat_ = false;
  bool activeCellShow_ = false;
  platform::ui::TColor activeCellColor_ = platform::ui::clGray;
  platform::ui::TColor hintColor_ = platform::ui::clInfoBk;
  platform::ui::TColor selectionColor_ = platform::ui::clHighlight;
  platform::ui::TColor selectionTextColor_ = platform::ui::clHighlightText;
  bool selectionRectangle_ = false;
  bool selectionResizer_ = false;
  bool showSelection_ = true;
  bool hideFocusRect_ = false;
  platform::ui::TColor urlColor_ = platform::ui::clBlue;
  bool urlShow_ = false;
  bool urlFull_ = false;
  bool urlEdit_ = false;
  TVAlignment vAlignment_ = TVAlignment::vtaTop;
  unsigned vAlignFlag_ = 0;
  bool wordWrap_ = false;
  bool multilineCells_ = false;
  bool enhTextSize_ = false;
  bool autoNumAlign_ = false;
  bool enableHTML_ = true;
  bool literalCellText_ = false;
  QPointer<platform::ui::TImageList> gridImages_;
  QPointer<TPictureContainer> pictureContainer_;
  QChar passwordChar_ = QLatin1Char('*');
  platform::ui::TPoint textMargin_{2, 2};
  platform::ui::TColor commentColor_ = platform::ui::clRed;
  int zoomDelta_ = 0;
  bool gridThemed_ = false;
  bool hovering_ = false;
  bool enableBlink_ = false;
  bool blinkOn_ = true;
  bool enableWheel_ = true;
  bool intelliZoom_ = true;
  TIntelliPan intelliPan_ = TIntelliPan::ipVertical;
  int wheelScrollLines_ = 3;
  bool hintShowCells_ = false;
  bool hintShowLargeText_ = false;
  bool hintShowSizing_ = false;
  bool htmlHint_ = false;
  bool anchorHint_ = false;
  bool excelStyleDecimalSeparator_ = false;
  bool editWithTags_ = false;
  bool enhRowColMove_ = false;
  bool oemConvert_ = false;
  int maxEditLength_ = 0;
  bool lookup_ = false;
  bool lookupCaseSensitive_ = false;
  bool lookupHistory_ = false;
  QString floatFormat_ = QStringLiteral("%.2f");
  bool showNonPositive_ = true;
  bool filterActive_ = false;
  bool autoSize_ = false;
  bool integralHeight_ = false;
  bool sizeWithForm_ = false;
  platform::ui::TCursor cursor_ = platform::ui::crDefault;
  QPointer<TProStringGridCheck> cellChecker_;
  TScrollType scrollType_ = TScrollType::ssNormal;
  platform::ui::TColor scrollColor_ = platform::ui::clNone;
  int scrollWidth_ = 0;
  bool scrollProportional_ = false;
  TScrollHintType scrollHints_ = TScrollHintType::shNone;
  bool scrollSynch_ = false;

  // Counts and fixed settings.
  int fixedRowHeight_ = 0;
  int fixedFooters_ = 0;
  int fixedRightCols_ = 0;
  bool fixedRowAlways_ = false;
  bool fixedColAlways_ = false;
  std::optional<TGridRect> parkedSelection_;  // saved while only fixed rows are left
  int headerRowsWithoutData_ = 0;             // fixed rows a shrinking count made plain

  // Auto-size limits; 0 means none.
  int minColWidth_ = 10;
  int maxColWidth_ = 0;
  int minRowHeight_ = 0;  // the default row height once loaded
  int maxRowHeight_ = 0;
  bool autoSizeGrowOnly_ = false;

  // In-place editing.
  TEditorType editorType_ = TEditorType::edNormal;
  bool editorShown_ = false;
  bool hidingEditor_ = false;
  bool cancellingEdit_ = false;
  bool editingSwitchedOff_ = false;  // the grid turned goEditing off for a cell
  bool programmaticMove_ = false;    // the grid itself moves the current cell
  TGridCoord editorCell_{-1, -1};    // the cell (real column) a control edits
  QChar typedStartChar_;
  int defaultComboIndex_ = -1;
  QPointer<TEditLink> editLink_;
  QPointer<TGridSpin> spinEdit_;
  QPointer<TGridCombo> combobox_;
  QPointer<TGridUniCombo> uniCombobox_;
  QPointer<TGridCheckBox> checkBoxEditor_;
  QPointer<TGridDatePicker> datePicker_;
  QPointer<TGridEditBtn> editBtn_;
  QPointer<TGridUnitEditBtn> unitEditBtn_;
  QPointer<TGridButton> buttonEditor_;
  QPointer<TControlEdit> controlEdit_;
  QPointer<TControlCombo> controlCombo_;

  // The HTML control whose editor is open; empty type when none.
  struct ActiveControl {
    QString type;
    QString id;
    TGridCoord cell{-1, -1};
  } activeControl_;
  QPointer<TGridUniEdit> uniEdit_;
  QPointer<TProRichEdit> richEdit_;

  // Update lock and edit bookkeeping.
  int updateCount_ = 0;
  bool suppressRepaint_ = false;
  int editCol_ = -1;
  int editRow_ = -1;
  QString editOldText_;
  bool editState_ = false;  // the editing option when the cell was remembered
  bool editPending_ = false;
  bool validating_ = false;
  bool selectCellSuppressed_ = false;

  // Window life.
  QTimer timer_;
  QPointer<QWidget> ownerForm_;
  QSize formSize_;
  bool settingBounds_ = false;
  std::unique_ptr<QTextDocument> richRenderer_;

  // The fixed cells' gradients, drawn on every paint at a few sizes.
  TGradientCache gradients_;

  // Whether the grid has nodes, looked up once when a paint begins: every
  // row painted asks, and the look-up reads every row of a grid without nodes.
  std::optional<bool> paintHasNodes_;
  QString searchText_;
  TGridCoord sortPress_{-1, -1};  // the fixed-row cell a left press went down on
  TGridCoord hintCell_{-1, -1};

  // The top-left cell when the cell controls were last placed; -1 before.
  TGridCoord lastTopLeft_{-1, -1};
  TGridCoord pressedButton_{-1, -1};

  // The BUTTON control of an HTML cell held down, by real column.
  struct PressedHTMLButton {
    TGridCoord cell{-1, -1};
    QString id;
  } pressedHTMLButton_;
  enum class FixedSelect { none, columns, rows };
  FixedSelect fixedSelect_ = FixedSelect::none;  // a selection started in the fixed cells
  int fixedSelectFrom_ = -1;
  bool panning_ = false;
  TPoint panOrigin_;
  QTimer panTimer_;
  bool handingBack_ = false;  // a key from the editor is being handled
  bool dragArmed_ = false;
  std::optional<TGridRect> dragSource_;  // the selection this grid is dragging
  TGridCoord dragPress_{-1, -1};         // where the armed press went down, and on which cell
  TGridCoord dragCell_{-1, -1};
  bool handShown_ = false;     // the hand cursor shows over a link
  bool resizerShown_ = false;  // the sizing cursor shows over the selection resizer

  // The selection a drag of its resizer started from, while it lasts.
  std::optional<TGridRect> resizeFrom_;
  QString currentAnchor_;          // the anchor under the mouse
  THTMLHintWindow* sizingHint_;    // Qt child
  TCellHintWindow* cellHint_;      // Qt child
  TGridCoord copyOrigin_{-1, -1};  // the top-left cell of the last copy
  bool cutting_ = false;
  QChar delimiter_;
  bool fixedCellsInFiles_ = true;
  bool tildeLineBreaks_ = false;
  bool quoteMultiLineCells_ = false;
  bool copyDisplayedText_ = true;
  bool copyWithTags_ = true;

  // The functions of the parts. They reach the grid itself through `owner`.

  template <class T>
  void SetAndRepaint(T& field, const T& value) {
    field = value;
    owner.Invalidate();
  }

  // --- events, drags and the cell stream (messages.cpp, dragdrop.cpp, clipboard.cpp) ---
  // What event does, inside the edge at which exceptions stop.
  bool HandleEvent(QEvent* e);
  // Whether the drop target takes what the drag carries.
  bool TakesDrag(const QMimeData* data);
  // This grid as a cell stream's writer.
  QString StreamId() const;

  // --- cell texts, headers, footer and cell controls (csvload.cpp, cellaccess.cpp, prostringgrid.cpp,
  // topleft.cpp, footer.cpp, autosize.cpp) ---
  // A cell's text as copies carry it: RTF as plain text, a multi-line text
  // quoted with QuoteMultiLineCells.
  QString CopiedCellText(const QString& text);
  void ApplyColumnHeaders();
  void ApplyRowHeaders();
  void PlaceFooterPanel();
  // Lays the controls of the cells in view on their cells and gives those
  // of the cells that left the view no size.
  void PlaceCellControls();
  // The footer value of one column's footer cell.
  void UpdateFooterCell(int col);
  // Sum, count and extremes of the numbers in rows fromRow..toRow; cells
  // without a number raise like Floats unless `skipNonNumbers`.
  struct ColumnValues {
    double sum = 0;
    int count = 0;
    double min = 0;
    double max = 0;
  };
  ColumnValues CollectColumn(int col, int fromRow, int toRow, bool skipNonNumbers);
  // The cell's number; false when its text holds none (an empty cell is 0).
  bool TryCellFloat(int col, int row, double& value);
  void PrepareMeasureFont(TCanvas& canvas, int col, int row);
  int SelectionFlagIndex(TIntList& list, int index, int limit, const char* message);

  // --- editing (inplaceediting.cpp, cellaccess.cpp) ---
  // Frees the editor controls while the grid is still whole.
  void DestroyEditorControls();
  // A control over a cell the grid no longer has goes away unwritten.
  void DropEditorOutsideGrid();
  // The kind of a cell's text as this grid reads it: plain for every text
  // while LiteralCellText is on, else by its marker (celltext.h).
  int TextKindOf(const QString& text) const;

  // --- keyboard and mouse (mouse.cpp, htmlcontrols.cpp, panning.cpp, keys.cpp, columnsizes.cpp) ---
  void RememberSizing(platform::ui::TMouseButton button, TShiftState shift, int x, int y);
  void LeftButtonDown(TShiftState shift, int x, int y);
  void DoubleClickAt(TShiftState shift, int x, int y);
  // A press in column 0 of a node row expands or contracts the node; true
  // when the press is taken by the node column.
  bool ClickNodeColumn(TGridCoord hit);
  // Whether (x, y) is on the square at the selection's bottom-right corner
  // that SelectionResizer draws and a drag extends the selection by.
  bool OverSelectionResizer(int x, int y);
  // Extends the resized selection to the cell under the mouse; on release
  // the cells it started with fill the rest.
  void DragSelectionResizer(int x, int y);
  void EndSelectionResize();
  void ClickDisjunctFlags(TGridCoord hit, TShiftState shift);
  // A press on an anchor: OnAnchorClick, then a jump for "CELL://R<row>C<col>"
  // or the link opened.
  void ClickAnchor(TGridCoord hit, int x, int y);
  void ClickDisjunctCell(TGridCoord hit, TShiftState shift);
  void ClickSort(int col);
  // The HREF of the anchor at (x, y) in an HTML cell; empty when none.
  QString AnchorAt(TGridCoord cell, int x, int y);
  // Hit-tests the HTML cell at (x, y); false when nothing lies there.
  bool HitTestHTML(TGridCoord cell, int x, int y, THTMLDrawResult& result);
  // A press on a CONTROL element of an HTML cell: CHECK flips, EDIT and
  // COMBO open their editor over the control, OnControlClick fires.
  void ClickHTMLControl(TGridCoord hit, const THTMLDrawResult& control);
  void OpenControlEdit(const THTMLDrawResult& control);
  // The BUTTON control held down is drawn released again.
  void ReleaseHTMLButton();
  void OpenControlCombo(TGridCoord hit, const THTMLDrawResult& control);
  // A press on a cell button (pressed until the release), a check box
  // (toggled when the cell may be edited) or a radio option (chosen at
  // once); true when the press is the button's.
  bool ClickCellControl(TGridCoord hit, int x, int y);
  // The radio option under (x, y) of a radio cell drawn over `area`; -1 for none.
  int RadioItemAt(const TCellGraphic& graphic, TPoint base, const TRect& area, int x, int y);
  // The pressed cell button comes up; OnButtonClick when let go of over it.
  void ReleaseCellButton(TGridCoord hit, int x, int y);
  // A press on the fixed cells that selects whole columns (MouseActions.
  // ColSelect), rows (RowSelect) or everything (AllSelect); true when taken.
  bool SelectFromFixedCells(TGridCoord hit);
  void SelectFixedRange(int col1, int col2, int row1, int row2);
  // A press that may start dragging the selection or a column.
  bool ArmDrag(TGridCoord hit, int x, int y);
  // Starts the armed drag (OnOleDragStart may turn it into a range selection).
  void StartArmedDrag(TShiftState shift);
  // Shows the pressed header cell's text in the column drag window, at the
  // cursor and of the cell's size.
  void ShowColumnDragWindow();
  // Panning: a middle press at (x, y) starts it (false with IntelliPan
  // ipNone or without data rows); any button or key stops it.
  bool StartPanning(int x, int y);
  void StopPanning();
  void DrawPanMark(TCanvas& canvas);
  // One notch; `towardsUser` for a notch down.
  void WheelNotch(TShiftState shift, bool towardsUser);
  // The keys handled before the base grid; true when the key is consumed.
  bool KeyBeforeNavigation(int key, TShiftState shift);
  void KeyAfterNavigation(int key, TShiftState shift);
  void FlagDisjunctByKey(TShiftState shift);
  void IncrementalSearch(QChar key);

  // --- painting (paint.cpp, celltextpaint.cpp, cellgraphicpaint.cpp) ---
  // One cell's state while it is painted, shared by the painting steps
  // (cellpaint.h).
  struct CellPaint;
  void DrawCellCore(TCanvas& canvas, CellPaint& cell);
  void DrawCellBackground(TCanvas& canvas, CellPaint& cell);
  void DrawTextOfKind(TCanvas& canvas, CellPaint& cell, TRect textRect);
  void DrawPlainCellText(TCanvas& canvas, CellPaint& cell, TRect textRect);
  void DrawRtfCellText(TCanvas& canvas, CellPaint& cell, const TRect& textRect);
  void DrawSortGlyphAfterText(TCanvas& canvas, CellPaint& cell, const TRect& textRect, int textWidth);
  void DrawSelectionRectangle(TCanvas& canvas, const CellPaint& cell);
  void DrawCellBorders(TCanvas& canvas, const CellPaint& cell);
  void DrawFixedEdges(TCanvas& canvas, const CellPaint& cell);
  void DrawTreeLine(TCanvas& canvas, const CellPaint& cell);
  void DrawRowFocusFrame(TCanvas& canvas, const CellPaint& cell);
  void DrawCellGraphic(TCanvas& canvas, CellPaint& cell, const TRect& r);
  void DrawNodeGraphic(TCanvas& canvas, const CellPaint& cell, TRect r);
  void DrawProgressGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r);
  void DrawButtonGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r);
  void DrawRotatedGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r);
  // Whether the cell at real column `col` shows the sort mark.
  bool IsSortHeaderCell(int col, int row);
  // A left-button drag that starts a new disjunct selection is going on.
  bool NewDisjunctDrag() const;
  bool CellSelectedByPrepare(int col, int row, TGridDrawState state);
  void DrawNonClientFrame();
  // The hidden rich-text renderer the RTF cells are drawn and measured with.
  QTextDocument& RichRenderer();

  // --- hidden columns and rows, nodes (rowops.cpp, columnmove.cpp, hiddenrows.cpp) ---
  // Real columns, hidden ones included.
  int RealColCount();
  // Moves the cells of real column `from` to `to`, in the grid and in the
  // rows hidden out of it, nothing else.
  void MoveRealColumn(int from, int to);
  // Where real column `col` stands once the display column fromIndex has
  // moved to toIndex (the store moved as MoveColumnData moves it).
  int ColumnAfterMove(int col, int fromIndex, int toIndex) const;
  // The hidden-column flags of the real columns from..to move as the cells
  // of that range move when `from` goes to `to`.
  void MoveHiddenFlags(int from, int to);
  // A visible row taken out of the grid whole, and put back at a display row.
  TGridItem TakeRowItem(int realRow, int displayRow);
  void PutRowItem(const TGridItem& item, int displayRow);
  // Hidden rows at or after real row `realRow` move by `delta`, as the rows
  // shown before them are removed or put in.
  void ShiftHiddenRows(int realRow, int delta);
  // Shifts the hidden rows for the removal of display rows row..row+count-1.
  void ForgetRemovedRows(int row, int count);
  // Real columns col..col+count-1 come into (go out of) the rows hidden out
  // of the grid, as they do in the grid.
  void InsertHiddenRowColumns(int col, int count);
  void RemoveHiddenRowColumns(int col, int count);
  // The node graphic of a display row; null for other rows.
  TCellGraphic* NodeAt(int displayRow);
  // The display row of the next node row after `displayRow`, or the first
  // footer row (RowCount without footers): the footer rows belong to no node.
  int NextNodeRow(int displayRow);
  // The display row after the last row of the node at `displayRow`: its
  // CellIndex rows on, or (below 1) the next node row.
  int NodeEnd(int displayRow, const TCellGraphic& node);
  // Node rows from row 0 to `lastRow`.
  int NodeRowCount(int lastRow);
  // How a display row hangs in the tree of nodes: 0 no tree line (a node
  // row, or no node above it), 1 the last row of its node (or of the grid's
  // data), 2 a row with more of its node below or under a contracted node.
  int NodePosition(int displayRow);

  // --- rows, sizes and scrolling (rowops.cpp, columnsizes.cpp, scrolling.cpp, properties.cpp) ---
  // False when nothing may be removed; otherwise `count` cut to the rows there are.
  bool ClampRemoval(int row, int& count);
  void DeleteOneRow(int row);
  // The removal of ClearAndRemoveRows without freeing anything.
  void RemoveRowsCore(int row, int count);
  void SetDisplayWidths(const std::vector<int>& widths);
  // After a column (row) changed size: the user's sizing of `index` (-1:
  // none) from `oldSize` is finished, the footer and a check box repainted.
  void FinishSizing(bool columns, int index, int oldSize);
  // The stretched column or the scaled columns after the grid's width changed.
  void FollowWidthChange();
  void ConnectScrollBars();
  bool ScrollHintShown(bool vertical) const;
  void ScrollThumbMoved(bool vertical, int position);
  void ScrollThumbReleased(bool vertical);
  // A row that was fixed until the count left the grid no data row: it is
  // still drawn as the header it is.
  bool HeaderRowWithoutData(int row) const;

  // --- find (find.cpp) ---
  bool FindCellMatches(int col, int row, const QString& text, TFindOptions options);

  // --- printing (print.cpp) ---
  // Lays one print job out in column bands and pages.
  class PrintEngine;

  // --- sorting (sort.cpp) ---
  void AskSortFormat(int col, SortColumnFormat& format);
  // Reads the cell into its sort key.
  void MakeSortKey(int col, int row, SortKey& key);
  int CompareSortKeys(int col, int row1, int row2, const SortColumnFormat& format, SortKey& k1, SortKey& k2);
  // The styles other than the plain number and byte-wise text ones.
  int CompareByStyle(TSortStyle style, int col, int row1, int row2, const SortColumnFormat& format, SortKey& k1,
                     SortKey& k2);
  // The column's format, asked once per sort; it stays where it is while
  // other columns' formats are added.
  SortColumnFormat& SortFormatOf(int col);
  // Compares the keys read from rows origin1 and origin2 (rows as they
  // stood when the sort started).
  int CompareOrigins(int col, int origin1, int origin2, const SortColumnFormat& format, SortKey* keys);
  int CompareOrigins(int col, int origin1, int origin2);
  int CompareOriginRows(int col, int origin1, int origin2, const SortColumnFormat& format, SortKey* keys);
  int CompareOriginsIndexed(int origin1, int origin2);
  // The quicksort of QuickSort on the places of the keys alone.
  void QuickSortPlaces(int col, int lo, int hi, bool indexed);
  // The quicksort of a sort column of few distinct texts in cells without
  // properties, rows lo..hi by their places; false (nothing moved) for any
  // other column. Ties go on through `tieBreakFrom(column, origin1, origin2)`.
  template <class TieBreakFrom>
  bool SortFewTexts(int col, int lo, int hi, int s, bool sameRowsEqual, TieBreakFrom& tieBreakFrom);
  // Whether every key of rows lo..hi compares as a plain number, or every
  // one as text byte by byte.
  QuickColumnKind QuickKindOf(const SortColumnFormat& format, const SortKey* keys, const std::vector<int>& place,
                              int lo, int hi) const;
  int CompareRows(int col, int row1, int row2);
  int CompareRowsIndexed(int row1, int row2);
  void QuickSort(int col, int lo, int hi, bool indexed);
  // The user's conventions, and sort keys for the rows there are, from here
  // to the end of a sort.
  void SortStarted();
  void SortEnded();
  // Keeps the dates read in earlier sorts while the locale is the same.
  void KeepKnownDates();
  // Scratch rows, locked updates and the current row around `sortProper`,
  // which gets the first and last row to sort.
  void RunSortFrame(const std::function<void(int firstRow, int lastRow)>& sortProper);
  // Whether a quicksort may run on the keys alone: only when no compare
  // looks at the grid's rows themselves.
  bool CanSortByPlaces() const;
  // Moves the rows from `first` to `last` to the places their keys took,
  // with at most one exchange a row.
  void MoveRowsToSortedPlaces(int first, int last);
};

}  // namespace grid
