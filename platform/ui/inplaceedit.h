// The grid's in-place editor: a borderless edit over the current cell.
// Navigation keys go back to the grid, every change of the text reaches the
// grid's SetEditText, and hiding it returns the focus to the grid.
//
// The editor is a frame around its edit window (see editwindow.h), made anew
// whenever the styles CreateParams asks for change, as a window's styles are
// fixed when it is made. Text and positions count a line break as CR LF.
#pragma once

#include <QWidget>

#include "platform/ui/editwindow.h"
#include "platform/ui/geometry.h"

namespace platform::ui {

class TCustomGrid;

class TInplaceEdit : public QWidget, private TEditWindowHost {
 public:
  // Parented to the grid's client area; Qt owns it from then on.
  explicit TInplaceEdit(TCustomGrid& grid);
  // The window goes first, while it can still tell this editor about it.
  ~TInplaceEdit() override;

  TCustomGrid& Grid() const { return grid_; }

  // Places and shows the editor over `rect` (client coordinates of the grid)
  // and takes the focus when the grid has it; an empty rectangle hides it.
  void Move(const TRect& rect);
  // Hides the editor; the grid gets the focus back when the editor had it.
  void Hide();
  // Caret at the end, nothing selected.
  void Deselect();
  // Loads the edit mask and the text of the grid's current cell, in the
  // grid's font.
  virtual void UpdateContents();
  // Makes the edit window again when CreateParams now gives other styles,
  // keeping its text, caret and focus.
  void RecreateWnd();

  // The edit window's styles and the mask in force.
  const TEditStyle& Style() const { return window_->Style(); }
  const QString& EditMask() const { return editMask_; }

  QString text() const { return window_->Text(); }
  // Replaces the text without it counting as an edit of the cell.
  void setText(const QString& value) { window_->SetText(value); }
  QString displayText() const { return window_->DisplayText(); }
  int cursorPosition() const { return window_->CaretPos(); }
  void setCursorPosition(int pos) { window_->SetCaretPos(pos); }
  bool hasSelectedText() const { return window_->SelStart() >= 0; }
  QString selectedText() const { return window_->SelText(); }
  // -1 without a selection.
  int selectionStart() const { return window_->SelStart(); }
  void setSelection(int start, int length) { window_->SetSelection(start, length); }
  void selectAll() { window_->SelectAll(); }
  void insert(const QString& value) { window_->Insert(value); }
  // `point` in the editor's coordinates.
  int cursorPositionAt(QPoint point) const { return window_->PositionAt(point); }
  bool CaretOnFirstLine() const { return window_->CaretOnFirstLine(); }
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment value);
  int maxLength() const { return maxLength_; }
  void setMaxLength(int length);

 protected:
  // The styles of the edit window about to be made (the mask is added after).
  virtual void CreateParams(TEditStyle& style);
  // Called after every placement.
  virtual void BoundsChanged();
  // Tells the grid that the text was edited.
  void TextEdited();
  // Text dropped on the edit window or pasted there from the selection:
  // it replaces the selection, or goes in at the caret, up to the limit.
  virtual void InsertText(const QString& text) { insert(text); }
  // The edit window's own handling of a key, past the grid's rules.
  void DefaultKeyPress(QKeyEvent* e) { window_->DefaultKeyPress(e); }

  // The edit window hands its events to these.
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void WindowKeyPress(QKeyEvent* e) override { keyPressEvent(e); }
  void WindowKeyRelease(QKeyEvent* e) override { keyReleaseEvent(e); }
  void WindowFocusIn(QFocusEvent* e) override;
  void WindowFocusOut(QFocusEvent* e) override;
  void WindowDoubleClick(QMouseEvent* e) override { mouseDoubleClickEvent(e); }
  bool WindowKeepsTab(const QEvent* e) const override;
  void WindowEdited() override { TextEdited(); }
  void WindowInsert(const QString& text) override { InsertText(text); }

  TCustomGrid& grid_;
  TEditWindow* window_ = nullptr;  // a Qt child
  QString editMask_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  int maxLength_ = 32767;
  bool recreating_ = false;  // the old window's focus change is no edit's business
};

}  // namespace platform::ui
