// The events of the program's grid: what an owner sets to be told about,
// or to have the last word on, what the grid does. Each is a public member
// called only when set; the grid derives from this struct, so an owner
// writes `grid.OnRowMoved = ...` on the grid itself. The parameter names
// give the order of the indexes: many events pass the row first (ARow,
// ACol), the others the column (ACol, ARow).
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

#include "grid/cellproperties.h"
#include "grid/gridoptions.h"
#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/customgrid.h"
#include "platform/ui/datetime.h"
#include "platform/ui/geometry.h"
#include "platform/ui/object.h"

class QObject;

namespace grid {

class TEditLink;

using platform::ui::TAlignment;
using platform::ui::TBrush;
using platform::ui::TCanvas;
using platform::ui::TDateTime;
using platform::ui::TFont;
using platform::ui::TGridCoord;
using platform::ui::TGridDrawState;
using platform::ui::TGridRect;
using platform::ui::TObject;
using platform::ui::TPen;
using platform::ui::TRect;

// Reference parameters carry the owner's answer: the caller sets a starting value, the handler may
// overwrite it, and the grid reads it after the call. For example, OnOleDrop's Allow starts true.
struct TProStringGridEvents {
  // --- events of the ask operations ---
  std::function<void(QObject* Sender, int ARow, int ACol, QString& HintStr)> OnGridHint;
  // The owner changes ABrush and AFont to recolour the cell on screen; OnGetCellPrintColor below
  // is the same for printing.
  std::function<void(QObject* Sender, int ARow, int ACol, TGridDrawState AState, TBrush& ABrush, TFont& AFont)>
      OnGetCellColor;
  std::function<void(QObject* Sender, int ARow, int ACol, TGridDrawState AState, TBrush& ABrush, TFont& AFont)>
      OnGetCellPrintColor;
  // APen and Borders are writable, for the cell's border lines on screen; the next event does the
  // same for printing.
  std::function<void(QObject* Sender, int ARow, int ACol, TPen& APen, TCellBorders& Borders)> OnGetCellBorder;
  std::function<void(QObject* Sender, int ARow, int ACol, TPen& APen, TCellBorders& Borders)> OnGetCellPrintBorder;
  // Both alignments are written by the owner for the cell's text.
  std::function<void(QObject* Sender, int ARow, int ACol, TAlignment& HAlign, TVAlignment& VAlign)> OnGetAlignment;
  // Takes a column only, so style, prefix and suffix are set per column.
  std::function<void(QObject* Sender, int ACol, TSortStyle& AStyle, QString& APrefix, QString& ASuffix)> OnGetFormat;
  // The column comes first here, unlike the cell events above.
  std::function<void(QObject* Sender, int ACol, int ARow, TEditorType& AEditor)> OnGetEditorType;
  std::function<void(QObject* Sender, int ARow, int ACol, bool& IsFixed)> OnIsFixedCell;
  std::function<void(QObject* Sender, int ARow, int ACol, bool& CanEdit)> OnCanEditCell;
  std::function<void(QObject* Sender, int ARow, int ACol, bool& IsPassword)> OnIsPasswordCell;
  // Column first; Value receives the owner's text for the checked state, and OnGetCheckFalse's
  // Value the unchecked one.
  std::function<void(QObject* Sender, int ACol, int ARow, QString& Value)> OnGetCheckTrue;
  std::function<void(QObject* Sender, int ACol, int ARow, QString& Value)> OnGetCheckFalse;

  // --- events of cells, editing and the footer ---
  std::function<void(QObject* Sender)> OnResize;
  std::function<void(QObject* Sender, const TGridRect& Cells)> OnCellsChanged;
  // Value is writable, and Valid lets the owner reject the cell's value.
  std::function<void(QObject* Sender, int ACol, int ARow, QString& Value, bool& Valid)> OnCellValidate;
  // AWidth is writable: the owner's width for column ACol.
  std::function<void(QObject* Sender, int ACol, int& AWidth)> OnUpdateColumnSize;
  std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)> OnSelectCell;
  std::function<void(QObject* Sender, int OldRow, int NewRow, bool& Allow)> OnRowChanging;
  std::function<void(QObject* Sender, int OldCol, int NewCol, bool& Allow)> OnColChanging;
  // Old position first, then the new one; Allow false keeps the current cell.
  std::function<void(QObject* Sender, int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow)> OnCellChanging;
  std::function<void(QObject* Sender)> OnEditingDone;
  std::function<void(QObject* Sender, int ACol, int ARow, QString& S)> OnEllipsClick;
  std::function<void(QObject* Sender, int ACol, int ARow, bool& IsFloat, QString& FloatFormat)> OnGetFloatFormat;
  std::function<void(QObject* Sender, int ACol, int ARow, TEditLink* EditLink)> OnGetEditorProp;
  // AValue is passed by value together with the UpDown flag; the three spin events below follow
  // the same pattern for float, date and time values.
  std::function<void(QObject* Sender, int ACol, int ARow, int AValue, bool UpDown)> OnSpinClick;
  std::function<void(QObject* Sender, int ACol, int ARow, double AValue, bool UpDown)> OnFloatSpinClick;
  std::function<void(QObject* Sender, int ACol, int ARow, TDateTime AValue, bool UpDown)> OnDateSpinClick;
  std::function<void(QObject* Sender, int ACol, int ARow, TDateTime AValue, bool UpDown)> OnTimeSpinClick;

