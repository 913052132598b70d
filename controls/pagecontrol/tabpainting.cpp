/*
 * Paints a page control's tab strip, page frame and tabs onto a canvas through a one-shot
 * TabStripPainter that PaintTabs builds and runs. Paint lays down the layers in a fixed order, and
 * later steps read state left in the painter by earlier ones. EraseTabs measures the strip
 * extents, and SettleStripEdge turns them into edge_ and frame_. PaintPageRing sets coloured_, and
 * PaintSplitLine and OutlineTab share extend_. PaintTab records an active tab that has its own
 * picture, and PaintDeferredTab draws it after all the others. Every step branches on the four tab
 * positions.
 */
#include "controls/pagecontrol/tabpainting.h"

#include <algorithm>
#include <vector>

#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabdrawing.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/rotatedtext.h"

namespace controls {

using namespace platform::ui;

namespace {

// Passed to DrawTabGradient for tab faces and for the page ring.
constexpr int kTabSteps = 16;               // gradient bands of tabs and the page ring
constexpr int kScrollButtonArea = 35;       // width kept for the strip's scroll buttons
constexpr TColor kDisabledTextColor = 0x808080;
constexpr int kLeftTabEscapement = -2700;   // text of tabs on the left runs upward
constexpr int kRightTabEscapement = -900;   // and on the right downward
constexpr int kCloseButtonRoom = 14;        // across a top or bottom tab
constexpr int kCloseButtonRoomAlong = 13;   // along a left or right tab

// One painting of the strip, in the order the layers must go down.
class TabStripPainter {
 public:
  // minTop_ and minLeft_ start at the far side, or at the first tab's top, so the std::min calls
  // in EraseTabs can only lower them; with no tab, SettleStripEdge replaces them anyway.
  TabStripPainter(const TProPageControl& control, TCanvas& canvas)
      : pc_(control),
        c_(canvas),
        pos_(control.TabPosition()),
        w_(control.width()),
        h_(control.height()),
        controlColor_(control.Color()),
        minTop_(control.TabCount() > 0 ? control.TabRect(0).Top : control.height()),
        minLeft_(control.width()) {}

  // Must run once per painter: the extents, flags and deferred-tab fields are only ever narrowed
  // or set, never reset.
  void Paint() {
    // 1. The control's colour and font.
    c_.Brush.Color = controlColor_;
    c_.Brush.Style = TBrushStyle::bsSolid;
    c_.Font = pc_.Font();
    EraseTabs();              // 2
    SettleStripEdge();        // 3
    PaintScrollButtonArea();  // 4
    PaintStripBackground();   // 5
    PaintPageRing();          // 6
    // The frame and corner cuts are skipped for 3D sheets.
    if (!pc_.TabSheet3D()) {
      PaintFrame();                        // 7
      if (pc_.RoundEdges()) CutCorners();  // 8
    }
    PaintSplitLine();  // 9
    // 10. The tabs, last page first.
    for (int i = pc_.PageCount() - 1; i >= 0; --i)
      if (pc_.Pages(i)->TabIndex() >= 0) PaintTab(i);
    if (deferred_) PaintDeferredTab();  // 11
    PaintHoverOutline();                // 12
    // 13. Nothing was allocated that outlives this painting.
  }

 private:
  bool Horizontal() const { return pos_ == TTabPosition::tpTop || pos_ == TTabPosition::tpBottom; }
  // Callers must first check that the page's TabIndex is not negative.
  TRect TabRectOf(int pageIndex) const { return pc_.TabRect(pc_.Pages(pageIndex)->TabIndex()); }

  // Width and mode are reset on every call, so settings left by an earlier primitive do not carry
  // over.
  void Pen(TColor color, TPenStyle style = TPenStyle::psSolid) {
    c_.Pen.Color = color;
    c_.Pen.Style = style;
    c_.Pen.Width = 1;
    c_.Pen.Mode = TPenMode::pmCopy;
  }
  void Line(int x1, int y1, int x2, int y2) {
    c_.MoveTo(x1, y1);
    c_.LineTo(x2, y2);
  }
  void Fill(const TRect& r, TColor color) {
    c_.Brush.Color = color;
    c_.Brush.Style = TBrushStyle::bsSolid;
    c_.FillRect(r);
  }

