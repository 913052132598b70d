// A group of check boxes that the arrow keys move through: the boxes stand
// in rows of a given number of columns, in reading order. Up and Down move
// to the box above and below, Left and Right to the previous and next box
// in reading order; at the group's ends the focus stays where it is, so an
// arrow never carries it onto a button where a Space meant for a box would
// press it. Tab keeps its own course and leaves the group after its last box.
#pragma once

#include <QObject>
#include <vector>

namespace controls {

class TEwCheckBox;

class CheckBoxGroup : public QObject {
 public:
  // `boxes` in reading order, `columns` of them to a row. The group belongs
  // to the first box's parent (Qt's ownership) and must have at least one box.
  CheckBoxGroup(std::vector<TEwCheckBox*> boxes, int columns);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The box the arrow `key` moves to from the box at `from`, skipping boxes
  // that cannot take the focus; `from` itself at the group's end.
  std::size_t Target(std::size_t from, int key) const;
  bool CanTakeFocus(std::size_t index) const;

  std::vector<TEwCheckBox*> boxes_;
  std::size_t columns_;
};

}  // namespace controls
