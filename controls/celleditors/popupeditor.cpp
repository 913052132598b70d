/*
 * Implements an editor with a small button at its right and a popup window, and the popup editor
 * built on it. The button editor takes the button and popup as its children, places the button
 * over the client's right edge on each resize and narrows the edit rectangle by its width.
 * Pressing the button calls ButtonPressed and releasing it fires OnButtonClick; the popup's accept
 * comes back to ItemAccepted, and any close unpresses the button. The popup editor opens the popup
 * from ButtonPressed through DropDown, where PreparePopup lets subclasses fill it. In the
 * drop-down list style it hides the line edit's text and paints the picked text itself.
 */
#include "controls/celleditors/popupeditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

namespace {

// The picked text keeps this far from the left of the face.
constexpr int kFaceTextIndent = 2;
// Equals the text editor's preview shift, so the painted face text starts where typed text would.
constexpr int kFacePreviewShift = 27;

}  // namespace

// -------------------------------------------------------- button cell editor

TCustomButtonCellEditor::TCustomButtonCellEditor(QWidget* parent)
    : TCustomButtonCellEditor(parent, std::make_unique<TExecuteButton>(), std::make_unique<TPopupView>()) {}

// The released objects become Qt children below, so the editor's lifetime governs theirs.
TCustomButtonCellEditor::TCustomButtonCellEditor(QWidget* parent, std::unique_ptr<TSmallButton> button,
                                                 std::unique_ptr<TPopupView> popup)
    : TTextualEditor(parent), button_(button.release()), popup_(popup.release()) {
  button_->setParent(this);
  button_->hide();  // until the editor has a size to place it by
  // Passing the popup's own window flags keeps it a separate top-level window instead of a child
  // widget.
  popup_->setParent(this, popup_->windowFlags());
  button_->OnPress = [this] { ButtonPressed(); };
  button_->OnRelease = [this] {
    if (OnButtonClick) OnButtonClick(this);
  };
  // Any close, accepted or not, lets the button up.
  popup_->OnClose = [this](QObject*) { button_->SetPressed(false); };
  popup_->OnAccept = [this](QObject*, const QString& text) { ItemAccepted(text); };
  // Needed again here: during the base constructor, EditRect still dispatched to the base version,
  // which leaves no room for the button.
  ApplyEditRect();
}

TRect TCustomButtonCellEditor::EditRect() const {
  TRect rect = TTextualEditor::EditRect();
  // For example, a 16-pixel button takes Right from 116 to 100.
  rect.Right -= button_->width();
  return rect;
}

void TCustomButtonCellEditor::ButtonPressed() {}

void TCustomButtonCellEditor::ItemAccepted(const QString& text) {
  // Closes first, then sets the text, which fires OnChange through textChanged; the button is then
  // reset to up and not hot.
  popup_->Close();
  SetText(text);
  button_->SetPressed(false);
  button_->SetHot(false);
}

void TCustomButtonCellEditor::resizeEvent(QResizeEvent* event) {
  GuardEventHandler([&] {
    const int border = BorderWidth();
    const TRect client = ClientRect();
    // In widget coordinates: from the top border down the client's height, with its right edge on
    // the client's right; it is shown only once it has this place.
    button_->setGeometry(border + client.Right - button_->width(), border, button_->width(), client.Bottom);
    button_->show();
    TTextualEditor::resizeEvent(event);
  });
}

void TCustomButtonCellEditor::enterEvent(QEnterEvent* event) {
  // The button lights while the pointer is anywhere over the editor, not only over the button.
  button_->SetHot(true);
  TTextualEditor::enterEvent(event);
}

void TCustomButtonCellEditor::leaveEvent(QEvent* event) {
  button_->SetHot(false);
  TTextualEditor::leaveEvent(event);
}

// --------------------------------------------------------------- popup editor

TPopupEditor::TPopupEditor(QWidget* parent) : TPopupEditor(parent, std::make_unique<TPopupView>()) {}

TPopupEditor::TPopupEditor(QWidget* parent, std::unique_ptr<TPopupView> popup)
    : TCustomButtonCellEditor(parent, std::make_unique<TDropDownButton>(), std::move(popup)) {
  // Repeated so that TPopupEditor::EditRect, dispatched only now, takes effect.
  ApplyEditRect();
}

void TPopupEditor::SetStyle(TDropDownStyle value) {
  style_ = value;
  setCursor(style_ == TDropDownStyle::dsDropDownList ? Qt::ArrowCursor : Qt::IBeamCursor);
  ApplyEditRect();
}

void TPopupEditor::SetHideFocus(bool value) {
  hideFocus_ = value;
  update();
}

