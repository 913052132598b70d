// TQProgressBar: the custom-drawn progress bar whose filled part is flat or
// shaded like a cylinder (luminance varied across the thickness), optionally
// split into blocks, inside an optional rounded frame, with an optional shade
// for the unfilled part and an optional caption. The colours of every column
// are computed once per change of colour, size or layout; painting only
// copies them.
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"

namespace controls {

enum class TQBarOrientation { boHorizontal, boVertical };
enum class TQBarKind { bkFlat, bkCylinder };
enum class TQBarLook { blMetal, blGlass };
// The colours of one column across the bar's thickness.
using TCLRArray = std::vector<platform::ui::TColor>;

class TQProgressBar : public QWidget {
 public:
  explicit TQProgressBar(QWidget* parent = nullptr);

  // Left to right, or bottom to top. Turning the bar swaps its width and
  // height when its long side does not suit the new direction.
  TQBarOrientation orientation() const { return orientation_; }
  void SetOrientation(TQBarOrientation value);
  TQBarKind barKind() const { return barKind_; }
  void SetBarKind(TQBarKind value);
  // Glass takes the shading curve as the luminance; metal shifts the
  // colour's own luminance by it.
  TQBarLook barLook() const { return barLook_; }
  void SetBarLook(TQBarLook value);
  bool roundCorner() const { return cornerRadius_ > 0; }
  void SetRoundCorner(bool value);
  platform::ui::TColor backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(platform::ui::TColor value);
  // Writing sets both the start and the final colour.
  platform::ui::TColor barColor() const { return startColor_; }
  void SetBarColor(platform::ui::TColor value);
  platform::ui::TColor startColor() const { return startColor_; }
  void SetStartColor(platform::ui::TColor value);
  platform::ui::TColor finalColor() const { return finalColor_; }
  void SetFinalColor(platform::ui::TColor value);
  bool showInactivePos() const { return showInactivePos_; }
  void SetShowInactivePos(bool value);
  platform::ui::TColor inactivePosColor() const { return inactivePosColor_; }
  void SetInactivePosColor(platform::ui::TColor value);
  bool invertInactPos() const { return invertInactPos_; }
  void SetInvertInactPos(bool value);
  bool shaped() const { return shaped_; }
  void SetShaped(bool value);
  platform::ui::TColor shapeColor() const { return shapeColor_; }
  void SetShapeColor(platform::ui::TColor value);
  // Blocks are drawn when both sizes are at least 1. Negative values count
  // as their absolute value; a value above the usable length is ignored.
  int blockSize() const { return blockSize_; }
  void SetBlockSize(int value);
  int spaceSize() const { return spaceSize_; }
  void SetSpaceSize(int value);
  bool showFullBlock() const { return showFullBlock_; }
  void SetShowFullBlock(bool value);
  // A negative maximum is stored as 0; with 0 the position shows nothing new.
  int maximum() const { return maximum_; }
  void SetMaximum(int value);
  // Stored as given; values beyond the maximum draw a full bar.
  int position() const { return position_; }
  void SetPosition(int value);
  // Hide the bar 100 ms after the position reaches the maximum.
  bool hideOnTerminate() const { return hideOnTerminate_; }
  void SetHideOnTerminate(bool value) { hideOnTerminate_ = value; }
  const QString& caption() const { return caption_; }
  void SetCaption(const QString& value);
  platform::ui::TAlignment captionAlign() const { return captionAlign_; }
  void SetCaptionAlign(platform::ui::TAlignment value);
  const platform::ui::TFont& font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);
  // Show the position (or percentage) as the caption.
  bool AutoCaption() const { return autoCaption_; }
  void SetAutoCaption(bool value);
  // Set the tool tip to the position (or percentage) with every position.
  bool AutoHint() const { return autoHint_; }
  void SetAutoHint(bool value);
  bool ShowPosAsPct() const { return showPosAsPct_; }
  void SetShowPosAsPct(bool value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct BlockCell {
    bool inBlock = false;
    int fillEnd = 0;  // where the fill completes this cell's block
  };

  bool Horizontal() const { return orientation_ == TQBarOrientation::boHorizontal; }
  bool BlocksOn() const { return blockSize_ >= 1 && spaceSize_ >= 1; }
  void Relayout();
  void RebuildBlocks();
  // Marks the colours for making afresh; they are made when the bar is
  // first painted with them, as a bar that is never shown needs none.
  void RebuildColours();
  void MakeColours() const;
  platform::ui::TColor ColumnColour(int i, int n) const;
  TCLRArray Shaded(platform::ui::TColor color, int thickness, bool invert) const;
  QString PositionText(const char* percentSuffix) const;
  void UpdateHint();
  void PaintBar(QImage& image) const;

  TQBarOrientation orientation_ = TQBarOrientation::boHorizontal;
  TQBarKind barKind_ = TQBarKind::bkFlat;
  TQBarLook barLook_ = TQBarLook::blMetal;
  int cornerRadius_ = 5;
  platform::ui::TColor backgroundColor_ = platform::ui::clWhite;
  platform::ui::TColor startColor_ = platform::ui::clLime;
  platform::ui::TColor finalColor_ = platform::ui::clLime;
  bool showInactivePos_ = false;
  platform::ui::TColor inactivePosColor_ = platform::ui::clGray;
  bool invertInactPos_ = false;
  bool shaped_ = true;
  platform::ui::TColor shapeColor_ = platform::ui::RGB(0, 60, 116);
  int blockSize_ = 0;
  int spaceSize_ = 0;
  bool showFullBlock_ = false;
  int maximum_ = 100;
  int position_ = 0;
  bool hideOnTerminate_ = false;
  QString caption_;
  platform::ui::TAlignment captionAlign_ = platform::ui::TAlignment::taLeftJustify;
  platform::ui::TFont font_;
  bool autoCaption_ = false;
  bool autoHint_ = false;
  bool showPosAsPct_ = false;

  int border_ = 2;   // 1 when the bar is thinner than 10 pixels
  int usable_ = 0;   // the length less the border at both ends
  int extent_ = 0;   // filled pixels, 0 .. usable_
  double percentage_ = 0;
  mutable std::vector<TCLRArray> columns_;  // filled part, one per column 0 .. usable length
  mutable TCLRArray inactive_;              // unfilled part
  mutable bool coloursMade_ = false;
  std::vector<BlockCell> blocks_;   // by pixel along the bar from its left or top
  bool suspended_ = false;          // while the orientation changes
  QTimer hideTimer_;
};

}  // namespace controls
