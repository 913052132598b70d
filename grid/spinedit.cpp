/*
 * Implements a line edit with an attached pair of auto-repeating arrow buttons, which reads its
 * text as an integer, a float, a date or a time and steps that value. The button pair calls back
 * into the edit through OnUpClick and OnDownClick. Those, the arrow keys and the wheel all end in
 * Step, which reads the text with the matching Try reader, adds the increment and writes the
 * result back through the clamping setter. Typed characters are filtered one at a time by
 * IsValidChar, and the focus events decide whether the text is selected. The value lives only in
 * the text: each setter formats into it and each reader parses it again.
 */
#include "grid/spinedit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTime>
#include <QTimer>
#include <cmath>

#include "grid/floatformat.h"
#include "grid/griddates.h"
#include "platform/exception/exception.h"
#include "platform/ui/editwindow.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/formatsettings.h"

namespace grid {
namespace {

constexpr QChar kTimeSeparator = QLatin1Char(':');
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
constexpr double kSecondsPerDay = 86400.0;

template <class T>
T Clamp(T value, T min, T max) {
  // Equal limits mean no limit at all.
  if (min == max) return value;
  if (value < min) return min;
  if (value > max) return max;
  return value;
}


// The number of the separators before `pos` in `text`.
int FieldAt(const QString& text, int pos, QChar separator) {
  int field = 0;
  // Counts only separators before the caret, so a caret just after a separator is in the next
  // field: in "12/05/2024" a caret at 3 gives field 1.
  for (int i = 0; i < pos && i < text.size(); ++i)
    if (text[i] == separator) ++field;
  return field;
}

}  // namespace

QString EditorDateFormat() {
  QString format = platform::ui::LocaleFormatSettings().ShortDateFormat;
  // Three or more Ms are month names, so they become MM and the month is written as a number: "d
  // MMMM yyyy" becomes "d MM yyyy".
  format.replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("MM"));
  // One or two ys with no y on either side become yyyy, and the character before them is kept
  // through \1: "dd.MM.yy" becomes "dd.MM.yyyy", while yyyy stays as it is.
  format.replace(QRegularExpression(QStringLiteral("(^|[^y])y{1,2}(?!y)")), QStringLiteral("\\1yyyy"));
  return format;
}

// Milliseconds are divided down to seconds, then to a fraction of the day: 12:00:00 gives 0.5.
TDateTime TimeOfDay(const QTime& time) { return time.msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay; }

QTime ToQTime(TDateTime time) {
  // Only the part after the whole days is used, so the date part is ignored; floor keeps the
  // fraction in [0,1) for negative values too.
  const double fraction = time - std::floor(time);
  // Rounds to the nearest second and wraps 86400 back to 0, so 23:59:59.6 becomes 00:00:00.
  const int seconds = static_cast<int>(std::lround(fraction * kSecondsPerDay)) % static_cast<int>(kSecondsPerDay);
  return QTime(0, 0).addSecs(seconds);
}

QString EditorDateText(TDateTime date) { return QLocale().toString(platform::ui::ToQDate(date), EditorDateFormat()); }

// ---------------------------------------------------------------- buttons

TProTimerSpeedButton::TProTimerSpeedButton(QWidget* parent) : TProSpeedButton(parent) {
  // Qt's auto-repeat makes a held button emit clicked again, after kFirstRepeatMs and then every
  // kRepeatMs.
  setAutoRepeat(true);
  setAutoRepeatDelay(kFirstRepeatMs);
  setAutoRepeatInterval(kRepeatMs);
}

void TProTimerSpeedButton::SetArrow(int arrow) {
  static constexpr Qt::ArrowType kArrows[] = {Qt::LeftArrow, Qt::RightArrow, Qt::UpArrow, Qt::DownArrow};
  setArrowType(kArrows[arrow]);
}

