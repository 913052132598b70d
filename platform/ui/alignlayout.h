// Controls laid out by alignment, as the class library places a window's
// children: top-aligned controls stack down from the top, bottom-aligned
// ones up from the bottom, then left- and right-aligned ones fill the sides
// of what is left, and a client-aligned control takes the rest. Each keeps
// its own height (top, bottom) or width (left, right); controls of one
// alignment stack in the order they were added.
#pragma once

#include <QLayout>
#include <QList>

namespace platform::ui {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TAlignLayout : public QLayout {
 public:
  // Lays out the children of `parent` that are added to it.
  explicit TAlignLayout(QWidget* parent);
  ~TAlignLayout() override;

  // Makes `control` a child of the laid-out widget and places it by `align`.
  void AddControl(QWidget* control, TAlign align);
  // alNone when `control` is not laid out here.
  TAlign AlignOf(const QWidget* control) const;
  // The alignment of `control` in its parent's align layout; alNone when
  // the parent has none.
  static TAlign AlignInParent(const QWidget* control);
  // Places every control again at once (after one of them changed size).
  void Realign();

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Entry {
    QLayoutItem* item;
    TAlign align;
  };
  QList<Entry> entries_;
};

}  // namespace platform::ui
