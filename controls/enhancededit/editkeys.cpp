// The keys of TProEdit. Qt sends one event per key where the edit's rules
// were made for a key-down followed by the character it types, so one event
// runs the key-down rules and then the character rules, in that order.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>

#include "controls/enhancededit/autocompletelist.h"
#include "controls/enhancededit/enhancededit.h"
#include "platform/ui/eventexception.h"

namespace controls {
namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kTab = 9;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;
constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsControlKey(QChar c) { return c == kBackspace || c == kTab || c == kEnter; }

// The character a key types, as the platform's character message carries
// it: control characters for Backspace, Tab, Enter, Esc and Ctrl+letter; a
// null character for keys that type nothing.
QChar CharOf(const QKeyEvent* e) {
  const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
  switch (e->key()) {
    case Qt::Key_Backspace: return QChar(kBackspace);
    case Qt::Key_Tab: return QChar(kTab);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(ctrl ? kLineFeed : kEnter);
    case Qt::Key_Escape: return QChar(kEscape);
    default: break;
  }
  if (ctrl && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return QChar(char16_t(e->key() - Qt::Key_A + 1));
  const QString text = e->text();
  if (text.isEmpty() || text.front().unicode() < 32 || text.front().unicode() == 127) return QChar();
  return text.front();
}

}  // namespace

bool TProEdit::event(QEvent* e) {
  // A text too wide for the edit shows whole over the edit's top-left corner.
  if (e->type() == QEvent::ToolTip && hintShowLargeText_ && !toolTip().isEmpty()) {
    QToolTip::showText(mapToGlobal(QPoint(0, 0)), toolTip(), this);
    return true;
  }
  // Esc that takes the edit's changes back, and Enter that takes a lookup
  // item, belong to the edit before any shortcut of the window.
  if (e->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Escape && TakesEscape()) || (LookupVisible() && key->key() == Qt::Key_Return)) {
      e->accept();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void TProEdit::keyPressEvent(QKeyEvent* e) {
  platform::ui::GuardEventHandler([&] {
    // Alt with a letter is a menu or label shortcut of the form, not a
    // character (Ctrl+Alt is AltGr and types).
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier)) return e->ignore();
    e->accept();
    if (e->matches(QKeySequence::Copy)) return CopyToClipboard();
    if (e->matches(QKeySequence::Cut)) return CutToClipboard();
    if (e->matches(QKeySequence::Paste)) return PasteFromClipboard();
    if (e->key() == Qt::Key_Escape) {
      // The first Esc takes the edit's changes back; with nothing to take
      // back it is the dialog's, which closes as desktop dialogs do.
      if (TakesEscape()) return EscapeKey();
      return e->ignore();
    }
    // Enter that neither takes a lookup item nor moves on like Tab presses
    // the dialog's default button.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool enterForForm = enter && !mods.testFlag(Qt::ControlModifier) && !LookupVisible() && !returnIsTab_;

    const bool consumed = KeyDown(e);
    QChar ch = CharOf(e);
    if (ch.isNull()) {
      if (consumed) return;
      // Keys that type nothing (caret keys, Delete) go to the edit itself.
      QLineEdit::keyPressEvent(e);
      if (e->key() == Qt::Key_Delete && editType_ == TProEditType::etMoney) ThousandReformat();
      if (cursorPosition() < prefix_.size() && !hasSelectedText()) setCursorPosition(static_cast<int>(prefix_.size()));
      return;
    }
    KeepCaretOnValue();
    const bool keypad = e->modifiers().testFlag(Qt::KeypadModifier);
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    const QChar typed = ch;
    if (!KeyPress(ch, keypad, ctrl)) {
      if (enterForForm) e->ignore();
      return;
    }
    if (ch == kTab) return;  // nothing to type
    // The handler sees every character the edit takes and may change it.
    if (OnKeyPress) OnKeyPress(this, ch);
    if (ch.isNull()) return;
    if (ch != kBackspace && ch.unicode() >= 32 && !RoomFor(1)) return;
    if (ch == typed) {
      QLineEdit::keyPressEvent(e);
    } else if (!isReadOnly()) {
      insert(QString(ch));
    }
    if (editType_ == TProEditType::etMixedCase) {
      const int caret = cursorPosition();
      SetWindowValue(MixedCase(Text()));
      setModified(true);
      setCursorPosition(caret);
    }
    if (editType_ == TProEditType::etMoney && !Text().isEmpty() && Text() != QLatin1String("-") &&
        ch != format_.DecimalSeparator) {
      SetModified(true);
      ThousandReformat();
    }
    AfterKey();
  });
}

