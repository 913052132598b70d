/*
 * An in-place cell editor for the grid. It takes its font, colours, bounds and length limit from
 * the cell it edits, filters and re-cases typed and pasted text by the grid's editor type, and
 * turns Escape, Enter, the arrows and Tab into the grid's edit steps: validate, restore, advance,
 * hide. After each key release it completes from the grid's lookup list and can grow the cell.
 * When focus moves to a widget outside the grid, it validates and ends the edit. A rejected
 * validation puts the cell's stored text back into the editor.
 */
#include "grid/proinplaceedit.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>

#include "grid/celltext.h"
#include "grid/editorcontrols.h"
#include "grid/prostringgrid.h"
#include "grid/prostringgridaccess.h"
#include "platform/ui/formatsettings.h"

namespace grid {
namespace {

using platform::ui::TGridOption;

// Every word starting with a capital, the rest in small letters.
QString NameCase(const QString& text) {
  // Lowers everything, then capitalises a letter at the start or after any character that is
  // neither letter nor digit: "o'BRIEN 2nd" gives "O'Brien 2nd". The "2" ends the word start, so
  // its "n" stays small.
  QString result = text.toLower();
  bool wordStart = true;
  for (QChar& c : result) {
    if (wordStart && c.isLetter()) c = c.toUpper();
    wordStart = !c.isLetterOrNumber();
  }
  return result;
}

bool IsInteger(const QString& text) { return NumberKind(text) == kIntegerNumber; }

// The kinds whose plain Enter writes a line break when the grid asks for it.
bool TakesLineFeed(TEditorType kind) {
  switch (kind) {
    case TEditorType::edNormal:
    case TEditorType::edCapital:
    case TEditorType::edMixedCase:
    case TEditorType::edLowerCase:
    case TEditorType::edUpperCase: return true;
    default: return false;
  }
}

}  // namespace

TProInplaceEdit::TProInplaceEdit(TProStringGrid& grid) : platform::ui::TInplaceEdit(grid), grid_(grid) {}

// Applied after the base style, so the grid's word wrap and the password settings win; a password
// editor is single-line whatever the grid's wrap.
void TProInplaceEdit::CreateParams(platform::ui::TEditStyle& style) {
  TInplaceEdit::CreateParams(style);
  style.WordWrap = grid_.WordWrap();
  if (grid_.EditorType() == TEditorType::edPassword) {
    style.Password = true;
    style.MultiLine = false;
  }
}

// The editor's own limit wins when positive; otherwise the grid's applies, and 0 or less means no
// limit, since every caller tests for limit > 0.
int TProInplaceEdit::EffectiveLengthLimit() const { return lengthLimit_ > 0 ? lengthLimit_ : grid_.MaxEditLength(); }

void TProInplaceEdit::UpdateContents() {
  TInplaceEdit::UpdateContents();
  // The editor looks like the cell it stands on, as the cell is painted.
  platform::ui::TGridDrawState state;
  TAlignment hAlign = TAlignment::taLeftJustify;
  TVAlignment vAlign = TVAlignment::vtaTop;
  TFont font = grid_.Font();
  TBrush brush;
  ProStringGridAccess::PrepareCellCanvas(grid_, grid_.Col(), grid_.Row(), state, hAlign, vAlign, font, brush, false);
  setFont(font.ToQFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Base, platform::ui::ToQColor(brush.Color));
  colours.setColor(QPalette::Text, platform::ui::ToQColor(font.Color));
  setPalette(colours);
  // With vAlign_ set, the horizontal part of the alignment becomes right, and the vertical bits
  // are kept.
  if (vAlign_) setAlignment((alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight);
  // The window stops typing and pasting at the limit too, line breaks included.
  const int limit = EffectiveLengthLimit();
  setMaxLength(limit > 0 ? limit : 32767);
  // This lets the next key release complete from the lookup list.
  lookupEnabled_ = true;
}

void TProInplaceEdit::BoundsChanged() {
  TInplaceEdit::BoundsChanged();
  // The editor covers the current cell's whole merged block, less one pixel in width and height.
  const TRect block = grid_.MergedCellRect(grid_.Col(), grid_.Row());
  setGeometry(block.Left, block.Top, block.Width() - 1, block.Height() - 1);
}

// True only when a mask is set, no blank is left in the shown text, and the caret is at its end.
// With mask "000;1;_" the blank is '_', so "12_" gives false.
bool TProInplaceEdit::MaskFilledAtEnd() const {
  const QString& mask = EditMask();
  if (mask.isEmpty()) return false;
  // A mask names its blank after its last ';' (a space when it names none).
  const qsizetype separator = mask.lastIndexOf(QLatin1Char(';'));
  const QChar blank = separator >= 0 && separator + 1 < mask.size() ? mask[separator + 1] : QLatin1Char(' ');
  const QString shown = displayText();
  return !shown.contains(blank) && cursorPosition() == shown.size();
}

bool TProInplaceEdit::ValidateText() {
  // On rejection the grid's stored text replaces what was typed, and false tells the key handler
  // to drop the key.
  if (grid_.ValidateEdit(text())) return true;
  QString current;
  grid_.GetCurrentCellText(current);
  setText(current);
  Deselect();
  return false;
}

bool TProInplaceEdit::FilterChar(QKeyEvent* e, QString& typed) {
  // Only the first character is tested; the caller passes printable keys and Backspace.
  QChar ch = typed.front();
  // The keypad's full stop writes the decimal separator of the user.
  const bool keypadDecimal = (e->modifiers() & Qt::KeypadModifier) && e->key() == Qt::Key_Period;
  if (grid_.ExcelStyleDecimalSeparator() && keypadDecimal) {
    ch = platform::ui::LocaleFormatSettings().DecimalSeparator;
    typed = QString(ch);
  }
  const int limit = EffectiveLengthLimit();
  // Backspace, Escape and, with AdvanceOnEnter, Return pass the length limit even at full length.
  const bool control = ch == QLatin1Char('\b') || ch == QChar(0x1B) ||
                       (ch == QLatin1Char('\r') && grid_.Navigation().AdvanceOnEnter);
  // With a selection the typed character replaces it, so only an unselected full text refuses it:
  // with limit 5 and "abcde", 'f' is dropped unless some text is selected.
  if (limit > 0 && text().size() >= limit && !hasSelectedText() && !control) return false;
  bool beep = false;
  // The editor type decides by the text, the caret and the selection; `beep` says whether a
  // refusal should sound.
  if (!AcceptsEditorChar(grid_.EditorType(), ch, text(), cursorPosition(), selectionStart(),
                         static_cast<int>(selectedText().size()), beep)) {
    if (beep) QApplication::beep();
    return false;
  }
  // The whole typed text, so that a character outside the basic plane
  // keeps both its halves.
  switch (grid_.EditorType()) {
    case TEditorType::edCapital:
    case TEditorType::edUpperCase: typed = typed.toUpper(); break;
    case TEditorType::edLowerCase: typed = typed.toLower(); break;
    default: break;
  }
  return true;
}

void TProInplaceEdit::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  // After Backspace or Delete, the Lookup at key release does nothing, so deleted text is not
  // completed again.
  lookupEnabled_ = e->key() != Qt::Key_Backspace && e->key() != Qt::Key_Delete;
  // Paste goes through this editor's own Paste, so the grid's paste events, the limit and the
  // editor-type checks apply; the base editor never sees it.
  if (e->matches(QKeySequence::Paste)) {
    Paste();
    return;
  }
  if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut)) {
    // Either handler may clear `allow` to stop the copy or cut; after a cut the text has changed,
    // so TextEdited follows.
    bool allow = true;
    const bool cut = e->matches(QKeySequence::Cut);
    if (cut && grid_.OnClipboardCut) grid_.OnClipboardCut(&grid_, allow);
    if (!cut && grid_.OnClipboardCopy) grid_.OnClipboardCopy(&grid_, allow);
    if (!allow) return;
    TInplaceEdit::keyPressEvent(e);
    if (cut) TextEdited();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Escape:
      // Back to the text the cell had when its edit began, and the edit ends.
      setText(grid_.SavedEditText());
      grid_.RestoreEditText();
      grid_.HideEditor();
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Whether or not validation passes, Tab then goes on to the base editor.
      if (grid_.Options().Contains(TGridOption::goTabs)) ValidateText();
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Up walks the editor's own lines until the caret is on the first.
      if (e->key() == Qt::Key_Up && !CaretOnFirstLine()) {
        DefaultKeyPress(e);
        return;
      }
      // With Ctrl or Shift, the arrow goes to the base editor without validation.
      if (ctrl || shift) break;
      // A rejected edit swallows the key; otherwise the editor shows the grid's stored text before
      // the key goes on.
      if (!ValidateText()) return;
      {
        QString current;
        grid_.GetCurrentCellText(current);
        setText(current);
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A password stays on one line.
      if (grid_.Navigation().LineFeedOnEnter && grid_.EditorType() != TEditorType::edPassword &&
          (ctrl || TakesLineFeed(grid_.EditorType()))) {
        // Ctrl+Enter writes a break for any non-password kind, and plain Enter only for the kinds
        // in TakesLineFeed.
        InsertLineFeed(ctrl);
        return;
      }
      // A Ctrl+Enter that writes no break goes to the base editor without validation.
      if (ctrl) break;
      if (!ValidateText()) return;
      {
        QString current;
        grid_.GetCurrentCellText(current);
        setText(current);
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // Right is at the edge with the caret after the shown text, and Left with the caret at 0.
      const bool atEdge = e->key() == Qt::Key_Right ? cursorPosition() == displayText().size() : cursorPosition() == 0;
      // Only a plain arrow, with no selection, at the edge and with CursorWalkEditor, leaves the
      // cell.
      if (!grid_.Navigation().CursorWalkEditor || hasSelectedText() || shift || !atEdge) break;
      // Walking off the text's edge moves on as after an edit, with the editor shown.
      if (!ValidateText()) return;
      grid_.HideEditor();
      grid_.AdvanceToNextCell(grid_.Col(), grid_.Row(), e->key() == Qt::Key_Right, true, true);
      return;
    }
    default: break;
  }
  QString typed = e->text();
  // A printable key: the first character is at least a space, is not DEL, and comes with neither
  // Ctrl nor Alt.
  const bool character = !typed.isEmpty() && typed.front().unicode() >= 0x20 && typed.front().unicode() != 0x7F &&
                         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  // On a filled mask with the caret at its end, a printable key acts as Enter and the character
  // itself is dropped; the Return sent has text "\r", so it is not printable and does not come
  // back here.
  if (character && grid_.Navigation().AdvanceAuto && MaskFilledAtEnd()) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    keyPressEvent(&enter);
    return;
  }
  if (character || e->key() == Qt::Key_Backspace) {
    if (!FilterChar(e, typed)) return;
    // When FilterChar changed the text (case, decimal separator), a copy of the event carrying the
    // new text goes to the base editor.
    if (typed != e->text()) {
      QKeyEvent changed(e->type(), e->key(), e->modifiers(), typed, e->isAutoRepeat(), e->count());
      TInplaceEdit::keyPressEvent(&changed);
    } else {
      TInplaceEdit::keyPressEvent(e);
    }
    // Mixed case re-cases the whole text after each character; setText moves the caret, so it is
    // put back.
    if (grid_.EditorType() == TEditorType::edMixedCase && character) {
      const int caret = cursorPosition();
      setText(NameCase(text()));
      setCursorPosition(caret);
      TextEdited();
    }
    return;
  }
  TInplaceEdit::keyPressEvent(e);
}

