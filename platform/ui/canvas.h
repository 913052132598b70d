// A drawing surface with the platform's pixel rules, over a QPainter: a line
// leaves out its end point, a rectangle leaves out its right and bottom edge,
// nothing is antialiased, and text is positioned by its top-left corner.
// Every control draws through TCanvas so the pixel arithmetic of its layout
// comes out as designed.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/enumset.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

class TPaintMemo;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode { pmCopy, pmNot, pmXor, pmNotXor };
enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnumSet<TFontStyle>;

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

// Screen resolution the sizes of the controls were laid out for.
inline constexpr int kPixelsPerInch = 96;

struct TFont {
  QString Name;  // empty: the application's font family
  int Size = 8;  // points
  TColor Color = clWindowText;
  TFontStyles Style;
  // Angle of the text's base line in tenths of a degree, counter-clockwise;
  // TextOut turns the text about its top-left corner.
  int Orientation = 0;

  // Character height in pixels at the layout resolution.
  int PixelHeight() const { return MulDiv(Size, kPixelsPerInch, 72); }
  QFont ToQFont() const;
  bool operator==(const TFont&) const = default;
};

class TCanvas {
 public:
  // Draws through `painter`, which must outlive the canvas. Antialiasing is
  // switched off on it.
  explicit TCanvas(QPainter& painter);

  TPen Pen;
  TBrush Brush;
  TFont Font;

  QPainter& Painter() { return painter_; }
  // A memo of what was drawn before, for a canvas that paints the same
  // texts and pictures again and again (nullptr: none). The memo must
  // outlive its use on the canvas.
  void UseMemo(TPaintMemo* memo) { memo_ = memo; }
  TPaintMemo* Memo() const { return memo_; }
  // Font as a QFont. Kept while Font stays the same: a paint draws many
  // cells in one font, and a QFont made afresh looks its font up again.
  const QFont& QtFont() const;

  void FillRect(const TRect& r);   // brush, right/bottom edge excluded
  void FrameRect(const TRect& r);  // one-pixel border in the brush colour
  void Rectangle(const TRect& r);  // pen outline, brush inside
  void Ellipse(const TRect& r);
  // Rectangle with corners rounded by an ellipse of the given size; a size of
  // 0 gives square corners.
  void RoundRect(const TRect& r, int ellipseWidth, int ellipseHeight);
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);       // from the pen position; the end point is not drawn
  TPoint PenPos() const { return penPos_; }
  void Polyline(const std::vector<TPoint>& points);
  void Polygon(const std::vector<TPoint>& points);
  // Dotted inverting frame; drawing it twice restores the pixels.
  void DrawFocusRect(const TRect& r);

  // Text with its top-left corner at (x, y); the text's box is filled with
  // the brush first unless the brush is clear.
  void TextOut(int x, int y, const QString& text);
  // TextOut clipped to `r`; a solid brush fills the whole of `r` first.
  void TextRect(const TRect& r, int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  void Draw(int x, int y, const QImage& image);
  void StretchDraw(const TRect& r, const QImage& image);
  // Draws `image` leaving out every pixel of `transparentColor`, so that
  // what is below shows there.
  void DrawTransparent(int x, int y, const QImage& image, TColor transparentColor);
  // The same with the colour of the picture's bottom-left pixel left out.
  void DrawTransparent(int x, int y, const QImage& image);

  // Pixel access works when the painter draws into a QImage; elsewhere
  // Pixel answers clNone.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // Limits all later drawing to `r` as well; ResetClip lifts every limit.
  void IntersectClipRect(const TRect& r);
  void ResetClip();

 private:
  void ApplyPenMode();
  void StraightOrBresenham(TPoint from, TPoint to);
  void WideLine(TPoint from, TPoint to);

  QPainter& painter_;
  TPaintMemo* memo_ = nullptr;
  TPoint penPos_;
  mutable TFont qtFontOf_;
  mutable QFont qtFont_;
  mutable bool qtFontMade_ = false;
};

}  // namespace platform::ui
