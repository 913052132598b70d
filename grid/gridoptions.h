// The enumerations, option objects and small value types of the program's
// grid, in one place: the grid's looks and behaviours, the search options,
// the filter conditions and the store of hidden rows, the print settings,
// and the option objects that group its settings by subject (sorting,
// check-box and radio look, row bands, background picture, tree nodes,
// column sizing, keyboard navigation, mouse actions, typing growth, HTML
// export, drag and drop). Each option object is owned by its grid; the
// settings that change the grid's look repaint it when written.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/print/printer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/enumset.h"
#include "platform/ui/object.h"

namespace grid {

class TProStringGrid;

// ---------------------------------------------------------------- the grid's looks and behaviours

enum class TGridLook { glStandard, glSoft, glClassic, glQuarn };
enum class TScrollType { ssNormal, ssFlat, ssEncarta };
enum class TScrollHintType { shNone, shVertical, shHorizontal, shBoth };
enum class TIntelliPan { ipVertical, ipHorizontal, ipBoth, ipNone };
enum class TSortStyle {
  ssAutomatic,
  ssAlphabetic,
  ssNumeric,
  ssDate,
  ssAlphaNoCase,
  ssAlphaCase,
  ssShortDateEU,
  ssShortDateUS,
  ssCustom,
  ssFinancial,
  ssAnsiAlphaCase,
  ssAnsiAlphaNoCase,
  ssRaw,
  ssHTML,
  ssImages,
  ssCheckBox,
  ssUnicode,
};
enum class TCellBorder { cbTop, cbLeft, cbRight, cbBottom };
using TCellBorders = platform::ui::EnumSet<TCellBorder>;

// ---------------------------------------------------------------- search

// Each value is one bit of the set, in this order: fsCaseSensitive is 1,
// fsWholeText 2, fsCondition 4 ... fsHiddenColumns 2048.
enum class TFindOption {
  fsCaseSensitive,  // otherwise both texts are upper-cased
  fsWholeText,      // the cell text must equal the searched text
  fsCondition,      // the searched text is a filter condition
  fsAlongRows,      // each row left to right before the next row
  fsAtStart,        // the searched text must open the cell text
  fsCurrentRow,     // the current row only
  fsCurrentCol,     // the current column only
  fsIncludeFixed,   // fixed rows and columns, footer rows and right fixed columns too
  fsGoTo,           // the found cell becomes the current cell
  fsIgnoreHTML,     // cell texts without their HTML tags
  fsBackward,
  fsHiddenColumns,  // hidden columns too; columns are then real indexes
};
using TFindOptions = platform::ui::EnumSet<TFindOption>;

// ---------------------------------------------------------------- filter and hidden rows

// One condition of the filter: the text of real column Column must match
// Condition (see MatchCondition).
struct TFilterData {
  std::uint16_t Column = 0;
  QString Condition;
  bool CaseSensitive = true;
};

using TFilter = std::vector<TFilterData>;

// A row taken out of the grid, whole: its real index, and the texts and
// object references of all its real columns and its height. The grid still
// owns the objects while the row is out.
struct TGridItem {
  int Idx = 0;
  QStringList Items;
  std::vector<platform::ui::TObject*> Objects;
  int Height = 0;
};

using THiddenRowStore = std::vector<TGridItem>;

// ---------------------------------------------------------------- printing

enum class TPrintPosition { ppNone, ppTopLeft, ppTopRight, ppTopCenter, ppBottomLeft, ppBottomRight, ppBottomCenter };
enum class TPrintBorders {
  pbNoborder,
  pbSingle,
  pbDouble,
  pbVertical,
  pbHorizontal,
  pbAround,
  pbAroundVertical,
  pbAroundHorizontal,
  pbCustom,
};
enum class TFitToPage { fpNever, fpGrow, fpShrink, fpAlways, fpCustom };
using platform::print::TPrinterOrientation;

struct TPrintSettings {
  TPrintPosition Time = TPrintPosition::ppNone;
  TPrintPosition Date = TPrintPosition::ppNone;
  TPrintPosition PageNr = TPrintPosition::ppNone;
  TPrintPosition Title = TPrintPosition::ppNone;
  QString DateFormat = "dd/mm/yyyy";
  QString PageNumSep = "/";
  QString PagePrefix;
  QString PageSuffix;
  int PageNumberOffset = 0;
  int MaxPagesOffset = 0;
  QString TitleText;
  QStringList TitleLines;
  platform::ui::TFont Font;
  platform::ui::TFont HeaderFont;
  platform::ui::TFont FooterFont;
  int HeaderSize = 0;
  int FooterSize = 0;
  int LeftSize = 0;
  int RightSize = 0;
  int TitleSpacing = 0;
  int ColumnSpacing = 0;
  int RowSpacing = 0;
  TPrintBorders Borders = TPrintBorders::pbNoborder;
  platform::ui::TPenStyle BorderStyle = platform::ui::TPenStyle::psSolid;
  bool Centered = false;
  bool RepeatFixedRows = false;
  bool RepeatFixedCols = false;
  TFitToPage FitToPage = TFitToPage::fpNever;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  bool UseFixedWidth = false;
  int FixedWidth = 0;
  bool UseFixedHeight = false;
  int FixedHeight = 0;
  bool NoAutoSize = false;
  bool NoAutoSizeRow = false;
  bool PrintGraphics = false;
  QString JobName;
};

// The font a print job draws `font` in: sized in tenths of a millimetre, the
// unit of the job's painter, and scaled by `fit` when the columns were
// fitted to the page. The page header's title is drawn in HeaderFont's print
// font, so an owner can measure a title before the job.
QFont PrintFont(const platform::ui::TFont& font, double fit = 1);

// ---------------------------------------------------------------- option objects

enum class TSortDirection { sdAscending, sdDescending };
enum class TSortBlankPosition { blFirst, blLast };
enum class TControlStyle { csClassic, csFlat, csWinXP, csVelsk, csQuarn, csGlyph, csTheme };
enum class TBackGroundDisplay { bdTile, bdFixed };
enum class TBackGroundCells { bcNormal, bcFixed, bcAll };
enum class TCellNodeType { cnFlat, cn3D, cnGlyph, cnLeaf };
enum class TColumnSizeLocation { clRegistry, clIniFile };
enum class TAdvanceDirection { adLeftRight, adTopBottom };
enum class TInsertPosition { pInsertBefore, pInsertAfter };
enum class THomeEndAction { heFirstLastColumn, heFirstLastRow };

class TSortSettings {
 public:
  explicit TSortSettings(TProStringGrid& grid) : grid_(grid) {}

