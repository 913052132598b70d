// A popup window over every other that holds the mouse while it is open:
// the click that opened it does not close it, the next release outside does,
// and a release inside takes what lies under the pointer. The popup list is
// the drop-down list of the combo editor built on it.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "controls/scrollview.h"
#include "platform/ui/imagelist.h"

namespace controls {

using TAcceptEvent = std::function<void(QObject* sender, const QString& text)>;

class TPopupView : public TScrollView {
 public:
  // The popup is a window of its own that `owner` deletes with itself.
  explicit TPopupView(QWidget* owner = nullptr);

  // Shows the popup at the screen point (x, y), moved left or up as far as
  // it takes to lie on the screen (never beyond its left or top edge), and
  // takes the mouse.
  virtual void Popup(int x, int y);
  // Hides the popup, lets the mouse go and fires OnClose.
  virtual void Close();
  // Takes the highlighted entry as a click on it does (Enter on an open
  // popup); with nothing to take the popup closes.
  virtual void ChooseHot();
  // A key, not a click, opened the popup: there is no opening release to let
  // go, so the next release already takes or closes.
  void OpenedByKey() { firstRelease_ = true; }

  bool Closed() const { return closed_; }
  // The text the popup opens at (the list: the item to show first).
  const QString& Text() const { return text_; }
  void SetText(const QString& value) { text_ = value; }

  platform::ui::TNotifyEvent OnClose;
  TAcceptEvent OnAccept;

 protected:
  // Takes what lies at the client point (x, y); nothing here.
  virtual void ItemAtPoint(int x, int y);

  void PaintFrame(platform::ui::TCanvas& canvas) override;
  bool ShowsScrollBar(const TControlScrollBar& bar) const override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

 private:
  bool closed_ = true;
  bool firstRelease_ = false;  // the release of the opening click is behind us
  QString text_;
};

// A list of texts, optionally with a picture each, one row per item; the
// row under the pointer is highlighted and a release on it accepts its text.
class TPopupList : public TPopupView {
 public:
  explicit TPopupList(QWidget* owner = nullptr);

  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& value);
  // Pictures by item index; the list does not own them.
  platform::ui::TImageList* Images() const { return images_; }
  void SetImages(platform::ui::TImageList* value);
  bool ShowImages() const { return showImages_; }
  void SetShowImages(bool value);
  int ItemHeight() const { return itemHeight_; }
  // Values below 1 become 1.
  void SetItemHeight(int value);
  // The highlighted row's item; -1 for none.
  int HotIndex() const { return hotIndex_; }
  // The chosen item: the one accepted last, or the one the owner set; -1
  // before either.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value) { itemIndex_ = value; }

  int ItemCount() const { return static_cast<int>(items_.size()); }
  // How many items lie beyond the rows the client area shows whole.
  int ScrollRange() const;
  // Makes the list `width` wide and high enough for `rows` whole rows inside
  // its frame.
  void SizeToRows(int width, int rows);

  // Opens with the item whose text is Text() highlighted (the chosen one when
  // it reads so, else the first), scrolled no further than it takes to show
  // it, so a list that fits starts at its first item; at the top with nothing
  // highlighted when no item has that text.
  void Popup(int x, int y) override;
  // Moves the highlight `step` rows within the items (from none: onto the
  // first) and scrolls it into view.
  void StepHot(int step);
  // Highlights item `index`, kept within the items, and scrolls it into
  // view; nothing while there are no items.
  void SetHotIndex(int index);
  // Takes the highlighted item; closes when none is highlighted.
  void ChooseHot() override;
  // The rows move by whole items: they are painted anew.
  void ScrollBy(int dx, int dy) override;

 protected:
  void ItemAtPoint(int x, int y) override;
  void Paint(platform::ui::TCanvas& canvas) override;
  // Draws item `index` in `row` with the canvas font colour, its picture
  // first when pictures are shown.
  void DrawItem(platform::ui::TCanvas& canvas, int index, const platform::ui::TRect& row);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
  // The wheel moves the highlight a row a notch, as Up and Down do.
  void wheelEvent(QWheelEvent* event) override;

 private:
  platform::ui::TRect RowRect(int index) const;
  // Scrolls as little as it takes to show item `index` whole.
  void ScrollIntoView(int index);
  // Takes item `index`: it becomes ItemIndex and its text is accepted.
  void Choose(int index);

  QStringList items_;
  QPointer<platform::ui::TImageList> images_;
  bool showImages_ = false;
  int itemHeight_ = 16;
  int hotIndex_ = 0;
  int itemIndex_ = -1;
};

}  // namespace controls
