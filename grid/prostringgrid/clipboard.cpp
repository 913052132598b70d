// The grid's clipboard: the cell stream of a block of cells, copy, cut and
// paste in the grid's own format, as rich text and as plain text, and the
// Unicode cell text.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <algorithm>
#include <functional>
#include <optional>

#include "grid/cellstream.h"
#include "grid/celltext.h"
#include "grid/csvfields.h"
#include "grid/griddates.h"
#include "grid/gridlines.h"
#include "grid/htmlmarkup.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "platform/ui/messagebox.h"

namespace grid {
namespace {

using platform::ui::TGridOption;

// The largest column or row count a stream may give: cell positions are
// 16-bit numbers in it.
constexpr int kMaxStreamCount = 32768;
// The last member of each enumeration a stream carries.
constexpr int kLastAlignment = static_cast<int>(platform::ui::TAlignment::taCenter);
// LoadCellsFromStream reads each of these enumerations with IntIn(0, bound), taking its bound from
// this group, so each must stay equal to the enumeration's last member when members are added.
constexpr int kLastBrushStyle = static_cast<int>(platform::ui::TBrushStyle::bsDiagCross);
// A font style travels as a bit mask of Bits(), so any value from 0 to 15 is a valid style set for
// FromBits on reading.
constexpr int kFontStyleBits = 0xF;
constexpr int kLastEditor = static_cast<int>(TEditorType::edUniComboList);
constexpr int kLastVAlignment = static_cast<int>(TVAlignment::vtaBottom);
constexpr int kLastCellType = static_cast<int>(TCellType::ctProgressPie);
constexpr int kLastCellVAlign = static_cast<int>(TCellVAlign::vaFull);
constexpr int kLastCellHAlign = static_cast<int>(TCellHAlign::haFull);

// CopyRTFToClipboard puts a cell on the clipboard as rich text only when its text contains these
// two characters.
const QLatin1String kRtfMarker("{\\");

// The graphic kinds whose content is an object of their own (image, string list, picture, file
// picture); SaveCellsToStream writes such a graphic only when CellCreated is set, so one that
// merely points at another object is not written.
bool CarriesObject(TCellType type) {
  switch (type) {
    case TCellType::ctBitmap:
    case TCellType::ctIcon:
    case TCellType::ctRadio:
    case TCellType::ctImages:
    case TCellType::ctPicture:
    case TCellType::ctFilePicture:
    case TCellType::ctBitButton: return true;
    default: return false;
  }
}

// Encodes an image as PNG in memory; a null image gives an empty byte array, which
// QImage::fromData on reading turns back into a null image.
QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.isNull()) image.save(&buffer, "PNG");
  return bytes;
}

// Joins size(0) to size(count - 1) with commas, e.g. column widths 64 and 80 give "64,80";
// LoadCellsFromStream splits the list at commas again.
QString JoinRect(int count, const std::function<int(int)>& size) {
  QStringList parts;
  for (int i = 0; i < count; ++i) parts.append(QString::number(size(i)));
  return parts.join(QLatin1Char(','));
}

}  // namespace

// The clipboard format under which CopyToClipboard stores the cell stream and in which
// PasteFromClipboard looks for it first.
QString CellsMimeType() { return QStringLiteral("application/x-darevi-grid-cells"); }

// ---------------------------------------------------------------- the cell stream

QString TProStringGrid::Private::StreamId() const {
  // The process id together with this grid object's address, so a stream written by the same grid
  // in the same process is told apart from one written by any other grid or process.
  return QStringLiteral("%1:%2").arg(QCoreApplication::applicationPid()).arg(reinterpret_cast<quintptr>(&owner));
}