  // 2. Clears each tab with a margin and measures the strip.
  void EraseTabs() {
    // FillRect uses the brush set in step 1, so this must follow it. The tab is widened by 2 on
    // the right and on the sides away from the page: a top tab (10, 2, 70, 22) is cleared as (8,
    // 0, 72, 22).
    for (int i = pc_.PageCount() - 1; i >= 0; --i) {
      if (pc_.Pages(i)->TabIndex() < 0) continue;
      const TRect r = TabRectOf(i);
      TRect wide = r;
      wide.Right += 2;
      switch (pos_) {
        case TTabPosition::tpTop: wide.Left -= 2; wide.Top -= 2; break;
        case TTabPosition::tpBottom: wide.Left -= 2; wide.Bottom += 2; break;
        case TTabPosition::tpLeft: wide.Left -= 2; wide.Top -= 2; wide.Bottom += 2; break;
        case TTabPosition::tpRight: wide.Top -= 2; wide.Bottom += 2; break;
      }
      c_.FillRect(wide);
      anyTab_ = true;
      maxBottom_ = std::max(maxBottom_, r.Bottom);
      minTop_ = std::min(minTop_, r.Top);
      minLeft_ = std::min(minLeft_, r.Left);
      maxRight_ = std::max(maxRight_, r.Right);
    }
  }

  // 3. Without a tab the strip is two pixels deep.
  void SettleStripEdge() {
    // With no visible tab, the extents are placed 2 pixels in from each side, so edge_ for a top
    // strip is row 2 and for a bottom strip h_ - 2.
    if (!anyTab_) {
      maxBottom_ = 2;
      minTop_ = h_ - 2;
      maxRight_ = 2;
      minLeft_ = w_ - 2;
    }
    // frame_ lies one pixel inside the page for bottom and right strips: tabs whose top is 180 put
    // the frame at row 179.
    switch (pos_) {
      case TTabPosition::tpTop: edge_ = maxBottom_; frame_ = edge_; break;
      case TTabPosition::tpBottom: edge_ = minTop_; frame_ = edge_ - 1; break;
      case TTabPosition::tpLeft: edge_ = maxRight_; frame_ = edge_; break;
      case TTabPosition::tpRight: edge_ = minLeft_; frame_ = edge_ - 1; break;
    }
  }

  // 4. The corner the scroll buttons use on a single-line strip.
  void PaintScrollButtonArea() {
    // The line starts after the last tab: width 300 with tabs ending at 280 starts at 280, and
    // with tabs ending at 200 it starts at 265. Left and right strips get nothing here.
    const int from = std::max(w_ - kScrollButtonArea, maxRight_);
    if (pos_ == TTabPosition::tpTop) {
      Fill(Rect(w_ - kScrollButtonArea, 0, w_, edge_), controlColor_);
      Pen(clWhite);
      Line(from, edge_, w_, edge_);
    } else if (pos_ == TTabPosition::tpBottom) {
      Fill(Rect(w_ - kScrollButtonArea, minTop_, w_, h_), controlColor_);
      Pen(cl3DDkShadow);
      Line(from, minTop_ - 1, w_, minTop_ - 1);
    }
  }

  // 5.
  void PaintStripBackground() {
    // Left and right strips stop one row above the bottom, leaving the frame's bottom row alone.
    switch (pos_) {
      case TTabPosition::tpTop: Fill(Rect(0, 0, w_, edge_), pc_.TabBackGroundColor()); break;
      case TTabPosition::tpBottom: Fill(Rect(0, minTop_, w_, h_), pc_.TabBackGroundColor()); break;
      case TTabPosition::tpLeft: Fill(Rect(0, 0, maxRight_, h_ - 1), pc_.TabBackGroundColor()); break;
      case TTabPosition::tpRight: Fill(Rect(minLeft_, 0, w_, h_ - 1), pc_.TabBackGroundColor()); break;
    }
  }

