/*
 * Draws classic 3-D bevels, edges and frame controls with one-pixel pen lines on a TCanvas.
 * Frame3D and DrawEdge build every border from Ring, drawing one ring per step and shrinking the
 * rectangle inward by one pixel between steps. DrawFrameControl chooses a layout from type and the
 * state's low byte, draws its border through DrawEdge or FrameRect, then adds the arrow, check
 * mark, dot or cross. The public functions restore the pen they change, and DrawFrameControl also
 * restores the brush.
 */
#include "platform/ui/frames.h"

#include <algorithm>

namespace platform::ui {
namespace {

void HLine(TCanvas& c, int x1, int x2, int y, TColor color) {
  c.Pen.Color = color;
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.MoveTo(x1, y);
  c.LineTo(x2, y);
}

void VLine(TCanvas& c, int x, int y1, int y2, TColor color) {
  c.Pen.Color = color;
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  c.MoveTo(x, y1);
  c.LineTo(x, y2);
}

// One ring of an edge: the top-left pair of sides in one colour, the
// bottom-right pair in the other, on the sides `flags` names.
void Ring(TCanvas& c, const TRect& r, TColor topLeft, TColor bottomRight, unsigned flags) {
  if (flags & BF_TOP) HLine(c, r.Left, r.Right, r.Top, topLeft);
  if (flags & BF_LEFT) VLine(c, r.Left, r.Top, r.Bottom, topLeft);
  // Right and Bottom are exclusive, so the bottom and right sides sit one pixel inside them.
  if (flags & BF_BOTTOM) HLine(c, r.Left, r.Right, r.Bottom - 1, bottomRight);
  if (flags & BF_RIGHT) VLine(c, r.Right - 1, r.Top, r.Bottom, bottomRight);
}

// Only the sides that Ring drew move in, so a partial edge shrinks the rectangle only on those
// sides.
void Shrink(TRect& r, unsigned flags) {
  if (flags & BF_LEFT) ++r.Left;
  if (flags & BF_TOP) ++r.Top;
  if (flags & BF_RIGHT) --r.Right;
  if (flags & BF_BOTTOM) --r.Bottom;
}

void Arrow(TCanvas& c, const TRect& r, unsigned direction, TColor color) {
  // A 16x16 rectangle gives size 4. An up arrow then has its base at cy+2 from cx-4 to cx+4 and
  // its tip at cy-3. The minimum of 2 keeps tiny rectangles from collapsing to a point.
  const int size = std::max(2, std::min(r.Width(), r.Height()) / 4);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  std::vector<TPoint> points;
  switch (direction) {
    case DFCS_SCROLLUP: points = {{cx - size, cy + size / 2}, {cx + size, cy + size / 2}, {cx, cy - size / 2 - 1}}; break;
    case DFCS_SCROLLLEFT: points = {{cx + size / 2, cy - size}, {cx + size / 2, cy + size}, {cx - size / 2 - 1, cy}}; break;
    case DFCS_SCROLLRIGHT: points = {{cx - size / 2, cy - size}, {cx - size / 2, cy + size}, {cx + size / 2 + 1, cy}}; break;
    // DFCS_SCROLLDOWN, and any other kind, points down.
    default: points = {{cx - size, cy - size / 2}, {cx + size, cy - size / 2}, {cx, cy + size / 2 + 1}}; break;
  }
  c.Pen.Color = color;
  c.Pen.Style = TPenStyle::psSolid;
  c.Brush.Color = color;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Polygon(points);
}

void CheckMark(TCanvas& c, const TRect& box, TColor color) {
  // The mark is centred on a 7x7 area and drawn as three stacked polylines, giving a stroke 3
  // pixels thick.
  const int x = box.Left + (box.Width() - 7) / 2, y = box.Top + (box.Height() - 7) / 2;
  c.Pen.Color = color;
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Width = 1;
  for (int dy = 0; dy < 3; ++dy) {
    c.MoveTo(x, y + 2 + dy);
    c.LineTo(x + 3, y + 5 + dy);
    c.LineTo(x + 8, y + dy);
  }
}

}  // namespace

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  for (int i = 0; i < width; ++i) {
    Ring(canvas, rect, topColor, bottomColor, BF_RECT);
    // A width of 2 draws two nested rings, and rect ends 2 pixels smaller on each side.
    InflateRect(rect, -1, -1);
  }
}

