#include "controls/celleditors/comboboxeditor.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

TComboBoxEditor::TComboBoxEditor(QWidget* parent)
    : TPopupEditor(parent, std::make_unique<TPopupList>()), list_(static_cast<TPopupList*>(&PopupWindow())) {}

void TComboBoxEditor::SetItemIndex(int value) {
  if (items_.isEmpty()) return;
  itemIndex_ = std::clamp(value, 0, static_cast<int>(items_.size()) - 1);
  SetText(items_[itemIndex_]);
}

void TComboBoxEditor::SetImages(TImageList* value) {
  images_ = value;
  update();
}

void TComboBoxEditor::PreparePopup() {
  list_->SetItems(items_);
  list_->SetItemIndex(itemIndex_);
  list_->SetImages(images_);
  list_->SetItemHeight(itemHeight_);
  list_->SetShowImages(images_ != nullptr);
  list_->SizeToRows(width(), std::min(static_cast<int>(items_.size()), dropDownCount_));
}

void TComboBoxEditor::ItemAccepted(const QString& text) {
  SetItemIndex(list_->ItemIndex());
  TPopupEditor::ItemAccepted(text);
}

void TComboBoxEditor::DrawPreview(TCanvas& canvas, const TRect& previewRect) {
  if (images_) images_->Draw(canvas, previewRect.Left, previewRect.Top, itemIndex_);
}

void TComboBoxEditor::keyPressEvent(QKeyEvent* event) {
  GuardEventHandler([&] {
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (step && !(event->modifiers() & Qt::AltModifier)) {
      const int by = event->key() == Qt::Key_Up ? -1 : 1;
      // Closed, the box steps through the items; open, the highlight in the
      // list moves and Enter takes it.
      if (list_->Closed()) SetItemIndex(itemIndex_ + by);
      else list_->StepHot(by);
      event->accept();
      return;
    }
    TPopupEditor::keyPressEvent(event);
  });
}

void TComboBoxEditor::wheelEvent(QWheelEvent* event) {
  GuardEventHandler([&] {
    const int turn = event->angleDelta().y();
    if (turn != 0) {
      const int by = turn > 0 ? -1 : 1;
      // Like Up and Down: the open list's highlight moves, not the box's item.
      if (list_->Closed()) SetItemIndex(itemIndex_ + by);
      else list_->StepHot(by);
    }
    event->accept();
  });
}

}  // namespace controls