  // 6. The three-pixel ring between the frame and the page takes the page's colours.
  void PaintPageRing() {
    const TProTabSheet* page = pc_.ActivePage();
    // ColorToRGB makes a named colour and its RGB value compare equal. Only an active page with a
    // gradient end or a colour unlike the control's counts as coloured.
    coloured_ = page && (page->ColorTo() != clNone || ColorToRGB(page->Color()) != ColorToRGB(controlColor_));
    if (!coloured_) return;
    // With 3D sheets, the bands start one pixel further from the strip.
    const int in = pc_.TabSheet3D() ? 1 : 0;
    const int e = edge_;
    std::vector<TRect> bands;
    TRect topBand;
    switch (pos_) {
      case TTabPosition::tpTop:
        // Four bands three pixels deep, one along each side of the page area, between the outer
        // pixel and the interior.
        bands = {Rect(1, e + in, 4, h_ - 1), Rect(1, e + in, w_ - 1, e + 4), Rect(w_ - 4, e + in, w_ - 1, h_ - 1),
                 Rect(1, h_ - 4, w_ - 1, h_ - 1)};
        topBand = Rect(1, e + 1, w_ - 1, e + 4);
        break;
      case TTabPosition::tpBottom:
        bands = {Rect(1, 1, 4, e - in), Rect(1, e - 4, w_ - 1, e - in), Rect(w_ - 4, 1, w_ - 1, e - in),
                 Rect(1, 1, w_ - 1, 4)};
        topBand = Rect(1, 1, w_ - 1, 4);
        break;
      case TTabPosition::tpLeft:
        bands = {Rect(e + in, 1, w_ - 1, 4), Rect(e + in, 1, e + 4, h_ - 1), Rect(e + in, h_ - 4, w_ - 1, h_ - 1),
                 Rect(w_ - 4, 1, w_ - 1, h_ - 1)};
        topBand = Rect(e + 1, 1, w_ - 1, 4);
        break;
      case TTabPosition::tpRight:
        bands = {Rect(1, 1, e - in, 4), Rect(e - 4, 1, e - in, h_ - 1), Rect(1, h_ - 4, e - in, h_ - 1),
                 Rect(1, 1, 4, h_ - 1)};
        topBand = Rect(1, 1, e - 1, 4);
        break;
    }
    // Each band is clipped and then the whole client rect is painted, so all four bands show
    // slices of one top-to-bottom gradient rather than four separate gradients.
    const TRect client = Rect(0, 0, w_, h_);
    for (const TRect& band : bands) {
      c_.IntersectClipRect(band);
      if (page->ColorTo() == clNone) {
        Pen(page->Color());
        c_.Brush.Color = page->Color();
        c_.Brush.Style = TBrushStyle::bsSolid;
        c_.Rectangle(client);
      } else {
        DrawTabGradient(c_, page->Color(), page->ColorTo(), false, client, kTabSteps);
        Pen(page->Color());
        c_.Brush.Color = page->Color();
        // topBand only shows where it meets the current clip, so the rows at the top of the page
        // area get the flat page colour over the gradient.
        c_.Rectangle(topBand);
      }
      // IntersectClipRect only narrows the clip, so it must be reset before the next band is
      // intersected.
      c_.ResetClip();
    }
  }

  // 7. The frame of the page area; without a coloured page the base's inner
  // shadow lines give way to the control colour.
  void PaintFrame() {
    // The border lines are drawn for every position; the second switch below runs only when the
    // page is not coloured.
    const int f = frame_;
    Pen(pc_.TabSheetBorderColor());
    switch (pos_) {
      case TTabPosition::tpTop:
        Line(0, f, 0, h_);
        Line(0, h_ - 1, w_, h_ - 1);
        Line(w_ - 1, h_ - 2, w_ - 1, f);
        Line(0, f, w_, f);
        break;
      case TTabPosition::tpBottom:
        Line(0, f, 0, -1);
        Line(0, 0, w_, 0);
        Line(w_ - 1, 1, w_ - 1, f);
        Line(0, f, w_, f);
        break;
      case TTabPosition::tpLeft:
        Line(f, 0, w_, 0);
        Line(w_ - 1, 0, w_ - 1, h_);
        Line(w_ - 2, h_ - 1, f, h_ - 1);
        Line(f, 0, f, h_);
        break;
      case TTabPosition::tpRight:
        Line(f, 0, -1, 0);
        Line(0, 0, 0, h_);
        Line(1, h_ - 1, f, h_ - 1);
        Line(f, 0, f, h_);
        break;
    }
    if (coloured_) return;
    Pen(controlColor_);
    switch (pos_) {
      case TTabPosition::tpTop:
        Line(1, h_ - 2, w_ - 1, h_ - 2);
        Line(w_ - 2, h_ - 2, w_ - 2, f);
        break;
      case TTabPosition::tpBottom:
        Line(1, f - 1, w_ - 1, f - 1);
        Line(w_ - 2, f - 1, w_ - 2, 0);
        break;
      case TTabPosition::tpLeft:
        Line(f + 1, h_ - 2, w_ - 1, h_ - 2);
        Line(w_ - 2, h_ - 2, w_ - 2, 0);
        break;
      case TTabPosition::tpRight:
        Line(1, h_ - 2, f - 1, h_ - 2);
        Line(f - 1, h_ - 2, f - 1, 0);
        break;
    }
  }