  int Column = 0;
  bool Show = false;
  bool IndexShow = false;
  platform::ui::TColor IndexColor = platform::ui::clYellow;
  bool Full = true;
  bool SingleColumn = false;
  bool IgnoreBlanks = false;
  TSortBlankPosition BlankPos = TSortBlankPosition::blFirst;
  bool AutoFormat = true;
  TSortDirection Direction = TSortDirection::sdAscending;
  bool FixedCols = false;
  bool NormalCellsOnly = false;
  bool AutoColumnMerge = false;

  int Row() const { return row_; }
  // Raises platform::Exception when `value` is above the grid's FixedRows;
  // the old row then stays.
  void SetRow(int value);

  const QImage& UpGlyph() const { return upGlyph_; }
  void SetUpGlyph(const QImage& value) { upGlyph_ = value; }
  const QImage& DownGlyph() const { return downGlyph_; }
  void SetDownGlyph(const QImage& value) { downGlyph_ = value; }
  const QImage& IndexUpGlyph() const { return indexUpGlyph_; }
  void SetIndexUpGlyph(const QImage& value) { indexUpGlyph_ = value; }
  const QImage& IndexDownGlyph() const { return indexDownGlyph_; }
  void SetIndexDownGlyph(const QImage& value) { indexDownGlyph_ = value; }

