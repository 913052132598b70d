// The drop-down list editor of the dialogs: a popup editor whose popup is a
// list of texts (optionally with pictures); the item index picks one of them.
// Up, Down and the mouse wheel step through the items, PageUp and PageDown
// by the rows the list shows, Home and End go to the first and the last
// item, and typed letters to the next item that starts with them; while the
// list is open, they move its highlight instead. In a box whose text is
// typed, Home, End and letters stay the text's while the list is closed.
#pragma once

#include <QPointer>
#include <QStringList>

#include "controls/celleditors/popupeditor.h"
#include "controls/celleditors/typeahead.h"
#include "platform/ui/imagelist.h"

namespace controls {

class TComboBoxEditor : public TPopupEditor {
 public:
  explicit TComboBoxEditor(QWidget* parent = nullptr);

  QStringList& Items() { return items_; }
  const QStringList& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Clamped to the items, and the text becomes that item; nothing happens
  // while there are no items. OnChange fires whenever the item changes,
  // also for another item of the same text.
  void SetItemIndex(int value);
  // How many rows the list shows at most; also how far PageUp and PageDown
  // move.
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
  // Moves the choice (or the open list's highlight) for Up, Down, PageUp,
  // PageDown, Home or End; false for other keys and for those the text
  // takes.
  bool MoveByKey(const QKeyEvent& event);
  // Moves it to the item the typed letters lead to; false for a key that
  // types no letter and while the text takes the letters.
  bool SearchByKey(const QKeyEvent& event);

  TPopupList* list_;  // the popup window, owned by the editor
  TypeAheadSearch search_;
  QStringList items_;
  int itemIndex_ = 0;
  int dropDownCount_ = 8;
  int itemHeight_ = 16;
  QPointer<platform::ui::TImageList> images_;
};

}  // namespace controls
