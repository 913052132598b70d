// An edit box with an up/down button pair that edits an integer, a number,
// a date or a time and steps it with the buttons, the arrow keys or the
// wheel. The buttons repeat their click while held down. The grid's spin
// editor derives from it.
#pragma once

#include <QLineEdit>
#include <QTime>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "grid/editwithbutton.h"
#include "platform/ui/datetime.h"

namespace grid {

using platform::ui::TDateTime;

enum class TPsgSpinType { sptNormal, sptFloat, sptDate, sptTime };
enum class TSpinDirection { spVertical, spHorizontal };

// The user's short date format with numeric months and four-digit years,
// so that a date written by an editor reads back as the same day.
QString EditorDateFormat();
QString EditorDateText(TDateTime date);
// A time of day as the fraction of a day, and back (to the second).
TDateTime TimeOfDay(const QTime& time);
QTime ToQTime(TDateTime time);

// A button that clicks again while it is held: first after 400 ms, then
// every 100 ms. Without a glyph it draws an arrow.
class TProTimerSpeedButton : public TProSpeedButton {
 public:
  static constexpr int kFirstRepeatMs = 400;
  static constexpr int kRepeatMs = 100;

  explicit TProTimerSpeedButton(QWidget* parent);
  // 0 left, 1 right, 2 up, 3 down.
  void SetArrow(int arrow);
  // A transparent button paints its arrow only: whatever lies behind it
  // shows through in place of the button face.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool transparent_ = false;
};

// The up and the down button of a spin edit, stacked or side by side.
class TPsgSpinButton : public QWidget {
 public:
  explicit TPsgSpinButton(QWidget* parent);

  TProTimerSpeedButton* UpButton() const { return up_; }
  TProTimerSpeedButton* DownButton() const { return down_; }
  TSpinDirection Direction() const { return direction_; }
  // Width 15 with arrows up and down, or width 20 with right and left arrows.
  void SetDirection(TSpinDirection value);
  // The control that takes the focus when a button is pressed.
  QWidget* FocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* value) { focusControl_ = value; }
  void SetFlat(bool value);
  void SetTransparent(bool value);

  std::function<void()> OnUpClick;
  std::function<void()> OnDownClick;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Layout();
  void Pressed(TProTimerSpeedButton* button);

  TProTimerSpeedButton* up_;
  TProTimerSpeedButton* down_;
  TSpinDirection direction_ = TSpinDirection::spVertical;
  QWidget* focusControl_ = nullptr;
};

class TPsgSpinEdit : public TSwitchableLineEdit {
 public:
  static constexpr int kButtonWidth = 15;

  explicit TPsgSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return minValue_; }
  void SetMinValue(int value) { minValue_ = value; }
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value) { maxValue_ = value; }
  double MinFloatValue() const { return minFloatValue_; }
  void SetMinFloatValue(double value) { minFloatValue_ = value; }
  double MaxFloatValue() const { return maxFloatValue_; }
  void SetMaxFloatValue(double value) { maxFloatValue_ = value; }
  TDateTime MinDateValue() const { return minDateValue_; }
  void SetMinDateValue(TDateTime value) { minDateValue_ = value; }
  TDateTime MaxDateValue() const { return maxDateValue_; }
  void SetMaxDateValue(TDateTime value) { maxDateValue_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  double IncrementFloat() const { return incrementFloat_; }
  void SetIncrementFloat(double value) { incrementFloat_ = value; }
  TSpinDirection Direction() const { return button_->Direction(); }
  void SetDirection(TSpinDirection value);
  bool ReturnIsTab() const { return returnIsTab_; }
  void SetReturnIsTab(bool value) { returnIsTab_ = value; }
  bool SpinFlat() const { return spinFlat_; }
  void SetSpinFlat(bool value);
  bool SpinTransparent() const { return spinTransparent_; }
  void SetSpinTransparent(bool value);
  // Whether entering the edit selects its whole text; a left mouse press
  // into an editable edit places the caret instead.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  TPsgSpinButton* SpinButton() const { return button_; }

  TPsgSpinType SpinType() const { return spinType_; }
  // Stores the type, then writes the current value back in the new type's
  // form ("5" becomes "5.00" as a float with two decimals). A text the new
  // type cannot read is left as it is.
  void SetSpinType(TPsgSpinType value);
  // Decimals shown for sptFloat; 0 is the free format.
  int Precision() const { return precision_; }
  void SetPrecision(int value);

  // The value of the text; raises platform::EConvertError for a text that
  // does not read as one. The Try forms answer nothing instead.
  int Value() const;
  std::optional<int> TryValue() const;
  // Clamped to MinValue..MaxValue unless the two are equal.
  void SetValue(int value);
  double FloatValue() const;
  std::optional<double> TryFloatValue() const;
  void SetFloatValue(double value);
  // The text read in the user's short date format, or as a time of day.
  TDateTime DateValue() const;
  std::optional<TDateTime> TryDateValue() const;
  void SetDateValue(TDateTime value);
  TDateTime TimeValue() const;
  std::optional<TDateTime> TryTimeValue() const;
  void SetTimeValue(TDateTime value);

  // One step up or down by the spin type (for dates and times: the field
  // the caret is in). A read-only edit, or a text that is no value of the
  // type, only beeps.
  virtual void UpClick();
  virtual void DownClick();
  // Whether a typed character may go in at the caret.
  virtual bool IsValidChar(QChar key);

  // The text of the current value in the current type, within the limits;
  // nothing when the text is no value of the type.
  std::optional<QString> NormalisedText() const;

  // The time text the spin edit writes and reads.
  static QString TimeText(TDateTime time);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
 private:
  void Step(int sign);
  void StepDate(int sign);
  void StepTime(int sign);
  void PlaceButton();
  // Writes this edit's value, read as `type`, into `target`; false when unreadable.
  bool WriteValueTo(TPsgSpinEdit& target, TPsgSpinType type) const;

  TPsgSpinButton* button_;
  int minValue_ = 0;
  int maxValue_ = 100;
  double minFloatValue_ = 0.0;
  double maxFloatValue_ = 100.0;
  TDateTime minDateValue_ = 0.0;
  TDateTime maxDateValue_ = 0.0;
  int increment_ = 1;
  double incrementFloat_ = 1.0;
  TPsgSpinType spinType_ = TPsgSpinType::sptNormal;
  int precision_ = 0;
  bool returnIsTab_ = false;
  bool spinFlat_ = false;
  bool spinTransparent_ = false;
  bool autoSelect_ = true;
  bool mouseEntry_ = false;
};

}  // namespace grid