void DrawEdge(TCanvas& canvas, TRect& rect, unsigned edge, unsigned flags) {
  const TPen savedPen = canvas.Pen;
  TRect r = rect;
  const bool mono = flags & BF_MONO;
  const bool flat = flags & BF_FLAT;
  // If an edge sets both its raised and sunken bits, the check below fails and it is drawn with
  // the sunken colours.
  const unsigned outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
  const unsigned inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
  if (outer) {
    // EDGE_SUNKEN draws an outer ring in clBtnShadow over clBtnHighlight and an inner ring in
    // cl3DDkShadow over cl3DLight. EDGE_RAISED uses the mirrored colours.
    TColor tl = outer == BDR_RAISEDOUTER ? cl3DLight : clBtnShadow;
    TColor br = outer == BDR_RAISEDOUTER ? cl3DDkShadow : clBtnHighlight;
    if (mono) tl = br = clWindowFrame;
    else if (flat) tl = br = clBtnShadow;
    Ring(canvas, r, tl, br, flags);
    Shrink(r, flags);
  }
  if (inner) {
    TColor tl = inner == BDR_RAISEDINNER ? clBtnHighlight : cl3DDkShadow;
    TColor br = inner == BDR_RAISEDINNER ? clBtnShadow : cl3DLight;
    if (mono || flat) tl = br = flat ? clBtnFace : clWindow;
    Ring(canvas, r, tl, br, flags);
    Shrink(r, flags);
  }
  // The fill covers only what is left inside the drawn rings, and the brush is restored straight
  // afterwards.
  if (flags & BF_MIDDLE) {
    const TBrush saved = canvas.Brush;
    canvas.Brush = {mono ? clWindow : clBtnFace, TBrushStyle::bsSolid};
    canvas.FillRect(r);
    canvas.Brush = saved;
  }
  canvas.Pen = savedPen;
  // The caller's rectangle changes only with BF_ADJUST. Without it, only the pixels are drawn.
  if (flags & BF_ADJUST) rect = r;
}

void DrawFrameControl(TCanvas& canvas, TRect& rect, unsigned type, unsigned state) {
  const TPen savedPen = canvas.Pen;
  const TBrush savedBrush = canvas.Brush;
  // The low byte holds the kind. DFCS_INACTIVE, DFCS_PUSHED and the other flags lie above it.
  const unsigned kind = state & 0xFF;
  const bool inactive = state & DFCS_INACTIVE;
  const bool pushed = state & DFCS_PUSHED;
  const bool flat = state & DFCS_FLAT;
  const TColor markColor = inactive ? clBtnShadow : clWindowText;

  if (type == DFC_BUTTON && kind == DFCS_BUTTONRADIO) {
    const int size = std::min(rect.Width(), rect.Height());
    // The radio circle is the largest square at the rectangle's top-left corner. A size of 13
    // gives an inset of 4 and a 5x5 dot.
    const TRect box = Bounds(rect.Left, rect.Top, size, size);
    canvas.Pen = {flat ? clBtnShadow : clBtnShadow, 1};
    canvas.Brush = {(inactive || pushed) ? clBtnFace : clWindow, TBrushStyle::bsSolid};
    canvas.Ellipse(box);
    if (state & DFCS_CHECKED) {
      TRect dot = box;
      InflateRect(dot, -size / 3, -size / 3);
      canvas.Pen = {markColor, 1};
      canvas.Brush = {markColor, TBrushStyle::bsSolid};
      canvas.Ellipse(dot);
    }
  } else if (type == DFC_BUTTON && kind == DFCS_BUTTONCHECK) {
    TRect box = rect;
    if (flat) {
      canvas.Brush = {clBtnShadow, TBrushStyle::bsSolid};
      canvas.FrameRect(box);
      InflateRect(box, -1, -1);
    } else {
      // A sunken check box loses two pixels on each side to its edge, while the flat one loses one
      // to its frame.
      DrawEdge(canvas, box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    canvas.Brush = {(inactive || pushed) ? clBtnFace : clWindow, TBrushStyle::bsSolid};
    canvas.FillRect(box);
    if (state & DFCS_CHECKED) CheckMark(canvas, box, markColor);
  } else if (type == DFC_BUTTON || type == DFC_SCROLL || type == DFC_CAPTION) {
    TRect face = rect;
    if (flat) {
      canvas.Brush = {clBtnShadow, TBrushStyle::bsSolid};
      canvas.FrameRect(face);
      InflateRect(face, -1, -1);
    } else {
      DrawEdge(canvas, face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    canvas.Brush = {clBtnFace, TBrushStyle::bsSolid};
    canvas.FillRect(face);
    TRect content = face;
    // A pushed face draws its content one pixel down and to the right.
    if (pushed) OffsetRect(content, 1, 1);
    if (type == DFC_SCROLL) {
      // The combo box drop button shows the down arrow.
      Arrow(canvas, content, kind == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : kind, markColor);
    } else if (type == DFC_CAPTION) {
      // The close box's cross is inset by a quarter of the width, with at least 2 pixels.
      const int inset = std::max(2, content.Width() / 4);
      canvas.Pen = {markColor, 1};
      canvas.MoveTo(content.Left + inset, content.Top + inset);
      canvas.LineTo(content.Right - inset, content.Bottom - inset);
      canvas.MoveTo(content.Right - inset - 1, content.Top + inset);
      canvas.LineTo(content.Left + inset - 1, content.Bottom - inset);
    }
    // The rectangle handed back is the face inside the edge, without the pushed offset.
    if (state & DFCS_ADJUSTRECT) rect = face;
  }
  canvas.Pen = savedPen;
  canvas.Brush = savedBrush;
}

}  // namespace platform::ui