  // --- events of rows, columns, sorting and filtering ---
  std::function<void(QObject* Sender, int FromIndex, int ToIndex)> OnRowMoved;
  // Allow lets the owner refuse a column resize; OnEndColumnSize takes only the column index.
  std::function<void(QObject* Sender, int ACol, bool& Allow)> OnColumnSize;
  std::function<void(QObject* Sender, int ARow, bool& Allow)> OnRowSize;
  std::function<void(QObject* Sender, int ACol)> OnEndColumnSize;
  std::function<void(QObject* Sender, int ARow)> OnEndRowSize;
  std::function<void(QObject* Sender, bool& CanAdd)> OnCanAddRow;
  std::function<void(QObject* Sender, int ARow)> OnAutoAddRow;
  std::function<void(QObject* Sender, int ACol)> OnAutoInsertCol;
  std::function<void(QObject* Sender, int ARow, bool& CanInsert)> OnCanInsertRow;
  std::function<void(QObject* Sender, int ARow, bool& CanDelete)> OnCanDeleteRow;
  std::function<void(QObject* Sender, int ARow)> OnAutoInsertRow;
  std::function<void(QObject* Sender, int ARow)> OnAutoDeleteRow;
  std::function<void(QObject* Sender, int ACol, bool& DoSort)> OnCanSort;
  std::function<void(QObject* Sender, int ACol)> OnClickSort;
  // Res is written by the owner as the result of comparing Str1 with Str2.
  std::function<void(QObject* Sender, const QString& Str1, const QString& Str2, int& Res)> OnCustomCompare;
  // Compares two rows by column ACol and writes the result to Res.
  std::function<void(QObject* Sender, int ACol, int Row1, int Row2, int& Res)> OnRawCompare;
  std::function<void(QObject* Sender, int Progress)> OnFilterProgress;
  std::function<void(QObject* Sender, int Progress)> OnFileProgress;
  std::function<void(QObject* Sender, int ARow, QString& HintStr)> OnScrollHint;

  // --- events of the mouse, the keyboard and the clipboard ---
  std::function<void(QObject* Sender, int ARow, int ACol)> OnClickCell;
  std::function<void(QObject* Sender, int ARow, int ACol)> OnDblClickCell;
  std::function<void(QObject* Sender, int ARow, int ACol)> OnRightClickCell;
  std::function<void(QObject* Sender, int ACol, int ARow, bool State)> OnCheckBoxClick;
  std::function<void(QObject* Sender, int ACol, int ARow, bool State)> OnCheckBoxMouseUp;
  std::function<void(QObject* Sender, int ACol, int ARow, int AIdx)> OnRadioClick;
  std::function<void(QObject* Sender, int ACol, int ARow, int AIdx)> OnRadioMouseUp;
  std::function<void(QObject* Sender, int ACol, int ARow)> OnButtonClick;
  // ARow and ARowReal are passed as two separate indexes of the node's row.
  std::function<void(QObject* Sender, int ARow, int ARowReal)> OnExpandNode;
  std::function<void(QObject* Sender, int ARow, int ARowReal)> OnContractNode;
  // AutoHandle is writable: the owner can turn off the grid's own handling of the anchor.
  std::function<void(QObject* Sender, int ARow, int ACol, const QString& Anchor, bool& AutoHandle)> OnAnchorClick;
  std::function<void(QObject* Sender, int ARow, int ACol, const QString& Anchor)> OnAnchorEnter;
  std::function<void(QObject* Sender, int ARow, int ACol, const QString& Anchor)> OnAnchorExit;
  std::function<void(QObject* Sender, int ARow, int ACol, QString& Anchor)> OnAnchorHint;
  std::function<void(QObject* Sender, int ACol, int ARow, const QString& CtrlID, const QString& CtrlType,
                     const QString& CtrlVal)>
      OnControlClick;
  // Values, Edit and DropCount are the owner's answers for the control's combo list.
  std::function<void(QObject* Sender, int ACol, int ARow, const QString& CtrlID, const QString& CtrlVal,
                     QStringList& Values, bool& Edit, int& DropCount)>
      OnControlComboList;
  std::function<void(QObject* Sender, int ACol, int ARow, const QString& CtrlID, const QString& CtrlType,
                     const QString& CtrlVal)>
      OnControlEditDone;
  std::function<void(QObject* Sender, int ACol, int ARow, int AItemIndex, const QString& ASelection)> OnComboChange;
  std::function<void(QObject* Sender, int ACol, int ARow, int AItemIndex, const QString& ASelection, TObject* AObject)>
      OnComboObjectChange;
  std::function<void(QObject* Sender, int ARow, int ACol)> OnComboCloseUp;
  // Allow false cancels the clipboard operation; the copy and paste events below work the same
  // way.
  std::function<void(QObject* Sender, bool& Allow)> OnClipboardCut;
  std::function<void(QObject* Sender, bool& Allow)> OnClipboardCopy;
  std::function<void(QObject* Sender, bool& Allow)> OnClipboardPaste;
  // Called per cell before pasting: the owner can rewrite Value or refuse that cell with Allow.
  std::function<void(QObject* Sender, int ACol, int ARow, QString& Value, bool& Allow)> OnClipboardBeforePasteCell;

