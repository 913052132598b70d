// The graphic of a grid cell: where it goes in the cell by its alignment
// (and by the text beside it), and how each kind draws itself.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grid/griddraw.h"
#include "grid/prostringgrid/cellpaint.h"
#include "grid/prostringgrid/private.h"
#include "grid/themebinding.h"
#include "platform/ui/frames.h"
#include "platform/ui/resources.h"
#include "platform/ui/rotatedtext.h"

namespace grid {
namespace {

using enum platform::ui::TAlignment;
using platform::ui::TBrushStyle;

// Side of the square expand/collapse box drawn in node cells.
constexpr int kNodeBoxSize = 8;
// Gap between the node cell's indent-shifted left edge and the box.
constexpr int kNodeBoxInset = 4;
// How far the minus and plus strokes stay inside the box's edges.
constexpr int kNodeSignInset = 2;
constexpr TColor kNodeFrameColor = 0x808080;
// Length of the sides of the triangle that marks a commented cell in its top-right corner.
constexpr int kCommentSize = 6;

}  // namespace

// Places the graphic in r by its own alignment and then draws it by CellType. The before-text and
// after-text alignments also depend on the text's alignment and width. cell.graphicWidth and
// graphicHeight must already hold the graphic's size; haFull and vaFull replace them with r's
// width and height. The placed rectangle is stored in graphic.PlacedRect before drawing.
void TProStringGrid::Private::DrawCellGraphic(TCanvas& canvas, CellPaint& cell, const TRect& r) {
  TCellGraphic& graphic = *cell.graphic;
  int w = cell.graphicWidth, h = cell.graphicHeight;

  int x = r.Left + 1;
  switch (cell.graphicHAlign) {
    case TCellHAlign::haLeft: x = r.Left + 1; break;
    case TCellHAlign::haRight: x = r.Right - 1 - w; break;
    // Centring falls back to the left edge when the graphic is wider than r, so it never starts
    // left of the cell.
    case TCellHAlign::haCenter: x = w <= r.Width() ? r.Left + (r.Width() - w) / 2 : r.Left + 1; break;
    case TCellHAlign::haBeforeText:
      // With left-justified text the graphic goes at the left edge. Otherwise it sits just left of
      // the text, measured from the right edge, and is clamped to the left edge. Example: r from 0
      // to 100, text width 40, w 16 gives max(44, 1) = 44.
      x = cell.hAlign == taLeftJustify ? r.Left + 1 : std::max(r.Right - cell.textWidth - w, r.Left + 1);
      break;
    case TCellHAlign::haAfterText: x = cell.hAlign == taRightJustify ? r.Right - 1 - w : r.Left + cell.textWidth; break;
    case TCellHAlign::haFull:
      x = r.Left;
      w = r.Width();
      break;
  }
  // Check boxes ignore the graphic's alignment and follow the text's. Only ctCheckBox shows text,
  // so only it leaves room for the text on the right.
  if (IsCheckBoxKind(graphic.CellType)) {
    // A check box goes where the text's alignment puts it.
    if (cell.hAlign == taLeftJustify) x = r.Left + 1;
    else if (cell.hAlign == taRightJustify)
      x = r.Right - 1 - w - (graphic.CellType == TCellType::ctCheckBox ? cell.textWidth : 0);
    else x = r.Left + (r.Width() - w) / 2;
  }
  int y = r.Top + 1;
  switch (cell.graphicVAlign) {
    case TCellVAlign::vaTop:
    case TCellVAlign::vaAboveText: y = r.Top + 1; break;
    case TCellVAlign::vaBottom: y = r.Bottom - 1 - h; break;
    case TCellVAlign::vaCenter: y = h <= r.Height() ? r.Top + (r.Height() - h) / 2 : r.Top + 1; break;
    // Unlike vaBottom, under-text sits flush with the bottom edge, with no 1-pixel gap.
    case TCellVAlign::vaUnderText: y = r.Bottom - h; break;
    case TCellVAlign::vaFull:
      y = r.Top;
      h = r.Height();
      break;
  }
  const TRect placed = platform::ui::Bounds(x, y, w, h);
  const TRect block = owner.MergedCellRect(cell.col, cell.row);
  // PlacedRect is kept relative to the merged block; GetCellGraphicRect adds the block's origin
  // back.
  graphic.PlacedRect = platform::ui::Bounds(x - block.Left, y - block.Top, w, h);

  // Read-only cell properties start canEdit as false. The lambda lets CanEditCell change that, and
  // only the control kinds below call it.
  bool canEdit =
      !(owner.HasCellProperties(cell.realCol, cell.row) && owner.CellProperties(cell.realCol, cell.row)->ReadOnly);
  const auto editable = [&] {
    owner.CanEditCell(cell.realCol, cell.row, canEdit);
    return canEdit;
  };
  const int imageWidth = gridImages_ ? gridImages_->Width() : 0;
  const int imageHeight = gridImages_ ? gridImages_->Height() : 0;

  switch (graphic.CellType) {
    case TCellType::ctBitmap: {
      const bool stretched = cell.graphicHAlign == TCellHAlign::haFull || cell.graphicVAlign == TCellVAlign::vaFull;
      // The bitmap is scaled to w by h only under full alignment; otherwise it is drawn at its own
      // size.
      const QImage image = stretched ? graphic.Bitmap.scaled(w, h) : graphic.Bitmap;
      if (graphic.CellTransparent) canvas.DrawTransparent(x, y, image);
      else canvas.Draw(x, y, image);
      break;
    }
    case TCellType::ctIcon: canvas.Draw(x, y, graphic.Icon); break;
    case TCellType::ctImageList:
      if (gridImages_) gridImages_->Draw(canvas, x, y, graphic.CellIndex);
      break;
    case TCellType::ctDataImage: {
      // The image index is the cell's text read as an integer plus CellIndex. QString::toInt gives
      // 0 for text that is not a number. Example: text " 2 " with CellIndex 3 draws image 5.
      const int index = owner.Cells(cell.realCol, cell.row).trimmed().toInt() + graphic.CellIndex;
      if (gridImages_ && index < gridImages_->Count()) gridImages_->Draw(canvas, x, y, index);
      break;
    }
    case TCellType::ctImages:
      if (!gridImages_) break;
      // CellBoolean stacks the images downwards, otherwise they go side by side, matching the
      // extent computed in GetCellGraphicSize.
      for (int i = 0; i < graphic.Images.Count(); ++i) {
        gridImages_->Draw(canvas, x, y, graphic.Images.Items(i));
        if (graphic.CellBoolean) y += imageHeight;
        else x += imageWidth;
      }
      break;
    case TCellType::ctCheckBox:
      owner.DrawCheckGlyph(canvas, placed, graphic.CellBoolean, editable(), controlLook_.ControlStyle());
      break;
    case TCellType::ctDataCheckBox:
    case TCellType::ctVirtCheckBox: {
      // Checked means the cell text equals the check-true value, whereas ctCheckBox takes its
      // state from CellBoolean.
      const bool checked = owner.Cells(cell.realCol, cell.row) == owner.GetCheckTrue(cell.realCol, cell.row);
      owner.DrawCheckGlyph(canvas, placed, checked, editable(), controlLook_.ControlStyle());
      break;
    }
    case TCellType::ctRadio: {
      // A non-negative CellIndex picks the radio item. Otherwise the item whose text equals the
      // cell text is picked, or -1 when none matches. The group is drawn over all of r, not over
      // the placed rectangle.
      const int index =
          graphic.CellIndex >= 0 ? graphic.CellIndex : graphic.RadioItems.indexOf(owner.Cells(cell.realCol, cell.row));
      owner.DrawRadioGroup(canvas, r, graphic.RadioItems, index, graphic.CellBoolean, editable(),
                           controlLook_.ControlStyle());
      break;
    }
    case TCellType::ctRotated: DrawRotatedGraphic(canvas, cell, r); break;
    case TCellType::ctNode: DrawNodeGraphic(canvas, cell, r); break;
    case TCellType::ctPicture:
      if (!graphic.Picture || graphic.Picture->Empty()) break;
      // At angle 0 or 3 the picture keeps its size and is clipped to the placed rectangle, and the
      // save/restore pair undoes the clip. Any other angle stretches it to fill that rectangle.
      if (graphic.CellAngle == 0 || graphic.CellAngle == 3) {
        canvas.Painter().save();
        canvas.IntersectClipRect(placed);
        canvas.Draw(x, y, graphic.Picture->Image());
        canvas.Painter().restore();
      } else {
        canvas.StretchDraw(placed, graphic.Picture->Image());
      }
      break;
    case TCellType::ctFilePicture: graphic.FilePicture.Draw(canvas, placed); break;
    case TCellType::ctProgress: DrawProgressGraphic(canvas, cell, r); break;
    case TCellType::ctComment:
      // Draws a filled triangle in r's top-right corner in the comment colour, then restores pen
      // and brush; clNone switches the marker off.
      if (commentColor_ != platform::ui::clNone) {
        const platform::ui::TPen pen = canvas.Pen;
        const platform::ui::TBrush brush = canvas.Brush;
        canvas.Pen = {commentColor_, 1};
        canvas.Brush = {commentColor_, TBrushStyle::bsSolid};
        canvas.Polygon({{r.Right - 1 - kCommentSize, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Top + kCommentSize}});
        canvas.Pen = pen;
        canvas.Brush = brush;
      }
      break;
    case TCellType::ctButton:
    case TCellType::ctBitButton: DrawButtonGraphic(canvas, cell, placed); break;
    case TCellType::ctProgressPie:
      // The pie's colour comes from CellIndex, and its value is CellValue rounded to an integer.
      DrawProgressPie(canvas, platform::ui::Bounds(x, y, kProgressPieSize, kProgressPieSize),
                      static_cast<TColor>(graphic.CellIndex), static_cast<int>(std::lround(graphic.CellValue)));
      break;
    default: break;
  }
}

// Draws the cell text turned by CellAngle inside r shrunk by 2 pixels, aligning its rotated
// bounding box by the text alignments. Subtracting box.Left and box.Top puts the box, not the text
// origin, at the aligned point. The angle is passed multiplied by ten. Clip and brush style are
// restored afterwards.
void TProStringGrid::Private::DrawRotatedGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r) {
  TRect area = r;
  platform::ui::InflateRect(area, -2, -2);
  const QString& text = cell.text;
  const TRotatedBox box = RotatedTextBox(canvas.TextWidth(text), canvas.TextHeight(text), cell.graphic->CellAngle);
  int left = area.Left;
  if (cell.hAlign == taRightJustify) left = area.Right - box.Width;
  else if (cell.hAlign == taCenter) left = area.Left + (area.Width() - box.Width) / 2;
  int top = area.Top;
  if (cell.vAlign == TVAlignment::vtaBottom) top = area.Bottom - box.Height;
  else if (cell.vAlign == TVAlignment::vtaCenter) top = area.Top + (area.Height() - box.Height) / 2;
  canvas.Painter().save();
  canvas.IntersectClipRect(area);
  const TBrushStyle saved = canvas.Brush.Style;
  canvas.Brush.Style = TBrushStyle::bsClear;
  platform::ui::TextOutRotated(canvas, left - box.Left, top - box.Top, text, cell.graphic->CellAngle * 10);
  canvas.Brush.Style = saved;
  canvas.Painter().restore();
}

