/*
 * Draws and drives a push button whose face is filled from two colours. Each paint renders the
 * whole button into an offscreen image: first the background for the style, then the frame,
 * caption, focus mark and design mark. It then copies that image to the widget. A press can come
 * from the mouse through MouseDown and MouseUp, or from Space held down and then released. It can
 * also come from Enter on the button, or, while the button is the default one, from an Enter
 * caught by a filter on its parent. Every keyboard click goes through KeyClick.
 */
#include "controls/buttons/gradientbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "controls/gradientrect.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/frames.h"

namespace controls {

using namespace platform::ui;

namespace {

// These are the blink period in milliseconds, the most caption characters DrawCaption draws, and
// the number of steps DrawElliptic takes from the outer colour to the centre colour.
constexpr int kDefaultInterval = 650;
constexpr int kMaxCaption = 255;
constexpr int kEllipseSteps = 155;
constexpr TColor kDesignMarkColor = clBlue;

// std::nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 gives
// 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }
// Modifiers that make a key another key; the number pad's is none.
Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) { return key.modifiers() & ~Qt::KeypadModifier; }

// The picture of a disabled button: its greys only, paled towards white.
QImage Greyed(const QImage& picture) {
  // After conversion to ARGB32, each scan line is an array of 32-bit pixels that can be read as
  // QRgb, whatever the source format was.
  QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      // This maps grey 0..255 into 128..255: black becomes 128 and white stays 255. The alpha of
      // each pixel is kept.
      const int pale = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(pale, pale, pale, qAlpha(line[x]));
    }
  }
  return grey;
}

}  // namespace

TSwareCtl::TSwareCtl(QWidget* parent) : TCustomControl(parent) {
  resize(75, 25);
  setFocusPolicy(Qt::TabFocus);
  // Mouse tracking delivers MouseMove without a button held, and MouseMove is where the saved
  // cursor is restored.
  setMouseTracking(true);
  // Every pixel is painted from the offscreen picture: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  font_.Color = clYellow;
  // BlinkStep compares captionColor_ with fontColor_, so the two must start equal.
  fontColor_ = captionColor_ = font_.Color;
  blinkTimer_.setInterval(kDefaultInterval);
  // The timer is connected once, here. RunBlinkTimer only starts and stops it.
  platform::ui::GuardedConnect(&blinkTimer_, &QTimer::timeout, this, [this] { BlinkStep(); });
}

void TSwareCtl::SetBtnHiliteClr(TColor value) {
  btnHiliteClr_ = value;
  update();
}

void TSwareCtl::SetBtnShadowClr(TColor value) {
  btnShadowClr_ = value;
  update();
}

void TSwareCtl::SetTxtHiliteClr(TColor value) {
  txtHiliteClr_ = value;
  update();
}

void TSwareCtl::SetTxtShadowClr(TColor value) {
  txtShadowClr_ = value;
  update();
}

void TSwareCtl::SetBeginColor(TColor value) {
  beginColor_ = value;
  update();
}

void TSwareCtl::SetEndColor(TColor value) {
  endColor_ = value;
  update();
}

void TSwareCtl::SetGradientStyle(TGradientStyle value) {
  gradientStyle_ = value;
  update();
}

void TSwareCtl::SetTextStyle(TTextStyle value) {
  textStyle_ = value;
  update();
}

void TSwareCtl::SetTextShadeType(TShadeType value) {
  textShadeType_ = value;
  update();
}

void TSwareCtl::SetTextLayout(gradientbutton::TTextLayout value) {
  textLayout_ = value;
  update();
}

void TSwareCtl::SetFrameSize(int value) {
  // For example, 0 and 11 both become 3, while 10 stays 10.
  frameSize_ = value > 10 || value < 1 ? 3 : value;
  update();
}

void TSwareCtl::SetBorderColor(TColor value) {
  borderColor_ = value;
  update();
}

void TSwareCtl::SetImage(const QImage& value) {
  image_ = value;
  update();
}

void TSwareCtl::SetDefault(bool value) {
  default_ = value;
  // Nothing changes on screen: being the default only moves the Enter filter.
  WatchContainer();
}

void TSwareCtl::SetBlink(bool value) {
  blink_ = value;
  RunBlinkTimer();
  // Once blinking stops, the caption goes back to the font colour instead of staying frozen in
  // BeginColor.
  if (!blinkTimer_.isActive()) captionColor_ = fontColor_;
  update();
}

void TSwareCtl::SetInterval(std::uint16_t value) {
  blinkTimer_.setInterval(value);
  RunBlinkTimer();
}

void TSwareCtl::RunBlinkTimer() {
  // A timer of no interval never ticks; a Qt timer of 0 ms would fire on
  // every pass of the event loop and keep the processor busy.
  if (!blink_ || blinkTimer_.interval() == 0) blinkTimer_.stop();
  else if (!blinkTimer_.isActive()) blinkTimer_.start();
}

