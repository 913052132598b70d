// TMMJPanel: the shaped gradient panel that frames the program's forms. Its
// face is a two-colour gradient or a tiled picture, and its window can take a
// geometric shape, the outline of a text or the opaque pixels of a picture,
// with a frame drawn along that shape.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>

#include "controls/panels/panelbase.h"
#include "controls/panels/shaperegion.h"
#include "platform/exception/exception.h"
#include "platform/ui/canvas.h"

namespace controls {

enum class TBackgroundType { btFill, btPicture, btDefault };
enum class TFillType { GradUpDown, GradLeftRight, GradDiagonal1, GradDiagonal2 };
enum class TMMJSilhuetteType { sitDefault, sitShape, sitPicture };

inline constexpr const char* kTrueTypeFontNeeded =
    "Please select a TrueTypefont for the TWinControl when setting ShapeType as stText or stNotText!";

// Raised when a text shape is asked for while the panel's font has no
// outlines to trace.
class EMMJShapeError : public platform::Exception {
 public:
  using Exception::Exception;
};

class TMMJPanel;

// What the panel paints behind its bevels and caption. Every change repaints
// the panel.
class TMMJBackground {
 public:
  explicit TMMJBackground(std::function<void()> changed);

  TBackgroundType BackgroundType() const { return backgroundType_; }
  void SetBackgroundType(TBackgroundType value);
  TFillType FillType() const { return fillType_; }
  void SetFillType(TFillType value);
  platform::ui::TColor StartColor() const { return startColor_; }
  void SetStartColor(platform::ui::TColor value);
  platform::ui::TColor EndColor() const { return endColor_; }
  void SetEndColor(platform::ui::TColor value);
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& value);

  // Paints the background over (0, 0, width, height). A gradient with no
  // width to run over paints nothing; a picture background without a
  // picture turns into a fill.
  void Paint(platform::ui::TCanvas& canvas, int width, int height);

 private:
  void PaintFill(platform::ui::TCanvas& canvas, int width, int height) const;

  std::function<void()> changed_;
  TBackgroundType backgroundType_ = TBackgroundType::btFill;
  TFillType fillType_ = TFillType::GradUpDown;
  platform::ui::TColor startColor_ = 0xC0C0C0;
  platform::ui::TColor endColor_ = 0x008000;
  QImage picture_;
};

// A geometric or text shape for the panel's window.
class TMMJShape {
 public:
  TMMJShape(TMMJPanel& panel, std::function<void()> changed);

  TShapeType ShapeType() const { return shapeType_; }
  // stNotText is stored as stText. A text shape needs a font with outlines
  // on the panel: without one the type becomes stRectangle and
  // EMMJShapeError is raised; with one the panel takes the size of the text.
  void SetShapeType(TShapeType value);
  // Several shapes at once are not offered: always false.
  bool MultiShape() const { return false; }
  void SetMultiShape(bool) {}
  const QString& ShapeText() const { return shapeText_; }
  // Sizes a text-shaped panel to the new text.
  void SetShapeText(const QString& value);

 private:
  void SizePanelToShape();

  TMMJPanel& panel_;
  std::function<void()> changed_;
  TShapeType shapeType_ = TShapeType::stRoundRectangle;
  QString shapeText_ = QStringLiteral("Shape text");
};

// A picture whose opaque pixels give the panel's window its shape.
class TMMJPictureShape {
 public:
  explicit TMMJPictureShape(std::function<void()> changed);

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& value);
  // Draw the picture on the panel as well.
  bool DisplayPicture() const { return displayPicture_; }
  void SetDisplayPicture(bool value);

 private:
  std::function<void()> changed_;
  QImage picture_;
  bool displayPicture_ = true;
};

// The shape of the panel's window and the frame along it.
class TMMJSilhuette {
 public:
  TMMJSilhuette(TMMJPanel& panel, std::function<void()> changed);

  TMMJSilhuetteType SilhuetteType() const { return silhuetteType_; }
  // Applies the shape again even when the type is unchanged.
  void SetSilhuetteType(TMMJSilhuetteType value);
  TMMJShape& Shape() { return shape_; }
  const TMMJShape& Shape() const { return shape_; }
  TMMJPictureShape& PictureShape() { return pictureShape_; }
  const TMMJPictureShape& PictureShape() const { return pictureShape_; }
  bool Frame() const { return frame_; }
  void SetFrame(bool value);
  platform::ui::TColor FrameColor() const { return frameColor_; }
  void SetFrameColor(platform::ui::TColor value);
  // How many pixels wide and high the frame is.
  int FrameDepth() const { return frameDepth_; }
  void SetFrameDepth(int value);

  // The region the window has (empty while it is rectangular), which the
  // frame follows too.
  const QRegion& Region() const { return region_; }
  // Builds the region for the current type and hands it to the window.
  void Apply();

 private:
  void PictureChanged();

  TMMJPanel& panel_;
  std::function<void()> changed_;
  TMMJSilhuetteType silhuetteType_ = TMMJSilhuetteType::sitDefault;
  TMMJShape shape_;
  TMMJPictureShape pictureShape_;
  bool frame_ = false;
  platform::ui::TColor frameColor_ = platform::ui::clBlack;
  int frameDepth_ = 1;
  QRegion region_;
};

class TMMJPanel : public TPanel {
 public:
  explicit TMMJPanel(QWidget* parent = nullptr);

  TMMJSilhuette& Silhuette() { return silhuette_; }
  TMMJBackground& Background() { return background_; }

  // The region of `type` over the panel as it is now; a text shape traces
  // `shape`'s text in the panel's font from the top-left corner
  // (stNotText: the text's box with the letters left out).
  QRegion CreateShapeRegion(const TMMJShape& shape, TShapeType type) const;

 protected:
  void Paint(platform::ui::TCanvas& canvas) override;

 private:
  TMMJBackground background_;
  TMMJSilhuette silhuette_;
};

}  // namespace controls
