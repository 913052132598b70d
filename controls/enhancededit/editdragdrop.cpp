/*
 * Connects TProEdit's Qt drag events to a drop target and drags text out of the edit. Each drag
 * handler of the edit forwards to its TAEDropTarget. DragEnter decides once whether the data is
 * usable, and DragOver and Drop reuse that decision. Drop then hands the payload to the
 * overridable DropText, DropRichText and DropFiles. StartTextDragDrop records the source edit in
 * file-level state while the drag runs, so a drop back into that same edit is recognised and
 * reported in the result.
 */
#include "controls/enhancededit/editdragdrop.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "controls/enhancededit/enhancededit.h"
#include "platform/ui/eventexception.h"

namespace controls {
namespace {

const QString kRichTextMime = QStringLiteral("text/rtf");

// This switch is shared by the whole process. It is read when data is offered at the start of a
// drag and again when data is accepted at enter and at drop.
bool richTextSwitch = false;

// The edit a drag in progress came from, and whether it was dropped back
// into it; one user-interface thread runs every drag.
const TProEdit* dragSource = nullptr;
bool dropOnSource = false;

// An empty runner, the default, makes StartTextDragDrop fall back to QDrag::exec.
TDragRunner& DragRunner() {
  static TDragRunner runner;
  return runner;
}

// Only local-file URLs count, so a drag that carries only remote URLs gives an empty list.
QStringList LocalFiles(const QMimeData& data) {
  QStringList files;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) files.append(url.toLocalFile());
  return files;
}

}  // namespace

void SetDragRunner(TDragRunner runner) { DragRunner() = std::move(runner); }

bool RichTextDragDrop() { return richTextSwitch; }
void SetRichTextDragDrop(bool value) { richTextSwitch = value; }

Qt::DropAction DropEffectFromKeys(Qt::KeyboardModifiers keys) {
  return keys.testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
}

// ---------------------------------------------------------------- drop target

Qt::DropAction TAEDropTarget::DragEnter(const QMimeData& data, Qt::KeyboardModifiers keys) {
  keys_ = keys;
  // This is decided once per drag. When it is false, DragOver and Drop return IgnoreAction without
  // looking at the data again.
  accept_ = data.hasText() || !LocalFiles(data).isEmpty() || (richTextSwitch && data.hasFormat(kRichTextMime));
  return accept_ ? DropEffectFromKeys(keys) : Qt::IgnoreAction;
}

Qt::DropAction TAEDropTarget::DragOver(QPoint point, Qt::KeyboardModifiers keys) {
  keys_ = keys;
  if (!accept_) return Qt::IgnoreAction;
  bool allow = true;
  // Lets a subclass refuse a particular point. The edit's target uses this call to move its drop
  // caret.
  DragMouseMove(point, allow);
  return allow ? DropEffectFromKeys(keys) : Qt::IgnoreAction;
}

void TAEDropTarget::DragLeave() {}

Qt::DropAction TAEDropTarget::Drop(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys) {
  keys_ = keys;
  if (!accept_) return Qt::IgnoreAction;
  bool taken = false;
  // When the switch is on and both formats are present, rich text wins and DropText is not called.
  // Files are offered as well, whatever happened to the text.
  if (richTextSwitch && data.hasFormat(kRichTextMime))
    taken = DropRichText(point, QString::fromUtf8(data.data(kRichTextMime)));
  else if (data.hasText())
    taken = DropText(point, data.text());
  const QStringList files = LocalFiles(data);
  // DropFiles sits first in the expression so it is still called when text was already taken.
  if (!files.isEmpty()) taken = DropFiles(point, files) || taken;
  // The keys held at the drop, not at the start of the drag, choose.
  return taken ? DropEffectFromKeys(keys) : Qt::IgnoreAction;
}

bool TAEDropTarget::DropText(QPoint, const QString&) { return false; }
bool TAEDropTarget::DropRichText(QPoint, const QString&) { return false; }
bool TAEDropTarget::DropFiles(QPoint, const QStringList&) { return false; }
void TAEDropTarget::DragMouseMove(QPoint, bool& allow) { allow = true; }

// ---------------------------------------------------------------- the edit's target

void TEditDropTarget::DragMouseMove(QPoint point, bool& allow) {
  allow = true;
  // cursorPositionAt gives a window position, with the prefix included. The caret is drawn there,
  // and -1 hides it.
  edit_.SetDropCaret(edit_.cursorPositionAt(point));
}

void TEditDropTarget::DragLeave() { edit_.SetDropCaret(-1); }