bool TPopupEditor::TextEditable() const { return style_ != TDropDownStyle::dsDropDownList; }

TRect TPopupEditor::EditRect() const {
  // An empty rect hides the line edit's text (see ApplyEditRect), so only PaintFace's drawing
  // shows.
  if (style_ == TDropDownStyle::dsDropDownList) return {};
  return TCustomButtonCellEditor::EditRect();
}

void TPopupEditor::DropDown() {
  TPopupView& popup = PopupWindow();
  popup.SetFont(Font());
  // The popup takes the editor's width and keeps its own height; PreparePopup runs after font and
  // text, so a subclass can size it again.
  popup.resize(width(), popup.height());
  popup.SetText(Text());
  PreparePopup();
  // The editor's bottom-left corner in screen coordinates, with the popup placed one pixel further
  // left.
  const QPoint corner = mapToGlobal(QPoint(0, height()));
  popup.Popup(corner.x() - 1, corner.y());
}

void TPopupEditor::PreparePopup() {}

void TPopupEditor::ButtonPressed() { DropDown(); }

void TPopupEditor::PaintFace(TCanvas& canvas) {
  // Only the list style paints a face; the face leaves out the button's strip.
  if (style_ != TDropDownStyle::dsDropDownList) return;
  TRect face = ClientRect();
  face.Right -= Button().width();
  const bool highlighted = hasFocus() && !hideFocus_;
  canvas.Font = Font();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = highlighted ? clHighlight : Color();
  canvas.FillRect(face);
  if (highlighted) {
    canvas.Font.Color = clHighlightText;
    TRect focus = face;
    InflateRect(focus, -1, -1);
    TGraphicsProvider::DrawFocusFrame(canvas, focus, false);
  }
  TRect text = face;
  InflateRect(text, -Margin(), -Margin());
  // Inside the margin, the text starts 2 pixels in, or 29 with the preview box.
  text.Left += kFaceTextIndent + (ShowPreview() ? kFacePreviewShift : 0);
  TGraphicsProvider::DrawTextEx(canvas, text, Text(), false, VerticalAlignment(), Alignment());
}

void TPopupEditor::mouseMoveEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (style_ == TDropDownStyle::dsDropDownList) {
      setCursor(Qt::ArrowCursor);
      return;
    }
    TCustomButtonCellEditor::mouseMoveEvent(event);
  });
}

void TPopupEditor::mousePressEvent(QMouseEvent* event) {
  GuardEventHandler([&] {
    if (style_ == TDropDownStyle::dsDropDownList) {
      // A press anywhere on a list-style box takes the focus and opens the popup as if the button
      // had been pressed.
      setFocus(Qt::MouseFocusReason);
      Button().Press();
      return;
    }
    TCustomButtonCellEditor::mousePressEvent(event);
  });
}

void TPopupEditor::keyPressEvent(QKeyEvent* event) {
  GuardEventHandler([&] {
    TPopupView& popup = PopupWindow();
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    // F4 without Alt, or Alt with Up or Down, opens and closes the popup.
    const bool dropKey = (key == Qt::Key_F4 && !alt) || (alt && (key == Qt::Key_Down || key == Qt::Key_Up));
    if (!popup.Closed()) {
      if (key == Qt::Key_Escape) {
        popup.Close();
        event->accept();
        return;
      }
      // While the popup is open, Enter is the popup's and leaves the dialog
      // alone.
      if (key == Qt::Key_Return || key == Qt::Key_Enter || dropKey) {
        // A drop key while the popup is open closes it by taking the highlighted item, as Enter
        // does.
        popup.ChooseHot();
        event->accept();
        return;
      }
    } else if (dropKey) {
      Button().Press();
      // Press opens the popup through ButtonPressed; OpenedByKey is called only if it actually
      // opened.
      if (!popup.Closed()) popup.OpenedByKey();
      event->accept();
      return;
    }
    TCustomButtonCellEditor::keyPressEvent(event);
  });
}

void TPopupEditor::focusOutEvent(QFocusEvent* event) {
  GuardEventHandler([&] {
    // The focus moved on in the window (Tab, an accelerator, the program):
    // the popup would hold the mouse for a field the user has left. A
    // window that merely lost activation keeps it.
    const Qt::FocusReason reason = event->reason();
    // Activation and popup focus changes are skipped, since opening the popup itself moves focus
    // with PopupFocusReason.
    if (!PopupWindow().Closed() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      PopupWindow().Close();
    TCustomButtonCellEditor::focusOutEvent(event);
  });
}

}  // namespace controls
