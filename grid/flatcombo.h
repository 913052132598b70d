// A combo box drawn flat: a one-pixel frame that lights up while the mouse
// is over the control or it has the focus, and a drop button of its own.
// The grid's combo editor and the Unicode combo derive from it.
#pragma once

#include <QComboBox>

namespace grid {

class TPSGComboBox : public QComboBox {
 public:
  static constexpr int kMinButtonWidth = 14;
  static constexpr int kMaxButtonWidth = 32;

  explicit TPSGComboBox(QWidget* parent = nullptr);

  bool AutoFocus() const { return autoFocus_; }
  void SetAutoFocus(bool value) { autoFocus_ = value; }
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  bool Etched() const { return etched_; }
  void SetEtched(bool value);
  // Only widths 14..32 are taken; others are ignored.
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int value);
  bool FocusBorder() const { return focusBorder_; }
  void SetFocusBorder(bool value);
  // The width of the open list; 0 leaves it to the control.
  int DropWidth() const { return dropWidth_; }
  void SetDropWidth(int value);
  bool MouseInControl() const { return mouseInControl_; }
  // Whether the frame shows lit (sunken).
  bool FrameHot() const;
  bool DroppedDown() const { return droppedDown_; }
  // Open and close the list; the drop button follows.
  void showPopup() override;
  void hidePopup() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void DrawFrame(class QPainter& painter);
  void DrawButton(class QPainter& painter);

  bool autoFocus_ = false;
  bool flat_ = true;
  bool etched_ = false;
  bool mouseInControl_ = false;
  int buttonWidth_;
  bool focusBorder_ = false;
  int dropWidth_ = 0;
  bool droppedDown_ = false;
  QPalette enabledPalette_;  // the colours kept while the control is disabled
};

}  // namespace grid
