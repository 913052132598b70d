/*
 * Measures and paints the items of styled menus, taking every colour, font and size from the
 * styler of the item's menu, so an item must belong to a menu. MeasureMenuItem builds an item's
 * width and height in steps from a starting size, its picture, padding and its measured text.
 * DrawMenuItem first paints the parts that run through a whole popup: the side bar, the icon
 * column and the background. It cuts each to the item from a drawing sized by TMenuItemPlace::Menu
 * so the slices join, then draws the separator or calls PaintMenuItem. DrawMenuText chooses font
 * and colour for every text, both when measuring and when drawing.
 */
#include "controls/menus/menupainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/menus/menudrawing.h"
#include "controls/menus/menustyler.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/menusystem.h"
#include "platform/ui/rotatedtext.h"

namespace controls::styledmenus {

using namespace platform::ui;

namespace {

// Put in front of the shortcut text for scWin, both when drawing and when measuring.
const QString kWinKeyPrefix = "Win+";
constexpr int kGlyphSize = 16;            // the square an item picture or a mark is drawn in
constexpr int kBarGlyphLeft = 6;          // distance of a bar item's picture from its left edge
constexpr int kTextGap = 8;               // between the icon column and the caption
constexpr int kShortCutRightMargin = 10;  // between the shortcut text and the item's right edge
constexpr int kRotatedUp = 900;           // escapement of a caption read from bottom to top
constexpr int kRotatedDown = -900;

using Flag = TOwnerDrawFlag;

// Dereferences the menu and its styler, so an item outside a menu can be neither measured nor
// drawn.
const TCustomProMenuStyler& StylerOf(const TMenuItem& item) { return *item.GetParentMenu()->MenuStyler(); }

bool Horizontal(TGradientDirection direction) { return direction == TGradientDirection::gdHorizontal; }

// Null when no sub-item is visible.
const TMenuItem* FirstVisible(const TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i)
    if (parent.Items(i)->Visible()) return parent.Items(i);
  return nullptr;
}

// Rounds halves to the even neighbour.
int RoundToNearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// Writes `text` for `item` in the font and colour its kind and state call for.
void DrawMenuText(const TMenuItem& item, TCanvas& canvas, const QString& text, unsigned format, TOwnerDrawState state,
                  TRect& rect) {
  const TCustomProMenuStyler& styler = StylerOf(item);
  const bool measuring = format & DT_CALCRECT;
  const bool selected = state.Contains(Flag::odSelected);
  QString shown = text;
  // An empty caption, or one that is only the accelerator marker, is measured with a trailing
  // space so there is a character to measure.
  if (measuring && (shown.isEmpty() || shown == "&")) shown += ' ';
  canvas.Brush.Style = TBrushStyle::bsClear;

  TFont font;
  // Top-level items take the root item's font, with the selected colour taking precedence over the
  // hover colour when either is set. A selected popup item takes the selected item's font, and any
  // other item takes the styler's font.
  if (IsTopLevelItem(item)) {
    const TRootItem& root = styler.RootItem();
    font = root.UseSystemFont() ? ScreenMenuFont() : root.Font();
    if (selected && root.SelectedTextColor() != clNone) font.Color = root.SelectedTextColor();
    else if (state.Contains(Flag::odHotLight) && root.HoverTextColor() != clNone) font.Color = root.HoverTextColor();
  } else if (selected) {
    font = styler.SelectedItem().UseSystemFont() ? ScreenMenuFont() : styler.SelectedItem().Font();
  } else {
    font = styler.UseSystemFont() ? ScreenMenuFont() : styler.Font();
  }
  if (item.Default()) font.Style.Include(TFontStyle::fsBold);
  canvas.Font = font;

  // Disabled text keeps its colour while measuring. Unselected disabled text is written twice: a
  // highlight copy one pixel down and right, then the shadow-coloured text over it by the final
  // DrawText.
  if (!measuring && (state.Contains(Flag::odDisabled) || state.Contains(Flag::odGrayed))) {
    if (!selected) {
      TRect embossed = rect;
      OffsetRect(embossed, 1, 1);
      canvas.Font.Color = clBtnHighlight;
      DrawText(canvas, shown, embossed, format);
      canvas.Font.Color = clBtnShadow;
    } else {
      // On a selection the shadow colour would vanish when it is the selection colour itself.
      canvas.Font.Color = ColorToRGB(clHighlight) != ColorToRGB(clBtnShadow) ? clBtnShadow : clBtnHighlight;
    }
  }
  DrawText(canvas, shown, rect, format);
}

void DrawSideBarCaption(const TCustomProMenuStyler& styler, TCanvas& canvas, const TRect& bar) {
  const TSideBar& sideBar = styler.SideBar();
  const bool upwards = sideBar.Direction() == TDirection::dDownToUp;
  canvas.Font = sideBar.Font();
  const QFontMetrics metrics(canvas.Font.ToQFont());
  const int cx = metrics.horizontalAdvance(sideBar.Caption());
  const int cy = metrics.height();
  const int barHeight = bar.Height();

  // x centres the line height across the bar: Size 30 and cy 16 give nearbyint(6.5) = 6. Upward
  // text runs up from y. Centred in a bar 200 high with cx 80, y = nearbyint(139.5) = 140, so the
  // caption spans 60..140.
  int x = RoundToNearest((sideBar.Size() - cy) / 2.0 - 0.5);
  int y = 0;
  const TAlignment alignment = sideBar.Alignment();
  if (alignment == TAlignment::taCenter) {
    y = RoundToNearest((barHeight + cx) / 2.0 - 0.5);
  } else if ((alignment == TAlignment::taRightJustify) == upwards) {
    y = sideBar.EndMargin() + cx;
  } else {
    y = barHeight - sideBar.EndMargin();
    const TBackgroundPosition place = sideBar.Image().Position();
    if (place == TBackgroundPosition::bpBottomLeft || place == TBackgroundPosition::bpBottomRight)
      y -= sideBar.Image().Image().height();
  }
  // Downward text starts at the top end: y moves back by the caption's length, and x moves over by
  // a line height plus one.
  if (!upwards) {
    y -= cx;
    x += cy + 1;
  }

  QPainter& painter = canvas.Painter();
  painter.save();
  canvas.IntersectClipRect(bar);
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int escapement = upwards ? kRotatedUp : kRotatedDown;
  const TColor fontColor = canvas.Font.Color;
  auto write = [&](int atX, int atY, TColor color) {
    canvas.Font.Color = color;
    TextOutRotated(canvas, bar.Left + atX, bar.Top + atY, sideBar.Caption(), escapement);
  };
  // The highlight and shadow copies sit `depth` pixels off on opposite diagonals. The caption in
  // the font's own colour, saved before `write` changes it, goes on top.
  const int depth = sideBar.Depth();
  if (sideBar.HighlightColor() != clNone) write(x - depth, y + depth, sideBar.HighlightColor());
  if (sideBar.ShadowColor() != clNone) write(x + depth, y - depth, sideBar.ShadowColor());
  write(x, y, fontColor);
  painter.restore();
}

void DrawSideBar(const TCustomProMenuStyler& styler, TCanvas& canvas, const TRect& bar) {
  const TSideBar& sideBar = styler.SideBar();
  // Each part paints over the earlier ones: background, side bar picture, caption, a frame around
  // the panel left of the splitter, then the splitter as a vertical line in the strip right of the
  // panel.
  DrawBackground(canvas, bar, sideBar.Background());
  if (sideBar.Image().Color() != clNone) DrawBackground(canvas, bar, sideBar.Image());
  DrawSideBarCaption(styler, canvas, bar);
  const TRect panel{bar.Left, bar.Top, bar.Right - sideBar.SplitterWidth(), bar.Bottom};
  if (sideBar.BorderColor() != clNone) FrameSolid(canvas, panel, sideBar.BorderColor());
  if (sideBar.SplitterColor() != clNone)
    DrawSeparatorLine(canvas, {panel.Right, bar.Top, bar.Right, bar.Bottom}, sideBar.SplitterMargin(),
                      sideBar.SplitterGradientWidth(), sideBar.SplitterGradientType(), false, sideBar.SplitterColorTo(),
                      sideBar.SplitterColor());
}

void DrawMenuSeparator(const TCustomProMenuStyler& styler, TCanvas& canvas, const TRect& rect) {
  const TSeparator& separator = styler.Separator();
  TRect line = rect;
  line.Left += styler.IconBar().Size();
  // The thickness is centred on the middle row. Example: middle 10 with Width 3 gives rows 9..12;
  // with Width 4 it gives 8..12.
  const int middle = (line.Top + line.Bottom) / 2;
  line.Top = middle - separator.Width() / 2;
  line.Bottom = middle + (separator.Width() + 1) / 2;
  DrawSeparatorLine(canvas, line, separator.Margin(), separator.GradientWidth(), separator.GradientType(),
                    Horizontal(separator.GradientDirection()), separator.ColorTo(), separator.Color());
}

void PaintMenuItem(const TMenuItem& item, TCanvas& canvas, const TRect& r, TOwnerDrawState state,
                   const TMenuItemPlace& place) {
  const TCustomProMenuStyler& styler = StylerOf(item);
  const TMenu& menu = *item.GetParentMenu();
  const bool bar = IsBarItem(item);
  const bool selected = state.Contains(Flag::odSelected);
  const bool disabled = state.Contains(Flag::odDisabled) || state.Contains(Flag::odGrayed);

  // 1-2. The selection, or a bar item's share of the bar's gradient.
  if (bar) {
    const TRootItem& root = styler.RootItem();
    if (selected) {
      DrawGradientBox(canvas, r, root.SelectedColor(), root.SelectedBorderColor(),
                      Horizontal(root.SelectedGradientDirection()), root.SelectedColorTo(), root.SelectedColor());
      if (item.Count() > 0) {
        // The open drop-down continues the item: no border between them.
        canvas.Pen.Color = styler.Background().Color();
        canvas.Pen.Style = TPenStyle::psSolid;
        canvas.MoveTo(r.Left, r.Bottom - 1);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
      }
    } else if (state.Contains(Flag::odHotLight)) {
      DrawGradientBox(canvas, r, root.HoverColor(), root.HoverBorderColor(), Horizontal(root.HoverGradientDirection()),
                      root.HoverColorTo(), root.HoverColor());
    } else if (root.Color() != clNone) {
      TRect part = r;
      // An unhovered bar item draws its slice of the bar gradient, scaled to place.Menu. The last
      // bar item stretches its slice to the menu's right edge, so the empty rest of the bar is
      // filled too.
      if (place.LastBarItem) part.Right = place.Menu.Right;
      DrawGradientPart(canvas, part, Horizontal(root.GradientDirection()), root.ColorTo(), root.Color(), place.Menu);
    }
  } else if (selected) {
    const TSelectedItem& selection = styler.SelectedItem();
    DrawGradientBox(canvas, r, selection.Color(), selection.BorderColor(), Horizontal(selection.GradientDirection()),
                    selection.ColorTo(), selection.Color());
  }

  // 3. Alignment.
  unsigned alignment = DT_LEFT;
  if (bar) alignment = DT_CENTER;
  else if (!menu.IsMainMenu() && menu.Alignment() == TPopupAlignment::paRight) alignment = DT_RIGHT;
  else if (!menu.IsMainMenu() && menu.Alignment() == TPopupAlignment::paCenter) alignment = DT_CENTER;

  // 4. Picture or check mark in the icon column.
  const TRect iconColumn{r.Left, r.Top, r.Left + styler.IconBar().Size(), r.Bottom};
  // The glyph square is the largest square centred in the icon column, and the 16 x 16 glyph box
  // is centred in that. Example: a column of 0..24 by 0..20 gives a square of 2..22 by 0..20 and a
  // box of 4..20 by 2..18. A bar item's box then moves to 6 pixels from the item's left.
  const int side = std::min(iconColumn.Width(), iconColumn.Height());
  const TRect glyphSquare = CenterRect(iconColumn, side, side);
  TRect glyphBox = CenterRect(glyphSquare, kGlyphSize, kGlyphSize);
  if (bar) OffsetRect(glyphBox, r.Left + kBarGlyphLeft - glyphBox.Left, 0);
  int glyphWidth = 0;
  // A picture takes precedence over a check mark and is stretched to 16 x 16.
  if (!item.Bitmap().isNull()) {
    canvas.StretchDraw(glyphBox, item.Bitmap());
    glyphWidth = kGlyphSize;
  } else if (item.Checked() && !bar) {
    const TMarkColors& marks = selected ? styler.SelectedItem().Marks() : styler.IconBar().Marks();
    const bool radio = item.RadioItem();
    if (!disabled) {
      const TColor color = radio ? marks.RadioColor : marks.CheckColor;
      DrawGradientBox(canvas, glyphSquare, color, radio ? marks.RadioBorder : marks.CheckBorder,
                      Horizontal(radio ? marks.RadioGradientDirection : marks.CheckGradientDirection),
                      radio ? marks.RadioColorTo : marks.CheckColorTo, color);
    }
    // The mark's square may cover the selection's frame: draw that again.
    if (selected) FrameSolid(canvas, r, styler.SelectedItem().BorderColor());
    const TMenuGlyphs& glyphs = styler.Glyphs();
    // A two-tone mark glyph is inked in clBtnText; a coloured one keeps its colours.
    DrawGlyph(canvas, glyphBox.Left, glyphBox.Top, radio ? glyphs.Radio() : glyphs.Check(), clBtnText);
  }

  // 5. Submenu arrow.
  if (item.Count() > 0 && !bar) {
    // A 3 x 6 box lies 5 to 8 pixels in from the right edge, or from the left edge for
    // right-aligned popups, and the arrow glyph is centred on it.
    const int y = (r.Top + r.Bottom - 5) / 2;
    const TRect box = alignment == DT_RIGHT ? TRect{r.Left + 5, y, r.Left + 8, y + 6} : TRect{r.Right - 8, y, r.Right - 5, y + 6};
    const QImage& arrow = styler.Glyphs().SubMenu();
    const TRect at = CenterRect(box, arrow.width(), arrow.height());
    DrawGlyph(canvas, at.Left, at.Top, arrow, clBlack);
  }

  // 6. Caption, centred vertically.
  TRect textRect = r;
  // Popup text starts kTextGap past the icon column.
  textRect.Left = bar ? r.Left + glyphWidth : r.Left + styler.IconBar().Size() + kTextGap;
  unsigned format = alignment | DT_SINGLELINE | DT_EXPANDTABS;
  if (state.Contains(Flag::odNoAccel)) format |= DT_HIDEPREFIX;
  TRect text = textRect;
  // The caption is measured first, then moved down by half the spare height: an item 22 high with
  // text 16 high gives an offset of 3. A bar item's text then spans the whole item, so DT_CENTER
  // centres it across.
  DrawMenuText(item, canvas, item.Caption(), format | DT_CALCRECT | DT_NOCLIP, state, text);
  OffsetRect(text, 0, (r.Height() - text.Height()) / 2);
  if (bar) {
    text.Left = r.Left;
    text.Right = r.Right;
  }
  DrawMenuText(item, canvas, item.Caption(), format, state, text);

  // 7. Shortcut, right-aligned.
  if (item.ShortCut() != 0 && !bar) {
    // The shortcut runs from the caption's right end to kShortCutRightMargin short of the item's
    // right edge. It is right-aligned whatever the caption's alignment.
    TRect shortCut{text.Right, text.Top, r.Right - kShortCutRightMargin, text.Bottom};
    const unsigned shortCutFormat = (format & ~(DT_CENTER | DT_RIGHT)) | DT_RIGHT;
    DrawMenuText(item, canvas, ShortCutText(item.ShortCut()), shortCutFormat, state, shortCut);
  }
}

}  // namespace

