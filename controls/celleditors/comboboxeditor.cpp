#include "controls/celleditors/comboboxeditor.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

TComboBoxEditor::TComboBoxEditor(QWidget* parent)
    : TPopupEditor(parent, std::make_unique<TPopupList>()), list_(static_cast<TPopupList*>(&PopupWindow())) {}

void TComboBoxEditor::SetItemIndex(int value) {
  if (items_.isEmpty()) return;
  const int before = itemIndex_;
  const QString textBefore = Text();
  itemIndex_ = std::clamp(value, 0, static_cast<int>(items_.size()) - 1);
  SetText(items_[itemIndex_]);
  // Two items may read alike (two tracks of one language): choosing the
  // other is a change all the same, though the text stays as it was.
  if (itemIndex_ != before && Text() == textBefore)
    GuardEventHandler([&] {
      if (OnChange) OnChange(this);
    });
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
    if (MoveByKey(*event) || SearchByKey(*event)) {
      event->accept();
      return;
    }
    TPopupEditor::keyPressEvent(event);
  });
}

bool TComboBoxEditor::MoveByKey(const QKeyEvent& event) {
  // Alt+Up and Alt+Down open and close the list.
  if (event.modifiers() & Qt::AltModifier) return false;
  const int page = std::max(1, dropDownCount_);
  int step = 0;
  std::optional<int> end;  // the item an end key goes to
  switch (event.key()) {
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_PageUp: step = -page; break;
    case Qt::Key_PageDown: step = page; break;
    case Qt::Key_Home: end = 0; break;
    case Qt::Key_End: end = static_cast<int>(items_.size()) - 1; break;
    default: return false;
  }
  // Closed, the box's item moves; open, the highlight in the list moves and
  // Enter takes it.
  if (list_->Closed()) {
    // In a text that is typed, Home and End move the caret.
    if (end && TextEditable()) return false;
    SetItemIndex(end ? *end : itemIndex_ + step);
  } else if (end) {
    list_->SetHotIndex(*end);
  } else {
    list_->StepHot(step);
  }
  return true;
}

bool TComboBoxEditor::SearchByKey(const QKeyEvent& event) {
  // Chords are commands and accelerators, not letters.
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (!IsSearchText(event.text())) return false;
  const bool open = !list_->Closed();
  if (!open && TextEditable()) return false;
  const int found = search_.Find(items_, open ? list_->HotIndex() : itemIndex_, event.text());
  if (found < 0) return true;
  if (open) list_->SetHotIndex(found);
  else SetItemIndex(found);
  return true;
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