// The stream is a header record and then one record per cell that has text or properties, with a
// property record and a graphic record nested inside it; LoadCellsFromStream reads the fields in
// exactly this order, so both sides must change together.
QByteArray TProStringGrid::SaveCellsToStream(const TGridRect& cells) {
  CellStreamWriter out;
  // The bounds are inclusive: Left 2 and Right 4 give 3 columns.
  const int cols = cells.Right - cells.Left + 1, rows = cells.Bottom - cells.Top + 1;
  out.Name("TGridPropIO");
  out.Int(cols);
  out.Int(rows);
  out.Text(JoinRect(cols, [&](int i) { return ColWidths(cells.Left + i); }));
  out.Text(JoinRect(rows, [&](int i) { return RowHeights(cells.Top + i); }));
  // Set when the block has the grid's own size; the reader then clears the grid and restores its
  // counts, widths and heights.
  out.Bool(cols == ColCount() && rows == RowCount());
  out.Text(d_->StreamId());
  out.Int(cells.Left);
  out.Int(cells.Top);
  for (int col = cells.Left; col <= cells.Right; ++col) {
    // Positions in the stream are display columns, but the text and properties are fetched by the
    // column of the cell store.
    const int realCol = RealColIndex(col);
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
      const QString text = GetCellsRaw(realCol, row);
      const bool hasProp = HasCellProperties(realCol, row);
      // An empty cell without properties gets no record, so a paste leaves the target cell as it
      // was unless the full-grid flag cleared the grid first.
      if (text.isEmpty() && !hasProp) continue;
      out.Name("TGridCellIO");
      // Positions are 16-bit numbers in the stream, which is why the reader limits counts and
      // origins to kMaxStreamCount.
      out.Small(static_cast<std::int16_t>(col));
      out.Small(static_cast<std::int16_t>(row));
      out.Text(text);
      out.Bool(hasProp);
      if (!hasProp) continue;
      const TCellProperties& p = *CellProperties(realCol, row);
      const TCellGraphic* graphic = GetCellGraphic(realCol, row);
      // A graphic that only borrows its object stays behind.
      const bool hasGraphic = graphic && graphic->CellType != TCellType::ctEmpty &&
                              (!CarriesObject(graphic->CellType) || graphic->CellCreated);
      out.Name("TGridCellPropIO");
      out.Bool(p.IsBaseCell);
      out.Int(p.CellSpanX);
      out.Int(p.CellSpanY);
      out.Int(p.OwnerCol);
      out.Int(p.OwnerRow);
      out.Int(static_cast<int>(p.Alignment));
      out.Int(static_cast<std::int32_t>(p.BorderColor));
      out.Int(p.BorderWidth);
      // Brush colour, vertical alignment and word wrap go through accessors here, and the reader
      // sets them through setters after Assign.
      out.Int(static_cast<std::int32_t>(p.BrushColor()));
      out.Int(static_cast<int>(p.BrushStyle));
      out.Int(static_cast<std::int32_t>(p.FontColor));
      out.Text(p.FontName);
      out.Int(p.FontSize);
      out.Int(static_cast<int>(p.FontStyle.Bits()));
      out.Int(static_cast<int>(p.Editor));
      out.Bool(p.ReadOnly);
      out.Int(static_cast<int>(p.VAlignment()));
      out.Bool(p.WordWrap());
      out.Int(p.NodeLevel);
      out.Bool(hasGraphic);
      if (!hasGraphic) continue;
      const TCellGraphic& g = *graphic;
      out.Name("TGridGraphicIO");
      out.Int(static_cast<int>(g.CellType));
      out.Int(static_cast<int>(g.CellVAlign));
      out.Int(static_cast<int>(g.CellHAlign));
      out.Int(g.CellIndex);
      out.Bool(g.CellTransparent);
      out.Bool(g.CellCreated);
      out.Bool(g.CellBoolean);
      out.Int(g.CellAngle);
      out.Double(g.CellValue);
      out.Small(g.CellErrFrom);
      out.Small(g.CellErrLen);
      out.Text(g.CellText);
      // Each kind that carries an object adds one more named record after CellText; every other
      // kind ends there.
      switch (g.CellType) {
        case TCellType::ctBitmap:
        case TCellType::ctBitButton:
          out.Name("TGridBMPIO");
          out.Bytes(PngOf(g.Bitmap));
          break;
        case TCellType::ctIcon:
          out.Name("TGridIconIO");
          out.Bytes(PngOf(g.Icon));
          break;
        case TCellType::ctRadio:
        case TCellType::ctImages: {
          // An image list is written as a single string, its comma text, so both kinds share the
          // string-list record.
          const QStringList strings =
              g.CellType == TCellType::ctRadio ? g.RadioItems : QStringList{g.Images.CommaText()};
          out.Name("TGridSLIO");
          out.Int(static_cast<int>(strings.size()));
          for (const QString& s : strings) out.Text(s);
          break;
        }
        case TCellType::ctPicture: {
          QByteArray bytes;
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::WriteOnly);
          // A picture cell without a Picture writes an empty byte record, which still keeps the
          // record sequence intact.
          if (g.Picture) g.Picture->SaveToStream(buffer);
          out.Name("TGridPicIO");
          out.Bytes(bytes);
          break;
        }
        case TCellType::ctFilePicture:
          out.Name("TGridFilePicIO");
          // Only the file name is written, not the picture's content.
          out.Text(g.FilePicture.Filename());
          break;
        default: break;
      }
    }
  }
  return out.Result();
}

