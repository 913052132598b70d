// How much room a cell's content takes: its text (plain, mini-HTML, rich
// text or Unicode) in the measuring canvas's font and its graphic beside or
// around it. The grid sizes columns and rows by it.
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "grid/celltext.h"
#include "grid/griddraw.h"
#include "grid/gridlines.h"
#include "grid/htmltext.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/rtfreader.h"
#include "platform/ui/drawtext.h"

namespace grid {
namespace {

// Serves as the width of the measuring rectangle when the text is not held to its column, and as
// the height of the mini-HTML measuring rectangle, so that rectangle does not cut the measurement
// short.
constexpr int kUnlimited = 0xFFFF;

}  // namespace

// Returns the text as Cells gives it; GetCopyText uses it when the displayed, formatted text is
// not wanted.
QString TProStringGrid::GetStoredCell(int col, int row) { return Cells(col, row); }

// Measures the cell's content in pixels, text margins included. It picks a text path by the kind
// that d_->TextKindOf reports, then widens or grows the result by the cell graphic that
// GetCellGraphicSize reports. With limitToColumn the text wraps inside the column's current
// display width; otherwise it is measured without that bound.
TPoint TProStringGrid::CellTextSize(TCanvas& canvas, int col, int row, bool limitToColumn) {
  const QString text = Cells(col, row);
  const int columnWidth = ColWidths(DisplayColIndex(col));
  const int kind = d_->TextKindOf(text);
  int w = 0, h = 0;
  // Mini-HTML is laid out in measure-only mode with the grid's images and picture cache, and the
  // reported size gets one extra pixel on each side.
  if (kind == kHtmlText) {
    THTMLDrawSettings settings;
    settings.MeasureOnly = true;
    settings.WordWrap = d_->wordWrap_;
    settings.Images = d_->gridImages_;
    settings.PictureContainer = d_->pictureContainer_;
    settings.PictureCache = &d_->pictureCache_;
    THTMLDrawResult result;
    DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, limitToColumn ? columnWidth : kUnlimited, kUnlimited),
                 settings, result);
    w = result.XSize + 2;
    h = result.YSize + 2;
  } else if (kind == kRtfText) {
    // The shared rich-text document is reloaded on every call. A text width of -1 lets it size to
    // its content. The width is kept at 1 or more, so a column narrower than its two margins still
    // lays out.
    QTextDocument& document = d_->RichRenderer();
    document.setDefaultFont(canvas.Font.ToQFont());
    ReadRtf(text, document);
    document.setTextWidth(limitToColumn ? std::max(columnWidth - 2 * d_->textMargin_.X, 1) : -1);
    w = static_cast<int>(std::ceil(document.idealWidth()));
    h = static_cast<int>(std::ceil(document.size().height()));
  } else if (kind == kUnicodeText) {
    // With neither word wrap nor multi-line cells, Unicode text is measured as a single line;
    // otherwise it breaks at words inside the rectangle's width.
    const bool oneLine = !d_->wordWrap_ && !d_->multilineCells_;
    TRect r =
        platform::ui::Rect(0, 0, limitToColumn ? std::max(columnWidth - 2 * d_->textMargin_.X, 1) : kUnlimited, 0);
    platform::ui::DrawText(canvas, UnicodeCellToText(text), r,
                           platform::ui::DT_CALCRECT | platform::ui::DT_NOPREFIX |
                               (oneLine ? platform::ui::DT_SINGLELINE : platform::ui::DT_WORDBREAK));
    w = r.Width();
    h = r.Height();
  } else if (d_->wordWrap_ && limitToColumn) {
    TRect r = platform::ui::Rect(0, 0, std::max(columnWidth - 2 * d_->textMargin_.X, 1), 0);
    platform::ui::DrawText(canvas, text, r,
                           platform::ui::DT_CALCRECT | platform::ui::DT_WORDBREAK | platform::ui::DT_EDITCONTROL |
                               platform::ui::DT_NOPREFIX);
    w = r.Width();
    h = r.Height();
  } else {
    // Plain text without wrapping is one line as wide as the text, or, with multi-line cells, as
    // wide as its widest line. Each line is as tall as the string "gh".
    int lines = 1;
    if (!d_->multilineCells_) {
      w = canvas.TextWidth(text);
    } else {
      QString rest = text, line;
      // The lines == 0 test runs the loop at least once, so empty text still counts as one line of
      // height.
      for (lines = 0; lines == 0 || !rest.isEmpty(); ++lines) {
        SplitFirstLine(rest, false, line);
        w = std::max(w, canvas.TextWidth(line));
      }
    }
    h = lines * canvas.TextHeight(QStringLiteral("gh"));
  }
  // The line the user is starting in the cell being edited counts already.
  if (EditorMode() && RealColIndex(Col()) == col && Row() == row && text.endsWith(QLatin1Char('\n')))
    h += canvas.TextHeight(QStringLiteral("gh"));
  // Margins are added once per side here, after the text path, so the graphic cases below compare
  // against the padded text size.
  w += 2 * d_->textMargin_.X;
  h += 2 * d_->textMargin_.Y;

  int gw = 0, gh = 0;
  bool textShown = true;
  TCellVAlign vAlign = TCellVAlign::vaTop;
  TCellHAlign hAlign = TCellHAlign::haLeft;
  const TCellGraphic* graphic = GetCellGraphicSize(col, row, gw, gh, textShown, vAlign, hAlign);
  // Without a graphic the size is the text plus its margins.
  if (!graphic) return {w, h};
  // Rotated text drops the size measured above and uses the bounding box of the text turned by
  // CellAngle, plus margins.
  if (graphic->CellType == TCellType::ctRotated) {
    const TRotatedBox box = RotatedTextBox(canvas.TextWidth(text), canvas.TextHeight(text), graphic->CellAngle);
    return {box.Width + 2 * d_->textMargin_.X, box.Height + 2 * d_->textMargin_.Y};
  }
  // Full alignment makes the graphic as wide as the column (or as tall as the row) less the
  // margins, so the graphic fills the cell rather than adding to it.
  if (hAlign == TCellHAlign::haFull) gw = columnWidth - 2 * d_->textMargin_.X;
  if (vAlign == TCellVAlign::vaFull) gh = RowHeights(row) - 2 * d_->textMargin_.Y;
  // When the graphic hides the text, only the graphic and the margins count.
  if (!textShown) return {gw + 2 * d_->textMargin_.X, gh + 2 * d_->textMargin_.Y};
  const bool besideText = hAlign == TCellHAlign::haBeforeText || hAlign == TCellHAlign::haAfterText;
  const bool aboveOrUnder = vAlign == TCellVAlign::vaAboveText || vAlign == TCellVAlign::vaUnderText;
  // A graphic beside the text adds its width to the text's; otherwise the wider of the two wins.
  // Example: padded text width 50, graphic width 16, margin X 2: beside gives 66, otherwise
  // max(50, 20) = 50. Height works the same way for above and under.
  return {besideText ? w + gw : std::max(w, gw + 2 * d_->textMargin_.X),
          aboveOrUnder ? h + gh : std::max(h, gh + 2 * d_->textMargin_.Y)};
}

