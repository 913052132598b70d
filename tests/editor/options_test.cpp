// The Edit menu's options for the channel grids and focus following the mouse.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <utility>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "grid/prostringgrid.h"
#include "listcore/unscramble.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

using platform::ui::TGridOption;

class OptionTest : public ChannelViewTest {};

// The first click turns range deletion on and the second turns it off again, so each pass checks
// the four channel grids against the state just set: row moving and range selection swap places,
// while row selection stays in both states.
TEST_F(OptionTest, RangeDeletionSwapsRowMovingForRangeSelectionInTheChannelGrids) {
  for (const bool on : {true, false}) {
    ui->pozw->Click();
    EXPECT_EQ(ui->pozw->Checked(), on);
    for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->kantt, ui->radtt}) {
      EXPECT_EQ(g->Options().Contains(TGridOption::goRowMoving), !on);
      EXPECT_EQ(g->Options().Contains(TGridOption::goRangeSelect), on);
      EXPECT_TRUE(g->Options().Contains(TGridOption::goRowSelect));
    }
  }
}

// While range deletion is on, the strip at the foot of the window says so,
// whole and clear of the version text, in the window's language, on either
// page and at the least and a large size; it goes when the mode does.
TEST_F(OptionTest, WhileRangeDeletionIsOnTheWindowSaysSo) {
  OpenList(TvChannels(3));
  ShowWindow();
  QLabel* mark = ui->RangeDeletionMark;
  EXPECT_FALSE(mark->isVisible());
  // Range deletion is turned on once and stays on through every language, window size and page
  // below.
  ui->pozw->Click();
  struct Language {
    void (TForm1::*choose)();
    int language;
  };
  // English comes last, so the window is left in English. Each entry pairs a language menu handler
  // with the language number that Text is asked for.
  for (const Language& l : {Language{&TForm1::Polski1Click, 1}, Language{&TForm1::Grecki1Click, 3},
                            Language{&TForm1::Niemiecki1Click, 4}, Language{&TForm1::Angielski1Click, 2}}) {
    (form.get()->*l.choose)();
    for (const QSize size : {QSize(900, 480), QSize(1600, 1000)}) {
      for (const int page : {0, 1}) {
        SCOPED_TRACE(::testing::Message()
                     << "language " << l.language << ", " << size.width() << "x" << size.height() << ", page " << page);
        form->resize(size);
        ui->pagecontrol1->SetActivePageIndex(page);
        // Lets the resize and the page change lay the window out before the mark's visibility,
        // width and geometry are read.
        QApplication::processEvents();
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->text(), Text(MainText::RangeDeletionOn, l.language, listcore::kUnscrambleKey));
        // A label narrower than its size hint would cut its text, in the longest of the four
        // languages too.
        EXPECT_GE(mark->width(), mark->sizeHint().width()) << "the text whole";
        EXPECT_TRUE(ui->wersja->rect().contains(mark->geometry()));
        EXPECT_FALSE(mark->geometry().intersects(ui->Edit1->geometry()));
      }
    }
  }
  // A second click turns the mode off, and the mark must hide with it.
  ui->pozw->Click();
  EXPECT_FALSE(mark->isVisible());
}

TEST_F(OptionTest, RenumberingFollowsItsCheckMark) {
  // The menu check and the RenumberAfterMove flag both start off, and each click flips the two
  // together.
  EXPECT_FALSE(ui->sor->Checked());
  EXPECT_FALSE(ui->RenumberAfterMove);
  ui->sor->Click();
  EXPECT_TRUE(ui->sor->Checked());
  EXPECT_TRUE(ui->RenumberAfterMove);
  ui->sor->Click();
  EXPECT_FALSE(ui->RenumberAfterMove);
}

// What a screen reader hears of a menu item: whether it is a check item and
// whether it is checked.
std::pair<bool, bool> CheckStateHeard(controls::styledmenus::TMenuItem* item) {
  // Walks the accessible children of the menu's window and picks the one whose object is the
  // item's action. A null interface or no match records a failure and returns {false, false}.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(item->Parent()->Window());
  for (int i = 0; window && i < window->childCount(); ++i)
    if (window->child(i)->object() == &item->Action())
      return {window->child(i)->state().checkable, window->child(i)->state().checked};
  ADD_FAILURE() << item->Caption().toStdString() << " is not in its menu window";
  return {};
}

TEST_F(OptionTest, TheOptionsAndLanguagesAreHeardAsCheckItemsWithTheirState) {
  // Before any click, each option item is announced as a check item that is not checked.
  for (auto* item : {ui->Szukaj1, ui->pozw, ui->sor})
    EXPECT_EQ(CheckStateHeard(item), std::make_pair(true, false)) << item->Caption().toStdString();
  ui->pozw->Click();
  ui->sor->Click();
  EXPECT_EQ(CheckStateHeard(ui->pozw), std::make_pair(true, true));
  EXPECT_EQ(CheckStateHeard(ui->sor), std::make_pair(true, true));

  // Choosing a language checks that item alone, so the other three language items must be heard
  // unchecked.
  ui->Angielski1->Click();
  EXPECT_EQ(CheckStateHeard(ui->Angielski1), std::make_pair(true, true));
  for (auto* item : {ui->Polski1, ui->Grecki1, ui->Niemiecki1})
    EXPECT_EQ(CheckStateHeard(item), std::make_pair(true, false)) << item->Caption().toStdString();
}

TEST_F(OptionTest, WithRangeDeletionADragInTheNumbersSelectsInsteadOfMoving) {
  OpenList(TvChannels(5));
  ShowWindow();
  // The handler is called directly here. With range deletion on, the drag in the number column
  // must leave both the grid's name column and the model's slot order as they were.
  form->pozwClick();
  DragRow(ui->kan, 4, 1);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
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
  // Grids are hovered over their viewport, where the mouse events land; Edit2 has none and is its
  // own surface. The page says which tab must be on top for the control to be reachable.
  const Control controls[] = {
      {ui->kan, ui->kan->viewport(), 0},     {ui->rad, ui->rad->viewport(), 0},
      {ui->sate, ui->sate->viewport(), 0},   {ui->tp, ui->tp->viewport(), 0},
      {ui->ulu, ui->ulu->viewport(), 0},     {ui->Edit2, ui->Edit2, 0},
      {ui->kantt, ui->kantt->viewport(), 1}, {ui->radtt, ui->radtt->viewport(), 1},
      {ui->tpt, ui->tpt->viewport(), 1},     {ui->ulu1, ui->ulu1->viewport(), 1},
  };
  // Szukaj1Click is the option the loop relies on to make the focus follow the mouse.
  form->Szukaj1Click();
  for (const Control& c : controls) {
    SCOPED_TRACE(c.focus->metaObject()->className());
    ui->pagecontrol1->SetActivePageIndex(c.page);
    // Putting the focus on the menu bar first means a control can get the focus only from the
    // mouse move, not keep it from the previous step.
    form->menuBar()->setFocus();
    QTest::mouseMove(c.surface, QPoint(5, 5));
    EXPECT_EQ(form->focusWidget(), c.focus);
  }
}

}  // namespace
}  // namespace editor::testing