// Each cell lands at the target plus its offset from the block's origin: a block copied from
// column 3, row 5 and pasted at (10, 1) puts the stream's cell (4, 6) at (11, 2).
void TProStringGrid::LoadCellsFromStream(int col, int row, const QByteArray& stream) {
  CellStreamReader in(stream);
  // 1. The block.
  in.Expect("TGridPropIO");
  // Counts start at 1, so a header with an empty block is not accepted.
  const int cols = in.IntIn(1, kMaxStreamCount);
  const int rows = in.IntIn(1, kMaxStreamCount);
  const QString widths = in.Text();
  const QString heights = in.Text();
  const bool fullGrid = in.Bool();
  // The writer's id matters only to PasteFromClipboard, which reads it from its own copy of the
  // header.
  in.Text();  // the writer's id, for the paste
  const int left = in.IntIn(0, kMaxStreamCount - 1);
  const int top = in.IntIn(0, kMaxStreamCount - 1);
  // The counts are set before the sizes are applied, so every index the size lists use already
  // exists.
  if (fullGrid) {
    ClearAll();
    SetRowCount(rows);
    SetColCount(cols);
    // Only entries that parse as non-negative integers are applied, and no more than the grid's
    // count: with "64,x,80", columns 0 and 2 are set and column 1 keeps its width.
    auto apply = [](const QString& list, int count, const std::function<void(int, int)>& set) {
      const QStringList parts = list.split(QLatin1Char(','));
      for (int i = 0; i < std::min<int>(count, static_cast<int>(parts.size())); ++i) {
        bool ok = false;
        const int size = parts[i].toInt(&ok);
        if (ok && size >= 0) set(i, size);
      }
    };
    apply(widths, ColCount(), [this](int i, int w) { SetColWidths(i, w); });
    apply(heights, RowCount(), [this](int i, int h) { SetRowHeights(i, h); });
  }
  // 2. The cells, each at its place in the block counted from the target.
  BeginUpdate();
  // EndUpdate runs from the destructor, so a read error thrown in the loop still ends the update
  // begun above.
  struct EndUpdateOnExit {
    TProStringGrid& grid;
    ~EndUpdateOnExit() { grid.EndUpdate(); }
  } endUpdate{*this};
  // Cell records follow until the stream ends, each of them opened by its name.
  while (!in.AtEnd()) {
    in.Expect("TGridCellIO");
    // E.g. the target column 10, stream column 4 and block left 3 give column 11.
    const int c = col + in.Small() - left;
    const int r = row + in.Small() - top;
    const QString text = in.Text();
    const bool hasProp = in.Bool();
    // A cell that lands outside the grid is read and dropped.
    const bool inside = c >= 0 && r >= 0 && c < ColCount() && r < RowCount();
    const int realCol = inside ? RealColIndex(c) : -1;
    if (inside) SetCellsRaw(realCol, r, text);
    if (!hasProp) continue;
    // 3. Properties and graphic.
    in.Expect("TGridCellPropIO");
    // The properties are first built detached from any cell and copied into the target cell only
    // once all of them have been read.
    TCellProperties props(this, 0, 0);
    props.IsBaseCell = in.Bool();
    props.CellSpanX = in.Int();
    props.CellSpanY = in.Int();
    props.OwnerCol = in.Int();
    props.OwnerRow = in.Int();
    props.Alignment = static_cast<platform::ui::TAlignment>(in.IntIn(0, kLastAlignment));
    props.BorderColor = static_cast<TColor>(in.Int());
    props.BorderWidth = in.Int();
    const auto brushColor = static_cast<TColor>(in.Int());
    props.BrushStyle = static_cast<platform::ui::TBrushStyle>(in.IntIn(0, kLastBrushStyle));
    props.FontColor = static_cast<TColor>(in.Int());
    props.FontName = in.Text();
    props.FontSize = in.Int();
    props.FontStyle = platform::ui::TFontStyles::FromBits(static_cast<unsigned>(in.IntIn(0, kFontStyleBits)));
    props.Editor = static_cast<TEditorType>(in.IntIn(0, kLastEditor));
    props.ReadOnly = in.Bool();
    const auto vAlignment = static_cast<TVAlignment>(in.IntIn(0, kLastVAlignment));
    const bool wordWrap = in.Bool();
    props.NodeLevel = in.Int();
    const bool hasGraphic = in.Bool();
    // The graphic passes to the target cell only for a cell inside the grid; otherwise it is freed
    // at the end of this pass.
    std::unique_ptr<TCellGraphic> graphic;
    if (hasGraphic) {
      in.Expect("TGridGraphicIO");
      graphic = std::make_unique<TCellGraphic>();
      TCellGraphic& g = *graphic;
      // The type is checked against its range before the switch below uses it to choose which
      // record comes next.
      g.CellType = static_cast<TCellType>(in.IntIn(0, kLastCellType));
      g.CellVAlign = static_cast<TCellVAlign>(in.IntIn(0, kLastCellVAlign));
      g.CellHAlign = static_cast<TCellHAlign>(in.IntIn(0, kLastCellHAlign));
      g.CellIndex = in.Int();
      g.CellTransparent = in.Bool();
      g.CellCreated = in.Bool();
      g.CellBoolean = in.Bool();
      g.CellAngle = in.Int();
      g.CellValue = in.Double();
      g.CellErrFrom = in.Small();
      g.CellErrLen = in.Small();
      g.CellText = in.Text();
      switch (g.CellType) {
        case TCellType::ctBitmap:
        case TCellType::ctBitButton:
          in.Expect("TGridBMPIO");
          g.Bitmap = QImage::fromData(in.Bytes(), "PNG");
          break;
        case TCellType::ctIcon:
          in.Expect("TGridIconIO");
          g.Icon = QImage::fromData(in.Bytes(), "PNG");
          break;
        case TCellType::ctRadio:
        case TCellType::ctImages: {
          in.Expect("TGridSLIO");
          const int count = in.IntIn(0, kMaxStreamCount);
          QStringList strings;
          for (int i = 0; i < count; ++i) strings.append(in.Text());
          if (g.CellType == TCellType::ctRadio) g.RadioItems = strings;
          else g.Images.SetCommaText(strings.join(QLatin1Char(',')));
          break;
        }
        case TCellType::ctPicture: {
          in.Expect("TGridPicIO");
          QByteArray bytes = in.Bytes();
          g.Picture = std::make_shared<THTMLPicture>();
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::ReadOnly);
          // Any platform exception while loading the picture is turned into EReadError with one
          // fixed message.
          try {
            g.Picture->LoadFromStream(buffer);
          } catch (const platform::Exception&) {
            throw EReadError("Invalid stream format");
          }
          break;
        }
        case TCellType::ctFilePicture: {
          in.Expect("TGridFilePicIO");
          // Only a regular file is read for its size: a name from outside
          // must not make the paste wait on a device or a pipe.
          const QString name = in.Text();
          if (QFileInfo(name).isFile()) g.FilePicture.SetFilename(name);
          break;
        }
        default: break;
      }
    }
    if (!inside) continue;
    // Assign copies the detached properties first; the three setters then apply the values that
    // were read into locals.
    TCellProperties& target = *CellProperties(realCol, r);
    target.Assign(props);
    target.SetBrushColor(brushColor);
    target.SetVAlignment(vAlignment);
    target.SetWordWrap(wordWrap);
    if (graphic) target.SetGraphicObject(std::move(graphic));
  }
}

