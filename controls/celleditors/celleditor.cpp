/*
 * Implements the cell editors on top of QLineEdit. The base editor keeps alignment, margin,
 * border, colour and font, and each change runs ApplyEditRect, which turns the client-coordinate
 * EditRect into Qt text margins so the line edit draws its text only there. Painting lets
 * QLineEdit draw first, then adds the single border as a themed part or a sunken edge, and calls
 * PaintFace in client coordinates, clipped to the client area. The text editor moves the edit
 * rectangle right for the preview box and paints that box with a black frame for
 * OnCustomPreviewDraw to fill. It also selects the whole text on a press at the left edge and
 * passes Enter on to the dialog.
 */
#include "controls/celleditors/celleditor.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/themessupport.h"
#include "platform/theme/theme.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/frames.h"
#include "platform/ui/resources.h"
#include "platform/ui/textconvert.h"

namespace controls {

using namespace platform::ui;
namespace theme = platform::theme;

namespace {

constexpr int kDefaultWidth = 121;
constexpr int kDefaultHeight = 20;
constexpr int kSunkenBorder = 2;
constexpr int kThemedBorder = 1;
// The text keeps this far from the left margin, and one pixel from the right.
constexpr int kTextIndent = 2;
// The preview box and the gap after it push the text this far right.
constexpr int kPreviewShift = 27;
// The preview box's outer width; the box starts at x = 1, so its frame spans 1 to 21 in client
// coordinates.
constexpr int kPreviewWidth = 20;
// Within this many pixels of the left edge the pointer selects the whole text.
constexpr int kSelectAllEdge = 2;

// A value the switch does not name falls through to centred, as taCenter does.
Qt::Alignment QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taLeftJustify: return Qt::AlignLeft;
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: break;
  }
  return Qt::AlignHCenter;
}

}  // namespace

// ---------------------------------------------------------------- cell editor

TCellEditor::TCellEditor(QWidget* parent) : QLineEdit(parent) {
  // Registers the reversed arrow under crReversedArrow so that TTextualEditor::mouseMoveEvent can
  // show it at the left edge.
  SetScreenCursor(crReversedArrow, LoadCursorResource(QStringLiteral("REVERSEDARROW")));
  // The line edit draws no frame of its own; paintEvent draws the border, and BorderWidth reserves
  // room for it.
  setFrame(false);
  setFocusPolicy(Qt::StrongFocus);
  resize(kDefaultWidth, kDefaultHeight);
  // The events are the user's code; what they raise is reported, not let
  // loose through Qt's signal dispatch.
  platform::ui::GuardedConnect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
  platform::ui::GuardedConnect(this, &QLineEdit::textEdited, this, [this] {
    if (OnEdit) OnEdit(this);
  });
  // Pushes the default font and colour into the widget's font and palette before any setter runs;
  // SetFont also places the text through ApplyEditRect.
  SetFont(font_);
  SetColor(color_);
}

void TCellEditor::SetAlignment(TAlignment value) {
  alignment_ = value;
  ApplyEditRect();
}

void TCellEditor::SetVerticalAlignment(TVerticalAlignment value) {
  verticalAlignment_ = value;
  ApplyEditRect();
}

void TCellEditor::SetMargin(int value) {
  margin_ = value;
  ApplyEditRect();
}

void TCellEditor::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  ApplyEditRect();
}

void TCellEditor::SetColor(TColor value) {
  color_ = value;
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(color_));
  setPalette(colours);
}

void TCellEditor::SetFont(const TFont& value) {
  font_ = value;
  setFont(font_.ToQFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Text, ToQColor(font_.Color));
  setPalette(colours);
  ApplyEditRect();
}

bool TCellEditor::TextEditable() const { return true; }

bool TCellEditor::AsBoolean() const { return StrToBool(Text()); }
TDateTime TCellEditor::AsDateTime() const { return StrToDateTime(Text()); }
double TCellEditor::AsFloat() const { return StrToFloat(Text()); }
int TCellEditor::AsInteger() const { return StrToInt(Text()); }
void TCellEditor::SetAsBoolean(bool value) { SetText(BoolToStr(value)); }
void TCellEditor::SetAsDateTime(TDateTime value) { SetText(DateTimeToStr(value)); }
void TCellEditor::SetAsFloat(double value) { SetText(FloatToStr(value)); }
void TCellEditor::SetAsInteger(int value) { SetText(QString::number(value)); }

void TCellEditor::CaretToEnd() {}
void TCellEditor::Clear() {}
void TCellEditor::SelectAll() {}

int TCellEditor::BorderWidth() const {
  if (borderStyle_ == TBorderStyle::bsNone) return 0;
  return ThemesAvailable() ? kThemedBorder : kSunkenBorder;
}

// The widget less the border on each side, with its origin at 0,0 and never negative; a 121x20
// editor with the sunken border gives 0,0,117,16.
TRect TCellEditor::ClientRect() const {
  const int border = BorderWidth();
  return Rect(0, 0, std::max(0, width() - 2 * border), std::max(0, height() - 2 * border));
}

TRect TCellEditor::EditRect() const {
  const TRect client = ClientRect();
  const int textHeight = QFontMetrics(font()).height();
  TRect rect;
  rect.Left = margin_ + kTextIndent;
  rect.Right = client.Right - (margin_ + 1);
  switch (verticalAlignment_) {
    case TVerticalAlignment::vaTop: rect.Top = margin_; break;
    // Centres on the client's middle row: with a client bottom of 16 and a 13-pixel font, Top =
    // 15/2 − 13/2 = 7 − 6 = 1 and Bottom = 14.
    case TVerticalAlignment::vaMiddle: rect.Top = (client.Bottom - 1) / 2 - textHeight / 2; break;
    case TVerticalAlignment::vaBottom: rect.Top = client.Bottom - margin_ - textHeight; break;
  }
  rect.Bottom = rect.Top + textHeight;
  return rect;
}

