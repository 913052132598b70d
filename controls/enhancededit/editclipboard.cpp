// Copy, cut and paste in TProEdit: only the value part of the text travels,
// and a paste goes in only when the whole value that results is one the
// edit's kind accepts.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "controls/enhancededit/enhancededit.h"
#include "platform/ui/eventexception.h"

namespace controls {
namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool AllOf(const QString& text, const auto& accepted) {
  return std::all_of(text.begin(), text.end(), accepted);
}

// "-" is a sign: only first, and only where signs are allowed.
bool SignFits(const QString& value, bool allowed) {
  const qsizetype minus = value.indexOf(QLatin1Char('-'));
  return minus < 0 || (allowed && minus == 0);
}

}  // namespace

bool TProEdit::AcceptsValue(QString& value) const {
  const TTextKind kind = ClassifyText(value, format_);
  switch (editType_) {
    case TProEditType::etString:
    case TProEditType::etPassword: return true;
    case TProEditType::etNumeric: return kind == TTextKind::tkInteger && SignFits(value, signed_);
    case TProEditType::etFloat:
    case TProEditType::etMoney:
      return (kind == TTextKind::tkInteger || kind == TTextKind::tkFloat) &&
             (precision_ > 0 || !value.contains(format_.DecimalSeparator)) && SignFits(value, signed_);
    case TProEditType::etUppercase: value = value.toUpper(); return true;
    case TProEditType::etLowerCase: value = value.toLower(); return true;
    case TProEditType::etMixedCase: value = MixedCase(value); return true;
    case TProEditType::etAlphaNumeric:
      return AllOf(value, [](QChar c) { return c.unicode() < 128 && (IsDigit(c) || c.isLetter()); });
    case TProEditType::etValidChars: return AllOf(value, [this](QChar c) { return validChars_.contains(c); });
    case TProEditType::etHex:
      return (kind == TTextKind::tkInteger || kind == TTextKind::tkHex) && SignFits(value, true);
    case TProEditType::etRange:
      return AllOf(value, [](QChar c) { return IsDigit(c) || QStringLiteral(",-;").contains(c); });
  }
  return false;
}

void TProEdit::CopyToClipboard() {
  // A password never leaves the edit.
  if (editType_ == TProEditType::etPassword) return;
  const QString selected = ValueSelection();
  bool allow = true;
  if (OnClipboardCopy) OnClipboardCopy(this, selected, allow);
  if (allow && !selected.isEmpty()) QApplication::clipboard()->setText(selected);
}

void TProEdit::CutToClipboard() {
  if (editType_ == TProEditType::etPassword) return;
  const QString selected = ValueSelection();
  bool allow = true;
  if (OnClipboardCut) OnClipboardCut(this, selected, allow);
  if (!allow || selected.isEmpty()) return;
  QApplication::clipboard()->setText(selected);
  if (isReadOnly()) return;
  QString value = Text();
  const int start = std::max(selectionStart() - static_cast<int>(prefix_.size()), 0);
  value.remove(start, selected.size());
  SetWindowValue(value);
  setCursorPosition(static_cast<int>(prefix_.size()) + start);
  SetModified(true);
  if (editType_ == TProEditType::etMoney) ThousandReformat();
}

void TProEdit::PasteFromClipboard() {
  if (isReadOnly()) return;
  QString pasted = QApplication::clipboard()->text();
  if (pasted.isEmpty()) return;
  // One line only, as a line edit holds.
  pasted = pasted.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0);
  QString value = Text();
  int start = ValueCaret();
  int length = 0;
  if (hasSelectedText()) {
    start = selectionStart() - static_cast<int>(prefix_.size());
    length = static_cast<int>(ValueSelection().size());
  }
  start = std::clamp(start, 0, static_cast<int>(value.size()));
  // What does not fit into MaxLength is cut from the pasted text.
  if (maxLength_ > 0) {
    const int room = maxLength_ - static_cast<int>(prefix_.size() + suffix_.size() + value.size()) + length;
    if (pasted.size() > room) pasted.truncate(std::max(room, 0));
  }
  value.replace(start, length, pasted);
  bool allow = true;
  if (OnClipboardPaste) OnClipboardPaste(this, value, allow);
  if (!allow || !AcceptsValue(value)) return;
  SetText(value);
  if (editType_ == TProEditType::etMoney) ThousandReformat();
  setCursorPosition(static_cast<int>(prefix_.size()) + std::min(start + static_cast<int>(pasted.size()),
                                                                static_cast<int>(Text().size())));
  SetModified(true);
  if (lookup_.Enabled) UpdateLookup();
}

void TProEdit::contextMenuEvent(QContextMenuEvent* e) {
  // The menu's clipboard commands take the same road as their keys, so a
  // paste from the menu meets the edit's rules too. Qt's own texts (and
  // their translations) name the commands.
  auto text = [](const char* source) { return QCoreApplication::translate("QLineEdit", source); };
  const bool editable = !isReadOnly();
  const bool visible = echoMode() == QLineEdit::Normal;
  // The clipboard events are the user's code and run inside the menu's loop.
  auto guarded = [this](void (TProEdit::*command)()) {
    return [this, command] { platform::ui::GuardEventHandler([&] { (this->*command)(); }); };
  };
  QMenu menu(this);
  menu.addAction(text("&Undo"), this, &QLineEdit::undo)->setEnabled(editable && isUndoAvailable());
  menu.addAction(text("&Redo"), this, &QLineEdit::redo)->setEnabled(editable && isRedoAvailable());
  menu.addSeparator();
  menu.addAction(text("Cu&t"), this, guarded(&TProEdit::CutToClipboard))
      ->setEnabled(editable && visible && hasSelectedText());
  menu.addAction(text("&Copy"), this, guarded(&TProEdit::CopyToClipboard))->setEnabled(visible && hasSelectedText());
  menu.addAction(text("&Paste"), this, guarded(&TProEdit::PasteFromClipboard))
      ->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
  menu.addAction(text("Delete"), this, guarded(&TProEdit::DeleteSelection))->setEnabled(editable && hasSelectedText());
  menu.addSeparator();
  menu.addAction(text("Select All"), this, &QLineEdit::selectAll)->setEnabled(!QLineEdit::text().isEmpty());
  menu.exec(e->globalPos());
}

void TProEdit::DeleteSelection() {
  if (isReadOnly()) return;
  KeepCaretOnValue();
  if (!hasSelectedText()) return;
  del();
  SetModified(true);
  if (editType_ == TProEditType::etMoney) ThousandReformat();
}

}  // namespace controls
