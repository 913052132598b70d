// TAEDropTarget and TEditDropTarget, dragging plain text into and out of the
// enhanced edit: a drop target that sorts what is dragged in (text, rich
// text, files) and hands it to overridable drops, the target bound to a
// TProEdit that inserts the text at the pointer, and the routine that drags
// text out.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QDrag;
class QMimeData;

namespace controls {

class TProEdit;

// Whether rich text is offered and taken besides plain text (off at start).
bool RichTextDragDrop();
void SetRichTextDragDrop(bool value);

// Ctrl held copies; otherwise the text moves.
Qt::DropAction DropEffectFromKeys(Qt::KeyboardModifiers keys);

// The receiving side of a drag. The owner's drag events call DragEnter,
// DragOver, DragLeave and Drop; each answers the effect to show (Qt's
// IgnoreAction for none). Drop answers the effect only when a drop hook took
// what was dropped, so that a source never gives away text nobody took.
class TAEDropTarget {
 public:
  virtual ~TAEDropTarget() = default;

  Qt::DropAction DragEnter(const QMimeData& data, Qt::KeyboardModifiers keys);
  Qt::DropAction DragOver(QPoint point, Qt::KeyboardModifiers keys);
  virtual void DragLeave();
  Qt::DropAction Drop(const QMimeData& data, QPoint point, Qt::KeyboardModifiers keys);

 protected:
  // The keys held at the last drag event.
  Qt::KeyboardModifiers Keys() const { return keys_; }

  // Each answers whether it took what was dropped (the base takes nothing).
  virtual bool DropText(QPoint point, const QString& text);
  virtual bool DropRichText(QPoint point, const QString& text);
  virtual bool DropFiles(QPoint point, const QStringList& files);
  // Allow (true on entry) false refuses the drop at `point`.
  virtual void DragMouseMove(QPoint point, bool& allow);

 private:
  bool accept_ = false;
  Qt::KeyboardModifiers keys_;
};

// Inserts text dropped on an edit where the pointer is. A drag out of the
// same edit moves its selection there (Ctrl copies it).
class TEditDropTarget : public TAEDropTarget {
 public:
  explicit TEditDropTarget(TProEdit& edit) : edit_(edit) {}

  void DragLeave() override;

 protected:
  // Refuses text the edit's rules or its length limit would not take.
  bool DropText(QPoint point, const QString& text) override;
  void DragMouseMove(QPoint point, bool& allow) override;

 private:
  TProEdit& edit_;
};

struct TDragResult {
  // What the drop did: a move, a copy, or nothing (refused or cancelled).
  Qt::DropAction effect = Qt::IgnoreAction;
  bool accepted = false;         // a target took the text
  bool droppedOnSource = false;  // and that target was the source edit itself
};

// Carries a drag to its end and answers the effect taken; by default the
// platform's drag loop (QDrag::exec). Tests put their own hand in its place;
// an empty runner brings the default back.
using TDragRunner = std::function<Qt::DropAction(QDrag& drag, Qt::DropActions allowed)>;
void SetDragRunner(TDragRunner runner);

// Drags `text` (and, with the rich-text switch on, `richText`) out of
// `source` until the user drops or cancels it.
TDragResult StartTextDragDrop(TProEdit& source, const QString& text, const QString& richText,
                              Qt::DropActions allowed);

}  // namespace controls
