// The Edit menu's options for the channel grids and focus following the mouse.
#include <QAccessible>
#include <QLineEdit>
#include <utility>

#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

using platform::ui::TGridOption;

class OptionTest : public ChannelViewTest {};

TEST_F(OptionTest, RangeDeletionSwapsRowMovingForRangeSelectionInTheChannelGrids) {
  for (const bool on : {true, false}) {
    form->pozw->Click();
    EXPECT_EQ(form->pozw->Checked(), on);
    for (grid::TProStringGrid* g : {form->kan, form->rad, form->kantt, form->radtt}) {
      EXPECT_EQ(g->Options().Contains(TGridOption::goRowMoving), !on);
      EXPECT_EQ(g->Options().Contains(TGridOption::goRangeSelect), on);
      EXPECT_TRUE(g->Options().Contains(TGridOption::goRowSelect));
    }
  }
}

TEST_F(OptionTest, RenumberingFollowsItsCheckMark) {
  EXPECT_FALSE(form->sor->Checked());
  EXPECT_FALSE(form->RenumberAfterMove);
  form->sor->Click();
  EXPECT_TRUE(form->sor->Checked());
  EXPECT_TRUE(form->RenumberAfterMove);
  form->sor->Click();
  EXPECT_FALSE(form->RenumberAfterMove);
}

// What a screen reader hears of a menu item: whether it is a check item and
// whether it is checked.
std::pair<bool, bool> CheckStateHeard(controls::promenus::TMenuItem* item) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(item->Parent()->Window());
  for (int i = 0; window && i < window->childCount(); ++i)
    if (window->child(i)->object() == &item->Action())
      return {window->child(i)->state().checkable, window->child(i)->state().checked};
  ADD_FAILURE() << item->Caption().toStdString() << " is not in its menu window";
  return {};
}

TEST_F(OptionTest, TheOptionsAndLanguagesAreHeardAsCheckItemsWithTheirState) {
  for (auto* item : {form->Szukaj1, form->pozw, form->sor})
    EXPECT_EQ(CheckStateHeard(item), std::make_pair(true, false)) << item->Caption().toStdString();
  form->pozw->Click();
  form->sor->Click();
  EXPECT_EQ(CheckStateHeard(form->pozw), std::make_pair(true, true));
  EXPECT_EQ(CheckStateHeard(form->sor), std::make_pair(true, true));

  form->Angielski1->Click();
  EXPECT_EQ(CheckStateHeard(form->Angielski1), std::make_pair(true, true));
  for (auto* item : {form->Polski1, form->Grecki1, form->Niemiecki1})
    EXPECT_EQ(CheckStateHeard(item), std::make_pair(true, false)) << item->Caption().toStdString();
}

TEST_F(OptionTest, WithRangeDeletionADragInTheNumbersSelectsInsteadOfMoving) {
  OpenList(TvChannels(5));
  ShowWindow();
  form->pozwClick();
  DragRow(form->kan, 4, 1);
  EXPECT_EQ(Column(form->kan, 1), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5"}));
}

TEST_F(OptionTest, TheKeyboardFocusFollowsTheMouse) {
  OpenList(TvChannels(3));
  ShowWindow();
  struct Control {
    QWidget* focus;
    QWidget* surface;  // where the mouse moves
    int page;
  };
  const Control controls[] = {
      {form->kan, form->kan->viewport(), 0},     {form->rad, form->rad->viewport(), 0},
      {form->sate, form->sate->viewport(), 0},   {form->tp, form->tp->viewport(), 0},
      {form->ulu, form->ulu->viewport(), 0},     {form->Edit2, form->Edit2, 0},
      {form->kantt, form->kantt->viewport(), 1}, {form->radtt, form->radtt->viewport(), 1},
      {form->tpt, form->tpt->viewport(), 1},     {form->ulu1, form->ulu1->viewport(), 1},
  };
  form->Szukaj1Click();
  for (const Control& c : controls) {
    SCOPED_TRACE(c.focus->metaObject()->className());
    form->pagecontrol1->SetActivePageIndex(c.page);
    form->menuBar()->setFocus();
    QTest::mouseMove(c.surface, QPoint(5, 5));
    EXPECT_EQ(form->focusWidget(), c.focus);
  }
}

}  // namespace
}  // namespace editor::testing