void TCellEditor::ApplyEditRect() {
  // Qt centres the text vertically inside the margins, which EditRect has already cut to one line.
  setAlignment(QtAlignment(alignment_) | Qt::AlignVCenter);
  const TRect rect = EditRect();
  const int border = BorderWidth();
  // An empty rect, such as the drop-down list style's EditRect, gives margins as large as the
  // widget, so QLineEdit has no room for its text and only PaintFace shows.
  if (rect.IsEmpty()) {
    // Nothing of the text shows.
    setTextMargins(width(), height(), 0, 0);
  } else {
    // Adds the border to the rect's top left and takes the rest from the widget's size: border 2
    // and rect 2,1,116,14 in a 121x20 widget give margins 4,3,3,4.
    setTextMargins(border + rect.Left, border + rect.Top, width() - border - rect.Right,
                   height() - border - rect.Bottom);
  }
  update();
}

QPoint TCellEditor::ClientPoint(const QPointF& widgetPoint) const {
  const int border = BorderWidth();
  return widgetPoint.toPoint() - QPoint(border, border);
}

void TCellEditor::PaintFace(TCanvas&) {}

void TCellEditor::paintEvent(QPaintEvent* event) {
  // QLineEdit paints its text first, so the border and PaintFace are drawn over it and can cover
  // the whole client area.
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  TCanvas canvas(painter);
  TRect frame = Rect(0, 0, width(), height());
  if (borderStyle_ == TBorderStyle::bsSingle) {
    if (ThemesAvailable())
      DrawThemedPart(this, canvas, frame, theme::EP_EDITTEXT, theme::ETS_NORMAL, QStringLiteral("edit"));
    else
      DrawEdge(canvas, frame, EDGE_SUNKEN, BF_RECT);
  }
  const int border = BorderWidth();
  // From here the painter works in client coordinates, and the clip keeps PaintFace off the
  // border.
  painter.translate(border, border);
  canvas.IntersectClipRect(ClientRect());
  PaintFace(canvas);
}

void TCellEditor::resizeEvent(QResizeEvent* event) {
  GuardEventHandler([&] {
    QLineEdit::resizeEvent(event);
    // The margins depend on the width and height, so they are worked out again after Qt has
    // resized the widget.
    ApplyEditRect();
  });
}

// ------------------------------------------------------------- textual editor

TTextualEditor::TTextualEditor(QWidget* parent) : TCellEditor(parent) {}

void TTextualEditor::SetShowPreview(bool value) {
  showPreview_ = value;
  ApplyEditRect();
}

// Moves the caret to the end without selecting anything.
void TTextualEditor::CaretToEnd() { end(false); }
void TTextualEditor::Clear() { clear(); }
void TTextualEditor::SelectAll() { selectAll(); }

TRect TTextualEditor::EditRect() const {
  TRect rect = TCellEditor::EditRect();
  // Only the left edge moves: with margin 0, the text starts 2 + 27 = 29 pixels from the client's
  // left.
  if (showPreview_) rect.Left += kPreviewShift;
  return rect;
}

void TTextualEditor::DrawPreview(TCanvas& canvas, const TRect& previewRect) {
  if (OnCustomPreviewDraw) OnCustomPreviewDraw(this, canvas, previewRect);
}

void TTextualEditor::paintEvent(QPaintEvent* event) {
  TCellEditor::paintEvent(event);
  if (!showPreview_) return;
  QPainter painter(this);
  TCanvas canvas(painter);
  const int border = BorderWidth();
  painter.translate(border, border);
  // The box runs from x = 1 to 21 and from y = 1 to one short of the client's bottom; the black
  // frame takes its outer pixels, and after InflateRect the event draws inside 2,2,20,bottom − 2.
  TRect box = Rect(1, 1, 1 + kPreviewWidth, ClientRect().Bottom - 1);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clBlack;
  canvas.FrameRect(box);
  InflateRect(box, -1, -1);
  // DrawPreview can run the user's handler, so it is guarded; the painter is still translated to
  // client coordinates for it.
  GuardEventHandler([&] { DrawPreview(canvas, box); });
}

void TTextualEditor::mouseMoveEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (ClientPoint(event->position()).x() < kSelectAllEdge) setCursor(ScreenCursor(crReversedArrow));
    else setCursor(Qt::IBeamCursor);
    TCellEditor::mouseMoveEvent(event);
  });
}

void TTextualEditor::mousePressEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    // A press at client x 0 or 1 selects everything and is not passed on, so the line edit neither
    // moves the caret nor starts a drag selection there.
    if (ClientPoint(event->position()).x() < kSelectAllEdge) {
      SelectAll();
      return;
    }
    TCellEditor::mousePressEvent(event);
  });
}

void TTextualEditor::keyPressEvent(QKeyEvent* event) {
  GuardEventHandler([&] {
    // Enter types nothing into a field: it goes on to the dialog, whose
    // default button it presses. Typing into an editor whose text is not for
    // typing is swallowed; Esc still leaves the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      // Ignoring lets the key travel up to the parent dialog.
      event->ignore();
      return;
    }
    if (!TextEditable()) {
      // Accepting keeps the key here; Escape stays unaccepted so that it reaches the dialog.
      event->setAccepted(event->key() != Qt::Key_Escape);
      return;
    }
    TCellEditor::keyPressEvent(event);
  });
}

void TTextualEditor::focusInEvent(QFocusEvent* event) {
  GuardEventHandler([&] {
    TCellEditor::focusInEvent(event);
    // Runs after the base handler has taken the focus.
    if (autoSelect_) SelectAll();
  });
}

}  // namespace controls