  // 8. Cuts the two corners away from the strip. A corner is its outer pixel
  // with `along` pointing inward along the far edge and `side` toward the strip.
  void CutCorners() {
    struct Corner {
      TPoint at, along, side;
    };
    std::vector<Corner> corners;
    switch (pos_) {
      // For a top strip the corner at (0, h_-1) has along (1, 0) and side (0, -1), so at(a, s) is
      // (a, h_-1-s).
      case TTabPosition::tpTop: corners = {{{0, h_ - 1}, {1, 0}, {0, -1}}, {{w_ - 1, h_ - 1}, {-1, 0}, {0, -1}}}; break;
      case TTabPosition::tpBottom: corners = {{{0, 0}, {1, 0}, {0, 1}}, {{w_ - 1, 0}, {-1, 0}, {0, 1}}}; break;
      case TTabPosition::tpLeft: corners = {{{w_ - 1, 0}, {0, 1}, {-1, 0}}, {{w_ - 1, h_ - 1}, {0, -1}, {-1, 0}}}; break;
      case TTabPosition::tpRight: corners = {{{0, 0}, {0, 1}, {1, 0}}, {{0, h_ - 1}, {0, -1}, {1, 0}}}; break;
    }
    for (const Corner& k : corners) {
      auto at = [&](int a, int s) { return TPoint{k.at.X + a * k.along.X + s * k.side.X, k.at.Y + a * k.along.Y + s * k.side.Y}; };
      auto line = [&](TPoint from, TPoint to) { Line(from.X, from.Y, to.X, to.Y); };
      Pen(controlColor_);
      // Top strip: the control colour erases the corner pixels from (0, h_-4) down to (0, h_-1)
      // and across to (4, h_-1). Then the border is redrawn from (1, h_-4) to (1, h_-2) and from
      // (2, h_-2) to (4, h_-2), stepping the edge inward.
      c_.MoveTo(at(0, 3).X, at(0, 3).Y);
      c_.LineTo(at(0, 0).X, at(0, 0).Y);
      c_.LineTo(at(4, 0).X, at(4, 0).Y);
      Pen(pc_.TabSheetBorderColor());
      line(at(1, 3), at(1, 1));
      line(at(2, 1), at(4, 1));
    }
  }

  // 9. Unless the split line is kept, the frame along the strip takes the page colour.
  void PaintSplitLine() {
    // With no pages there is no active page to take colours from.
    if (pc_.TabSplitLine() || pc_.PageCount() == 0) return;
    const TProTabSheet* page = pc_.ActivePage();
    TColor color = controlColor_;
    // The ring's gradient runs from Color at the top to ColorTo at the bottom, so a frame line at
    // the bottom of the page meets the ColorTo end.
    if (coloured_) color = pos_ == TTabPosition::tpBottom && page->ColorTo() != clNone ? page->ColorTo() : page->Color();
    Pen(color);
    const int overlap = pc_.TabOverlap();
    if (Horizontal()) Line(2, frame_, maxRight_ + overlap, frame_);
    else Line(frame_, 2, frame_, maxBottom_ + overlap);
    // extend_ tells OutlineTab that classic inactive tabs may reach one pixel over the now
    // page-coloured frame line.
    extend_ = true;
  }

  // True for tabs in the row next to the page; in a strip of several rows, tabs in the other rows
  // return false.
  bool ReachesStripEdge(const TRect& r) const {
    switch (pos_) {
      case TTabPosition::tpTop: return r.Bottom >= maxBottom_;
      case TTabPosition::tpBottom: return r.Top <= minTop_;
      case TTabPosition::tpLeft: return r.Right >= maxRight_;
      case TTabPosition::tpRight: return r.Left <= minLeft_;
    }
    return true;
  }

  // Hidden pages are skipped. It returns false when no visible page follows.
  bool NextVisibleIsActive(int pageIndex) const {
    for (int j = pageIndex + 1; j < pc_.PageCount(); ++j)
      if (pc_.Pages(j)->TabIndex() >= 0) return pc_.Pages(j) == pc_.ActivePage();
    return false;
  }