void TProEdit::inputMethodEvent(QInputMethodEvent* e) {
  const bool unfiltered =
      (editType_ == TProEditType::etString || editType_ == TProEditType::etPassword) && maxLength_ == 0;
  if (unfiltered) return QLineEdit::inputMethodEvent(e);
  // Composed characters take the road of typed ones, so the key rules hold
  // for them too.
  for (const QChar c : e->commitString()) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    keyPressEvent(&key);
  }
  e->accept();
}

// A click can leave the caret or the selection in the prefix or suffix;
// what is typed goes into the value only.
void TProEdit::KeepCaretOnValue() {
  const int valueStart = static_cast<int>(prefix_.size());
  const int valueEnd = valueStart + static_cast<int>(Text().size());
  if (hasSelectedText()) {
    const int start = std::clamp(selectionStart(), valueStart, valueEnd);
    const int end = std::clamp(selectionEnd(), valueStart, valueEnd);
    if (start != selectionStart() || end != selectionEnd()) {
      if (end > start) setSelection(start, end - start);
      else setCursorPosition(start);
    }
  } else if (cursorPosition() < valueStart || cursorPosition() > valueEnd) {
    setCursorPosition(std::clamp(cursorPosition(), valueStart, valueEnd));
  }
}

// Key-down rules; true when the key is consumed here.
bool TProEdit::KeyDown(QKeyEvent* e) {
  const int key = e->key();
  const bool shift = e->modifiers().testFlag(Qt::ShiftModifier);
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (LookupVisible()) {
    TListHintWindow& list = *lookupWindow_;
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter: TakeLookupItem(); return true;
      case Qt::Key_Home: list.SetCurrentRow(0); return true;
      case Qt::Key_End: list.SetCurrentRow(list.Count() - 1); return true;
      case Qt::Key_PageDown: list.SetCurrentRow(list.CurrentRow() + lookup_.DisplayCount); return true;
      case Qt::Key_PageUp: list.SetCurrentRow(list.CurrentRow() - lookup_.DisplayCount); return true;
      case Qt::Key_Down: list.SetCurrentRow(list.CurrentRow() + 1); return true;
      case Qt::Key_Up: list.SetCurrentRow(list.CurrentRow() - 1); return true;
      default: break;
    }
  }
  if (enter && returnIsTab_) {
    if (isVisible()) focusNextChild();
    return false;
  }
  const int prefixLength = static_cast<int>(prefix_.size());
  const int valueEnd = prefixLength + static_cast<int>(Text().size());
  const int caret = cursorPosition();
  if (!suffix_.isEmpty()) {
    if (key == Qt::Key_Right && caret >= valueEnd && !shift) return true;
    if (key == Qt::Key_Delete && caret >= valueEnd && !hasSelectedText()) return true;
    if (key == Qt::Key_End) {
      if (shift) setSelection(caret, valueEnd - caret);
      else setCursorPosition(valueEnd);
      return true;
    }
  }
  if (!prefix_.isEmpty()) {
    if (key == Qt::Key_Left && caret <= prefixLength && !shift) return true;
    if (key == Qt::Key_Home) {
      if (shift) setSelection(prefixLength, valueEnd - prefixLength);
      else setCursorPosition(prefixLength);
      return true;
    }
  }
  if (key == Qt::Key_Delete) {
    // The prefix is no part of the value and is never deleted.
    if (!hasSelectedText() && caret < prefixLength) return true;
    if (hasSelectedText() && selectionStart() < prefixLength) return true;
    QString remaining = QLineEdit::text();
    if (hasSelectedText()) remaining.remove(selectionStart(), selectedText().size());
    else remaining.remove(caret, 1);
    if (!prefix_.isEmpty()) remaining.remove(0, prefixLength);
    if (!suffix_.isEmpty()) remaining.chop(std::min(suffix_.size(), remaining.size()));
    if (lengthLimit_ > 0 && IntegerPartLength(remaining, format_) > lengthLimit_) return true;
    SetModified(true);
  }
  return false;
}