void TSwareCtl::SetResizeBorder(int value) {
  resizeBorder_ = value;
  update();
}

void TSwareCtl::SetDesignMode(bool value) {
  designMode_ = value;
  update();
}

void TSwareCtl::SetEditSelected(bool value) {
  editSelected_ = value;
  update();
}

void TSwareCtl::SetCaption(const QString& value) {
  caption_ = value;
  update();
}

void TSwareCtl::SetFont(const TFont& value) {
  font_ = value;
  fontColor_ = captionColor_ = font_.Color;
  update();
}

void TSwareCtl::WatchContainer() {
  // A button that is not the default watches nothing. Because watched_ is a QPointer, a deleted
  // container reads as null.
  QWidget* container = default_ ? parentWidget() : nullptr;
  if (watched_ == container) return;
  if (watched_) watched_->removeEventFilter(this);
  watched_ = container;
  if (watched_) watched_->installEventFilter(this);
}

bool TSwareCtl::event(QEvent* event) {
  // A reparented button stops watching its old parent and watches the new one.
  if (event->type() == QEvent::ParentChange) WatchContainer();
  return TCustomControl::event(event);
}

bool TSwareCtl::eventFilter(QObject* watched, QEvent* event) {
  // An Enter the focused control had no use for arrives here on its way up.
  if (watched == watched_ && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Only a bare Enter counts, and the keypad Enter is allowed. The event is consumed even when
    // it repeats, so a held Enter goes no further, but only the first press clicks.
    if (default_ && IsEnter(key) && Modifiers(key) == Qt::NoModifier && isEnabled() && isVisible()) {
      if (!key.isAutoRepeat()) KeyClick();
      return true;
    }
  }
  return TCustomControl::eventFilter(watched, event);
}

void TSwareCtl::KeyClick() {
  GuardEventHandler([&] { Click(); });
}

void TSwareCtl::keyPressEvent(QKeyEvent* event) {
  // In design mode, or with any modifier other than the keypad's, the key goes to the base class
  // untouched.
  if (designMode_ || Modifiers(*event) != Qt::NoModifier) return TCustomControl::keyPressEvent(event);
  if (event->key() == Qt::Key_Space) {
    // Held down like a mouse press; the release clicks.
    if (!event->isAutoRepeat() && !spaceDown_) {
      spaceDown_ = pressed_ = true;
      if (swapColors_) ExchangeColors();
      update();
    }
    return;
  }
  if (IsEnter(*event)) {
    if (!event->isAutoRepeat()) KeyClick();
    return;
  }
  TCustomControl::keyPressEvent(event);
}

void TSwareCtl::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceDown_)
    return TCustomControl::keyReleaseEvent(event);
  // The release counts only if Space went down on this button. A Space pressed elsewhere and
  // released here reaches the base class instead.
  spaceDown_ = pressed_ = false;
  if (swapColors_) ExchangeColors();
  update();
  KeyClick();
}

void TSwareCtl::focusInEvent(QFocusEvent* event) {
  TCustomControl::focusInEvent(event);
  update();
}

void TSwareCtl::focusOutEvent(QFocusEvent* event) {
  // Space let go elsewhere presses nothing.
  if (spaceDown_) {
    // The button rises and swaps its colours back, but no click is made.
    spaceDown_ = pressed_ = false;
    if (swapColors_) ExchangeColors();
  }
  update();
  TCustomControl::focusOutEvent(event);
}

void TSwareCtl::BlinkStep() {
  // When BeginColor equals the font colour, the caption blinks with no visible change.
  captionColor_ = captionColor_ != fontColor_ ? fontColor_ : beginColor_;
  update();
}

void TSwareCtl::ExchangeColors() { std::swap(beginColor_, endColor_); }

bool TSwareCtl::TakeFocusForClick() {
  if (hasFocus()) return true;
  setFocus(Qt::MouseFocusReason);
  // The result is read back after setFocus rather than assumed.
  return hasFocus();
}

void TSwareCtl::mousePressEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    // A button that cannot take the focus ignores the press.
    const bool guarded = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    // The middle button is not checked, so it passes even when the focus cannot be taken.
    if (guarded && !TakeFocusForClick()) return;
    TCustomControl::mousePressEvent(event);
  });
}

void TSwareCtl::mouseDoubleClickEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (event->button() == Qt::LeftButton && !TakeFocusForClick()) return;
    TCustomControl::mouseDoubleClickEvent(event);
  });
}

void TSwareCtl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (Dragging()) {
    // Only the left button grabs the button in design mode. downPoint_ is the grab point in the
    // button's own coordinates, and no colours are swapped.
    if (button != Qt::LeftButton) return;
    pressed_ = true;
    downPoint_ = QPoint(x, y);
    update();
    return;
  }
  TCustomControl::MouseDown(button, shift, x, y);
  pressed_ = true;
  if (swapColors_) ExchangeColors();
  update();
}