  // A tab within 3 pixels of the strip's far end gets no separator.
  bool LastAtStripEnd(const TRect& r) const { return Horizontal() ? r.Right + 3 >= maxRight_ : r.Bottom + 3 >= maxBottom_; }

  // 10. One tab: colours, content origin, face, outline, content, focus frame.
  void PaintTab(int pageIndex) {
    const TProTabSheet& sheet = *pc_.Pages(pageIndex);
    const bool active = &sheet == pc_.ActivePage();
    TRect r = TabRectOf(pageIndex);
    // Bottom tabs are taken one row taller before any of the steps below.
    if (pos_ == TTabPosition::tpBottom) ++r.Bottom;

    // a. Colours.
    TColor from = sheet.TabColor(), to = sheet.TabColorTo();
    TGradientDirection direction = sheet.TabGradientDirection();
    // The active colour wins over hover; hover also changes the gradient direction, and it needs
    // only one of its two colours set.
    if (active && pc_.ActiveColor() != clNone) {
      from = pc_.ActiveColor();
      to = pc_.ActiveColorTo();
    } else if (pageIndex == pc_.HoverIndex() && (pc_.TabHoverColor() != clNone || pc_.TabHoverColorTo() != clNone)) {
      from = pc_.TabHoverColor();
      to = pc_.TabHoverColorTo();
      direction = sheet.HoverGradientDirection();
    }
    const bool horizontalBands = direction == TGradientDirection::gdHorizontal;

    // b. Content origin.
    const int lower = active ? pc_.LowerActive() : 0;
    const int closeAcross = sheet.ShowClose() ? kCloseButtonRoom : 0;
    const int closeAlong = sheet.ShowClose() ? kCloseButtonRoomAlong : 0;
    int x = 0, y = 0;
    switch (pos_) {
      // Top tab with Left 10 and a close button: x = 10 + 4 + 14 = 28. An active tab moves
      // LowerActive pixels toward the page.
      case TTabPosition::tpTop: x = r.Left + 4 + closeAcross; y = r.Top + 1 + lower; break;
      case TTabPosition::tpBottom: x = r.Left + 4 + closeAcross; y = active ? r.Top + lower + 1 : r.Top; break;
      case TTabPosition::tpLeft: x = r.Left + 1 + lower; y = r.Bottom - 4 - closeAlong; break;
      case TTabPosition::tpRight: x = r.Right - 1 - lower; y = r.Top + 4 + closeAlong; break;
    }

    // c. Face, and d. outline.
    const bool deferred = !pc_.TabBackGround().isNull() && active && !pc_.TabBackGroundActive().isNull();
    if (!pc_.TabBackGround().isNull()) {
      // The picture is drawn without the outline, and the content origin is moved by reference to
      // match it.
      if (!deferred) StretchTabPicture(r, x, y);
    } else {
      PaintFace(r, from, to, horizontalBands, active);
      OutlineTab(pageIndex, r, active, y);
    }

    // e. Content.
    x += pc_.TabMargin().LeftMargin();
    if (pos_ == TTabPosition::tpLeft) {
      y -= pc_.TabMargin().TopMargin();
      // Left-tab text runs upward from y, so the top margin is subtracted. Without an active-tab
      // picture the origin also moves down by the overlap plus 3.
      if (pc_.TabBackGroundActive().isNull()) y += pc_.TabOverlap() + 3;
    } else {
      y += pc_.TabMargin().TopMargin();
    }
    if (deferred) {
      deferred_ = true;
      deferredPage_ = pageIndex;
      deferredRect_ = r;
      deferredX_ = x;
      deferredY_ = y;
      return;
    }
    PaintContent(sheet, r, x, y, active);

    // f. Focus frame.
    if (active) PaintFocusFrame(r, 0);
  }

  void StretchTabPicture(const TRect& r, int& x, int& y) {
    const QImage& picture = pc_.TabBackGround();
    const int overlap = pc_.TabOverlap();
    switch (pos_) {
      // Each picture starts left of or above the tab and is longer by 2–3 pixels plus TabOverlap,
      // so it runs under the neighbouring tab.
      case TTabPosition::tpTop: DrawTabPictureHorizontal(picture, c_, r.Left - 1, r.Width() + 2 + overlap, r.Top - 2); break;
      case TTabPosition::tpBottom:
        DrawTabPictureHorizontal(picture, c_, r.Left - 2, r.Width() + 2 + overlap, r.Top - 1);
        y += 3;
        break;
      case TTabPosition::tpLeft:
        DrawTabPictureVertical(picture, c_, r.Left, r.Height() + 3 + overlap, r.Top);
        x -= 2;
        y -= 3;
        break;
      case TTabPosition::tpRight:
        DrawTabPictureVertical(picture, c_, r.Left - 1, r.Height() + 3 + overlap, r.Top - 2);
        x -= pc_.TabHeight() / 3;
        y -= 3;
        break;
    }
  }

