/*
 * Implements the small buttons. TSmallButton keeps the pressed and hot flags, repaints only when
 * one of them changes, and reports a press and a release to its editor through OnPress and
 * OnRelease. paintEvent wraps a QPainter in a TCanvas and hands it to the subclass's Paint. Each
 * Paint draws a themed part when themes are available and a frame control otherwise.
 */
#include "controls/celleditors/smallbutton.h"

#include <QPainter>

#include "controls/celleditors/celleditor.h"
#include "controls/controldrawing.h"
#include "controls/themessupport.h"
#include "platform/theme/theme.h"
#include "platform/ui/frames.h"

namespace controls {

using namespace platform::ui;
namespace theme = platform::theme;

namespace {

constexpr int kExecuteButtonWidth = 21;
constexpr int kDropDownButtonWidth = 16;

}  // namespace

// --------------------------------------------------------------- small button

TSmallButton::TSmallButton(QWidget* parent) : TCustomControl(parent) {
  // Qt skips erasing the background before each paint and leaves the whole area to Paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The button never takes focus, so clicking it leaves the keyboard with the editor.
  setFocusPolicy(Qt::NoFocus);
}

void TSmallButton::SetPressed(bool value) {
  // An unchanged value returns early, so repeated calls cause no repaint.
  if (pressed_ == value) return;
  pressed_ = value;
  update();
}

void TSmallButton::SetHot(bool value) {
  if (hot_ == value) return;
  hot_ = value;
  update();
}

void TSmallButton::Press() {
  SetPressed(true);
  // OnPress is optional; an empty function is skipped.
  if (OnPress) OnPress();
}

TColor TSmallButton::EditorColor() const {
  // Any parent that is not a cell editor, or no parent at all, gives clWindow.
  const auto* editor = dynamic_cast<const TCellEditor*>(parentWidget());
  return editor ? editor->Color() : clWindow;
}

int TSmallButton::ThemeState() const {
  if (pressed_) return theme::PBS_PRESSED;
  return hot_ ? theme::PBS_HOT : theme::PBS_NORMAL;
}

void TSmallButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  // Going through Press makes a mouse press behave exactly like a press made from code.
  Press();
  TCustomControl::MouseDown(button, shift, x, y);
}

void TSmallButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  // Only a button that is down reports a release, so a second mouse up, or one without a matching
  // down, tells OnRelease nothing.
  if (pressed_) {
    SetPressed(false);
    if (OnRelease) OnRelease();
  }
  TCustomControl::MouseUp(button, shift, x, y);
}

void TSmallButton::enterEvent(QEnterEvent* event) {
  SetHot(true);
  TCustomControl::enterEvent(event);
}

void TSmallButton::leaveEvent(QEvent* event) {
  SetHot(false);
  TCustomControl::leaveEvent(event);
}

void TSmallButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  Paint(canvas);
}

// ------------------------------------------------------------- execute button

TExecuteButton::TExecuteButton(QWidget* parent) : TSmallButton(parent) { resize(kExecuteButtonWidth, height()); }

void TExecuteButton::SetGlyph(const QImage& value) {
  glyph_ = value;
  update();
}

void TExecuteButton::Paint(TCanvas& canvas) {
  TRect rect = Rect(0, 0, width(), height());
  if (ThemesAvailable()) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    // The editor's colour goes under the themed face, so whatever the theme leaves undrawn matches
    // the editor.
    canvas.Brush.Color = EditorColor();
    canvas.FillRect(rect);
    TRect face = rect;
    // The face is grown by one pixel on each side, so its outermost edge lies outside the widget
    // and is clipped away.
    InflateRect(face, 1, 1);
    DrawThemedPart(this, canvas, face, theme::BP_PUSHBUTTON, ThemeState(), QStringLiteral("button"));
  } else if (!Pressed()) {
    DrawFrameControl(canvas, rect, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  } else {
    // Pressed without themes: a flat box in the face colour with a shadow outline replaces the
    // raised frame.
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = clBtnFace;
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(rect);
  }
  if (!glyph_.isNull())
    TDrawProvider::DrawAlphaBitmap(canvas, (width() - glyph_.width()) / 2, (height() - glyph_.height()) / 2, glyph_);
}

// ----------------------------------------------------------- drop-down button

TDropDownButton::TDropDownButton(QWidget* parent) : TSmallButton(parent) { resize(kDropDownButtonWidth, height()); }

void TDropDownButton::Paint(TCanvas& canvas) {
  TRect rect = Rect(0, 0, width(), height());
  if (ThemesAvailable())
    DrawThemedPart(this, canvas, rect, theme::CP_DROPDOWNBUTTON, ThemeState(), QStringLiteral("combobox"));
  else
    DrawFrameControl(canvas, rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (Pressed() ? DFCS_PUSHED : 0u));
}

}  // namespace controls