 private:
  TProStringGrid& grid_;
  int row_ = 0;
  QImage upGlyph_, downGlyph_, indexUpGlyph_, indexDownGlyph_;
};

// How cells draw their check boxes, radio buttons and buttons; every writer
// repaints the grid.
class TControlLook {
 public:
  explicit TControlLook(TProStringGrid& grid) : grid_(grid) {}

  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  int CheckSize() const { return checkSize_; }
  void SetCheckSize(int value);
  int RadioSize() const { return radioSize_; }
  void SetRadioSize(int value);
  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle value);
  bool FlatButton() const { return flatButton_; }
  void SetFlatButton(bool value);
  const QImage& CheckedGlyph() const { return checkedGlyph_; }
  void SetCheckedGlyph(const QImage& value);
  const QImage& UnCheckedGlyph() const { return unCheckedGlyph_; }
  void SetUnCheckedGlyph(const QImage& value);
  const QImage& RadioOnGlyph() const { return radioOnGlyph_; }
  void SetRadioOnGlyph(const QImage& value);
  const QImage& RadioOffGlyph() const { return radioOffGlyph_; }
  void SetRadioOffGlyph(const QImage& value);

 private:
  TProStringGrid& grid_;
  platform::ui::TColor color_ = platform::ui::clBlack;
  int checkSize_ = 15;
  int radioSize_ = 10;
  TControlStyle controlStyle_ = TControlStyle::csClassic;
  bool flatButton_ = false;
  QImage checkedGlyph_, unCheckedGlyph_, radioOnGlyph_, radioOffGlyph_;
};

// Alternating row colours: PrimaryLength rows in the primary colour, then
// SecondaryLength rows in the secondary one.
class TBands {
 public:
  explicit TBands(TProStringGrid& grid) : grid_(grid) {}

  bool Print = false;

  bool Active() const { return active_; }
  void SetActive(bool value);
  // The colour and length writers repaint only while the bands are active.
  platform::ui::TColor PrimaryColor() const { return primaryColor_; }
  void SetPrimaryColor(platform::ui::TColor value);
  int PrimaryLength() const { return primaryLength_; }
  void SetPrimaryLength(int value);
  platform::ui::TColor SecondaryColor() const { return secondaryColor_; }
  void SetSecondaryColor(platform::ui::TColor value);
  int SecondaryLength() const { return secondaryLength_; }
  void SetSecondaryLength(int value);
  int Period() const { return primaryLength_ + secondaryLength_; }

 private:
  void Changed();

  TProStringGrid& grid_;
  bool active_ = false;
  platform::ui::TColor primaryColor_ = platform::ui::clInfoBk;
  int primaryLength_ = 1;
  platform::ui::TColor secondaryColor_ = platform::ui::clWindow;
  int secondaryLength_ = 1;
};

// A picture behind the cells; every writer repaints the grid.
class TBackGround {
 public:
  explicit TBackGround(TProStringGrid& grid) : grid_(grid) {}

  int Top() const { return top_; }
  void SetTop(int value);
  int Left() const { return left_; }
  void SetLeft(int value);
  TBackGroundDisplay Display() const { return display_; }
  void SetDisplay(TBackGroundDisplay value);
  TBackGroundCells Cells() const { return cells_; }
  void SetCells(TBackGroundCells value);
  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& value);

 private:
  TProStringGrid& grid_;
  int top_ = 0;
  int left_ = 0;
  TBackGroundDisplay display_ = TBackGroundDisplay::bdTile;
  TBackGroundCells cells_ = TBackGroundCells::bcNormal;
  QImage bitmap_;
};

// How node rows draw their expand and contract mark.
class TCellNode {
 public:
  explicit TCellNode(TProStringGrid& grid) : grid_(grid) {}

  platform::ui::TColor Color = platform::ui::clSilver;
  platform::ui::TColor NodeColor = platform::ui::clBlack;