// ---------------------------------------------------------------- copy and cut

void TProStringGrid::CopyToClipboard(const TGridRect& cells, bool selectedOnly) {
  // 1.-3. The texts, row by row, of the rows and columns copied.
  d_->copyOrigin_ = {cells.Left, cells.Top};
  // Disjunct row flags filter the rows only when no column is flagged; disjunct column flags
  // filter the columns whenever selectedOnly is set.
  const bool rowFlags = d_->mouseActions_.DisjunctRowSelect && selectedOnly && d_->colSelect_.Count() == 0;
  const bool colFlags = d_->mouseActions_.DisjunctColSelect && selectedOnly;
  QStringList lines;
  for (int row = cells.Top; row <= cells.Bottom; ++row) {
    if (rowFlags && !RowSelect(row)) continue;
    QStringList texts;
    for (int col = cells.Left; col <= cells.Right; ++col) {
      if (colFlags && !ColSelect(col)) continue;
      QString text;
      GetCopyText(RealColIndex(col), row, text);
      // A closing tag "</" is taken as the sign of HTML, whose tags are stripped unless they are
      // meant to be copied.
      if (!d_->navigation_.CopyHTMLTagsToClipboard && text.contains(QLatin1String("</"))) text = StripHTML(text);
      texts.append(d_->CopiedCellText(text));
    }
    lines.append(texts.join(QLatin1Char('\t')));
  }
  // 4. More than one row: every row ends with CR LF.
  QString text = lines.join(QLatin1String("\r\n"));
  // Rows 1 to 3 holding a, b and c give "a\r\nb\r\nc\r\n"; a single row gets no line end.
  if (cells.Bottom > cells.Top) text += QLatin1String("\r\n");
  // setMimeData takes ownership of the data; the plain text serves other programs and the cell
  // stream serves a formatted paste.
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(CellsMimeType(), SaveCellsToStream(cells));
  QApplication::clipboard()->setMimeData(data);
}

