// A line edit whose typing can be switched off while the program still
// writes and steps its value: with the editor off, the context menu offers
// nothing that changes the text, and drops and input methods leave it as it
// is. The spin edit and the edit with button derive from it.
#pragma once

#include <QLineEdit>

namespace grid {

// Pops up the context menu of a line edit at `globalPos`; it frees itself
// when closed. With the editor switched off the menu leaves out what would
// change the text (undo, cut, paste, delete), as the keys for them do
// nothing there either.
void PopupEditMenu(QLineEdit& edit, bool editorEnabled, const QPoint& globalPos);

class TSwitchableLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  // Composed text is typed through keyPressEvent, so it meets the edit's
  // own character rules.
  void inputMethodEvent(QInputMethodEvent* e) override;

  bool editorEnabled_ = true;
};

}  // namespace grid