void TSwareCtl::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (Dragging()) {
    setCursor(Qt::ArrowCursor);
    if (pressed_ && QPoint(x, y) != downPoint_) {
      moved_ = true;
      // The grab point stays under the pointer.
      move(this->x() + x - downPoint_.x(), this->y() + y - downPoint_.y());
    }
    return;
  }
  if (cursorSaved_) setCursor(runCursor_);
  TCustomControl::MouseMove(shift, x, y);
}

void TSwareCtl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (Dragging()) {
    pressed_ = false;
    update();
    // A click in design mode that did not move the button reports nothing.
    if (moved_ && OnPosChanged) OnPosChanged(this, this->x(), this->y());
    moved_ = false;
    return;
  }
  pressed_ = false;
  TCustomControl::MouseUp(button, shift, x, y);
  if (swapColors_) ExchangeColors();
  update();
}

void TSwareCtl::enterEvent(QEnterEvent* event) {
  // Hovering in design mode selects the button, which makes Dragging true. repaint draws the mark
  // at once, and leaveEvent clears it again.
  if (isEnabled() && designMode_ && !editSelected_) {
    editSelected_ = true;
    repaint();
  }
  TCustomControl::enterEvent(event);
}

void TSwareCtl::leaveEvent(QEvent* event) {
  if (isEnabled() && editSelected_) {
    editSelected_ = false;
    update();
  }
  TCustomControl::leaveEvent(event);
}

void TSwareCtl::DrawElliptic(TCanvas& canvas) {
  const double w = offscreen_.width(), h = offscreen_.height();
  canvas.Pen.Style = TPenStyle::psClear;
  canvas.Pen.Mode = TPenMode::pmCopy;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  // The first ellipse is a quarter larger than the image on each side, and every step shrinks it
  // by dx. For example, with w=155, dx=0.75, so the first ellipse runs from -38 to 193.
  double x1 = -w / 4, x2 = w + w / 4, y1 = -h / 4, y2 = h + h / 4;
  const double dx = (w / 2 + w / 4) / kEllipseSteps, dy = (h / 2 + h / 4) / kEllipseSteps;
  const TColor outer = ColorToRGB(beginColor_), centre = ColorToRGB(endColor_);
  // Step i moves each channel i/155 of the way from the outer value to the centre value. For
  // example, from 0 to 255 at i=31 the result is 31*255/155 = 51.
  auto channel = [](int from, int to, int i) { return (from + MulDiv(i, to - from, kEllipseSteps)) & 0xFF; };
  for (int i = 0; i <= kEllipseSteps; ++i) {
    x1 += dx;
    x2 -= dx;
    y1 += dy;
    y2 -= dy;
    canvas.Brush.Color = RGB(channel(GetRValue(outer), GetRValue(centre), i),
                             channel(GetGValue(outer), GetGValue(centre), i),
                             channel(GetBValue(outer), GetBValue(centre), i));
    canvas.Ellipse(Rect(RoundHalfEven(x1), RoundHalfEven(y1), RoundHalfEven(x2), RoundHalfEven(y2)));
  }
  canvas.Pen.Style = TPenStyle::psSolid;
}

void TSwareCtl::DrawCaption(TCanvas& canvas, int offset, bool plain) {
  const QString text = caption_.left(kMaxCaption);
  const int w = width(), h = height();
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int textWidth = canvas.TextWidth(text), textHeight = canvas.TextHeight(text);
  // offset shifts the centred caption down and right, by 1 normally and by 2 while sunk.
  const int x = offset + (w - textWidth) / 2, y = offset + (h - textHeight) / 2;
  auto pass = [&](TColor color, int dx, int dy) {
    canvas.Font.Color = color;
    if (textLayout_ == gradientbutton::TTextLayout::tlLeftRight) {
      canvas.TextOut(x + dx, y + dy, text);
      return;
    }
    // Top to bottom: the lines broken in a column about two digits wide.
    TRect r = Rect(offset + (w - canvas.TextWidth("00")) / 2, offset + (h - textHeight * static_cast<int>(text.size()) / 2) / 2, w, h);
    OffsetRect(r, dx, dy);
    platform::ui::DrawText(canvas, text, r, DT_WORDBREAK | DT_EXPANDTABS);
  };
  if (!isEnabled()) {
    // Grey, as desktop buttons show a caption that cannot be pressed.
    pass(clBtnHighlight, 1, 1);
    pass(clGrayText, 0, 0);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    return;
  }
  const bool heavy = textShadeType_ == TShadeType::stHeavy;
  // Raised text puts the highlight up-left, plus a shadow down-right when heavy; inset text
  // reverses this. plain, which gsTextOnly uses, skips both.
  if (!plain && textStyle_ == TTextStyle::tsRaised) {
    pass(txtHiliteClr_, -1, -1);
    if (heavy) pass(txtShadowClr_, 1, 1);
  } else if (!plain && textStyle_ == TTextStyle::tsInset) {
    if (heavy) pass(txtShadowClr_, -1, -1);
    pass(txtHiliteClr_, 1, 1);
  }
  pass(captionColor_, 0, 0);
  canvas.Brush.Style = TBrushStyle::bsSolid;
}