// Only text containing the rich-text opening is copied, as Latin-1 bytes; any other cell leaves
// the clipboard unchanged.
void TProStringGrid::CopyRTFToClipboard(int col, int row) {
  const QString text = Cells(RealColIndex(col), row);
  if (!text.contains(kRtfMarker)) return;
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), text.toLatin1());
  QApplication::clipboard()->setMimeData(data);
}

void TProStringGrid::CutToClipboard() {
  // cutting_ is true only while this method runs.
  d_->cutting_ = true;
  const TGridRect sel = Selection();
  // selectedOnly makes the copy skip rows and columns that the disjunct flags leave out.
  CopyToClipboard(sel, true);
  // With disjunct flags, whole flagged rows (or columns) past the fixed ones are cleared, not the
  // selection rectangle.
  if (d_->mouseActions_.DisjunctRowSelect) {
    for (int row = FixedRows(); row < RowCount(); ++row)
      if (RowSelect(row)) ClearRows(row, 1);
  } else if (d_->mouseActions_.DisjunctColSelect) {
    for (int col = FixedCols(); col < ColCount(); ++col)
      if (ColSelect(col)) ClearCols(col, 1);
  } else {
    for (int row = sel.Top; row <= sel.Bottom; ++row)
      for (int col = sel.Left; col <= sel.Right; ++col)
        if (d_->navigation_.AllowClipboardAlways || !IsFixedArea(RealColIndex(col), row)) SetDisplayCell(col, row, {});
    if (d_->navigation_.AllowFmtClipboard) FreeCellProperties(sel.Left, sel.Top, sel.Right, sel.Bottom);
  }
  // CellsChanged is reported over the selection rectangle in all three branches.
  CellsChanged(sel);
  d_->cutting_ = false;
}

// ---------------------------------------------------------------- paste