  // --- events of painting ---
  std::function<void(QObject* Sender, TCanvas& Canvas, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>
      OnDrawCell;
  // Printing tells the owner whether the cell is drawn for print rather than on screen.
  std::function<void(QObject* Sender, TCanvas& Canvas, int ACol, int ARow, TGridDrawState AState, const TRect& ARect,
                     bool Printing)>
      OnCustomCellDraw;
  std::function<void(QObject* Sender, int ARow, int ACol, TPen& LeftPen, TPen& TopPen, TPen& RightPen, TPen& BottomPen)>
      OnGetCellBorderProp;

  // --- events of drag and drop ---
  // A drag of the selection (or of column ACol) is about to start; a refusal
  // makes the press a range selection instead.
  std::function<void(QObject* Sender, int ARow, int ACol, bool& Allow)> OnOleDragStart;
  // The cursor moved while a drag from the grid is under way.
  std::function<void(QObject* Sender)> OnOleDrag;
  // A drag from the grid ended with the effect the target chose.
  std::function<void(QObject* Sender, Qt::DropAction Effect)> OnOleDragStop;
  // Raised on every move of a drag over the grid, with the row and column under the cursor (either
  // may be negative). The owner may change Allow.
  std::function<void(QObject* Sender, int ARow, int ACol, bool& Allow)> OnOleDragOver;
  // For text and rich-text drops this gets the cell and the dropped text. For a .csv or .xls file
  // drop it is raised again with row -1 and the file name.
  std::function<void(QObject* Sender, int ARow, int ACol, const QString& Data, bool& Allow)> OnOleDrop;
  // Dropped is the selection the pasted text now covers, clamped to the grid's last row and
  // column.
  std::function<void(QObject* Sender, const TGridRect& Dropped)> OnOleDropped;
  // DropCol is the dragged column's number read from the drag data; ARow and ACol are the cell
  // under the cursor.
  std::function<void(QObject* Sender, int ARow, int ACol, int DropCol)> OnOleDropCol;
  // Raised only for a drop of exactly one local file, before its extension is checked; Allow false
  // stops the import.
  std::function<void(QObject* Sender, int ARow, int ACol, const QString& FileName, bool& Allow)> OnOleDropFile;

  // --- events of printing ---
  std::function<void(QObject* Sender, int NrOfPages, int& FromPage, int& ToPage)> OnPrintStart;
  // Cancel is writable: the owner can stop printing.
  std::function<void(QObject* Sender, bool& Cancel)> OnPrintCancel;
  std::function<void(QObject* Sender, TCanvas& Canvas, const TRect& PageRect, int PageNr)> OnPrintPage;
  std::function<void(QObject* Sender, bool& NewPage)> OnPrintNewPage;
  std::function<void(QObject* Sender)> OnPrintPageDone;
  // Width and Height are written by the owner for printed columns and rows.
  std::function<void(QObject* Sender, int ACol, int& Width)> OnPrintSetColumnWidth;
  std::function<void(QObject* Sender, int ARow, int& Height)> OnPrintSetRowHeight;
  std::function<void(QObject* Sender, bool& Allow)> OnFitToPage;
};

}  // namespace grid