bool TEditDropTarget::DropText(QPoint point, const QString& text) {
  // Hides the drop caret first, because every return below ends the drag over this edit.
  edit_.SetDropCaret(-1);
  if (edit_.isReadOnly()) return false;
  // Only the first line is kept, so "ab\r\ncd" drops as "ab".
  const QString line = text.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0);
  const int prefixLength = static_cast<int>(edit_.Prefix().size());
  QString value = edit_.Text();
  // Converts the window position to a value index. With the prefix "$", a pointer at window
  // position 0 gives -1, which is clamped to 0.
  int at = std::clamp(edit_.cursorPositionAt(point) - prefixLength, 0, static_cast<int>(value.size()));
  const bool fromHere = edit_.DragStartedHere();
  // A drop back into the source edit is settled here; the source must not
  // take its selection away afterwards.
  if (fromHere) dropOnSource = true;
  const int selStart = edit_.selectionStart() - prefixLength;
  const int selLength = static_cast<int>(edit_.selectedText().size());
  // A drop inside the dragged selection, or on either of its edges, would change nothing, so it is
  // refused.
  if (fromHere && edit_.hasSelectedText() && at >= selStart && at <= selStart + selLength) return false;
  if (fromHere && !Keys().testFlag(Qt::ControlModifier) && edit_.hasSelectedText() && selStart >= 0) {
    // A move: the selection goes first, and a drop point behind it moves
    // back with the text that follows it.
    value.remove(selStart, selLength);
    // For example, with value "abcdef", selection "bc" (start 1, length 2) and a drop at 5:
    // removal leaves "adef" and at becomes 3, which is still just before "f".
    if (at > selStart) at -= selLength;
  }
  value.insert(at, line);
  // Dropped text meets the same rules as pasted text.
  const int windowLength = static_cast<int>(edit_.Prefix().size() + value.size() + edit_.Suffix().size());
  // A refusal leaves the edit untouched, because the removal for a move was made only on the local
  // copy.
  if (!edit_.AcceptsValue(value) || (edit_.MaxLength() > 0 && windowLength > edit_.MaxLength())) return false;
  edit_.SetText(value);
  edit_.setCursorPosition(prefixLength + at + static_cast<int>(line.size()));
  edit_.SetModified(true);
  return true;
}

// ---------------------------------------------------------------- drag source

TDragResult StartTextDragDrop(TProEdit& source, const QString& text, const QString& richText,
                              Qt::DropActions allowed) {
  auto* data = new QMimeData;
  data->setText(text);
  if (richTextSwitch && !richText.isEmpty()) data->setData(kRichTextMime, richText.toUtf8());
  // deleteLater runs only if the QDrag still exists after the runner returns.
  auto* drag = new QDrag(&source);  // Qt deletes it when the drag ends
  drag->setMimeData(data);
  // These are set before the drag loop so DragStartedHere and DropText can see them during it.
  // They are cleared afterwards so a later drag is not mistaken for one from this edit.
  dragSource = &source;
  dropOnSource = false;
  TDragResult result;
  const QPointer<QDrag> guard(drag);
  result.effect = DragRunner() ? DragRunner()(*drag, allowed) : drag->exec(allowed, Qt::MoveAction);
  if (guard) guard->deleteLater();
  result.accepted = result.effect != Qt::IgnoreAction;
  result.droppedOnSource = dropOnSource;
  dragSource = nullptr;
  dropOnSource = false;
  return result;
}

bool TProEdit::DragStartedHere() const { return dragSource == this; }

void TProEdit::SetDropCaret(int position) {
  if (position == dropCaret_) return;
  dropCaret_ = position;
  update();
}

void TProEdit::SetOleDropTarget(bool value) {
  // The target is built or destroyed only when the setting changes, so an existing target and its
  // accept_ state survive a repeated call.
  if (value == OleDropTarget()) return;
  if (value) oleDropTarget_ = std::make_unique<TEditDropTarget>(*this);
  else oleDropTarget_.reset();
  setAcceptDrops(value);
}

void TProEdit::dragEnterEvent(QDragEnterEvent* e) {
  platform::ui::GuardEventHandler([&] {
    const Qt::DropAction action =
        oleDropTarget_ ? oleDropTarget_->DragEnter(*e->mimeData(), e->modifiers()) : Qt::IgnoreAction;
    // With no target the event is ignored, and Qt shows the drag as not accepted here.
    if (action == Qt::IgnoreAction) return e->ignore();
    e->setDropAction(action);
    e->accept();
  });
}

void TProEdit::dragMoveEvent(QDragMoveEvent* e) {
  platform::ui::GuardEventHandler([&] {
    const Qt::DropAction action =
        oleDropTarget_ ? oleDropTarget_->DragOver(e->position().toPoint(), e->modifiers()) : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) return e->ignore();
    e->setDropAction(action);
    e->accept();
  });
}

void TProEdit::dragLeaveEvent(QDragLeaveEvent* e) {
  platform::ui::GuardEventHandler([&] {
    if (oleDropTarget_) oleDropTarget_->DragLeave();
    e->accept();
  });
}

void TProEdit::dropEvent(QDropEvent* e) {
  platform::ui::GuardEventHandler([&] {
    const Qt::DropAction action = oleDropTarget_
                                      ? oleDropTarget_->Drop(*e->mimeData(), e->position().toPoint(), e->modifiers())
                                      : Qt::IgnoreAction;
    // The action set here is the one QDrag::exec returns to the drag's source.
    if (action == Qt::IgnoreAction) return e->ignore();
    e->setDropAction(action);
    e->accept();
  });
}

}  // namespace controls
