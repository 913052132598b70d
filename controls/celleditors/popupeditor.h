// Text editors with a small button at their right edge: one whose button
// runs an action of the program, and one whose button drops a popup down
// under the editor (optionally with a text that can only be picked, not
// typed).
#pragma once

#include <memory>

#include "controls/celleditors/celleditor.h"
#include "controls/celleditors/smallbutton.h"
#include "controls/popupview.h"

namespace controls {

class TCustomButtonCellEditor : public TTextualEditor {
 public:
  // An editor with a push button.
  explicit TCustomButtonCellEditor(QWidget* parent = nullptr);

  TSmallButton& Button() { return *button_; }
  TPopupView& PopupWindow() { return *popup_; }

  // The text stops before the button.
  platform::ui::TRect EditRect() const override;

  // The button was clicked.
  platform::ui::TNotifyEvent OnButtonClick;

 protected:
  // An editor with `button` at its right and `popup` to show; the editor
  // owns both.
  TCustomButtonCellEditor(QWidget* parent, std::unique_ptr<TSmallButton> button, std::unique_ptr<TPopupView> popup);

  // The button went down; nothing here.
  virtual void ButtonPressed();
  // The popup accepted `text`: it closes, the editor takes the text and the
  // button comes up.
  virtual void ItemAccepted(const QString& text);

  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TSmallButton* button_;  // a child of the editor
  TPopupView* popup_;     // a window of its own, owned by the editor
};

enum class TDropDownStyle { dsDropDown, dsDropDownList };

class TPopupEditor : public TCustomButtonCellEditor {
 public:
  explicit TPopupEditor(QWidget* parent = nullptr);

  // dsDropDownList: the text can only be picked from the popup; a click
  // anywhere drops it down.
  TDropDownStyle Style() const { return style_; }
  void SetStyle(TDropDownStyle value);
  // Do not highlight a focused picked text.
  bool HideFocus() const { return hideFocus_; }
  void SetHideFocus(bool value);

  bool TextEditable() const override;
  platform::ui::TRect EditRect() const override;

  // Shows the popup under the editor, as wide as it, at the editor's text.
  void DropDown();

 protected:
  // An editor with the drop-down button and `popup`.
  TPopupEditor(QWidget* parent, std::unique_ptr<TPopupView> popup);

  // Readies the popup just before it shows; nothing here.
  virtual void PreparePopup();

  void ButtonPressed() override;
  void PaintFace(platform::ui::TCanvas& canvas) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The keyboard works the popup: F4, Alt+Down or Alt+Up opens it; while it is
  // open, Enter (or the opening key again) takes the highlighted entry, Esc
  // closes it and leaves the text as it was, and moving the focus away
  // closes it as Esc does.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TDropDownStyle style_ = TDropDownStyle::dsDropDown;
  bool hideFocus_ = false;
};

}  // namespace controls