// Character rules; true when the (possibly replaced) character goes on to
// the edit.
bool TProEdit::KeyPress(QChar& ch, bool keypad, bool ctrl) {
  if (ch == kEnter) {
    if (OnKeyPress) OnKeyPress(this, ch);
    return false;
  }
  if (ch == kEscape) return true;
  if (ch == kCtrlC || ch == kCtrlV || ch == kCtrlX) return true;
  if (keypad && ch == QLatin1Char('.') && excelStyleDecimalSeparator_) ch = format_.DecimalSeparator;

  const int prefixLength = static_cast<int>(prefix_.size());
  const bool selection = hasSelectedText();
  if (ch == kBackspace && !prefix_.isEmpty() && !selection && cursorPosition() <= prefixLength) return false;

  if (lengthLimit_ > 0) {
    const QString value = Text();
    const qsizetype point = value.indexOf(format_.DecimalSeparator);
    const bool beforePoint = point < 0 || ValueCaret() <= point;
    if (IntegerPartLength(value, format_) >= lengthLimit_ && !selection && beforePoint && ch != kBackspace &&
        ch != format_.DecimalSeparator)
      return false;
    if (ch == kBackspace) {
      QString remaining = value;
      if (selection) remaining.remove(selectionStart() - prefixLength, selectedText().size());
      else if (ValueCaret() > 0) remaining.remove(ValueCaret() - 1, 1);
      if (IntegerPartLength(remaining, format_) > lengthLimit_) return false;
    }
  }

  if (ch == kLineFeed) return false;
  const bool signedKind = editType_ == TProEditType::etNumeric || editType_ == TProEditType::etFloat ||
                          editType_ == TProEditType::etMoney;
  if (ch == QLatin1Char('-') && signedKind && !signed_) return false;
  return TypeRule(ch, ctrl);
}

bool TProEdit::TypeRule(QChar& ch, bool ctrl) {
  const bool control = IsControlKey(ch);
  const bool digit = IsDigit(ch);
  switch (editType_) {
    case TProEditType::etString:
    case TProEditType::etPassword: return true;
    case TProEditType::etNumeric:
      if (ch == QLatin1Char('-')) {
        ToggleSign();
        return false;
      }
      return control || digit || ctrl;
    case TProEditType::etFloat: return FloatRule(ch);
    case TProEditType::etUppercase: ch = ch.toUpper(); return true;
    case TProEditType::etLowerCase: ch = ch.toLower(); return true;
    case TProEditType::etMixedCase: return true;
    case TProEditType::etMoney:
      if (ch == format_.DecimalSeparator) {
        if (Text().contains(format_.DecimalSeparator) || precision_ == 0) {
          if (precision_ > 0) {
            if (selectedText() == QLineEdit::text() && hasSelectedText())
              SetWindowValue(QStringLiteral("0") + format_.DecimalSeparator + QStringLiteral("0"));
            setCursorPosition(static_cast<int>(prefix_.size() + Text().indexOf(format_.DecimalSeparator) + 1));
          }
          return false;
        }
      }
      if (!(control || digit || ch == QLatin1Char('-') || ch == format_.DecimalSeparator)) return false;
      return FloatRule(ch);
    case TProEditType::etRange: {
      if (!(control || digit || ch == QLatin1Char(',') || ch == QLatin1Char('-') || ch == QLatin1Char(';')))
        return false;
      if (control || digit) return true;
      static const QString kMarks = QStringLiteral(",-;");
      const QString text = QLineEdit::text();
      const int caret = cursorPosition();
      if (caret <= prefix_.size()) return false;
      if (caret > 0 && kMarks.contains(text[caret - 1])) return false;
      if (caret < text.size() && kMarks.contains(text[caret])) return false;
      return true;
    }
    case TProEditType::etHex: {
      const char16_t u = ch.unicode();
      return control || digit || ch == QLatin1Char('-') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
    }
    case TProEditType::etAlphaNumeric: {
      const char16_t u = ch.unicode();
      return control || digit || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    }
    case TProEditType::etValidChars: return ch == kBackspace || validChars_.contains(ch);
  }
  return false;
}