void TProInplaceEdit::keyReleaseEvent(QKeyEvent* e) {
  TInplaceEdit::keyReleaseEvent(e);
  // Caret moves by Left and Right neither complete nor resize.
  if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) return;
  Lookup();
  // The cell grows with what is typed into it.
  if (grid_.SizeWhileTyping().Width) grid_.AutoSizeCol(grid_.Col());
  // Row height follows only with word wrap; OnEndRowSize is then raised as after a row resize.
  if (grid_.SizeWhileTyping().Height && grid_.WordWrap()) {
    grid_.AutoSizeRow(grid_.Row());
    if (grid_.OnEndRowSize) grid_.OnEndRowSize(&grid_, grid_.Row());
  }
}

void TProInplaceEdit::InsertLineFeed(bool ctrl) {
  // The grid breaks its lines at CR LF, as the cells painted and loaded carry them.
  insert(QStringLiteral("\r\n"));
  TextEdited();
  // The row makes room for the line just started, so that it can be seen.
  if (ctrl && grid_.SizeWhileTyping().Height && grid_.Multilinecells()) {
    grid_.AutoSizeRow(grid_.Row());
    if (grid_.OnEndRowSize) grid_.OnEndRowSize(&grid_, grid_.Row());
  }
}

// Takes the text up to the caret and finds the first item that starts with it, case-sensitive as
// the grid sets. The text becomes the typed part plus the item's rest, and the rest is selected so
// the next key replaces it: items "Berlin" and "Bern" with "ber" typed give "berlin" with "lin"
// selected. Text after the caret is dropped.
void TProInplaceEdit::Lookup() {
  const QStringList& items = grid_.LookupItems();
  // A selection, such as a completion still shown, stops a new lookup.
  if (!lookupEnabled_ || hasSelectedText() || !grid_.Lookup() || items.isEmpty()) return;
  const Qt::CaseSensitivity sensitivity = grid_.LookupCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const QString typed = text().left(cursorPosition());
  if (typed.isEmpty()) return;
  for (const QString& item : items) {
    if (!item.startsWith(typed, sensitivity)) continue;
    setText(typed + item.mid(typed.size()));
    setSelection(static_cast<int>(typed.size()), static_cast<int>(item.size() - typed.size()));
    TextEdited();
    return;
  }
}