// Reports the graphic's natural size, whether text is drawn with it, and its alignments. With no
// graphic the sizes are 0 and textShown is true, and vAlign and hAlign are left untouched, so the
// caller's defaults stand.
TCellGraphic* TProStringGrid::GetCellGraphicSize(int col, int row, int& width, int& height, bool& textShown,
                                                 TCellVAlign& vAlign, TCellHAlign& hAlign) {
  TCellGraphic* graphic = GetCellGraphic(col, row);
  width = height = 0;
  textShown = true;
  if (!graphic) return nullptr;
  vAlign = graphic->CellVAlign;
  hAlign = graphic->CellHAlign;
  // Image-list kinds take the grid's image size, or 0 when the grid has no image list.
  const int imageWidth = d_->gridImages_ ? d_->gridImages_->Width() : 0;
  const int imageHeight = d_->gridImages_ ? d_->gridImages_->Height() : 0;
  switch (graphic->CellType) {
    case TCellType::ctBitmap:
      width = graphic->Bitmap.width();
      height = graphic->Bitmap.height();
      break;
    case TCellType::ctIcon:
      width = graphic->Icon.width();
      height = graphic->Icon.height();
      break;
    case TCellType::ctImageList:
    case TCellType::ctDataImage:
      width = imageWidth;
      height = imageHeight;
      // ctDataImage hides the text, because painting uses that text as the image index.
      textShown = graphic->CellType == TCellType::ctImageList;
      break;
    case TCellType::ctCheckBox:
    case TCellType::ctDataCheckBox:
    case TCellType::ctVirtCheckBox:
      width = height = d_->controlLook_.CheckSize();
      // Data and virtual check boxes hide the text, because painting compares it with the
      // check-true value.
      textShown = graphic->CellType == TCellType::ctCheckBox;
      break;
    case TCellType::ctRotated:
    case TCellType::ctRadio:
    // These kinds get no size here; width and height stay 0.
    case TCellType::ctProgress: textShown = false; break;
    case TCellType::ctImages:
      // Side by side, or stacked downwards.
      width = graphic->CellBoolean ? imageWidth : graphic->Images.Count() * imageWidth;
      height = graphic->CellBoolean ? graphic->Images.Count() * imageHeight : imageHeight;
      break;
    case TCellType::ctPicture:
    case TCellType::ctFilePicture: {
      // Pictures are sized by PictureFit against the column's display width and the row's height.
      const TPoint fit = graphic->PictureFit(ColWidths(DisplayColIndex(col)), RowHeights(row));
      width = fit.X;
      height = fit.Y;
      break;
    }
    case TCellType::ctProgressPie: width = height = kProgressPieSize; break;
    case TCellType::ctButton:
    case TCellType::ctBitButton:
      // The button size is packed into CellIndex: the low 16 bits hold the width and the next 16
      // the height. Example: 0x00140050 gives width 80 and height 20.
      width = graphic->CellIndex & 0xFFFF;
      height = (graphic->CellIndex >> 16) & 0xFFFF;
      break;
    default: break;
  }
  return graphic;
}

}  // namespace grid