// The rules float and money values share.
bool TProEdit::FloatRule(QChar& ch) {
  const QChar point = format_.DecimalSeparator;
  const QChar thousand = format_.ThousandSeparator;
  const QLatin1Char comma(','), dot('.');
  if (ch == comma && point != comma && thousand != comma) return false;
  if (ch == dot && point != dot && thousand != dot) return false;
  if (!(IsControlKey(ch) || IsDigit(ch) || ch == comma || ch == dot || ch == QLatin1Char('-'))) return false;

  const QString value = Text();
  const int caret = ValueCaret();
  const QString selected = selectedText();
  if (ch == point && !selected.contains(point)) {
    const qsizetype at = value.indexOf(point);
    if (at >= 0 || precision_ == 0) {
      if (at >= 0 && precision_ > 0) setCursorPosition(static_cast<int>(prefix_.size() + at + 1));
      return false;
    }
  }
  if (ch == comma && thousand != comma) {
    QString outside = value;
    if (hasSelectedText()) outside.remove(selectionStart() - static_cast<int>(prefix_.size()), selected.size());
    if (outside.contains(comma)) return false;
  }
  const int selStart = hasSelectedText() ? selectionStart() - static_cast<int>(prefix_.size()) : caret;
  if ((ch == thousand || ch == point) &&
      !ThousandGroupingAllows(value, selStart, static_cast<int>(selected.size()), ch, format_))
    return false;
  if (DecimalPartFull()) {
    if (!IsDigit(ch) && ch != kBackspace) return false;
    if (IsDigit(ch) && !hasSelectedText()) {
      // Overwrite the next decimal digit; at the end there is none.
      if (cursorPosition() >= prefix_.size() + value.size()) return false;
      setSelection(cursorPosition(), 1);
    }
  }
  if (ch == point && value.isEmpty() && caret == 0) {
    SetWindowValue(QStringLiteral("0") + point);
    setCursorPosition(static_cast<int>(prefix_.size()) + 2);
    SetModified(true);
    return false;
  }
  if (ch == QLatin1Char('-')) {
    const int saved = precision_;
    precision_ = 0;
    ToggleSign();
    precision_ = saved;
    return false;
  }
  return true;
}

bool TProEdit::DecimalPartFull() const {
  if (precision_ <= 0) return false;
  const QString value = Text();
  const qsizetype point = value.indexOf(format_.DecimalSeparator);
  if (point < 0 || ValueCaret() <= point) return false;
  return value.size() - point - 1 >= precision_;
}

void TProEdit::ToggleSign() {
  QString value = Text();
  const qsizetype minus = value.indexOf(QLatin1Char('-'));
  const bool removing = minus >= 0;
  if (removing) value.remove(minus, 1);
  else value.prepend(QLatin1Char('-'));
  const int caret = cursorPosition();
  // The prefix stays: it is no part of the value.
  SetWindowValue(value);
  const int prefixLength = static_cast<int>(prefix_.size());
  setCursorPosition(removing ? std::max(caret - 1, prefixLength) : caret + 1);
  SetModified(true);
}

void TProEdit::AfterKey() {
  if (tabOnFullLength_ && lengthLimit_ > 0 && IntegerPartLength(Text(), format_) >= lengthLimit_ &&
      !hasSelectedText() && ValueCaret() == lengthLimit_) {
    // Move on once this key is done, as a Tab typed after it would.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) focusNextChild();
    });
  }
  if (isModified()) SetModified(true);
  if (lookup_.Enabled) UpdateLookup();
}

bool TProEdit::TakesEscape() const { return canUndo_ && Text() != entryText_; }

void TProEdit::EscapeKey() {
  SetText(entryText_);
  SelectValue();
  SetModified(false);
  ApplyColors();
}

}  // namespace controls