bool IsTopLevelItem(const TMenuItem& item) {
  const TMenuItem* parent = item.Parent();
  // The parent is a root, since it has no parent itself, and the tree belongs to a menu.
  return parent && !parent->Parent() && item.GetParentMenu();
}

bool IsBarItem(const TMenuItem& item) { return IsTopLevelItem(item) && item.GetParentMenu()->IsMainMenu(); }

bool ShowSideBar(const TMenuItem& item) {
  const TMenu* menu = item.GetParentMenu();
  if (!menu || !item.Parent()) return false;
  const TSideBar& sideBar = menu->MenuStyler()->SideBar();
  if (!sideBar.Visible()) return false;
  const TMenuItem& parent = *item.Parent();
  const bool popupTopLevel = !menu->IsMainMenu() && IsTopLevelItem(item);
  // viFirstVisible shows the side bar on top-level items of a popup menu, or on the items of the
  // first visible bar item's drop-down. viFirstLevel shows it on top-level popup items or on the
  // items of any bar item's drop-down. viAnyLevel shows it on every item except the bar items
  // themselves.
  switch (sideBar.VisibleIn()) {
    case TSideBarVisibleIn::viFirstVisible:
      return popupTopLevel || (IsBarItem(parent) && &parent == FirstVisible(menu->Items()));
    case TSideBarVisibleIn::viFirstLevel: return popupTopLevel || IsBarItem(parent);
    case TSideBarVisibleIn::viAnyLevel: return !IsBarItem(item);
  }
  return false;
}