  void PaintFace(const TRect& r, TColor from, TColor to, bool horizontalBands, bool active) {
    // The face grows one pixel away from the page.
    TRect face = r;
    switch (pos_) {
      case TTabPosition::tpTop: --face.Top; break;
      case TTabPosition::tpBottom: ++face.Bottom; break;
      case TTabPosition::tpLeft: --face.Left; break;
      case TTabPosition::tpRight: ++face.Right; break;
    }
    // With no gradient end the face is filled flat.
    if (to == clNone) {
      Fill(face, from);
      return;
    }
    // The bands overshoot by a pixel; the face gives that pixel back.
    switch (pos_) {
      case TTabPosition::tpTop:
        --face.Bottom;
        if (horizontalBands) --face.Right;
        break;
      case TTabPosition::tpBottom:
        if (horizontalBands) --face.Right;
        else --face.Bottom;
        break;
      case TTabPosition::tpLeft:
        if (!horizontalBands) --face.Bottom;
        break;
      case TTabPosition::tpRight:
        if (!horizontalBands && !active) --face.Bottom;
        break;
    }
    DrawTabGradient(c_, from, to, horizontalBands, face, kTabSteps);
  }

  // `y` is by reference because a classic bottom tab moves its content down 2 pixels.
  void OutlineTab(int pageIndex, const TRect& r, bool active, int& y) {
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    const bool classic = pc_.TabStyle() == TTabStyle::tsClassic;
    c_.Brush.Style = TBrushStyle::bsClear;
    Pen(pc_.TabBorderColor());
    if (active) {  // three sides, open toward the page
      switch (pos_) {
        case TTabPosition::tpTop: c_.Polyline({{L, B - 1}, {L, T}, {R, T}, {R, B}}); break;
        case TTabPosition::tpBottom: c_.Polyline({{L, classic ? T : T - 1}, {L, B}, {R, B}, {R, T - 1}}); break;
        case TTabPosition::tpLeft: c_.Polyline({{classic ? R - 1 : R, T}, {L, T}, {L, B}, {R, B}}); break;
        case TTabPosition::tpRight: c_.Polyline({{classic ? L : L - 1, T}, {R - 1, T}, {R - 1, B}, {L - 1, B}}); break;
      }
    } else if (classic) {
      // Tabs outside the row next to the page never extend; extend_ is switched back on after each
      // classic tab unless the sheets are 3D or the split line is kept.
      if (!ReachesStripEdge(r)) extend_ = false;
      const int flag = extend_ ? 1 : 0;
      // A tab ending at least 5 pixels short of the control edge is drawn one pixel wider or
      // longer, so it meets its neighbour.
      const int wider = w_ - 5 >= R ? 1 : 0;
      const int longer = h_ - 5 >= B ? 1 : 0;
      switch (pos_) {
        case TTabPosition::tpTop: c_.Rectangle(Rect(L, T, R + wider, B + flag)); break;
        case TTabPosition::tpBottom:
          c_.Rectangle(Rect(L, T - flag, R + wider, B));
          y += 2;
          break;
        case TTabPosition::tpLeft: c_.Rectangle(Rect(L, T, R + flag, B + longer)); break;
        case TTabPosition::tpRight: c_.Rectangle(Rect(L - flag, T, R, B + longer)); break;
      }
      if (!pc_.TabSheet3D() && !pc_.TabSplitLine()) extend_ = true;
    } else {
      switch (pos_) {  // the page-side line only
        case TTabPosition::tpTop: Line(L, B, R, B); break;
        case TTabPosition::tpBottom: Line(L, T - 1, R, T - 1); break;
        case TTabPosition::tpLeft: Line(R, T, R, B); break;
        case TTabPosition::tpRight: Line(L - 1, T, L - 1, B); break;
      }
      // A two-pixel separator in ActiveColor at the tab's far end, in columns R-2 and R-3 (rows
      // for vertical strips). It is omitted before the active tab and at the strip's end.
      if (!NextVisibleIsActive(pageIndex) && !LastAtStripEnd(r)) {
        Pen(pc_.ActiveColor());
        for (int k = 2; k <= 3; ++k) {
          if (Horizontal()) Line(R - k, B - 3, R - k, T + 2);
          else Line(L + 2, B - k, R - 2, B - k);
        }
      }
    }
    c_.Brush.Style = TBrushStyle::bsSolid;
  }