// Draws the expand/collapse mark to the left of r, moved left by the row's node indent;
// CellBoolean true means collapsed. Leaves use resource bitmaps. The glyph type is used only when
// both glyphs are set; otherwise it falls through to the drawn box. 3D draws an edge and a frame
// around the whole cell. Any other type draws a box with a minus sign, plus a vertical stroke when
// collapsed.
void TProStringGrid::Private::DrawNodeGraphic(TCanvas& canvas, const CellPaint& cell, TRect r) {
  r.Left -= owner.NodeIndent(cell.row);
  const bool expanded = !cell.graphic->CellBoolean;
  const TRect box = platform::ui::Bounds(r.Left + kNodeBoxInset, (r.Top + r.Bottom) / 2 - kNodeBoxSize / 2,
                                         kNodeBoxSize, kNodeBoxSize);
  // Pictures sit centred on the box.
  auto drawCentred = [&](const QImage& picture) {
    // Example: an 8-pixel box with a 12-pixel picture gives an offset of -2, so the picture
    // overlaps the box evenly on both sides.
    canvas.DrawTransparent(box.Left + (kNodeBoxSize - picture.width()) / 2,
                           box.Top + (kNodeBoxSize - picture.height()) / 2, picture);
  };
  const TCellNodeType type = cellNode_.NodeType();
  if (type == TCellNodeType::cnLeaf) {
    drawCentred(platform::ui::LoadBitmapResource(expanded ? QStringLiteral("PSGLEAFOPEN") : QStringLiteral("PSGLEAFCLOSE")));
    return;
  }
  if (type == TCellNodeType::cnGlyph && !cellNode_.ExpandGlyph().isNull() && !cellNode_.ContractGlyph().isNull()) {
    drawCentred(expanded ? cellNode_.ExpandGlyph() : cellNode_.ContractGlyph());
    return;
  }
  const platform::ui::TPen pen = canvas.Pen;
  if (type == TCellNodeType::cn3D) {
    TRect edge = box;
    platform::ui::DrawEdge(canvas, edge, expanded ? platform::ui::EDGE_SUNKEN : platform::ui::EDGE_RAISED,
                           platform::ui::BF_RECT | platform::ui::BF_SOFT);
    TRect frame = cell.rect;
    platform::ui::Frame3D(canvas, frame, kNodeFrameColor, kNodeFrameColor, 1);
  } else {
    const TBrushStyle style = canvas.Brush.Style;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = {cellNode_.Color, 1};
    canvas.Rectangle(box);
    canvas.Brush.Style = style;
    canvas.Pen = {cellNode_.NodeColor, 1};
    const int middleY = box.Top + kNodeBoxSize / 2, middleX = box.Left + kNodeBoxSize / 2;
    canvas.MoveTo(box.Left + kNodeSignInset, middleY);
    canvas.LineTo(box.Right - kNodeSignInset, middleY);
    if (!expanded) {
      canvas.MoveTo(middleX, box.Top + kNodeSignInset);
      canvas.LineTo(middleX, box.Bottom - kNodeSignInset);
    }
  }
  // The pen is restored for every drawn type; the brush style was restored inside the plain
  // branch.
  canvas.Pen = pen;
}