QString ShortCutText(TShortCut shortCut) {
  const QString text = ShortCutToText(shortCut);
  // ShortCutToText does not name scWin, so its prefix is added here.
  return (shortCut & scWin) ? kWinKeyPrefix + text : text;
}

// `width` and `height` come in as starting values and go out as the item's size. The incoming
// height of a popup item lasts only while the styler uses the system font.
void MeasureMenuItem(const TMenuItem& item, TCanvas& canvas, int& width, int& height, bool sideBarShown) {
  const TCustomProMenuStyler& styler = StylerOf(item);
  // 1. A separator is a thin line whatever its caption says.
  if (item.IsLine()) {
    // A separator's height is its line thickness plus 2, and its width is -2. Its text is not
    // measured.
    height = styler.Separator().Width() + 2;
    width = -2;
    return;
  }
  // 2. Starting size.
  const bool bar = IsBarItem(item);
  if (bar) {
    const QSize button = MenuBarButtonSize();
    width = button.width();
    height = button.height();
  } else {
    width = styler.IconBar().Size();
  }
  // 3. Room for a picture.
  if (!item.Bitmap().isNull()) {
    if (bar) width = kGlyphSize;
    else height = std::max(height, kGlyphSize);
  } else if (bar) {
    // A bar item without a picture starts at -7, which the +7 after the text cancels, so its width
    // is just the text's width.
    width = -7;
  } else {
    // Without a picture, a popup item's height loses 3 here and gets it back in step 4. With a
    // picture, the height is at least 16 + 3.
    height -= 3;
  }
  // 4. Padding.
  if (!bar) {
    width += 15;
    height += 3;
  }
  // 5. The text, shortcut included.
  QString text = item.Caption();
  if (item.ShortCut() != 0) text += ShortCutText(item.ShortCut());
  TRect extent{};
  DrawMenuText(item, canvas, text, DT_CALCRECT | DT_SINGLELINE, {}, extent);
  width += extent.Width() + 7;
  // A styler font replaces the height with the text's height plus 6, dropping the earlier steps.
  if (!styler.UseSystemFont()) height = extent.Height() + 6;
  // 6. Popup items: the "Win+" prefix, the side bar, an even height and the hidden strip.
  if (!bar) {
    if (item.ShortCut() & scWin) width += canvas.TextWidth(kWinKeyPrefix);
    if (sideBarShown) width += styler.SideBar().Size() + styler.SideBar().SplitterWidth();
    // Odd heights round up by one: 21 becomes 22.
    height += height & 1;
    width += kHiddenItemStrip;
  }
}