void TProTimerSpeedButton::SetTransparent(bool value) {
  transparent_ = value;
  // Repaints at once, so the change shows without waiting for another paint.
  update();
}

void TProTimerSpeedButton::paintEvent(QPaintEvent* e) {
  if (!transparent_) {
    QToolButton::paintEvent(e);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionToolButton option;
  initStyleOption(&option);
  // Without a raised, sunk or checked state the style leaves the face
  // unpainted and draws the arrow alone.
  option.state &= ~(QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_On);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

TPsgSpinButton::TPsgSpinButton(QWidget* parent)
    : QWidget(parent), up_(new TProTimerSpeedButton(this)), down_(new TProTimerSpeedButton(this)) {
  resize(15, 25);
  SetDirection(TSpinDirection::spVertical);
  using platform::ui::GuardedConnect;
  // pressed fires at the start of a press, before the first click, so the focus moves to the edit
  // before the first step.
  GuardedConnect(up_, &QToolButton::pressed, this, [this] { Pressed(up_); });
  GuardedConnect(down_, &QToolButton::pressed, this, [this] { Pressed(down_); });
  // Auto-repeat clicks arrive as clicked() while the button is held.
  GuardedConnect(up_, &QToolButton::clicked, this, [this] {
    // The callbacks may be left empty, and a click then does nothing.
    if (OnUpClick) OnUpClick();
  });
  GuardedConnect(down_, &QToolButton::clicked, this, [this] {
    if (OnDownClick) OnDownClick();
  });
}

void TPsgSpinButton::SetDirection(TSpinDirection value) {
  direction_ = value;
  const bool vertical = value == TSpinDirection::spVertical;
  // Vertical uses the up (2) and down (3) arrows; horizontal gives the up button the right arrow
  // (1) and the down button the left arrow (0).
  up_->SetArrow(vertical ? 2 : 1);
  down_->SetArrow(vertical ? 3 : 0);
  resize(vertical ? 15 : 20, height());
  Layout();
}

void TPsgSpinButton::SetFlat(bool value) {
  up_->setAutoRaise(value);
  down_->setAutoRaise(value);
}

void TPsgSpinButton::SetTransparent(bool value) {
  up_->SetTransparent(value);
  down_->SetTransparent(value);
}

void TPsgSpinButton::resizeEvent(QResizeEvent*) { Layout(); }

void TPsgSpinButton::Layout() {
  const int w = width(), h = height();
  if (direction_ == TSpinDirection::spVertical) {
    // Below the minimum width the two buttons keep their previous geometry.
    if (w < 15) return;
    const int half = h / 2;
    up_->setGeometry(0, 0, w, half);
    // The lower button starts one pixel higher and is one pixel taller, so they share a row: at
    // height 25 the up button covers rows 0 to 11 and the down button rows 11 to 24.
    down_->setGeometry(0, half - 1, w, h - half + 1);
  } else {
    if (w < 20) return;
    const int half = w / 2;
    // Side by side, the down button is on the left and the up button starts one pixel past the
    // middle: at width 20 down covers 0 to 9 and up covers 11 to 19.
    down_->setGeometry(0, 0, half, h);
    up_->setGeometry(half + 1, 0, w - half - 1, h);
  }
}

void TPsgSpinButton::Pressed(TProTimerSpeedButton*) {
  // Focus is given only when the control lacks it, and with the mouse reason, so the edit's
  // focusInEvent treats the press as a mouse entry.
  if (focusControl_ && !focusControl_->hasFocus()) focusControl_->setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------------- spin edit

TPsgSpinEdit::TPsgSpinEdit(QWidget* parent) : TSwitchableLineEdit(parent), button_(new TPsgSpinButton(this)) {
  // The height 17 is only a start; PlaceButton stretches the button to the edit's height.
  button_->resize(kButtonWidth, 17);
  // The edit is both the focus control and the target of the two click callbacks, so button clicks
  // step this edit.
  button_->SetFocusControl(this);
  button_->OnUpClick = [this] { UpClick(); };
  button_->OnDownClick = [this] { DownClick(); };
  // Starts with "0", which reads as a value of the default integer type.
  setText(QStringLiteral("0"));
  PlaceButton();
}

void TPsgSpinEdit::SetDirection(TSpinDirection value) {
  button_->SetDirection(value);
  PlaceButton();
}

void TPsgSpinEdit::SetSpinFlat(bool value) {
  spinFlat_ = value;
  button_->SetFlat(value);
}

void TPsgSpinEdit::SetSpinTransparent(bool value) {
  spinTransparent_ = value;
  button_->SetTransparent(value);
}

void TPsgSpinEdit::PlaceButton() {
  const int w = button_->width();
  // The button sits flush right over the full height, and the right text margin keeps the text
  // from running under it.
  button_->setGeometry(width() - w, 0, w, height());
  setTextMargins(0, 0, w, 0);
}

void TPsgSpinEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  PlaceButton();
}

// ---------------------------------------------------------------- values

std::optional<int> TPsgSpinEdit::TryValue() const {
  bool ok = false;
  // Surrounding spaces are ignored; toInt fails on any other character and on a number outside
  // int.
  const int value = text().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

int TPsgSpinEdit::Value() const {
  if (auto value = TryValue()) return *value;
  // The message quotes the text as it stands, untrimmed.
  throw platform::EConvertError("'" + text().toStdString() + "' is not a valid integer value");
}

void TPsgSpinEdit::SetValue(int value) {
  setText(QString::number(Clamp(value, minValue_, maxValue_)));
  // With editorEnabled_ off, the whole new text is selected.
  if (!editorEnabled_) selectAll();
}

std::optional<double> TPsgSpinEdit::TryFloatValue() const {
  const platform::ui::TFormatSettings format = platform::ui::LocaleFormatSettings();
  QString t = text().trimmed();
  t.replace(format.DecimalSeparator, QLatin1Char('.'));
  bool ok = false;
  const double value = t.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

double TPsgSpinEdit::FloatValue() const {
  if (auto value = TryFloatValue()) return *value;
  throw platform::EConvertError("'" + text().toStdString() + "' is not a valid floating point value");
}

void TPsgSpinEdit::SetFloatValue(double value) {
  value = Clamp(value, minFloatValue_, maxFloatValue_);
  if (precision_ > 0) {
    const QChar separator = platform::ui::LocaleFormatSettings().DecimalSeparator;
    // A positive precision writes exactly that many decimals with the user's separator: 2.5 at
    // precision 2 gives "2.50", or "2,50" with a comma separator.
    setText(QString::number(value, 'f', precision_).replace(QLatin1Char('.'), separator));
  } else {
    setText(FloatToStr(value));
  }
}

std::optional<TDateTime> TPsgSpinEdit::TryDateValue() const {
  TDateTime date = 0;
  if (!TryParseDate(text().trimmed(), date)) return std::nullopt;
  return date;
}

TDateTime TPsgSpinEdit::DateValue() const {
  if (auto value = TryDateValue()) return *value;
  throw platform::EConvertError("'" + text().toStdString() + "' is not a valid date");
}

// Both date limits default to 0, so dates are not clamped until a limit is set.
void TPsgSpinEdit::SetDateValue(TDateTime value) { setText(EditorDateText(Clamp(value, minDateValue_, maxDateValue_))); }

QString TPsgSpinEdit::TimeText(TDateTime time) { return ToQTime(time).toString(kTimeFormat); }

std::optional<TDateTime> TPsgSpinEdit::TryTimeValue() const {
  const QString t = text().trimmed();
  // Hours, minutes and seconds of one or two digits each are tried first, then the form without
  // seconds: "9:5" reads as 09:05:00.
  QTime time = QTime::fromString(t, QStringLiteral("H:m:s"));
  if (!time.isValid()) time = QTime::fromString(t, QStringLiteral("H:m"));
  if (!time.isValid()) return std::nullopt;
  // Only the time of day comes back, so the result lies in [0,1).
  return TimeOfDay(time);
}

TDateTime TPsgSpinEdit::TimeValue() const {
  if (auto value = TryTimeValue()) return *value;
  throw platform::EConvertError("'" + text().toStdString() + "' is not a valid time");
}

// Times are clamped against the date limits, so a time limit is a fraction of a day.
void TPsgSpinEdit::SetTimeValue(TDateTime value) { setText(TimeText(Clamp(value, minDateValue_, maxDateValue_))); }

std::optional<QString> TPsgSpinEdit::NormalisedText() const {
  // Formats into a scratch edit so that this edit's text stays as it is.
  TPsgSpinEdit probe;
  // The probe takes this edit's limits and precision, so its clamping and formatting match; its
  // own type does not matter because WriteValueTo is told the type.
  probe.minValue_ = minValue_;
  probe.maxValue_ = maxValue_;
  probe.minFloatValue_ = minFloatValue_;
  probe.maxFloatValue_ = maxFloatValue_;
  probe.minDateValue_ = minDateValue_;
  probe.maxDateValue_ = maxDateValue_;
  probe.precision_ = precision_;
  if (!WriteValueTo(probe, spinType_)) return std::nullopt;
  return probe.text();
}

// Reads with this edit's Try reader for `type`, then writes through the target's setter, which
// clamps to the target's limits and formats the text.
bool TPsgSpinEdit::WriteValueTo(TPsgSpinEdit& target, TPsgSpinType type) const {
  switch (type) {
    case TPsgSpinType::sptNormal:
      if (auto v = TryValue()) target.SetValue(*v);
      else return false;
      break;
    case TPsgSpinType::sptFloat:
      if (auto v = TryFloatValue()) target.SetFloatValue(*v);
      else return false;
      break;
    case TPsgSpinType::sptDate:
      if (auto v = TryDateValue()) target.SetDateValue(*v);
      else return false;
      break;
    case TPsgSpinType::sptTime:
      if (auto v = TryTimeValue()) target.SetTimeValue(*v);
      else return false;
      break;
  }
  return true;
}

void TPsgSpinEdit::SetSpinType(TPsgSpinType value) {
  spinType_ = value;
  if (auto normalised = NormalisedText()) setText(*normalised);
}

void TPsgSpinEdit::SetPrecision(int value) {
  precision_ = value;
  // Only the float form shows decimals, so other types keep their text.
  if (spinType_ != TPsgSpinType::sptFloat) return;
  if (auto normalised = NormalisedText()) setText(*normalised);
}

// ---------------------------------------------------------------- steps

void TPsgSpinEdit::UpClick() { Step(1); }
void TPsgSpinEdit::DownClick() { Step(-1); }

void TPsgSpinEdit::Step(int sign) {
  if (isReadOnly()) {
    QApplication::beep();
    return;
  }
  switch (spinType_) {
    case TPsgSpinType::sptNormal:
      // The step is increment_ times the sign, clamped by SetValue: 99 plus 5 with limits 0 to 100
      // gives 100.
      if (auto v = TryValue()) SetValue(*v + sign * increment_);
      else QApplication::beep();
      break;
    case TPsgSpinType::sptFloat:
      if (auto v = TryFloatValue()) SetFloatValue(*v + sign * incrementFloat_);
      else QApplication::beep();
      break;
    case TPsgSpinType::sptDate: StepDate(sign); break;
    case TPsgSpinType::sptTime: StepTime(sign); break;
  }
}

void TPsgSpinEdit::StepDate(int sign) {
  const auto date = TryDateValue();
  if (!date) {
    QApplication::beep();
    return;
  }
  // The caret is saved first, because setText moves it to the end; it is put back afterwards so
  // repeated steps keep working on the same field.
  const int caret = cursorPosition();
  const QChar separator = platform::ui::LocaleFormatSettings().DateSeparator;
  // From 29 February the year step lands on 28 February.
  switch (FieldAt(text(), caret, separator)) {
    case 0: SetDateValue(*date + sign); break;
    case 1: SetDateValue(AddToDate(0, sign, 0, 0, *date)); break;
    default: SetDateValue(AddToDate(sign, 0, 0, 0, *date)); break;
  }
  setCursorPosition(caret);
}

void TPsgSpinEdit::StepTime(int sign) {
  const auto time = TryTimeValue();
  if (!time) {
    QApplication::beep();
    return;
  }
  const int caret = cursorPosition();
  static constexpr double kSteps[] = {3600.0, 60.0, 1.0};
  // A caret in field 0 steps an hour, in field 1 a minute and in field 2 a second; min keeps the
  // index inside the table.
  const int field = std::min(FieldAt(text(), caret, kTimeSeparator), 2);
  // The current time is rounded to whole seconds before the step.
  double seconds = std::lround(*time * kSecondsPerDay) + sign * kSteps[field];
  // The time of day wraps around midnight rather than running into the date.
  seconds = std::fmod(seconds + kSecondsPerDay, kSecondsPerDay);
  // Stepping down one hour from 00:30:00 gives -1800 s, and adding a day before fmod turns it into
  // 81000 s, which is 22:30:00.
  SetTimeValue(seconds / kSecondsPerDay);
  setCursorPosition(caret);
}

// ---------------------------------------------------------------- typing

bool TPsgSpinEdit::IsValidChar(QChar key) {
  const platform::ui::TFormatSettings format = platform::ui::LocaleFormatSettings();
  // '\r' does not count as a control character, so Enter reaches the final return false and
  // keyPressEvent beeps; with typing disabled, only control characters other than backspace pass.
  const bool control = key.unicode() < 0x20 && key != QLatin1Char('\r');
  if (!editorEnabled_) return control && key != QLatin1Char('\b');
  if (control) return true;
  if (key.isDigit() || key == QLatin1Char('+') || key == QLatin1Char('-')) {
    // Signs always pass. Digits pass too unless this is a float with decimals and nothing is
    // selected; a selection is about to be replaced, so the decimals are not counted.
    if (!key.isDigit() || spinType_ != TPsgSpinType::sptFloat || precision_ < 1 || hasSelectedText()) return true;
    const int dot = text().indexOf(format.DecimalSeparator);
    // A digit may go in before the separator, or after it while there are fewer decimals than the
    // precision: at precision 2 "1,5" takes another digit, but "1,50" takes one only before the
    // comma.
    return dot < 0 || cursorPosition() <= dot || text().size() - dot - 1 < precision_;
  }
  // In a float edit either separator is refused once a decimal separator is there; other types
  // accept both.
  if (key == format.DecimalSeparator || key == format.ThousandSeparator)
    return spinType_ != TPsgSpinType::sptFloat || !text().contains(format.DecimalSeparator);
  if (key == format.DateSeparator) return spinType_ == TPsgSpinType::sptDate;
  // At most two colons, one each for minutes and seconds.
  if (key == kTimeSeparator) return spinType_ == TPsgSpinType::sptTime && text().count(kTimeSeparator) < 2;
  return false;
}

void TPsgSpinEdit::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up: UpClick(); return;
    case Qt::Key_Down: DownClick(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (returnIsTab_) {
        // Enter becomes a Tab press posted to this edit, so it is handled later as a typed Tab.
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return;
      }
      break;
    case Qt::Key_Delete:
      // With typing disabled, Delete is swallowed.
      if (!editorEnabled_) return;
      break;
    default: break;
  }
  // Paste and cut skip the character filter and go through only when typing is allowed and the
  // edit is not read-only.
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
    if (editorEnabled_ && !isReadOnly()) QLineEdit::keyPressEvent(e);
    return;
  }
  const QString typed = e->text();
  // Only the first character of the typed text is checked; keys with Ctrl or Alt go straight to
  // the line edit.
  if (!typed.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QChar ch = typed.front();
    if (!IsValidChar(ch)) {
      QApplication::beep();
      return;
    }
    const platform::ui::TFormatSettings format = platform::ui::LocaleFormatSettings();
    // In a float edit the thousands-separator key types the decimal separator instead; IsValidChar
    // lets it through only while there is no decimal separator yet.
    if (spinType_ == TPsgSpinType::sptFloat && ch == format.ThousandSeparator) {
      insert(QString(format.DecimalSeparator));
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void TPsgSpinEdit::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  // Only the vertical wheel counts, one step per event whatever its size; accepting the event
  // keeps it from reaching a parent.
  if (delta > 0) UpClick();
  else if (delta < 0) DownClick();
  e->accept();
}

void TPsgSpinEdit::mousePressEvent(QMouseEvent* e) {
  // The flag is read and cleared before the base handler runs, so only the first press after a
  // mouse focus counts.
  const bool entering = mouseEntry_;
  mouseEntry_ = false;
  QLineEdit::mousePressEvent(e);
  // Only a left press into an editable edit keeps the caret where it put
  // it; any other press that brought the focus selects the whole text.
  const bool placesCaret = e->button() == Qt::LeftButton && editorEnabled_ && !isReadOnly();
  if (entering && autoSelect_ && !placesCaret) selectAll();
}

void TPsgSpinEdit::focusInEvent(QFocusEvent* e) {
  // Selection and caret are saved before the base handler, so a select-all it adds can be undone.
  const bool hadSelection = hasSelectedText();
  const int caret = cursorPosition();
  QLineEdit::focusInEvent(e);
  // The line edit selects everything on its own when tabbed into; without
  // AutoSelect the caret stays where it was.
  if (!autoSelect_ && !hadSelection && hasSelectedText()) setCursorPosition(caret);
  if (e->reason() != Qt::MouseFocusReason) {
    // Focus from the keyboard or any other non-mouse reason selects everything when AutoSelect is
    // on.
    if (autoSelect_) selectAll();
    return;
  }
  // The application gives the focus before it delivers the press that
  // caused it, so the press decides; a mouse-reason focus that no press on
  // this edit follows leaves nothing behind once the event is done.
  mouseEntry_ = true;
  // The flag is cleared on the next pass of the event loop, after the press that gave the focus
  // has been handled.
  QTimer::singleShot(0, this, [this] { mouseEntry_ = false; });
}

void TPsgSpinEdit::focusOutEvent(QFocusEvent* e) {
  // A typed value beyond the limits is written back clamped.
  bool outside = false;
  switch (spinType_) {
    case TPsgSpinType::sptNormal:
      // A text that does not read is left alone; only a readable value outside the limits is
      // rewritten.
      if (auto v = TryValue()) outside = Clamp(*v, minValue_, maxValue_) != *v;
      break;
    case TPsgSpinType::sptFloat:
      if (auto v = TryFloatValue()) outside = Clamp(*v, minFloatValue_, maxFloatValue_) != *v;
      break;
    case TPsgSpinType::sptDate:
      if (auto v = TryDateValue()) outside = Clamp(*v, minDateValue_, maxDateValue_) != *v;
      break;
    case TPsgSpinType::sptTime:
      if (auto v = TryTimeValue()) outside = Clamp(*v, minDateValue_, maxDateValue_) != *v;
      break;
  }
  // The value is written back through this edit's own setter, which clamps it: 150 with limits 0
  // to 100 becomes 100.
  if (outside) WriteValueTo(*this, spinType_);
  QLineEdit::focusOutEvent(e);
}

}  // namespace grid
