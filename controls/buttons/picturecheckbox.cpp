#include "controls/buttons/picturecheckbox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "platform/ui/drawtext.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/frames.h"
#include "platform/ui/resources.h"

namespace controls {

using namespace platform::ui;

namespace {

// The caption is drawn left and top aligned with "&" marking the accelerator.
constexpr unsigned kTextFormat = 0;
// Where the box sits from the inner edge on its side, and where the caption
// starts when the box is on the left.
constexpr int kBoxMargin = 2;
constexpr int kBoxFromRight = 18;
constexpr int kCaptionAfterBox = 22;

// The mark of a disabled box: the glyph drawn in the shadow colour, as a
// desktop check box greys its tick; the transparent colour stays.
QImage GreyedMark(const QImage& mark) {
  QImage grey = mark.convertToFormat(QImage::Format_RGB32);
  const QRgb transparent = grey.pixel(0, grey.height() - 1);
  const QRgb shadow = ToQColor(ColorToRGB(clBtnShadow)).rgb();
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x)
      if (line[x] != transparent) line[x] = shadow;
  }
  return grey;
}

}  // namespace

TEwCheckBox::TEwCheckBox(QWidget* parent) : TCustomControl(parent) {
  resize(97, 19);
  setFocusPolicy(Qt::TabFocus);
}

void TEwCheckBox::SetHotColor(TColor value) {
  if (value == hotColor_) return;
  hotColor_ = value;
  update();
}

void TEwCheckBox::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  update();
}

void TEwCheckBox::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  update();
}

void TEwCheckBox::SetRound(bool value) {
  if (value == round_) return;
  round_ = value;
  update();
}

void TEwCheckBox::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  update();
}

void TEwCheckBox::SetChecked(bool value) {
  checked_ = value;
  update();
}

void TEwCheckBox::SetHot(bool value) {
  if (value == hot_) return;
  hot_ = value;
  if (!hot_) hotState_ = false;
  update();
}

void TEwCheckBox::SetGlyph(picturecheckbox::TImageType value) {
  if (value == glyph_) return;
  glyph_ = value;
  update();
}

void TEwCheckBox::SetStyle(TMargine value) {
  if (value == style_) return;
  style_ = value;
  UpdateCutHint();
  update();
}

void TEwCheckBox::SetAlignment(TLeft value) {
  if (value == alignment_) return;
  alignment_ = value;
  UpdateCutHint();
  update();
}

void TEwCheckBox::SetCaption(const QString& value) {
  caption_ = value;
  GrabAccelerator();
  UpdateCutHint();
  update();
}

void TEwCheckBox::SetFont(const TFont& value) {
  font_ = value;
  UpdateCutHint();
  update();
}

void TEwCheckBox::GrabAccelerator() {
  if (acceleratorId_ != 0) releaseShortcut(acceleratorId_);
  acceleratorId_ = 0;
  const QKeySequence accelerator = QKeySequence::mnemonic(caption_);
  if (!accelerator.isEmpty()) acceleratorId_ = grabShortcut(accelerator);
}

bool TEwCheckBox::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    if (!isEnabled() || !isVisible()) return false;
    // The accelerator clicks first, then turns the box over through the writer.
    GuardEventHandler([&] {
      Click();
      setFocus(Qt::ShortcutFocusReason);
      SetChecked(!checked_);
    });
    return true;
  }
  return TCustomControl::event(event);
}

void TEwCheckBox::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (button == Qt::LeftButton && isEnabled()) {
    setFocus(Qt::MouseFocusReason);
    checked_ = !checked_;
    update();
  }
  TCustomControl::MouseDown(button, shift, x, y);
}

void TEwCheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    // The second press turns the box over once more and counts as a click.
    TCustomControl::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) Click();
  });
}

void TEwCheckBox::keyPressEvent(QKeyEvent* event) {
  GuardEventHandler([&] {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Click();
    // Space is the keyboard's click: the box turns over, then OnClick. A held
    // key turns it once.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Space && !(event->modifiers() & chords)) {
      if (!event->isAutoRepeat()) {
        checked_ = !checked_;
        update();
        Click();
      }
      event->accept();
      return;
    }
    // An arrow moves the focus only within the box's group of boxes, which
    // takes it before the box does (CheckBoxGroup); a box alone keeps the
    // focus, and the arrow goes no further, to the window's own keys.
    const int key = event->key();
    if (!(event->modifiers() & chords) &&
        (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
      event->accept();
      return;
    }
    TCustomControl::keyPressEvent(event);
  });
}

void TEwCheckBox::enterEvent(QEnterEvent* event) {
  TCustomControl::enterEvent(event);
  if (!isEnabled()) return;
  if (hot_) {
    hotState_ = true;
    update();
  }
  GuardEventHandler([&] {
    if (OnMouseEnter) OnMouseEnter(this);
  });
}

void TEwCheckBox::leaveEvent(QEvent* event) {
  TCustomControl::leaveEvent(event);
  if (!isEnabled()) return;
  if (hot_) {
    hotState_ = false;
    update();
  }
  GuardEventHandler([&] {
    if (OnMouseExit) OnMouseExit(this);
  });
}

