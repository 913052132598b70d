// TListHintWindow, the auto-complete list of TProEdit: a borderless window
// under the caret that lists the entries beginning with what was typed. It
// never takes the keyboard from the edit; the edit steers it with the caret
// keys and a click in it takes an entry.
#pragma once

#include <QFrame>

class QListWidget;
class QSizeGrip;

namespace controls {

class TProEdit;

class TListHintWindow : public QFrame {
 public:
  // A window of its own, owned by `edit`; hidden until there is a match.
  explicit TListHintWindow(TProEdit& edit);

  QListWidget& ListControl() { return *list_; }
  int Count() const;
  int CurrentRow() const;
  // Highlights `row`, clamped to the list.
  void SetCurrentRow(int row);
  // The DisplayList index of the highlighted entry, or -1.
  int CurrentIndex() const;
  QString CurrentText() const;
  void HideList();

 protected:
  // The bottom-right corner sizes the window.
  void resizeEvent(QResizeEvent* e) override;

 private:
  QListWidget* list_;  // a child of the window
  QSizeGrip* grip_;    // a child of the window
};

}  // namespace controls