  // The close button, image and caption of a tab from its content origin.
  void PaintContent(const TProTabSheet& sheet, const TRect& r, int x, int y, bool active) {
    // The close button takes its position from the tab rect and margins, not from x and y.
    if (sheet.ShowClose()) PaintCloseButton(r, active);
    // The image moves the caption origin along the text direction by the image's size; for left
    // tabs that means upward.
    if (TImageList* images = pc_.Images(); images && sheet.ImageIndex() >= 0) {
      switch (pos_) {
        case TTabPosition::tpTop:
        case TTabPosition::tpBottom:
          images->Draw(c_, x - 2, y, sheet.ImageIndex());
          x += images->Width();
          break;
        case TTabPosition::tpLeft:
          images->Draw(c_, x, y - 14, sheet.ImageIndex());
          y -= images->Height();
          break;
        case TTabPosition::tpRight:
          images->Draw(c_, x - 14, y, sheet.ImageIndex());
          y += images->Height();
          break;
      }
    }
    // An inactive tab uses the control font with the sheet's text colour; a disabled tab uses the
    // grey colour whatever font it has.
    c_.Font = active ? pc_.ActiveFont() : pc_.Font();
    if (!active) c_.Font.Color = sheet.TextColor();
    if (!sheet.TabEnable()) c_.Font.Color = kDisabledTextColor;
    c_.Brush.Style = TBrushStyle::bsClear;
    if (Horizontal()) {
      TRect box = Rect(x, y, r.Right, r.Bottom);
      DrawText(c_, sheet.Caption(), box, DT_SINGLELINE | DT_NOCLIP);
    } else {
      TextOutRotated(c_, x, y, sheet.Caption(), pos_ == TTabPosition::tpLeft ? kLeftTabEscapement : kRightTabEscapement);
    }
    // Brush and font go back to the control's values so the next tab starts from them.
    c_.Brush.Style = TBrushStyle::bsSolid;
    c_.Font = pc_.Font();
  }

  void PaintCloseButton(const TRect& r, bool active) {
    const int lower = active ? pc_.LowerActive() : 0;
    int x = r.Left + pc_.TabMargin().LeftMargin();
    int y = r.Top + pc_.TabMargin().TopMargin();
    switch (pos_) {
      case TTabPosition::tpTop:
      case TTabPosition::tpBottom: y += lower; break;
      case TTabPosition::tpLeft:
        x += lower;
        // Left tabs measure from the bottom, and DrawCloseButton draws upward from there.
        y = r.Bottom - pc_.TabMargin().TopMargin() + (pc_.TabBackGroundActive().isNull() ? pc_.TabOverlap() : 0);
        break;
      case TTabPosition::tpRight:
        if (active) x += 2 - lower;
        break;
    }
    // Only the active tab shows the hot or pressed state.
    const CloseButtonState state = active ? pc_.CloseButtonDrawState() : CloseButtonState::Normal;
    DrawCloseButton(c_, x, y, state, pos_ == TTabPosition::tpLeft, pc_.CloseGlyph());
  }

  // f. A dotted frame on the active tab of a focused control; `shorten`
  // takes the overlap off its far end.
  void PaintFocusFrame(const TRect& r, int shorten) {
    // Drawn only when focus display is on and the control has focus. The frame sits 5 pixels in
    // from the sides and 3 from the ends.
    if (!pc_.ShowFocus() || !pc_.hasFocus()) return;
    Pen(clBlack, TPenStyle::psDot);
    c_.Brush.Style = TBrushStyle::bsClear;
    TRect frame = Rect(r.Left + 5, r.Top + 3, r.Right - 5, r.Bottom - 3);
    if (Horizontal()) frame.Right -= shorten;
    else frame.Bottom -= shorten;
    c_.Rectangle(frame);
    c_.Brush.Style = TBrushStyle::bsSolid;
  }