void TProInplaceEdit::Paste() { Paste(QApplication::clipboard()->text()); }

void TProInplaceEdit::Paste(const QString& pasted) {
  if (pasted.isEmpty()) return;
  QString value = pasted;
  bool allow = true;
  // The handler may change the text or refuse it; the line breaks are normalised after it.
  if (grid_.OnClipboardBeforePasteCell)
    grid_.OnClipboardBeforePasteCell(&grid_, grid_.RealColIndex(grid_.Col()), grid_.Row(), value, allow);
  if (!allow) return;
  // The cells break their lines with CR LF, so a pasted break counts as
  // those two characters against the limit and the caret.
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  value.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const int limit = EffectiveLengthLimit();
  // The result is the selection replaced by the value, or the value inserted at the caret; a
  // result over the limit is dropped whole, before OnClipboardPaste is asked.
  const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
  const int selLength = static_cast<int>(selectedText().size());
  QString result = text();
  result.replace(selStart, selLength, value);
  if (limit > 0 && result.size() > limit) return;
  if (grid_.OnClipboardPaste) grid_.OnClipboardPaste(&grid_, allow);
  if (!allow) return;
  switch (grid_.EditorType()) {
    // The integer kinds take the paste only when the whole result reads as an integer; edFloat
    // refuses kinds at or past kNoNumber.
    case TEditorType::edNumeric:
    case TEditorType::edPositiveNumeric:
      if (!IsInteger(result)) return;
      break;
    case TEditorType::edFloat:
      if (NumberKind(result) >= kNoNumber) return;
      break;
    case TEditorType::edMixedCase: result = NameCase(result); break;
    case TEditorType::edLowerCase: result = result.toLower(); break;
    case TEditorType::edUpperCase: result = result.toUpper(); break;
    default: break;
  }
  setText(result);
  // The caret goes after the pasted text, capped at the text's length because re-casing can change
  // it.
  setCursorPosition(std::min(selStart + static_cast<int>(value.size()), static_cast<int>(result.size())));
  TextEdited();
}

