// How much room a cell's content takes: its text (plain or mini-HTML) in
// the measuring canvas's font and its graphic beside or around it. The grid
// sizes columns and rows by it.
#include <algorithm>

#include "grid/celltext.h"
#include "grid/gridlines.h"
#include "grid/htmltext.h"
#include "grid/prostringgrid.h"
#include "platform/ui/drawtext.h"

namespace grid {
namespace {

// Width and height of the measuring rectangle where the text is not bound to the column, and
// always the height for mini-HTML.
constexpr int kUnlimited = 0xFFFF;
// Width and height in pixels that a progress pie takes.
constexpr int kProgressPieSize = 20;

}  // namespace

// Reads through Cells, so rows below the display-text row limit come back after GetDisplText.
QString TProStringGrid::GetStoredCell(int col, int row) { return Cells(col, row); }

// The text is measured as mini-HTML, as word-wrapped within the column, or as lines; both margins
// are then added, and a graphic is combined beside, around or over it.
TPoint TProStringGrid::CellTextSize(TCanvas& canvas, int col, int row, bool limitToColumn) {
  const QString text = Cells(col, row);
  const int columnWidth = ColWidths(DisplayColIndex(col));
  int w = 0, h = 0;
  if (enableHTML_ && CellTextKind(text, true) == kHtmlText) {
    THTMLDrawSettings settings;
    settings.MeasureOnly = true;
    settings.WordWrap = wordWrap_;
    settings.Images = gridImages_;
    settings.PictureContainer = pictureContainer_;
    settings.PictureCache = &pictureCache_;
    THTMLDrawResult result;
    DrawHTMLText(canvas, text, platform::ui::Rect(0, 0, limitToColumn ? columnWidth : kUnlimited, kUnlimited),
                 settings, result);
    // The measured HTML size gets 2 extra pixels each way before the margins.
    w = result.XSize + 2;
    h = result.YSize + 2;
  } else if (wordWrap_ && limitToColumn) {
    // The wrap width is the column less both margins, never below 1 pixel; DT_CALCRECT widens and
    // heightens the rectangle to what the text needs.
    TRect r = platform::ui::Rect(0, 0, std::max(columnWidth - 2 * textMargin_.X, 1), 0);
    platform::ui::DrawText(canvas, text, r,
                           platform::ui::DT_CALCRECT | platform::ui::DT_WORDBREAK | platform::ui::DT_EDITCONTROL |
                               platform::ui::DT_NOPREFIX);
    w = r.Width();
    h = r.Height();
  } else {
    int lines = 1;
    if (!multilineCells_) {
      w = canvas.TextWidth(text);
    } else {
      QString rest = text, line;
      // Runs at least once, so an empty text still counts one line, and goes on while text stays
      // in rest; w ends as the widest line.
      for (lines = 0; lines == 0 || !rest.isEmpty(); ++lines) {
        SplitFirstLine(rest, false, line);
        w = std::max(w, canvas.TextWidth(line));
      }
    }
    // Each line counts the height of the sample text "gh".
    h = lines * canvas.TextHeight(QStringLiteral("gh"));
  }
  w += 2 * textMargin_.X;
  h += 2 * textMargin_.Y;

  int gw = 0, gh = 0;
  bool textShown = true;
  TCellVAlign vAlign = TCellVAlign::vaTop;
  TCellHAlign hAlign = TCellHAlign::haLeft;
  // Without a graphic the text size alone is the answer.
  if (!GetCellGraphicSize(col, row, gw, gh, textShown, vAlign, hAlign)) return {w, h};
  if (hAlign == TCellHAlign::haFull) gw = columnWidth - 2 * textMargin_.X;
  if (vAlign == TCellVAlign::vaFull) gh = RowHeights(row) - 2 * textMargin_.Y;
  // A graphic that hides the text needs only its own size plus the margins.
  if (!textShown) return {gw + 2 * textMargin_.X, gh + 2 * textMargin_.Y};
  const bool besideText = hAlign == TCellHAlign::haBeforeText || hAlign == TCellHAlign::haAfterText;
  const bool aboveOrUnder = vAlign == TCellVAlign::vaAboveText || vAlign == TCellVAlign::vaUnderText;
  // With margins (2, 2), text 40x16 (so 44x20) and a 13x13 checkbox before the text and centred:
  // 44+13 = 57 wide and max(20, 17) = 20 high.
  return {besideText ? w + gw : std::max(w, gw + 2 * textMargin_.X),
          aboveOrUnder ? h + gh : std::max(h, gh + 2 * textMargin_.Y)};
}

TCellGraphic* TProStringGrid::GetCellGraphicSize(int col, int row, int& width, int& height, bool& textShown,
                                                 TCellVAlign& vAlign, TCellHAlign& hAlign) {
  // The sizes and textShown are reset even without a graphic, but both alignments stay as the
  // caller set them.
  TCellGraphic* graphic = GetCellGraphic(col, row);
  width = height = 0;
  textShown = true;
  if (!graphic) return nullptr;
  vAlign = graphic->CellVAlign;
  hAlign = graphic->CellHAlign;
  const int imageWidth = gridImages_ ? gridImages_->Width() : 0;
  const int imageHeight = gridImages_ ? gridImages_->Height() : 0;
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
      // Of the two, only ctImageList keeps the text.
      textShown = graphic->CellType == TCellType::ctImageList;
      break;
    case TCellType::ctCheckBox:
    case TCellType::ctDataCheckBox:
    case TCellType::ctVirtCheckBox:
      width = height = controlLook_.CheckSize();
      textShown = graphic->CellType == TCellType::ctCheckBox;
      break;
    case TCellType::ctRotated:
    case TCellType::ctRadio:
    // These take no room here and hide the text.
    case TCellType::ctProgress: textShown = false; break;
    case TCellType::ctImages:
      // The images stand in a row: 3 images 16 pixels wide take 48.
      width = graphic->Images.Count() * imageWidth;
      height = imageHeight;
      break;
    case TCellType::ctPicture:
    case TCellType::ctFilePicture: {
      const TPoint fit = graphic->PictureFit(ColWidths(DisplayColIndex(col)), RowHeights(row));
      width = fit.X;
      height = fit.Y;
      break;
    }
    case TCellType::ctProgressPie: width = height = kProgressPieSize; break;
    default: break;
  }
  return graphic;
}

}  // namespace grid
