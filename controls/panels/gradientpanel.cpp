/*
 * Draws a panel whose face is a gradient or a tiled picture, and whose window can be cut to a
 * shape. The background, shape, picture-shape and silhouette objects each store their properties
 * and call a changed callback. The panel passes in callbacks that repaint it, and the silhouette
 * wraps its parts' callbacks so that a shape or picture change first rebuilds the region through
 * Apply. Apply turns the current type into a QRegion built from geometric outlines, traced text or
 * the picture keyed on its top-left pixel, and then sets or clears the window mask. Paint draws
 * the base panel, then the background, frames and caption, then the frame band along the region.
 */
#include "controls/panels/gradientpanel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "controls/gradientrect.h"

namespace controls {

using namespace platform::ui;

namespace {

// The up-down gradient is drawn in this many bands.
constexpr int kBands = 256;

// Only a font with outlines can be traced into a shape. Every scalable font
// counts (TrueType, OpenType or Type 1); bitmap fonts do not.
bool HasOutlines(const QFont& font) {
  const QFontInfo info(font);
  return QFontDatabase::isScalable(info.family(), info.styleName());
}

void FillBand(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = color;
  canvas.FillRect(rect);
}

void Line(TCanvas& canvas, TPoint from, TPoint to, TColor color) {
  canvas.Pen.Style = TPenStyle::psSolid;
  // pmCopy makes each line replace the pixels beneath it.
  canvas.Pen.Mode = TPenMode::pmCopy;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = color;
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

void FillRegion(TCanvas& canvas, const QRegion& region, TColor color) {
  const QColor fill = ToQColor(color);
  for (const QRect& r : region) canvas.Painter().fillRect(r, fill);
}

}  // namespace

// ---------------------------------------------------------------- background

TMMJBackground::TMMJBackground(std::function<void()> changed) : changed_(std::move(changed)) {}

// No setter compares values, so even an unchanged value triggers changed_ and a repaint.
void TMMJBackground::SetBackgroundType(TBackgroundType value) {
  backgroundType_ = value;
  changed_();
}

void TMMJBackground::SetFillType(TFillType value) {
  fillType_ = value;
  changed_();
}

void TMMJBackground::SetStartColor(TColor value) {
  startColor_ = value;
  changed_();
}

void TMMJBackground::SetEndColor(TColor value) {
  endColor_ = value;
  changed_();
}

void TMMJBackground::SetPicture(const QImage& value) {
  picture_ = value;
  changed_();
}

void TMMJBackground::Paint(TCanvas& canvas, int width, int height) {
  // A picture background with no picture switches itself to btFill for good, and that call also
  // fires changed_.
  if (backgroundType_ == TBackgroundType::btPicture && picture_.isNull()) SetBackgroundType(TBackgroundType::btFill);
  switch (backgroundType_) {
    case TBackgroundType::btFill: PaintFill(canvas, width, height); break;
    case TBackgroundType::btPicture:
      // Tiles start at the top-left, and each count is rounded down plus one so the tiles reach
      // the edge. For example, a width of 250 with a 100-wide picture draws columns at 0, 100 and
      // 200.
      for (int col = 0; col <= width / picture_.width(); ++col)
        for (int row = 0; row <= height / picture_.height(); ++row)
          canvas.Draw(col * picture_.width(), row * picture_.height(), picture_);
      break;
    case TBackgroundType::btDefault: break;
  }
}

void TMMJBackground::PaintFill(TCanvas& canvas, int width, int height) const {
  const TColor start = ColorToRGB(startColor_);
  const TColor end = ColorToRGB(endColor_);
  switch (fillType_) {
    case TFillType::GradUpDown:
      for (int i = 0; i < kBands; ++i) {
        // Each channel runs linearly from the start value at band 0 to the end value at band 255.
        // For example, going from 0 to 255, band 128 gives 0 + 128*255/255 = 128.
        auto channel = [i](int from, int to) { return from + MulDiv(i, to - from, kBands - 1); };
        const TColor color = RGB(channel(GetRValue(start), GetRValue(end)), channel(GetGValue(start), GetGValue(end)),
                                 channel(GetBValue(start), GetBValue(end)));
        // Band i spans rows i*height/256 up to (i+1)*height/256, so the bands meet without gaps.
        // With a height of 512, band i covers rows 2i and 2i+1.
        FillBand(canvas, Rect(0, MulDiv(i, height, kBands), width, MulDiv(i + 1, height, kBands)), color);
      }
      break;
    case TFillType::GradLeftRight:
      // The colour runs over the width: without one there is nothing to paint.
      if (width == 0) return;
      // Draws one vertical line per column, from 0 up to and including width, each coloured by x
      // out of width.
      for (int x = 0; x <= width; ++x) Line(canvas, {x, 0}, {x, height}, GradientStep(start, end, x, width));
      break;
    case TFillType::GradDiagonal1:
    case TFillType::GradDiagonal2: {
      // The diagonals step through width + height positions, so the last line reaches the far
      // corner. A 100×50 panel takes 150 steps.
      const int steps = width + height;
      if (steps == 0) return;
      for (int i = 0; i <= steps; ++i) {
        const TColor color = GradientStep(start, end, i, steps);
        // GradDiagonal1 starts at the top-left corner with lines from (i,0) to (0,i);
        // GradDiagonal2 starts at the bottom-left corner with lines from (0,height-i) to
        // (i,height).
        if (fillType_ == TFillType::GradDiagonal1) Line(canvas, {i, 0}, {0, i}, color);
        else Line(canvas, {0, height - i}, {i, height}, color);
      }
      break;
    }
  }
}

// --------------------------------------------------------------------- shape

TMMJShape::TMMJShape(TMMJPanel& panel, std::function<void()> changed) : panel_(panel), changed_(std::move(changed)) {}

void TMMJShape::SetShapeType(TShapeType value) {
  shapeType_ = value == TShapeType::stNotText ? TShapeType::stText : value;
  // A non-text shape only repaints, and the panel keeps its size.
  if (shapeType_ != TShapeType::stText) {
    changed_();
    return;
  }
  if (!HasOutlines(panel_.Font().ToQFont())) {
    // The fallback is stored before the throw, so after the exception ShapeType reads stRectangle.
    shapeType_ = TShapeType::stRectangle;
    throw EMMJShapeError(kTrueTypeFontNeeded);
  }
  SizePanelToShape();
  changed_();
}

void TMMJShape::SetShapeText(const QString& value) {
  shapeText_ = value;
  SizePanelToShape();
  changed_();
}

void TMMJShape::SizePanelToShape() {
  // An empty text is replaced before any sizing, whatever the shape type.
  if (shapeText_.isEmpty()) shapeText_ = QStringLiteral("ShapeText");
  // Only a text shape has a size of its own; the others follow the panel.
  if (shapeType_ != TShapeType::stText) return;
  const QFontMetrics metrics(panel_.Font().ToQFont());
  // The panel becomes as wide as the text's advance and as tall as the font's line height.
  panel_.resize(metrics.horizontalAdvance(shapeText_), metrics.height());
}

// ------------------------------------------------------------- picture shape

TMMJPictureShape::TMMJPictureShape(std::function<void()> changed) : changed_(std::move(changed)) {}

void TMMJPictureShape::SetPicture(const QImage& value) {
  picture_ = value;
  changed_();
}

void TMMJPictureShape::SetDisplayPicture(bool value) {
  displayPicture_ = value;
  changed_();
}

// ----------------------------------------------------------------- silhuette

TMMJSilhuette::TMMJSilhuette(TMMJPanel& panel, std::function<void()> changed)
    : panel_(panel),
      changed_(std::move(changed)),
      shape_(panel, [this] {
        // A shape change rebuilds and reapplies the region before the repaint.
        Apply();
        changed_();
      }),
      pictureShape_([this] { PictureChanged(); }) {}

void TMMJSilhuette::SetSilhuetteType(TMMJSilhuetteType value) {
  silhuetteType_ = value;
  Apply();
  changed_();
}

void TMMJSilhuette::SetFrame(bool value) {
  frame_ = value;
  changed_();
}

void TMMJSilhuette::SetFrameColor(TColor value) {
  frameColor_ = value;
  changed_();
}

void TMMJSilhuette::SetFrameDepth(int value) {
  frameDepth_ = value;
  changed_();
}

void TMMJSilhuette::PictureChanged() {
  const QImage& picture = pictureShape_.Picture();
  // A non-null picture resizes the panel even when the silhouette type is not sitPicture.
  if (!picture.isNull()) panel_.resize(picture.size());
  Apply();
  changed_();
}

void TMMJSilhuette::Apply() {
  switch (silhuetteType_) {
    // An empty region stands for a plain rectangular window.
    case TMMJSilhuetteType::sitDefault: region_ = QRegion(); break;
    case TMMJSilhuetteType::sitShape: region_ = panel_.CreateShapeRegion(shape_, shape_.ShapeType()); break;
    case TMMJSilhuetteType::sitPicture: {
      const QImage& picture = pictureShape_.Picture();
      if (picture.isNull()) {
        region_ = QRegion();
        break;
      }
      // The panel takes the picture's size so that the traced region matches the window pixel for
      // pixel.
      panel_.resize(picture.size());
      region_ = CreateRegionFromBitmap(picture, FromQColor(picture.pixelColor(0, 0)));
      break;
    }
  }
  // An empty region leaves the window rectangular by clearing the mask.
  if (region_.isEmpty()) panel_.clearMask();
  else panel_.setMask(region_);
  panel_.update();
}

// --------------------------------------------------------------------- panel

TMMJPanel::TMMJPanel(QWidget* parent)
    : TPanel(parent), background_([this] { update(); }), silhuette_(*this, [this] { update(); }) {}

QRegion TMMJPanel::CreateShapeRegion(const TMMJShape& shape, TShapeType type) const {
  // Geometric types are built at the panel's current size; only the two text types are traced
  // here.
  if (type != TShapeType::stText && type != TShapeType::stNotText)
    return GeometricShapeRegion(type, width(), height());
  // A panel of zero width or height has no pixels to trace and gets an empty region.
  if (width() <= 0 || height() <= 0) return {};
  // The letters are traced as a path, filled without smoothing and read back
  // pixel by pixel, so the region holds exactly the pixels the text covers.
  const QFont font = Font().ToQFont();
  const QFontMetrics metrics(font);
  QPainterPath path;
  // Odd-even fill leaves the holes inside letters open. For stNotText, the added box overlaps the
  // glyphs, so the letters become holes in it.
  path.setFillRule(Qt::OddEvenFill);
  // The baseline sits at the ascent, so the top of the text lands on row 0.
  path.addText(0, metrics.ascent(), font, shape.ShapeText());
  if (type == TShapeType::stNotText)
    path.addRect(0, 0, metrics.horizontalAdvance(shape.ShapeText()), metrics.height());
  QImage trace(width(), height(), QImage::Format_RGB32);
  trace.fill(Qt::white);
  QPainter painter(&trace);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillPath(path, Qt::black);
  painter.end();
  // The image is white except where the path was filled black, and the region is built with white
  // as the key.
  return CreateRegionFromBitmap(trace, clWhite);
}

void TMMJPanel::Paint(TCanvas& canvas) {
  TPanel::Paint(canvas);
  // With btDefault, only the base panel shows. Otherwise the background covers it, so the frames
  // and caption are drawn again on top, with DrawFrames's result passed to DrawCaption.
  if (background_.BackgroundType() != TBackgroundType::btDefault) {
    background_.Paint(canvas, width(), height());
    DrawCaption(canvas, DrawFrames(canvas));
  }
  const int depth = silhuette_.FrameDepth();
  switch (silhuette_.SilhuetteType()) {
    case TMMJSilhuetteType::sitDefault: break;
    case TMMJSilhuetteType::sitShape:
      // The frame band comes from FrameBand, using the region and the depth for both width and
      // height.
      if (silhuette_.Frame()) FillRegion(canvas, FrameBand(silhuette_.Region(), depth, depth), silhuette_.FrameColor());
      break;
    case TMMJSilhuetteType::sitPicture: {
      const QImage& picture = silhuette_.PictureShape().Picture();
      if (picture.isNull()) break;
      // The picture goes down before the frame so that the frame stays on top of it.
      if (silhuette_.PictureShape().DisplayPicture()) canvas.Draw(0, 0, picture);
      if (silhuette_.Frame()) FillRegion(canvas, FrameBand(silhuette_.Region(), depth, depth), silhuette_.FrameColor());
      break;
    }
  }
}

}  // namespace controls
