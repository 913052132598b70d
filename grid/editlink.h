// The link through which an application puts a control of its own into a
// cell as the editor of kind edCustom, in place or in a popup window. The
// grid drives the link through its virtual operations; the link hands keys
// back to the grid unless one of its want-key switches keeps them.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/ui/geometry.h"
#include "platform/ui/input.h"

namespace grid {

class TProStringGrid;

enum class TEditStyle { esInplace, esPopup };

class TEditLink : public QObject {
 public:
  explicit TEditLink(QObject* owner = nullptr);
  ~TEditLink() override;

  TEditStyle EditStyle = TEditStyle::esInplace;
  int PopupWidth = 0;
  int PopupHeight = 0;
  bool AutoPopupWidth = false;  // the popup is as wide as the cell
  bool WantKeyLeftRight = false;
  bool WantKeyUpDown = false;
  bool WantKeyHomeEnd = false;
  bool WantKeyPriorNext = false;
  bool WantKeyReturn = false;
  bool WantKeyEscape = false;
  int Tag = 0;

  // The grid whose cell the link edits; null before the first Show and
  // once that grid is gone.
  TProStringGrid* Grid() const;
  int EditCol() const { return editCol_; }
  int EditRow() const { return editRow_; }
  // The popup window while it is shown; null otherwise.
  QWidget* PopupForm() const { return popup_.get(); }

  // A key pressed in the link's control: a leaving key the link does not
  // want ends the edit (see the grid's hide-editor operation); `key` becomes
  // 0 when the grid took it.
  virtual void EditorKeyDown(int& key, platform::ui::TShiftState shift);
  // The link's control; none in the base.
  virtual QWidget* GetEditControl();
  // The application's link makes and frees its control here.
  virtual void CreateEditor(QWidget* parent);
  virtual void DestroyEditor();
  // True focuses the control, false the grid.
  virtual void SetFocus(bool value);
  // Places the control at the rectangle's corner, its size less the grid's line width.
  virtual void SetRect(const platform::ui::TRect& r);
  virtual void SetVisible(bool value);
  // Called after placement for the control's own properties.
  virtual void SetProperties();
  virtual void SetCellProps();
  virtual QString GetEditorValue();
  virtual void SetEditorValue(const QString& value);

  // Shows the link's control over (col, row) of `grid`, in place or in a
  // popup, with `value`; a pending typed character follows as a key press.
  void Show(TProStringGrid& grid, int col, int row, const platform::ui::TRect& cellRect, const QString& value,
            QChar typed);
  // The grid ended the edit: its value went into the cell.
  void Hidden();
  // The control lost the focus: its value goes into the current cell and
  // the edit ends; a popup is freed.
  void Exit();

 private:
  QPointer<TProStringGrid> grid_;
  int editCol_ = -1;
  int editRow_ = -1;
  QPointer<QWidget> popup_;  // a child window of the grid
  bool leavingByKey_ = false;
  bool exiting_ = false;
  // The popup lost the active window: the value goes to the grid, and the
  // edit ends unless a leaving key is ending it already.
  void PopupDeactivated();
  // Watches the control's focus and the popup's deactivation.
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace grid
