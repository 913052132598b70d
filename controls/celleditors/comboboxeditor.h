// The drop-down list editor of the dialogs: a popup editor whose popup is a
// list of texts (optionally with pictures); the item index picks one of them
// and Up, Down and the mouse wheel step through them; while the list is open,
// they move its highlight instead.
#pragma once

#include <QPointer>
#include <QStringList>

#include "controls/celleditors/popupeditor.h"
#include "platform/ui/imagelist.h"

namespace controls {

class TComboBoxEditor : public TPopupEditor {
 public:
  explicit TComboBoxEditor(QWidget* parent = nullptr);

  QStringList& Items() { return items_; }
  const QStringList& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Clamped to the items, and the text becomes that item; nothing happens
  // while there are no items.
  void SetItemIndex(int value);
  // How many rows the list shows at most.
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value) { dropDownCount_ = value; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value) { itemHeight_ = value; }
  // Pictures by item index, in the list and in the preview box; the editor
  // does not own them.
  platform::ui::TImageList* Images() const { return images_; }
  void SetImages(platform::ui::TImageList* value);

 protected:
  void PreparePopup() override;
  void ItemAccepted(const QString& text) override;
  void DrawPreview(platform::ui::TCanvas& canvas, const platform::ui::TRect& previewRect) override;

  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TPopupList* list_;  // the popup window, owned by the editor
  QStringList items_;
  int itemIndex_ = 0;
  int dropDownCount_ = 8;
  int itemHeight_ = 16;
  QPointer<platform::ui::TImageList> images_;
};

}  // namespace controls