int TProStringGrid::PasteFromClipboard(int col, int row) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return 0;
  // The grid's own format is tried first, then rich text, then plain text.
  if (d_->navigation_.AllowFmtClipboard && data->hasFormat(CellsMimeType())) {
    const QByteArray stream = data->data(CellsMimeType());
    // The block's size and writer, read before the cells.
    CellStreamReader head(stream);
    head.Expect("TGridPropIO");
    const int cols = head.IntIn(1, kMaxStreamCount);
    const int rows = head.IntIn(1, kMaxStreamCount);
    head.Text();
    head.Text();
    head.Bool();
    // The copy origin is handed on only when this same grid wrote the stream.
    const bool sameGrid = head.Text() == d_->StreamId();
    LoadCellsFromStream(col, row, stream);
    // The pasted rectangle has the block's full size, even where cells fell outside the grid.
    const TGridRect pasted{col, row, col + cols - 1, row + rows - 1};
    PasteNotify(sameGrid ? std::optional<TGridCoord>(d_->copyOrigin_) : std::nullopt, pasted, d_->cutting_);
    CellsChanged(pasted);
    // SmartFill takes this as the number of cells pasted: a 1 by 1 block returns 1, so one value
    // fills the selection.
    return cols * rows;
  }
  if (d_->navigation_.AllowRTFClipboard && data->hasFormat(QStringLiteral("text/rtf"))) {
    // Rich text goes into the target cell alone; returning 0 keeps SmartFill from doing anything.
    if (!IsFixedArea(RealColIndex(col), row)) SetDisplayCell(col, row, QString::fromLatin1(data->data("text/rtf")));
    return 0;
  }
  if (data->hasText()) return PasteText(col, row, data->text());
  return 0;
}

// The width is the most fields of any line: lines "a\tb" and "c" give 2 columns and 2 rows, and no
// lines give 0 by 0.
TPoint TProStringGrid::TextSize(const QString& text, bool quotedLineBreaks) {
  const QStringList lines = quotedLineBreaks ? SplitPastedLines(text) : SplitCSVLines(text);
  int cols = 0;
  for (const QString& line : lines) cols = std::max(cols, static_cast<int>(line.count(QLatin1Char('\t'))) + 1);
  return {cols, cols > 0 ? std::max(1, static_cast<int>(lines.size())) : 0};
}

int TProStringGrid::PasteText(int col, int row, const QString& text) {
  const bool mayWrite = Options().Contains(TGridOption::goEditing) || d_->navigation_.AllowClipboardAlways ||
                        d_->mouseActions_.RangeSelectAndEdit;
  // A negative target or a grid that may not be written pastes nothing and sends no notification.
  if (col < 0 || row < 0 || !mayWrite) return 0;
  // 1. Lines at CR (or at LF in text without CR), fields at TAB. A quoted
  // cell of several lines copied alone holds LFs but no CR: its LFs stay
  // in the field.
  const QStringList lines = d_->quoteMultiLineCells_ ? SplitPastedLines(text) : SplitCSVLines(text);
  int written = 0;
  TGridRect rect{col, row, col, row};
  int r = row;
  for (int i = 0; i < lines.size(); ++i) {
    // Without row growth, lines past the last row are dropped.
    if (r >= RowCount()) {
      if (!d_->navigation_.AllowClipboardRowGrow) break;
      SetRowCount(r + 1);
    }
    int c = col;
    // Each field is a copy, so removing its quotes leaves the line itself untouched.
    for (QString field : lines[i].split(QLatin1Char('\t'))) {
      // 2. A quoted multi-line field.
      if (d_->quoteMultiLineCells_ && field.contains(QLatin1Char('"'))) {
        // One quote at each end is removed, and the field's LFs become CR LF.
        if (field.startsWith(QLatin1Char('"'))) field.remove(0, 1);
        if (field.endsWith(QLatin1Char('"'))) field.chop(1);
        LFToCRLF(field);
      }
      // 3. A field past the last column grows the grid or is dropped.
      if (c >= ColCount() && d_->navigation_.AllowClipboardColGrow) SetColCount(c + 1);
      if (c < ColCount() && (d_->navigation_.AllowClipboardAlways || !IsFixedArea(RealColIndex(c), r))) {
        bool allow = true;
        // The handler may veto a cell by clearing allow; a vetoed cell is neither written nor
        // counted.
        if (OnClipboardBeforePasteCell) OnClipboardBeforePasteCell(this, c, r, field, allow);
        if (allow) {
          SetDisplayCell(c, r, field);
          ++written;
          // The rectangle starts at the target cell and grows only over cells actually written.
          rect.Right = std::max(rect.Right, c);
          rect.Bottom = std::max(rect.Bottom, r);
        }
      }
      ++c;
    }
    ++r;
  }
  // 5.
  PasteNotify(std::nullopt, rect, d_->cutting_);
  CellsChanged(rect);
  // E.g. two lines of three writable fields give 6.
  return written;
}