  // 11. The active tab's own picture goes over its neighbours.
  void PaintDeferredTab() {
    const QImage& picture = pc_.TabBackGroundActive();
    const TRect& r = deferredRect_;
    // A LowerActive below 1 counts as raised, and the picture is placed a pixel or two
    // differently.
    const bool raised = pc_.LowerActive() < 1;
    const int overlap = pc_.TabOverlap();
    int y = deferredY_;
    switch (pos_) {
      case TTabPosition::tpTop:
        DrawTabPictureHorizontal(picture, c_, r.Left - 2, r.Width() + 2 + overlap, raised ? r.Top - 2 : r.Top - 1);
        break;
      case TTabPosition::tpBottom:
        DrawTabPictureHorizontal(picture, c_, r.Left - 2, r.Width() + 2 + overlap, raised ? r.Top - 1 : r.Top - 3);
        y -= 2;
        break;
      case TTabPosition::tpLeft:
        DrawTabPictureVertical(picture, c_, raised ? r.Left : r.Left + 1, r.Height() + 3 + overlap, r.Top);
        break;
      case TTabPosition::tpRight:
        DrawTabPictureVertical(picture, c_, raised ? r.Left - 1 : r.Left - 3, r.Height() + 3 + overlap, r.Top - 2);
        break;
    }
    PaintContent(*pc_.Pages(deferredPage_), r, deferredX_, y, true);
    // Unlike step 10, the frame is shortened by TabOverlap.
    PaintFocusFrame(r, overlap);
  }

  // 12. Three sides of the hovered tab, open toward the page.
  void PaintHoverOutline() {
    const TProTabSheet* sheet = pc_.Pages(pc_.HoverIndex());
    // Returns when there is no hovered sheet, it has no tab, no hover border colour is set, or it
    // is the active page.
    if (!sheet || sheet->TabIndex() < 0 || pc_.TabHoverBorder() == clNone || sheet == pc_.ActivePage()) return;
    TRect r = pc_.TabRect(sheet->TabIndex());
    Pen(pc_.TabHoverBorder());
    switch (pos_) {
      case TTabPosition::tpTop:
        --r.Top;
        // A tab within 5 pixels of the control edge loses one pixel so that the outline stays
        // inside.
        if (w_ - 5 < r.Right) --r.Right;
        c_.Polyline({{r.Left, r.Bottom - 2}, {r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom - 1}});
        break;
      case TTabPosition::tpBottom:
        ++r.Bottom;
        if (w_ - 5 < r.Right) --r.Right;
        c_.Polyline({{r.Left, r.Top + 1}, {r.Left, r.Bottom - 1}, {r.Right, r.Bottom - 1}, {r.Right, r.Top}});
        break;
      case TTabPosition::tpLeft:
        --r.Left;
        if (h_ - 5 < r.Bottom) --r.Bottom;
        c_.Polyline({{r.Right - 2, r.Top}, {r.Left, r.Top}, {r.Left, r.Bottom}, {r.Right - 1, r.Bottom}});
        break;
      case TTabPosition::tpRight:
        ++r.Right;
        if (h_ - 5 < r.Bottom) --r.Bottom;
        c_.Polyline({{r.Left + 1, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom}, {r.Left, r.Bottom}});
        break;
    }
  }

  const TProPageControl& pc_;
  TCanvas& c_;
  const TTabPosition pos_;
  const int w_, h_;
  const TColor controlColor_;
  // Strip extent: largest bottom, smallest top, smallest left, largest right.
  int maxBottom_ = 0;
  int minTop_;
  int minLeft_;
  int maxRight_ = 0;
  bool anyTab_ = false;
  int edge_ = 0;   // the strip edge
  int frame_ = 0;  // the row or column of the frame line along the strip
  // Set in step 6 and read by steps 7 and 9.
  bool coloured_ = false;
  // Set in step 9 and read and changed tab by tab in OutlineTab.
  bool extend_ = false;
  // Set in step 10 by at most one tab, the active one, and read in step 11.
  bool deferred_ = false;
  int deferredPage_ = -1;
  TRect deferredRect_;
  int deferredX_ = 0, deferredY_ = 0;
};

}  // namespace

// A fresh painter per call, so no extents or flags carry over from one painting to the next.
void PaintTabs(const TProPageControl& control, TCanvas& canvas) { TabStripPainter(control, canvas).Paint(); }

}  // namespace controls
