// The plain panel of the class library: a raised or lowered bevel, an inner
// bevel and a border in the panel colour around a face with a centred
// caption. Its children are laid out inside the bevels and the border.
#pragma once

#include <QString>

#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"

namespace controls {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public platform::ui::TCustomControl {
 public:
  explicit TPanel(QWidget* parent = nullptr);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value);
  platform::ui::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(platform::ui::TAlignment value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  // Values below 1 become 1.
  void SetBevelWidth(int value);
  int BorderWidth() const { return borderWidth_; }
  // Negative values become 0.
  void SetBorderWidth(int value);
  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  const platform::ui::TFont& Font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);

 protected:
  // Bevels, border, face and caption.
  virtual void Paint(platform::ui::TCanvas& canvas);
  // Draws the outer bevel, the border and the inner bevel around the panel
  // and answers what lies inside them.
  platform::ui::TRect DrawFrames(platform::ui::TCanvas& canvas);
  // The caption over what `rect` shows, vertically centred, tabs expanded.
  void DrawCaption(platform::ui::TCanvas& canvas, platform::ui::TRect rect);

  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateMargins();

  QString caption_;
  platform::ui::TAlignment alignment_ = platform::ui::TAlignment::taCenter;
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  platform::ui::TColor color_ = platform::ui::clBtnFace;
  platform::ui::TFont font_;
};

}  // namespace controls