void TEwCheckBox::focusInEvent(QFocusEvent* event) {
  // Focus from the keyboard, and the focus a window gives as it comes to
  // the front, is framed; a click is not. Focus the program moves keeps the
  // look it had.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::ActiveWindowFocusReason: keyboardFocus_ = true; break;
    case Qt::MouseFocusReason: keyboardFocus_ = false; break;
    default: break;
  }
  GuardEventHandler([&] {
    TCustomControl::focusInEvent(event);
    update();
  });
}

void TEwCheckBox::focusOutEvent(QFocusEvent* event) {
  TCustomControl::focusOutEvent(event);
  update();
}

void TEwCheckBox::changeEvent(QEvent* event) {
  TCustomControl::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) update();
}

int TEwCheckBox::CaptionRoom() const {
  // The bevel, drawn or seen through, takes a pixel on each side.
  const int inset = style_ == TMargine::bmNone ? 0 : 1;
  const int innerLeft = inset, innerRight = width() - inset;
  if (alignment_ == TLeft::taRightJustify) return innerRight - (innerLeft + kCaptionAfterBox);
  return innerRight - kBoxFromRight - (innerLeft + kBoxMargin);
}

QString TEwCheckBox::ShownCaption() const {
  const QFontMetrics metrics(font_.ToQFont());
  const int room = CaptionRoom();
  if (metrics.horizontalAdvance(caption_) <= room) return caption_;
  // Names that differ only at their end (group names sharing their
  // beginning) still differ once shortened.
  return metrics.elidedText(caption_, Qt::ElideMiddle, std::max(room, 0), Qt::TextShowMnemonic);
}

void TEwCheckBox::UpdateCutHint() {
  if (ShownCaption() == caption_) {
    setToolTip(QString());
    return;
  }
  // The hint shows the caption as text, without its accelerator mark.
  setToolTip(WithPrefixesResolved(caption_));
}

void TEwCheckBox::resizeEvent(QResizeEvent* event) {
  TCustomControl::resizeEvent(event);
  UpdateCutHint();
}

QString TEwCheckBox::BoxPicture() const {
  const QString state = isEnabled() ? "Blank" : "Disabled";
  if (flat_ && round_) return state + "FlatRound";
  if (flat_) return state + "Flat";
  if (round_) return state + "Round";
  return state;
}

QString TEwCheckBox::MarkPicture() const {
  switch (glyph_) {
    case picturecheckbox::TImageType::igCross: return "ImCross";
    case picturecheckbox::TImageType::igRound: return "ImRound";
    case picturecheckbox::TImageType::igCheck: break;
  }
  return "ImCheck";
}

void TEwCheckBox::DrawPicture(TCanvas& canvas, const QString& name, const TRect& inner, bool greyed) {
  const QImage loaded = LoadBitmapResource(name);
  const QImage picture = greyed && !loaded.isNull() ? GreyedMark(loaded) : loaded;
  if (picture.isNull()) return;
  const int x = alignment_ == TLeft::taRightJustify ? inner.Left + kBoxMargin : inner.Right - kBoxFromRight;
  const int y = inner.Top + (inner.Height() - picture.height()) / 2;
  // The picture's bottom-left colour lets what is under it show through.
  canvas.DrawTransparent(x, y, picture);
}

void TEwCheckBox::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  TCanvas canvas(painter);

  // Frame. A transparent box leaves its area to the parent, which shows
  // through the whole box, bevel included; only the inner rectangle counts.
  TRect inner = Rect(0, 0, width(), height());
  if (transparent_) {
    if (style_ != TMargine::bmNone) InflateRect(inner, -1, -1);
  } else {
    if (style_ == TMargine::bmLowered) Frame3D(canvas, inner, clBtnShadow, clBtnHighlight, 1);
    else if (style_ == TMargine::bmRaised) Frame3D(canvas, inner, clBtnHighlight, clBtnShadow, 1);
    canvas.Brush.Color = color_;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(inner);
  }

  // Focus frame around the caption, "&" not counted.
  canvas.Font = font_;
  const QString caption = ShownCaption();
  const int textHeight = canvas.TextHeight(caption), textWidth = canvas.TextWidth(caption);
  const int y = inner.Top + (inner.Height() - textHeight) / 2;
  const int ampersand = caption.contains('&') ? canvas.TextWidth("&") : 0;
  const int x = alignment_ == TLeft::taRightJustify ? inner.Left + kCaptionAfterBox : inner.Left + kBoxMargin;
  if ((showFocused_ || keyboardFocus_) && hasFocus()) {
    TRect box = Bounds(x, y, textWidth - ampersand + 3, textHeight);
    InflateRect(box, 1, 1);
    canvas.DrawFocusRect(box);
  }

  // Caption; a disabled one is drawn embossed in the shadow colour.
  if (hot_ && hotState_) canvas.Font.Color = hotColor_;
  canvas.Brush.Style = TBrushStyle::bsClear;
  const TRect textRect = Rect(x, y, x + textWidth, y + textHeight);
  if (!isEnabled()) {
    TRect r = textRect;
    DrawText(canvas, caption, r, kTextFormat);
    canvas.Font.Color = hotColor_;
    r = textRect;
    OffsetRect(r, 1, 1);
    DrawText(canvas, caption, r, kTextFormat);
    canvas.Font.Color = clBtnShadow;
  }
  TRect r = textRect;
  DrawText(canvas, caption, r, kTextFormat);

  DrawPicture(canvas, BoxPicture(), inner);
  if (checked_) DrawPicture(canvas, MarkPicture(), inner, !isEnabled());
}

}  // namespace controls
