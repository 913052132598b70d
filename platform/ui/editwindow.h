// The window behind the grid's in-place editor. Its styles are fixed when it
// is made, as an edit window's are: a multi-line window shows the cell's
// line breaks and, with word wrap, wraps at its width instead of scrolling
// sideways; a single-line window is the one that can hide its text behind
// password characters or follow an edit mask.
//
// Whatever the window, its text breaks lines with CR LF, as the grid's cells
// do, and every position counts a line break as those two characters.
#pragma once

#include <QPoint>
#include <functional>
#include <QString>
#include <Qt>

class QEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace platform::ui {

struct TEditStyle {
  bool MultiLine = true;
  bool WordWrap = false;  // multi-line only: wrap instead of scrolling sideways
  bool Password = false;  // single-line only
  QString Mask;           // a Qt input mask; single-line only

  bool operator==(const TEditStyle&) const = default;
};

// Who the window hands its events to: every key, focus and double-click event
// goes to the host first, which may hand it back for the window's own handling.
class TEditWindowHost {
 public:
  virtual void WindowKeyPress(QKeyEvent* e) = 0;
  virtual void WindowKeyRelease(QKeyEvent* e) = 0;
  virtual void WindowFocusIn(QFocusEvent* e) = 0;
  virtual void WindowFocusOut(QFocusEvent* e) = 0;
  virtual void WindowDoubleClick(QMouseEvent* e) = 0;
  // A Tab press the host keeps instead of moving the focus.
  virtual bool WindowKeepsTab(const QEvent* e) const = 0;
  // The user changed the text (never called for SetText).
  virtual void WindowEdited() = 0;
  // Text the window would take in by itself (a drop, the middle button's
  // paste of the selection), line breaks as CR LF; the host puts it in.
  virtual void WindowInsert(const QString& text) = 0;

 protected:
  ~TEditWindowHost() = default;
};

class TEditWindow {
 public:
  virtual ~TEditWindow() = default;

  virtual QWidget* Widget() = 0;
  const TEditStyle& Style() const { return style_; }

  virtual QString Text() const = 0;
  // Replaces the text without telling the host; the caret goes to the end.
  virtual void SetText(const QString& text) = 0;
  // The text as shown: with a mask, its blanks included.
  virtual QString DisplayText() const { return Text(); }
  virtual int CaretPos() const = 0;
  virtual void SetCaretPos(int pos) = 0;
  // -1 without a selection.
  virtual int SelStart() const = 0;
  virtual QString SelText() const = 0;
  // Selects `length` characters from `start`, the caret at the far end.
  virtual void SetSelection(int start, int length) = 0;
  virtual void SelectAll() = 0;
  // Replaces the selection, or goes in at the caret.
  virtual void Insert(const QString& text) = 0;
  // The character position nearest to `point` (window coordinates).
  virtual int PositionAt(QPoint point) const = 0;
  virtual bool CaretOnFirstLine() const = 0;
  virtual void SetAlignment(Qt::Alignment alignment) = 0;
  // Typing and pasting stop at this many characters.
  virtual void SetMaxLength(int length) = 0;

  // The window's own handling of an event its host handed back.
  virtual void DefaultKeyPress(QKeyEvent* e) = 0;
  virtual void DefaultKeyRelease(QKeyEvent* e) = 0;
  virtual void DefaultFocusIn(QFocusEvent* e) = 0;
  virtual void DefaultFocusOut(QFocusEvent* e) = 0;
  virtual void DefaultDoubleClick(QMouseEvent* e) = 0;

 protected:
  explicit TEditWindow(const TEditStyle& style) : style_(style) {}

 private:
  TEditStyle style_;
};

// Takes what an input method composed as typed characters, so that an
// edit's rules for typing hold for it: the text still being composed goes
// to `base`, then each composed character (one outside the basic plane
// whole) to `type` as the text of one key press. An event that composes
// nothing, or replaces text around the caret, goes to `base` as it is.
void TypeComposedText(QInputMethodEvent* e, const std::function<void(QInputMethodEvent*)>& base,
                      const std::function<void(QKeyEvent*)>& type);

// A window of the given style, a child of `parent` (Qt owns it).
TEditWindow* MakeEditWindow(const TEditStyle& style, TEditWindowHost& host, QWidget* parent);

}  // namespace platform::ui