// The grid's own notification does nothing with the copy origin, the pasted block or the cut flag.
void TProStringGrid::PasteNotify(std::optional<TGridCoord>, const TGridRect&, bool) {}

void TProStringGrid::PasteIntoSelection() {
  const TGridRect sel = Selection();
  int pasted = 0;
  try {
    pasted = PasteFromClipboard(sel.Left, sel.Top);
  } catch (const platform::Exception& e) {
    platform::ui::ShowMessage(QString::fromStdString(e.what()));
    return;
  }
  SmartFill(sel, pasted);
}

void TProStringGrid::SmartFill(const TGridRect& sel, int pasted) {
  const bool larger = sel.Right > sel.Left || sel.Bottom > sel.Top;
  // Filling needs a selection of more than one cell and at least one pasted cell.
  if (!d_->navigation_.AllowSmartClipboard || !larger || pasted < 1) return;
  if (pasted == 1) {
    // One value fills the selection.
    const QString value = Cells(RealColIndex(sel.Left), sel.Top);
    for (int row = sel.Top; row <= sel.Bottom; ++row)
      for (int col = sel.Left; col <= sel.Right; ++col)
        if (!IsFixedArea(RealColIndex(col), row)) SetDisplayCell(col, row, value);
    return;
  }
  // Two values along the first row or column continue as a series: dates
  // and times by their difference in time, anything else as numbers.
  const bool down = sel.Bottom - sel.Top > sel.Right - sel.Left;
  const int col2 = down ? sel.Left : sel.Left + 1, row2 = down ? sel.Top + 1 : sel.Top;
  const int count = down ? sel.Bottom - sel.Top + 1 : sel.Right - sel.Left + 1;
  std::function<std::optional<QString>(int)> value;
  const QString firstText = Cells(RealColIndex(sel.Left), sel.Top);
  const QString secondText = Cells(RealColIndex(col2), row2);
  if (const std::optional<DateSeries> dates = DateSeries::Begun(firstText, secondText)) {
    value = [dates](int i) { return dates->Value(i); };
  } else {
    double first = 0, second = 0;
    // Without a date series, both cells must hold numbers, or nothing is filled.
    if (!d_->TryCellFloat(RealColIndex(sel.Left), sel.Top, first)) return;
    if (!d_->TryCellFloat(RealColIndex(col2), row2, second)) return;
    const double step = second - first;
    // First 2 and second 5 give a step of 3, so i = 2 gives 8 and i = 3 gives 11.
    value = [first, step](int i) { return std::optional<QString>(QString::number(first + step * i)); };
  }
  // The series starts at i = 2, as the first two cells hold the values it was derived from.
  for (int i = 2; i < count; ++i) {
    const int c = down ? sel.Left : sel.Left + i, r = down ? sel.Top + i : sel.Top;
    const std::optional<QString> text = value(i);
    // The first position the date series yields no value for ends the fill there.
    if (!text) return;
    if (!IsFixedArea(RealColIndex(c), r)) SetDisplayCell(c, r, *text);
  }
}

// ---------------------------------------------------------------- Unicode cells

QString TProStringGrid::UnicodeCellText(int col, int row) { return UnicodeCellToText(Cells(col, row)); }

void TProStringGrid::SetUnicodeCellText(int col, int row, const QString& text) {
  // Each UTF-16 unit is stored after this prefix as two characters, its high byte and then its low
  // byte: 'A' (0x0041) gives 0x00 and 0x41.
  QString stored = QStringLiteral("|\\");
  for (const QChar ch : text) {
    stored += QChar(ch.unicode() >> 8);
    stored += QChar(ch.unicode() & 0xFF);
  }
  SetCells(col, row, stored);
}

}  // namespace grid
