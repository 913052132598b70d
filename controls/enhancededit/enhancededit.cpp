// The value of TProEdit and the looks that follow it: the text between
// prefix and suffix, the number writers, the modified, error, focus and link
// colours, and the focus steps.
#include "controls/enhancededit/enhancededit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <cmath>

#include "controls/enhancededit/autocompletelist.h"
#include "controls/enhancededit/editdragdrop.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/openurl.h"

namespace controls {
namespace {

// These are the types whose empty value SetText may turn into 0.
bool IsNumberKind(TProEditType type) {
  return type == TProEditType::etNumeric || type == TProEditType::etFloat || type == TProEditType::etMoney ||
         type == TProEditType::etHex;
}

// Rounds to the nearest whole number and writes its magnitude in capital hex, with the sign in
// front: -255.4 gives -FF.
QString HexText(double value) {
  const long long rounded = std::llround(value);
  const QString digits = QString::number(rounded < 0 ? -rounded : rounded, 16).toUpper();
  return rounded < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace

// The separators come from the locale at construction.
TProEdit::TProEdit(QWidget* parent)
    : QLineEdit(parent), format_(platform::ui::LocaleFormatSettings()) {
  setAcceptDrops(false);  // only with OleDropTarget
  // The change reactions run the validation hook, which is the user's code.
  platform::ui::GuardedConnect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
  // The palette starts from the default colours before any setter runs.
  ApplyColors();
}

TProEdit::~TProEdit() {
  // Leaving the form keeps what the user typed for the next run.
  SavePersist();
}

// ---------------------------------------------------------------- the value

QString TProEdit::Text() const {
  // The prefix is removed only when the text starts with it, but the suffix's length is always cut
  // from the end: with prefix "$" and suffix " kg", "$12 kg" gives 12.
  QString text = QLineEdit::text();
  if (!prefix_.isEmpty() && text.startsWith(prefix_)) text.remove(0, prefix_.size());
  if (!suffix_.isEmpty()) text.chop(std::min(suffix_.size(), text.size()));
  return text;
}

void TProEdit::SetText(const QString& value) {
  QString v = value;
  // Empty counts as 0 only for number types with emptyIsZero_.
  if (v.isEmpty() && IsNumberKind(editType_) && emptyIsZero_) v = QStringLiteral("0");
  if (precision_ >= 1 && !v.isEmpty()) {
    if (editType_ == TProEditType::etMoney) {
      // Money keeps a typed sign even when the number is zero: a lone - at precision 2 reads as 0
      // and comes back as -0.00.
      const bool minus = v.startsWith(QLatin1Char('-'));
      v = FormatNumber(TextFloatValue(v, format_), precision_, true, format_);
      if (minus && !v.startsWith(QLatin1Char('-'))) v.prepend(QLatin1Char('-'));
    } else if (editType_ == TProEditType::etFloat) {
      v = FormatNumber(TextFloatValue(v, format_), precision_, false, format_);
    }
  }
  if (editType_ == TProEditType::etHex) v = v.toUpper();
  SetWindowValue(v);
  // A value set from code is not a user change, so the modified look is cleared.
  SetModified(false);
}

void TProEdit::SetWindowValue(const QString& value) { QLineEdit::setText(prefix_ + value + suffix_); }

double TProEdit::FloatValue() const { return TextFloatValue(Text(), format_); }

void TProEdit::SetFloatValue(double value) {
  QString text;
  // Each type is written in a form its own rules accept, and SetText then formats it again.
  switch (editType_) {
    // A whole number, so that the edit's own rules accept what it shows.
    case TProEditType::etNumeric: text = QString::number(std::llround(value)); break;
    case TProEditType::etFloat: text = FormatNumber(value, precision_, false, format_); break;
    case TProEditType::etMoney: text = FormatNumber(value, precision_, autoThousandSeparator_, format_); break;
    case TProEditType::etHex: text = HexText(value); break;
    default: text = FormatNumber(value, -1, false, format_); break;
  }
  SetText(text);
  // SetText cleared the flag, but a value set this way still counts as a change.
  SetModified(true);
}

void TProEdit::SetIntValue(int value) {
  SetText(editType_ == TProEditType::etHex ? HexText(value) : QString::number(value));
  // Money is regrouped after SetText, following autoThousandSeparator_.
  if (editType_ == TProEditType::etMoney) ThousandReformat();
  SetModified(true);
}

void TProEdit::SetEditType(TProEditType value) {
  if (value == editType_) return;
  editType_ = value;
  // A password can never be undone; SetCanUndo keeps the same rule.
  if (value == TProEditType::etPassword) {
    setEchoMode(QLineEdit::Password);
    canUndo_ = false;
  } else {
    setEchoMode(QLineEdit::Normal);
  }
  // The current value survives only if it reads as the new type; otherwise it becomes 0. 12.5 is
  // kept for float and money but becomes 0 for numeric and hex, and FF is kept only for hex. Other
  // types keep any text.
  const TTextKind kind = ClassifyText(Text(), format_);
  const bool integer = kind == TTextKind::tkInteger;
  bool zero = false;
  switch (value) {
    case TProEditType::etNumeric: zero = !integer; break;
    case TProEditType::etFloat:
    case TProEditType::etMoney: zero = !integer && kind != TTextKind::tkFloat; break;
    case TProEditType::etHex: zero = !integer && kind != TTextKind::tkHex; break;
    default: break;
  }
  if (zero) SetText(QStringLiteral("0"));
}

void TProEdit::SetPrefix(const QString& value) {
  // The value is read with the old prefix before the new one is set, or Text would strip the wrong
  // one. SetText also reformats the value and clears modified.
  const QString v = Text();
  prefix_ = value;
  SetText(v);
}

void TProEdit::SetSuffix(const QString& value) {
  const QString v = Text();
  suffix_ = value;
  SetText(v);
}

void TProEdit::SetPrecision(int value) {
  if (value == precision_) return;
  precision_ = value;
  if (editType_ != TProEditType::etFloat && editType_ != TProEditType::etMoney) return;
  const TTextKind kind = ClassifyText(Text(), format_);
  // Text that is not a number becomes 0 at the new precision.
  SetFloatValue(kind == TTextKind::tkInteger || kind == TTextKind::tkFloat ? FloatValue() : 0.0);
}

void TProEdit::SetAutoThousandSeparator(bool value) {
  autoThousandSeparator_ = value;
  if (editType_ == TProEditType::etFloat || editType_ == TProEditType::etMoney) ThousandReformat();
}

void TProEdit::SetCanUndo(bool value) { canUndo_ = value && editType_ != TProEditType::etPassword; }

void TProEdit::SetEditAlign(TEditAlign value) {
  editAlign_ = value;
  ApplyAlignment(value);
}

void TProEdit::ApplyAlignment(TEditAlign align) {
  switch (align) {
    case TEditAlign::eaRight: setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case TEditAlign::eaCenter: setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
    default: setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
  }
}

// Regroups the integer part of a float or money value and keeps the typed decimals as they are.
// With thousands "." and decimal ",", -1234,56 becomes -1.234,56.
void TProEdit::ThousandReformat() {
  QString text = Text();
  if (text.isEmpty() || text == QLatin1String("-")) return;
  const int oldLength = static_cast<int>(QLineEdit::text().size());
  const int oldCaret = cursorPosition();
  QString sign;
  if (text.startsWith(QLatin1Char('-'))) {
    sign = QStringLiteral("-");
    text.remove(0, 1);
  }
  const qsizetype point = text.indexOf(format_.DecimalSeparator);
  const QString decimals = point < 0 ? QString() : text.mid(point);
  const double whole = std::trunc(std::fabs(TextFloatValue(text, format_)));
  const QString wholeText = FormatNumber(whole, 0, autoThousandSeparator_, format_);
  const bool wasModified = isModified_;
  QLineEdit::setText(prefix_ + sign + wholeText + decimals + suffix_);
  // QLineEdit::setText clears the line edit's own modified flag, so the earlier state is put back.
  SetModified(wasModified);
  const int newLength = static_cast<int>(QLineEdit::text().size());
  // The caret moves by the change in length, so it stays beside the same digit: 1234 with the
  // caret at 4 becomes 1,234 with the caret at 5.
  setCursorPosition(std::clamp(oldCaret + newLength - oldLength, 0, newLength));
}

void TProEdit::SetModified(bool value) {
  // A read-only edit keeps its modified state. The line edit's flag and isModified_ are kept in
  // step.
  if (isReadOnly()) return;
  setModified(value);
  isModified_ = value;
  ApplyColors();
}

// ---------------------------------------------------------------- colours

void TProEdit::SetColor(platform::ui::TColor value) {
  color_ = value;
  ApplyColors();
}

void TProEdit::SetFontColor(platform::ui::TColor value) {
  fontColor_ = value;
  ApplyColors();
}

void TProEdit::SetShowError(bool value) {
  showError_ = value;
  // TextChanged recomputes the error state and the colours at once, not at the next edit.
  TextChanged();
}

void TProEdit::SetDisabledColor(platform::ui::TColor value) {
  disabledColor_ = value;
  ApplyColors();
}

void TProEdit::SetEmptyText(const QString& value) {
  emptyText_ = value;
  update();
}

void TProEdit::SetURLColor(platform::ui::TColor value) {
  urlColor_ = value;
  ApplyColors();
}

void TProEdit::SetShowURL(bool value) {
  showURL_ = value;
  TextChanged();
}

bool TProEdit::IsURL() const {
  const QString text = Text();
  return text.contains(QLatin1String("://")) || text.indexOf(QLatin1Char('@')) >= 1 ||
         text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

// The shown colours follow the edit's state: disabled and error looks first,
// then the modified and link fonts, then the focus colours, else the normal
// ones.
void TProEdit::ApplyColors() {
  using platform::ui::clNone;
  platform::ui::TColor background = color_;
  platform::ui::TColor font = fontColor_;
  // The parent's window colour replaces the background only for a flat edit with flatParentColor_.
  if (flat_ && flatParentColor_ && parentWidget())
    background = platform::ui::FromQColor(parentWidget()->palette().color(QPalette::Window));
  if (transparent_) background = clNone;
  if (focused_ && focusColor_ != clNone) background = focusColor_;
  // A link keeps its link colour over the focus font colour.
  if (focused_ && focusFontColor_ != clNone && !urlLook_) font = focusFontColor_;
  if (urlLook_) font = urlColor_;
  if (showModified_ && isModified_) font = modifiedColor_;
  if (errorState_) {
    background = errorColor_;
    font = errorFontColor_;
  }
  // A disabled background overrides even the error colour, but the font colour chosen above stays.
  if (!isEnabled()) background = disabledColor_;
  QPalette pal = palette();
  pal.setColor(QPalette::Base, platform::ui::ToQColor(background));
  pal.setColor(QPalette::Text, platform::ui::ToQColor(font));
  setPalette(pal);
  QFont f = this->font();
  // The font is set only when the underline has to change.
  if (f.underline() != urlLook_) {
    f.setUnderline(urlLook_);
    setFont(f);
  }
  setCursor(urlLook_ ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void TProEdit::TextChanged() {
  // The link and error states are set before ApplyColors, which reads both.
  UpdateLargeTextHint();
  urlLook_ = showURL_ && IsURL();
  if (showError_) errorState_ = !Validate();
  else errorState_ = false;
  ApplyColors();
}

bool TProEdit::Validate() {
  // A hook that changes the text sets off textChanged and so Validate again. That nested call
  // returns true without calling the hook.
  if (validating_) return true;
  validating_ = true;
  // A hook that fails must not leave every later validation switched off.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{validating_};
  // The value is valid when there is no hook, or when the hook leaves the flag alone.
  bool valid = true;
  ValueValidate(Text(), valid);
  return valid;
}

void TProEdit::ValueValidate(const QString& value, bool& isValid) {
  if (OnValueValidate) OnValueValidate(this, value, isValid);
}

void TProEdit::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  // The enabled state feeds both the disabled colour and the label's enabled rule.
  if (e->type() == QEvent::EnabledChange) {
    ApplyColors();
    if (label_) label_->setEnabled(labelAlwaysEnabled_ || isEnabled());
  }
}

// ---------------------------------------------------------------- focus

void TProEdit::SelectValue() {
  // Selects only the value, never the prefix or the suffix.
  int start = static_cast<int>(prefix_.size());
  const QString value = Text();
  if (showURL_) {
    for (const QLatin1String marker : {QLatin1String("://"), QLatin1String("mailto:")}) {
      const qsizetype at = value.indexOf(marker);
      if (at >= 0) {
        start += static_cast<int>(at + marker.size());
        break;
      }
    }
  }
  setSelection(start, static_cast<int>(prefix_.size() + value.size()) - start);
}

void TProEdit::focusInEvent(QFocusEvent* e) {
  platform::ui::GuardEventHandler([&] {
    QLineEdit::focusInEvent(e);
    // Back from the edit's own context menu: the focus never really left.
    if (focused_) return;
    focused_ = true;
    // entryText_ keeps the value as it was when the focus arrived.
    entryText_ = Text();
    ApplyColors();
    if (autoSelect_) {
      SelectValue();
    } else if (editType_ == TProEditType::etFloat || editType_ == TProEditType::etMoney) {
      const QString value = Text();
      const qsizetype point = value.indexOf(format_.DecimalSeparator);
      // Without auto-select, a float or money edit puts the caret before the decimal separator, or
      // at the end of the value when there is none.
      setCursorPosition(static_cast<int>(prefix_.size() + (point < 0 ? value.size() : point)));
    }
    // The edit grows wider while focused, and FocusLeft takes the same amount back.
    if (focusWidthInc_ >= 1) resize(width() + focusWidthInc_, height());
    if (focusAlign_ != TEditAlign::eaDefault) ApplyAlignment(focusAlign_);
    SetLabelBold(focusLabel_);
    update();
  });
}

void TProEdit::focusOutEvent(QFocusEvent* e) {
  platform::ui::GuardEventHandler([&] {
    QLineEdit::focusOutEvent(e);
    // A context menu of the edit takes the focus only for a moment.
    if (e->reason() == Qt::PopupFocusReason) return;
    FocusLeft();
  });
}

// Runs the leave steps in order: close the lookup list, add to the history, turn an empty number
// into 0, recolour, drop the label's bold, validate, then restore the width and alignment.
void TProEdit::FocusLeft() {
  focused_ = false;
  if (lookupWindow_) lookupWindow_->HideList();
  AddHistory();
  const bool wasModified = isModified_;
  // SetText and SetFloatValue change the modified flag, so the earlier flag is put back; an empty
  // field turning into 0 is not a user edit.
  if (Text().isEmpty() && emptyIsZero_) {
    if (editType_ == TProEditType::etFloat || editType_ == TProEditType::etMoney) {
      SetFloatValue(0.0);
      SetModified(wasModified);
    } else if (editType_ == TProEditType::etNumeric) {
      SetText(QStringLiteral("0"));
      SetModified(wasModified);
    }
  }
  ApplyColors();
  SetLabelBold(false);
  // A failing hook is reported; the edit still gives back its focus width
  // and alignment, or it would grow with every visit.
  platform::ui::GuardEventHandler([this] { Validate(); });
  if (focusWidthInc_ >= 1) resize(width() - focusWidthInc_, height());
  ApplyAlignment(editAlign_);
  update();
}

// ---------------------------------------------------------------- mouse

void TProEdit::mousePressEvent(QMouseEvent* e) {
  platform::ui::GuardEventHandler([&] {
    // The press counts as inside the selection when its character index lies within it.
    const int at = cursorPositionAt(e->position().toPoint());
    const int selStart = selectionStart();
    const bool insideSelection =
        hasSelectedText() && at >= selStart && at < selStart + static_cast<int>(selectedText().size());
    // Only a left press inside the selection of a focused edit with oleDropSource_ can start a
    // drag.
    if (oleDropSource_ && hasFocus() && e->button() == Qt::LeftButton && insideSelection) {
      // Keep the selection: a move of the mouse drags it out.
      dragPressed_ = true;
      dragPressPoint_ = e->position().toPoint();
      return;
    }
    if (e->button() == Qt::LeftButton && hasFocus() && urlLook_) {
      bool openIt = true;
      if (OnURLClick) OnURLClick(this, Text(), openIt);
      if (openIt) {
        const QString link = Text().startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                                 ? QStringLiteral("http://") + Text()
                                 : Text();
        platform::ui::OpenURL(link);
      }
    }
    QLineEdit::mousePressEvent(e);
  });
}

void TProEdit::mouseMoveEvent(QMouseEvent* e) {
  platform::ui::GuardEventHandler([&] {
    if (!dragPressed_) {
      QLineEdit::mouseMoveEvent(e);
      return;
    }
    // Until the pointer has moved the platform drag distance, the move is neither a drag nor
    // passed to the line edit, so the selection stays.
    if ((e->position().toPoint() - dragPressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
    dragPressed_ = false;
    // Only the value part of the selection is dragged.
    const TDragResult result = StartTextDragDrop(*this, ValueSelection(), QString(), Qt::CopyAction | Qt::MoveAction);
    // The text leaves only when the target took it as a move; a drop into
    // this same edit has already moved the text itself.
    if (result.effect == Qt::MoveAction && !result.droppedOnSource && !isReadOnly() && hasSelectedText()) {
      del();
      SetModified(true);
    }
  });
}

void TProEdit::mouseReleaseEvent(QMouseEvent* e) {
  platform::ui::GuardEventHandler([&] {
    if (dragPressed_) {
      dragPressed_ = false;
      // A press in the selection that never became a drag acts as a click: the caret moves to the
      // release point.
      setCursorPosition(cursorPositionAt(e->position().toPoint()));
      return;
    }
    QLineEdit::mouseReleaseEvent(e);
  });
}

// Clips the selection to the value. With prefix "$" and window text "$12 kg" the value spans 1 to
// 3, so selecting all gives 12.
QString TProEdit::ValueSelection() const {
  if (!hasSelectedText()) return QString();
  const int valueStart = static_cast<int>(prefix_.size());
  const int valueEnd = valueStart + static_cast<int>(Text().size());
  const int start = std::max(selectionStart(), valueStart);
  const int end = std::min(selectionEnd(), valueEnd);
  return end > start ? QLineEdit::text().mid(start, end - start) : QString();
}

int TProEdit::CharX(int position) const {
  // The real caret's rectangle gives the text's scroll offset.
  const QFontMetrics metrics(font());
  const QString text = displayText();
  // With the caret centred at x 40, and the text between the caret and the position 18 pixels
  // wide, the position lies at x 58. displayText keeps the masked characters of a password.
  return cursorRect().center().x() + metrics.horizontalAdvance(text.left(position)) -
         metrics.horizontalAdvance(text.left(cursorPosition()));
}

bool TProEdit::RoomFor(int added) const {
  // 0 means no limit. The selection is replaced, so its length does not count: with limit 10, text
  // of 9, 2 selected and 3 added, 7 + 3 = 10 is allowed.
  if (maxLength_ == 0) return true;
  const int kept = static_cast<int>(QLineEdit::text().size() - selectedText().size());
  return kept + added <= maxLength_;
}

// The result is negative while the caret is inside the prefix.
int TProEdit::ValueCaret() const { return cursorPosition() - static_cast<int>(prefix_.size()); }

}  // namespace controls
