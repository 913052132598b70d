// An edit box with a small push button at its right end, and the unit edit
// that shows a unit after the value and pops up the list of units from its
// button. The grid's button editors derive from them.
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "grid/switchableedit.h"

namespace grid {

// A button that marks itself hot while the mouse is over it.
class TProSpeedButton : public QToolButton {
 public:
  explicit TProSpeedButton(QWidget* parent);
  bool Hot() const { return hot_; }

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  bool hot_ = false;
};

class TPsgEditBtn : public TSwitchableLineEdit {
 public:
  static constexpr int kButtonSize = 18;

  explicit TPsgEditBtn(QWidget* parent = nullptr);

  bool RightAlign() const { return rightAlign_; }
  void SetRightAlign(bool value);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int value);
  QString ButtonCaption() const { return button_->text(); }
  void SetButtonCaption(const QString& value) { button_->setText(value); }
  TProSpeedButton* Button() const { return button_; }

  // The button was pressed (or F4 typed).
  std::function<void(QObject* Sender)> OnClickBtn;

  // Fires OnClickBtn; the unit edit opens its unit menu instead.
  virtual void ClickButton();

  // The font's height plus a quarter of the smaller of the application's
  // and this font's heights; the edit is never made lower than that.
  int MinimumEditHeight() const;

 protected:
  // Pixels kept free left of the button for a unit text.
  virtual int UnitSpace() const { return 0; }
  void PlaceButton();

  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
 private:
  TProSpeedButton* button_;
  bool rightAlign_ = false;
  int buttonWidth_ = kButtonSize;
  bool mousePressFocus_ = false;
};

class TPsgUnitEditBtn : public TPsgEditBtn {
 public:
  static constexpr int kDefaultUnitSpace = 20;

  explicit TPsgUnitEditBtn(QWidget* parent = nullptr);

  const QString& UnitID() const { return unitID_; }
  void SetUnitID(const QString& value);
  const QStringList& Units() const { return units_; }
  void SetUnits(const QStringList& value) { units_ = value; }
  void SetUnitSpace(int value);
  int UnitSpace() const override { return unitSpace_; }

  // Pops up one item per unit at the control's lower right corner; the
  // chosen one becomes UnitID.
  void ClickButton() override;
  // Where the menu opens, in screen coordinates.
  QPoint MenuPosition() const;

  // Replaces the modal menu run, for tests: gets the unit texts and the
  // position, answers the chosen index or -1.
  std::function<int(const QStringList& units, QPoint at)> RunMenu;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString unitID_;
  QStringList units_;
  int unitSpace_ = kDefaultUnitSpace;
};

}  // namespace grid