void TProInplaceEdit::focusInEvent(QFocusEvent* e) {
  TInplaceEdit::focusInEvent(e);
  const QPoint mouse = mapFromGlobal(QCursor::pos());
  const bool caretPositioning = grid_.MouseActions().CaretPositioning && rect().contains(mouse);
  // With the mouse over the editor and CaretPositioning, the caret goes where the mouse is.
  // Otherwise, a mask with ImproveMaskSel selects the first character, and without EditSelectAll
  // nothing stays selected.
  if (caretPositioning) {
    setCursorPosition(cursorPositionAt(mouse));
  } else if (!EditMask().isEmpty() && grid_.Navigation().ImproveMaskSel) {
    setSelection(0, 1);
  } else if (!grid_.Navigation().EditSelectAll) {
    Deselect();
  }
}

void TProInplaceEdit::focusOutEvent(QFocusEvent* e) {
  TInplaceEdit::focusOutEvent(e);
  // With LookupHistory, any non-empty text not yet in the list is added on every focus loss,
  // popups included.
  if (grid_.LookupHistory() && !text().isEmpty() && !grid_.LookupItems().contains(text())) {
    QStringList items = grid_.LookupItems();
    items << text();
    grid_.SetLookupItems(items);
  }
  QWidget* to = QApplication::focusWidget();
  // Focus staying in the grid, going nowhere or going to a popup keeps the edit open.
  if (!to || to == &grid_ || e->reason() == Qt::PopupFocusReason) return;
  // The focus leaves the grid: the edit ends here.
  grid_.ValidateEdit(text());
  ProStringGridAccess::SelectCell(grid_, grid_.Col(), grid_.Row());
  QString current;
  grid_.GetCurrentCellText(current);
  setText(current);
  grid_.EditingDone();
}

void TProInplaceEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  TInplaceEdit::mouseDoubleClickEvent(e);
  // The handler gets the row first, then the real column index.
  if (grid_.OnDblClickCell) grid_.OnDblClickCell(&grid_, grid_.Row(), grid_.RealColIndex(grid_.Col()));
}

}  // namespace grid
