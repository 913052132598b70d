// The Edit menu's options for the channel grids and focus following the mouse.
#include <QLineEdit>
#include <QMenuBar>

#include "controls/menuitem.h"
#include "controls/pagecontrol.h"
#include "grid/prostringgrid.h"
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
