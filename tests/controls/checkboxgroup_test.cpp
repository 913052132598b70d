// A group of check boxes in rows: the arrows pass over a box that cannot
// take the focus, a disabled or a hidden one, to the next one in their
// direction, and stay put when there is none.
#include "controls/buttons/checkboxgroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/buttons/picturecheckbox.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

TEST(CheckBoxGroup, ArrowsPassOverBoxesThatCannotTakeTheFocus) {
  controlstest::ActiveForm form;
  ASSERT_TRUE(form.active);
  // 0 1 2
  // 3 4 5   with 1 hidden and 3 disabled
  std::vector<TEwCheckBox*> boxes;
  for (int i = 0; i < 6; ++i) {
    auto* box = new TEwCheckBox(&form.window);
    box->setGeometry(10 + (i % 3) * 100, 10 + (i / 3) * 25, 95, 20);
    box->show();
    boxes.push_back(box);
  }
  new CheckBoxGroup(boxes, 3);
  boxes[1]->hide();
  boxes[3]->setEnabled(false);
  const struct {
    int from;
    Qt::Key key;
    int to;
  } cases[] = {
      {0, Qt::Key_Right, 2}, {2, Qt::Key_Left, 0}, {0, Qt::Key_Down, 0}, {4, Qt::Key_Up, 4},
      {4, Qt::Key_Left, 2},  {2, Qt::Key_Right, 4}, {5, Qt::Key_Left, 4}, {2, Qt::Key_Down, 5},
  };
  for (const auto& c : cases) {
    boxes[static_cast<std::size_t>(c.from)]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(QApplication::focusWidget(), boxes[static_cast<std::size_t>(c.to)])
        << "from " << c.from << " by key " << c.key << " to " << c.to;
  }
}

}  // namespace
}  // namespace controls
