// TSwareCtl: the gradient push button of the dialogs. Its face is filled with
// one of thirteen background styles, inside a 3-D frame that sinks while
// pressed, with a plain, raised or inset caption that can blink, a focus mark
// while it has the focus, and a design mode in which the user drags the
// button elsewhere. As desktop push buttons it is pressed by the mouse, by
// Space or Enter while it has the focus, and, when it is the default button,
// by an Enter nothing else in its container takes; disabled, its caption is
// grey.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"

namespace controls {

enum class TGradientStyle {
  gsHorizontal,
  gsVertical,
  gsRectangle,
  gsVertCenter,
  gsHorizCenter,
  gsLeftTop,
  gsRightTop,
  gsLeftTopRightBottom,
  gsRightTopLeftBottom,
  gsElliptic,
  gsNone,
  gsImage,
  gsTextOnly
};
enum class TTextStyle { tsNormal, tsRaised, tsInset };
enum class TShadeType { stLight, stHeavy };
namespace gradientbutton {
enum class TTextLayout { tlLeftRight, tlUpDown };
}

using TPosChangedEvent = std::function<void(QObject* sender, int curLeft, int curTop)>;

class TSwareCtl : public platform::ui::TCustomControl {
 public:
  explicit TSwareCtl(QWidget* parent = nullptr);

  platform::ui::TColor BtnHiliteClr() const { return btnHiliteClr_; }
  void SetBtnHiliteClr(platform::ui::TColor value);
  platform::ui::TColor BtnShadowClr() const { return btnShadowClr_; }
  void SetBtnShadowClr(platform::ui::TColor value);
  platform::ui::TColor TxtHiliteClr() const { return txtHiliteClr_; }
  void SetTxtHiliteClr(platform::ui::TColor value);
  platform::ui::TColor TxtShadowClr() const { return txtShadowClr_; }
  void SetTxtShadowClr(platform::ui::TColor value);
  platform::ui::TColor BeginColor() const { return beginColor_; }
  void SetBeginColor(platform::ui::TColor value);
  platform::ui::TColor EndColor() const { return endColor_; }
  void SetEndColor(platform::ui::TColor value);
  // Exchange BeginColor and EndColor while the button is held down.
  bool SwapColors() const { return swapColors_; }
  void SetSwapColors(bool value) { swapColors_ = value; }
  // Sink the frame and move the caption while the button is held down.
  bool MouseDownEffect() const { return mouseDownEffect_; }
  void SetMouseDownEffect(bool value) { mouseDownEffect_ = value; }
  TGradientStyle GradientStyle() const { return gradientStyle_; }
  void SetGradientStyle(TGradientStyle value);
  TTextStyle TextStyle() const { return textStyle_; }
  void SetTextStyle(TTextStyle value);
  TShadeType TextShadeType() const { return textShadeType_; }
  void SetTextShadeType(TShadeType value);
  gradientbutton::TTextLayout TextLayout() const { return textLayout_; }
  void SetTextLayout(gradientbutton::TTextLayout value);
  int FrameSize() const { return frameSize_; }
  // A size below 1 or above 10 becomes 3.
  void SetFrameSize(int value);
  platform::ui::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(platform::ui::TColor value);
  // The picture of gsImage; a null image empties it.
  const QImage& Image() const { return image_; }
  void SetImage(const QImage& value);
  // An Enter that reaches the widget holding the default button unused
  // presses it. Only the focus shows the mark: a default button whose Enter
  // comes from the field beside it shows none, so the mark always tells
  // where the keyboard is.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // The caption alternates between the font colour and BeginColor every
  // Interval milliseconds.
  bool Blink() const { return blink_; }
  void SetBlink(bool value);
  // 0 stops the blinking until another interval is set.
  std::uint16_t Interval() const { return static_cast<std::uint16_t>(blinkTimer_.interval()); }
  void SetInterval(std::uint16_t value);
  int ResizeBorder() const { return resizeBorder_; }
  void SetResizeBorder(int value);
  // In design mode the mouse drags the button to a new place instead of
  // pressing it; EditSelected marks the button under the pointer.
  bool DesignMode() const { return designMode_; }
  void SetDesignMode(bool value);
  bool EditSelected() const { return editSelected_; }
  void SetEditSelected(bool value);
  const QString& SwareCommand() const { return swareCommand_; }
  void SetSwareCommand(const QString& value) { swareCommand_ = value; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value);
  const platform::ui::TFont& Font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);

  // Called after a design-mode drag with the new position.
  TPosChangedEvent OnPosChanged;

 protected:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Enter reaching the button's container presses a default button; the
  // container is watched while the button is the default one.
  void WatchContainer();
  void KeyClick();
  bool Dragging() const { return designMode_ && editSelected_; }
  bool TakeFocusForClick();
  void BlinkStep();
  void RunBlinkTimer();
  void ExchangeColors();
  void DrawElliptic(platform::ui::TCanvas& canvas);
  void DrawFace(platform::ui::TCanvas& canvas);
  void DrawCaption(platform::ui::TCanvas& canvas, int offset, bool plain);

  platform::ui::TColor btnHiliteClr_ = platform::ui::clBtnHighlight;
  platform::ui::TColor btnShadowClr_ = platform::ui::clBtnShadow;
  platform::ui::TColor txtHiliteClr_ = platform::ui::clBtnHighlight;
  platform::ui::TColor txtShadowClr_ = platform::ui::clBtnShadow;
  platform::ui::TColor beginColor_ = platform::ui::clGreen;
  platform::ui::TColor endColor_ = platform::ui::clAqua;
  bool swapColors_ = false;
  bool mouseDownEffect_ = true;
  TGradientStyle gradientStyle_ = TGradientStyle::gsNone;
  TTextStyle textStyle_ = TTextStyle::tsNormal;
  TShadeType textShadeType_ = TShadeType::stLight;
  gradientbutton::TTextLayout textLayout_ = gradientbutton::TTextLayout::tlLeftRight;
  int frameSize_ = 3;
  platform::ui::TColor borderColor_ = platform::ui::clBlack;
  QImage image_;
  bool default_ = false;
  int resizeBorder_ = 4;
  bool designMode_ = false;
  bool editSelected_ = false;
  QString swareCommand_;
  QString caption_;
  platform::ui::TFont font_;

  QImage offscreen_;
  bool blink_ = false;
  QTimer blinkTimer_;
  platform::ui::TColor fontColor_;     // the font's colour, the caption's resting colour
  platform::ui::TColor captionColor_;  // the colour the caption is drawn in now
  bool pressed_ = false;
  bool spaceDown_ = false;     // Space holds the button down
  QPointer<QWidget> watched_;  // the container whose Enter presses a default button
  QCursor runCursor_;
  bool cursorSaved_ = false;
  QPoint downPoint_;
  bool moved_ = false;
};

}  // namespace controls