// The value is the cell's integer text clamped to 0..100, and the bar is r shrunk by 2 pixels. The
// bar splits in proportion: left 10, width 80 and value 25 give a split at 30. Both parts draw the
// same label centred on the whole bar, each clipped to its own part, so the label changes colour
// where it crosses the split. Font and brush are restored at the end.
void TProStringGrid::Private::DrawProgressGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r) {
  TRect bar = r;
  platform::ui::InflateRect(bar, -2, -2);
  if (bar.IsEmpty()) return;
  const int value = std::clamp(owner.Cells(cell.realCol, cell.row).trimmed().toInt(), 0, 100);
  const TColor filled = static_cast<TColor>(cell.graphic->CellIndex);
  const TColor rest = static_cast<TColor>(cell.graphic->CellAngle);
  const QString text = QStringLiteral("%1%").arg(value);
  const int split = bar.Left + bar.Width() * value / 100;
  const platform::ui::TFont font = canvas.Font;
  const platform::ui::TBrush brush = canvas.Brush;
  // Each part in its colour with the value in the other one, cut to the part.
  auto part = [&](const TRect& area, TColor background, TColor ink) {
    // An empty part is skipped; for example, value 0 leaves the filled part empty.
    if (area.IsEmpty()) return;
    canvas.Painter().save();
    canvas.IntersectClipRect(area);
    canvas.Brush = {background, TBrushStyle::bsSolid};
    canvas.FillRect(area);
    canvas.Font.Color = ink;
    TRect textRect = bar;
    platform::ui::DrawText(canvas, text, textRect,
                           platform::ui::DT_CENTER | platform::ui::DT_VCENTER | platform::ui::DT_SINGLELINE);
    canvas.Painter().restore();
  };
  part(platform::ui::Rect(bar.Left, bar.Top, split, bar.Bottom), filled, rest);
  part(platform::ui::Rect(split, bar.Top, bar.Right, bar.Bottom), rest, filled);
  canvas.Brush = {filled, TBrushStyle::bsSolid};
  canvas.FrameRect(bar);
  canvas.Font = font;
  canvas.Brush = brush;
}