  // These two repaint the grid when they change.
  TCellNodeType NodeType() const { return nodeType_; }
  void SetNodeType(TCellNodeType value);
  bool ShowTree() const { return showTree_; }
  void SetShowTree(bool value);
  const QImage& ExpandGlyph() const { return expandGlyph_; }
  void SetExpandGlyph(const QImage& value) { expandGlyph_ = value; }
  const QImage& ContractGlyph() const { return contractGlyph_; }
  void SetContractGlyph(const QImage& value) { contractGlyph_ = value; }

 private:
  TProStringGrid& grid_;
  TCellNodeType nodeType_ = TCellNodeType::cnFlat;
  bool showTree_ = false;
  QImage expandGlyph_, contractGlyph_;
};

// Keeping column widths and stretching one column over the free width.
class TColumnSize {
 public:
  explicit TColumnSize(TProStringGrid& grid) : grid_(grid) {}

  bool Save = false;
  QString Key;
  QString Section;
  int StretchColumn = -1;  // -1: the last column
  bool SynchWithGrid = false;
  TColumnSizeLocation Location = TColumnSizeLocation::clRegistry;

  bool Stretch() const { return stretch_; }
  // Stores the switch and stretches the column.
  void SetStretch(bool value);

 private:
  TProStringGrid& grid_;
  bool stretch_ = false;
};

struct TNavigation {
  bool AdvanceOnEnter = false;
  bool AdvanceInsert = false;
  bool AdvanceAuto = false;
  bool AllowInsertRow = false;
  bool AllowDeleteRow = false;
  bool AllowClipboardShortCuts = false;
  bool AllowClipboardAlways = false;
  bool AllowClipboardColGrow = true;
  bool AllowClipboardRowGrow = true;
  bool AllowSmartClipboard = false;
  bool AllowFmtClipboard = false;
  bool AllowRTFClipboard = false;
  bool AlwaysEdit = false;
  bool AutoGotoWhenSorted = false;
  bool AutoGotoIncremental = false;
  bool AutoComboDropSize = false;
  bool CopyHTMLTagsToClipboard = true;
  bool CursorWalkEditor = false;
  bool EditSelectAll = true;
  bool ImproveMaskSel = false;
  bool KeepHorizScroll = false;
  bool LineFeedOnEnter = false;
  bool MoveRowOnSort = false;
  bool TabToNextAtEnd = false;
  TAdvanceDirection AdvanceDirection = TAdvanceDirection::adLeftRight;
  TInsertPosition InsertPosition = TInsertPosition::pInsertBefore;
  THomeEndAction HomeEndKey = THomeEndAction::heFirstLastColumn;
  TAdvanceDirection TabAdvanceDirection = TAdvanceDirection::adLeftRight;
};

struct TMouseActions {
  bool AllColumnSize = false;
  bool AllRowSize = false;
  bool AllSelect = false;
  bool CaretPositioning = false;
  bool ColSelect = false;
  bool DirectComboDrop = false;
  bool DisjunctCellSelect = false;
  bool DisjunctColSelect = false;
  bool DisjunctRowSelect = false;
  bool RangeSelectAndEdit = false;
  bool RowSelect = false;
  bool SizeFixedCol = false;
};

// Growing the cell being typed in: its row (Height) or column (Width).
struct TSizeWhileTyping {
  bool Height = false;
  bool Width = false;
};

struct THTMLSettings {
  bool SaveColor = true;
  bool SaveFonts = true;
  int BorderSize = 1;
  int CellSpacing = 0;
  int CellPadding = 0;
  int Width = 100;
  bool XHTML = false;
};

struct TDragDropSettings {
  bool OleDropTarget = false;
  bool OleDropSource = false;
  bool OleAcceptFiles = true;
  bool OleAcceptText = true;
  bool OleDropRTF = false;
  bool OleEntireRows = false;
  bool OleInsertRows = false;
  bool OleRemoveRows = false;
  bool OleCopyAlways = false;
  bool OleColumnDragDrop = false;
};

}  // namespace grid