void TSwareCtl::DrawFace(TCanvas& canvas) {
  const int w = width(), h = height();
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect face = Rect(0, 0, w, h);
  auto outline = [&](TColor color) {
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = color;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(Rect(0, 0, w, h));
  };
  switch (gradientStyle_) {
    case TGradientStyle::gsImage:
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = clBtnFace;
      canvas.FillRect(face);
      // gsImage uses the desktop colours and a 2-pixel frame, whatever FrameSize and
      // MouseDownEffect are.
      if (pressed_) Frame3D(canvas, face, clBtnShadow, clBtnHighlight, 2);
      else Frame3D(canvas, face, clBtnHighlight, clBtnShadow, 2);
      outline(clBlack);
      canvas.Draw((w - image_.width()) / 2, (h - image_.height()) / 2, isEnabled() ? image_ : Greyed(image_));
      break;
    case TGradientStyle::gsTextOnly: DrawCaption(canvas, pressed_ ? 1 : 0, true); break;
    default: {
      // The frame sinks and the caption moves only when MouseDownEffect is on.
      const bool sunk = pressed_ && mouseDownEffect_;
      if (sunk) Frame3D(canvas, face, btnShadowClr_, btnHiliteClr_, frameSize_);
      else Frame3D(canvas, face, btnHiliteClr_, btnShadowClr_, frameSize_);
      outline(borderColor_);
      DrawCaption(canvas, sunk ? 2 : 1, false);
      break;
    }
  }
}

void TSwareCtl::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  // A widget with no area has nothing to draw, and an image of that size would be null.
  if (w <= 0 || h <= 0) return;
  if (!designMode_ && !cursorSaved_) {
    // The cursor is saved on the first paint outside design mode. MouseMove restores it after a
    // design-mode drag has set the arrow cursor.
    runCursor_ = cursor();
    cursorSaved_ = true;
  }
  // The image is reallocated only when the size changes. Without an alpha channel it needs no
  // clearing, since every pixel is painted over.
  if (offscreen_.size() != QSize(w, h)) offscreen_ = QImage(w, h, QImage::Format_RGB32);
  {
    QPainter painter(&offscreen_);
    TCanvas canvas(painter);
    canvas.Font = font_;
    canvas.Font.Color = captionColor_;
    const int style = static_cast<int>(gradientStyle_);
    if (style <= static_cast<int>(TGradientStyle::gsRightTopLeftBottom)) {
      // The first nine styles are passed as 1 to 9: gsHorizontal is 1 and gsRightTopLeftBottom is
      // 9. gsNone and gsTextOnly take the plain fill below, and gsImage leaves its fill to
      // DrawFace.
      DrawGradientFrame(canvas, style + 1, 0, 0, w, h, 0, beginColor_, endColor_);
    } else if (gradientStyle_ == TGradientStyle::gsElliptic) {
      DrawElliptic(canvas);
    } else if (gradientStyle_ != TGradientStyle::gsImage) {
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = beginColor_;
      canvas.FillRect(Rect(0, 0, w, h));
    }
    DrawFace(canvas);
    // The mark shows where the keyboard is and nowhere else (an inactive
    // window has no focus); a disabled button shows none.
    if (!designMode_ && hasFocus() && isEnabled()) {
      const bool plainFace = gradientStyle_ == TGradientStyle::gsImage || gradientStyle_ == TGradientStyle::gsTextOnly;
      // For example, a frame size of 3 gives round(4.8) = 5, and 10 gives 16. A button smaller
      // than twice the inset gets an empty rectangle and no mark.
      const int inset = plainFace ? 2 : RoundHalfEven(frameSize_ * 1.6);
      const TRect focus = Rect(inset, inset, w - inset, h - inset);
      if (!focus.IsEmpty()) canvas.DrawFocusRect(focus);
    }
    if (designMode_ && editSelected_) {
      canvas.Pen.Style = TPenStyle::psDot;
      canvas.Pen.Width = 1;
      canvas.Pen.Color = kDesignMarkColor;
      canvas.Brush.Style = TBrushStyle::bsClear;
      canvas.Rectangle(Rect(1, 1, w - 1, h - 1));
    }
  }
  // The finished image is copied in one call, so the widget never shows a half-drawn button.
  QPainter(this).drawImage(0, 0, offscreen_);
}

}  // namespace controls