// Draws a themed push button when grid theming is on and the themed draw succeeds, else a classic
// frame control with the flat and pushed flags. Content is inset 2 pixels, or 3 when pushed, so it
// shifts as the button goes down. A bit-button's bitmap sits at the left, centred vertically, and
// the text takes the rest with an end ellipsis.
void TProStringGrid::Private::DrawButtonGraphic(TCanvas& canvas, const CellPaint& cell, const TRect& r) {
  const TCellGraphic& graphic = *cell.graphic;
  const bool pushed = graphic.CellBoolean;
  TRect content = r;
  const bool drawn = gridThemed_ && ThemedDrawing() &&
                     DrawThemedButtonPart(&owner, canvas, platform::theme::BP_PUSHBUTTON,
                                          pushed ? platform::theme::PBS_PRESSED : platform::theme::PBS_NORMAL, r);
  if (!drawn) {
    TRect frame = r;
    unsigned state = platform::ui::DFCS_BUTTONPUSH;
    if (controlLook_.FlatButton()) state |= platform::ui::DFCS_FLAT;
    if (pushed) state |= platform::ui::DFCS_PUSHED;
    platform::ui::DrawFrameControl(canvas, frame, platform::ui::DFC_BUTTON, state);
  }
  const int inset = pushed ? 3 : 2;
  platform::ui::InflateRect(content, -inset, -inset);
  if (graphic.CellType == TCellType::ctBitButton && !graphic.Bitmap.isNull()) {
    canvas.DrawTransparent(content.Left, content.Top + (content.Height() - graphic.Bitmap.height()) / 2,
                           graphic.Bitmap);
    content.Left += graphic.Bitmap.width() + 2;
  }
  platform::ui::DrawText(canvas, graphic.CellText, content,
                         platform::ui::DT_CENTER | platform::ui::DT_VCENTER | platform::ui::DT_SINGLELINE |
                             platform::ui::DT_END_ELLIPSIS | platform::ui::DT_NOPREFIX);
}

}  // namespace grid