QSize MeasureMenuItem(const TMenuItem& item, int width, int height) {
  // A 1 x 1 scratch image provides a painter to measure with, starting from the screen's menu
  // font. ShowSideBar decides whether the side bar widens the item.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  TCanvas canvas(painter);
  canvas.Font = ScreenMenuFont();
  MeasureMenuItem(item, canvas, width, height, ShowSideBar(item));
  return {width, height};
}

void DrawMenuItem(const TMenuItem& item, TCanvas& canvas, const TRect& rect, bool sideBarShown, TOwnerDrawState state,
                  const TMenuItemPlace& place) {
  const TCustomProMenuStyler& styler = StylerOf(item);
  const TSideBar& sideBar = styler.SideBar();
  const int sideBarWidth = sideBar.Size() + sideBar.SplitterWidth();
  // 1. The side bar takes the left of the item.
  TRect r = rect;
  // From here, r is the item without the side bar strip, while rect still covers the whole item.
  if (sideBarShown) r.Left += sideBarWidth;

  // 2. The parts of a popup that run through all its items.
  if (!IsBarItem(item)) {
    const TRect& M = place.Menu;
    // Only the first visible item paints the side bar, over the popup's full height, so it is
    // drawn once per popup.
    if (sideBarShown && &item == FirstVisible(*item.Parent()))
      DrawSideBar(styler, canvas, {M.Left, M.Top, M.Left + sideBarWidth, M.Bottom});

    const TIconBar& iconBar = styler.IconBar();
    // The icon column's gradient is scaled to the popup's height and cut to this item's rows.
    DrawGradientPart(canvas, {r.Left, rect.Top, r.Left + iconBar.Size(), rect.Bottom},
                     Horizontal(iconBar.GradientDirection()), iconBar.ColorTo(), iconBar.Color(),
                     {r.Left, M.Top, r.Left + iconBar.Size(), M.Bottom});

    const TBackground& background = styler.Background();
    TRect back{r.Left + iconBar.Size(), rect.Top, rect.Right, rect.Bottom};
    // The solid fill also covers the margins that the gradient leaves out.
    FillSolid(canvas, back, background.Color());
    if (background.MarginX() > 0 || background.MarginY() > 0)
      InflateRect(back, -background.MarginX(), -background.MarginY());
    DrawGradientPart(canvas, back, Horizontal(background.GradientDirection()), background.ColorTo(), background.Color(),
                     M);
    if (!background.Image().isNull() && !M.IsEmpty()) {
      // The picture belongs to the whole menu: draw it over the menu's
      // rectangle and copy this item's share.
      QImage whole(M.Width(), M.Height(), QImage::Format_ARGB32_Premultiplied);
      whole.fill(Qt::transparent);
      {
        QPainter wholePainter(&whole);
        TCanvas wholeCanvas(wholePainter);
        DrawBackground(wholeCanvas, {0, 0, M.Width(), M.Height()}, background);
      }
      // `share` is in canvas coordinates, and translating by -M.Left, -M.Top gives the same pixels
      // in `whole`. Example: M.Top 10 and a share top of 40 give row 30 of `whole`.
      const TRect share = IntersectRect(back, M);
      if (!share.IsEmpty())
        canvas.Painter().drawImage(share.ToQRect(), whole, share.ToQRect().translated(-M.Left, -M.Top));
    }
  }

  // 3. The item itself.
  if (item.IsLine()) DrawMenuSeparator(styler, canvas, r);
  else PaintMenuItem(item, canvas, r, state, place);
}

}  // namespace controls::styledmenus
