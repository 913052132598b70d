// The small controls and marks TProStringGrid draws into cells: check boxes
// and radio buttons in each control style, and the sort direction mark.
#include "grid/griddraw.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgrid/private.h"
#include "grid/themebinding.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/frames.h"
#include "platform/ui/resources.h"

namespace grid {
namespace {

using platform::ui::TBrushStyle;
using platform::ui::TPen;

constexpr TColor kGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;
constexpr int kRadioPictureSize = 16;  // the radio pictures and the themed radio button
constexpr int kFlatRadioGrowth = 2;
constexpr int kRadioTextGap = 2;
constexpr int kRadioTop = 2;
constexpr int kIndexFontSize = 6;

// The picture of a pictured style: "PSGCHK" or "PSGRAD" and a number by
// style, on or off, enabled or disabled.
QImage ButtonPicture(const char* prefix, TControlStyle style, bool on, bool enabled) {
  // Pictures are numbered from 5 for csWinXP and from 1 for the other pictured style. Off adds 1
  // and disabled adds 2, so a disabled, unchecked csWinXP control is number 8, loaded as the
  // prefix followed by 08.
  const int base = style == TControlStyle::csWinXP ? 5 : 1;
  const int number = base + (on ? 0 : 1) + (enabled ? 0 : 2);
  return platform::ui::LoadBitmapResource(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number, 2, 10, QLatin1Char('0')));
}

// The frame-control state of a classic or flat check box or radio button.
unsigned ButtonState(unsigned kind, bool on, TControlStyle style, bool enabled) {
  // kind picks a check box or a radio button. The flags then add checked, flat and inactive as
  // needed.
  unsigned state = kind;
  if (on) state |= platform::ui::DFCS_CHECKED;
  if (style == TControlStyle::csFlat) state |= platform::ui::DFCS_FLAT;
  if (!enabled) state |= platform::ui::DFCS_INACTIVE;
  return state;
}

// Check boxes and radio buttons share these state values; the part passed to the theme call tells
// them apart.
int ThemeState(bool on, bool enabled) {
  using namespace platform::theme;
  if (on) return enabled ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED;
  return enabled ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED;
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// A raised face with the light from the top left.
void VelskFace(TCanvas& canvas, const TRect& box, bool enabled) {
  // A disabled control is filled with the shadow colour instead of the face colour.
  canvas.Brush = {enabled ? platform::ui::clBtnFace : platform::ui::clBtnShadow, TBrushStyle::bsSolid};
  canvas.FillRect(box);
  // Highlight runs up the left edge and along the top. Shadow then continues from where the pen
  // stopped, down the right edge and back along the bottom.
  canvas.Pen = {platform::ui::clBtnHighlight, 1};
  canvas.MoveTo(box.Left, box.Bottom - 1);
  canvas.LineTo(box.Left, box.Top);
  canvas.LineTo(box.Right - 1, box.Top);
  canvas.Pen = {platform::ui::clBtnShadow, 1};
  canvas.LineTo(box.Right - 1, box.Bottom - 1);
  canvas.LineTo(box.Left, box.Bottom - 1);
}

}  // namespace

void TProStringGrid::DrawCheckGlyph(TCanvas& canvas, const TRect& rect, bool checked, bool enabled,
                                    TControlStyle style) {
  // The box is centred in rect. With a 20-pixel-wide rect and a size of 13, its left edge is 3
  // pixels in.
  const int size = d_->controlLook_.CheckSize();
  const TRect box = platform::ui::Bounds(rect.Left + (rect.Width() - size) / 2, rect.Top + (rect.Height() - size) / 2,
                                         size, size);
  // Pen and brush are saved so the cell's drawing goes on with its own after the glyph, whatever
  // the style changed.
  const TPen pen = canvas.Pen;
  const platform::ui::TBrush brush = canvas.Brush;
  switch (style) {
    case TControlStyle::csClassic:
    case TControlStyle::csFlat: {
      TRect r = box;
      platform::ui::DrawFrameControl(canvas, r, platform::ui::DFC_BUTTON,
                                     ButtonState(platform::ui::DFCS_BUTTONCHECK, checked, style, enabled));
      break;
    }
    case TControlStyle::csWinXP:
    case TControlStyle::csQuarn:
      canvas.DrawTransparent(box.Left, box.Top, ButtonPicture("PSGCHK", style, checked, enabled));
      break;
    case TControlStyle::csVelsk:
      VelskFace(canvas, box, enabled);
      if (checked) {
        // The tick: two strokes, each two pixels thick.
        canvas.Pen = {enabled ? d_->controlLook_.Color() : kGrey, 1};
        // middle is the tick's lowest point, just left of the box centre. The short stroke comes
        // down to it from the left, and the long one rises from it to the top right.
        const int left = box.Left + 3, middle = box.Left + size / 2 - 1, bottom = box.Bottom - 4;
        const int right = box.Right - 3, top = box.Top + 3;
        Line(canvas, left, bottom - 3, middle, bottom);
        Line(canvas, left, bottom - 2, middle, bottom + 1);
        Line(canvas, middle, bottom, right, top);
        Line(canvas, middle, bottom + 1, right, top + 1);
      }
      break;
    case TControlStyle::csGlyph: {
      const QImage& glyph = checked ? d_->controlLook_.CheckedGlyph() : d_->controlLook_.UnCheckedGlyph();
      // Unlike the other styles, this glyph is drawn at the cell's top left rather than centred in
      // box. Nothing is drawn when the glyph is not set.
      if (!glyph.isNull()) canvas.DrawTransparent(rect.Left, rect.Top, glyph);
      break;
    }
    case TControlStyle::csTheme:
      // Without theming, this style draws nothing.
      if (d_->gridThemed_)
        DrawThemedButtonPart(this, canvas, platform::theme::BP_CHECKBOX, ThemeState(checked, enabled), box);
      break;
  }
  canvas.Pen = pen;
  canvas.Brush = brush;
}

void TProStringGrid::DrawRadioGroup(TCanvas& canvas, const TRect& rect, const QStringList& items, int index,
                                    bool horizontal, bool enabled, TControlStyle style) {
  int size = d_->controlLook_.RadioSize();
  // Flat radio buttons are drawn two pixels larger than the look's size. The pictured and themed
  // styles always use the 16-pixel picture size.
  if (style == TControlStyle::csFlat) size += kFlatRadioGrowth;
  if (style == TControlStyle::csWinXP || style == TControlStyle::csQuarn || style == TControlStyle::csTheme)
    size = kRadioPictureSize;
  const TPen pen = canvas.Pen;
  const platform::ui::TBrush brush = canvas.Brush;
  const TBrushStyle textBrush = canvas.Brush.Style;
  // The height of a text line with an ascender and a descender; stacked items are this far apart.
  const int lineHeight = canvas.TextHeight(QStringLiteral("gh"));
  int x = rect.Left, y = rect.Top + kRadioTop;
  for (int i = 0; i < items.size(); ++i) {
    const bool selected = i == index;
    // Centres the button on its text line. A 13-pixel line and a 16-pixel button give (13 - 16) /
    // 2 = -1, so the button starts 1 pixel above the line.
    const int buttonTop = y + (lineHeight - size) / 2;
    const TRect box = platform::ui::Bounds(x, buttonTop, size, size);
    switch (style) {
      case TControlStyle::csClassic:
      case TControlStyle::csFlat: {
        TRect r = box;
        platform::ui::DrawFrameControl(canvas, r, platform::ui::DFC_BUTTON,
                                       ButtonState(platform::ui::DFCS_BUTTONRADIO, selected, style, enabled));
        break;
      }
      case TControlStyle::csWinXP:
      case TControlStyle::csQuarn:
        canvas.DrawTransparent(box.Left, box.Top, ButtonPicture("PSGRAD", style, selected, enabled));
        break;
      case TControlStyle::csGlyph: {
        const QImage& glyph = selected ? d_->controlLook_.RadioOnGlyph() : d_->controlLook_.RadioOffGlyph();
        if (!glyph.isNull()) canvas.DrawTransparent(box.Left, box.Top, glyph);
        break;
      }
      case TControlStyle::csTheme:
        if (d_->gridThemed_)
          DrawThemedButtonPart(this, canvas, platform::theme::BP_RADIOBUTTON, ThemeState(selected, enabled), box);
        break;
      case TControlStyle::csVelsk: {
        canvas.Pen = {platform::ui::clBtnShadow, 1};
        // The face is white when enabled and the face colour when not.
        canvas.Brush = {enabled ? kWhite : platform::ui::clBtnFace, TBrushStyle::bsSolid};
        canvas.Ellipse(box);
        if (selected) {
          TRect dot = box;
          // The dot is the circle shrunk by size / 4 + 1 on each side. A 13-pixel button gives a
          // dot 13 - 2 * 4 = 5 pixels across.
          platform::ui::InflateRect(dot, -size / 4 - 1, -size / 4 - 1);
          const TColor ink = enabled ? d_->controlLook_.Color() : kGrey;
          canvas.Pen = {ink, 1};
          canvas.Brush = {ink, TBrushStyle::bsSolid};
          canvas.Ellipse(dot);
        }
        break;
      }
    }
    // Restored after every button, so each style and each label starts from the caller's pen and
    // brush.
    canvas.Pen = pen;
    canvas.Brush = brush;
    // A clear brush lets the label leave the cell background showing. The brush style then goes
    // back to its value from before the label.
    canvas.Brush.Style = TBrushStyle::bsClear;
    const int textLeft = x + size + kRadioTextGap;
    canvas.TextOut(textLeft, y, items[i]);
    canvas.Brush.Style = textBrush;
    // Horizontal items follow one another on one line, with a gap after each label. Vertical items
    // stack one line apart at the same x.
    if (horizontal) x = textLeft + canvas.TextWidth(items[i]) + kRadioTextGap;
    else y += lineHeight;
  }
}

void TProStringGrid::DrawSortGlyph(TCanvas& canvas, int x, int y, int col) {
  const TPen pen = canvas.Pen;
  // The column's place in the indexed sort, or negative when the column takes no part in it.
  const int position = d_->sortIndexes_.FindIndex(col);
  // A single direction mark is drawn when indexes are not shown or the column is not among the
  // sort indexes.
  if (!d_->sortSettings_.IndexShow || position < 0) {
    const bool ascending = d_->sortSettings_.Direction != TSortDirection::sdDescending;
    // Pictures are used only when both are set. Otherwise an 8-pixel triangle round (x, y) is
    // drawn with white and grey edges.
    const bool pictured = !d_->sortSettings_.UpGlyph().isNull() && !d_->sortSettings_.DownGlyph().isNull();
    if (pictured) {
      canvas.DrawTransparent(x - 4, y - 4, ascending ? d_->sortSettings_.UpGlyph() : d_->sortSettings_.DownGlyph());
    } else if (ascending) {
      canvas.Pen = {kWhite, 1};
      canvas.MoveTo(x - 4, y + 4);
      canvas.LineTo(x + 4, y + 4);
      canvas.LineTo(x, y - 4);
      canvas.Pen.Color = kGrey;
      canvas.LineTo(x - 4, y + 4);
    } else {
      canvas.Pen = {kWhite, 1};
      canvas.MoveTo(x + 4, y - 4);
      canvas.LineTo(x, y + 4);
      canvas.Pen.Color = kGrey;
      canvas.LineTo(x - 4, y - 4);
      canvas.LineTo(x + 4, y - 4);
    }
    canvas.Pen = pen;
    // The pen comes back with black as its colour, not the caller's colour.
    canvas.Pen.Color = platform::ui::clBlack;
    return;
  }

  // A numbered mark for each column of an indexed sort.
  const bool ascending = !TSortIndexList::Descending(d_->sortIndexes_.Items(position));
  const platform::ui::TBrush brush = canvas.Brush;
  const platform::ui::TFont font = canvas.Font;
  canvas.Brush = {d_->sortSettings_.IndexColor, TBrushStyle::bsSolid};
  canvas.Pen = {platform::ui::clBlack, 1};
  const bool pictured = !d_->sortSettings_.IndexUpGlyph().isNull() && !d_->sortSettings_.IndexDownGlyph().isNull();
  if (ascending) {
    if (pictured) canvas.DrawTransparent(x - 7, y - 7, d_->sortSettings_.IndexDownGlyph());
    else canvas.Polygon({{x - 6, y + 8}, {x + 6, y + 8}, {x, y - 4}});
  } else {
    if (pictured) canvas.DrawTransparent(x - 7, y - 7, d_->sortSettings_.IndexUpGlyph());
    else canvas.Polygon({{x - 7, y - 5}, {x + 7, y - 5}, {x, y + 8}});
  }
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = platform::ui::clBlack;
  canvas.Font.Size = kIndexFontSize;
  canvas.Font.Style = {};
  // Shows position + 1, so the first sort column shows 1. The text's vertical offset differs with
  // the triangle's direction.
  canvas.TextOut(x - 2, ascending ? y - 2 : y - 4, QString::number(position + 1));
  canvas.Brush = brush;
  canvas.Font = font;
  canvas.Pen = pen;
  canvas.Pen.Color = platform::ui::clBlack;
}

}  // namespace grid
