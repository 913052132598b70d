/*
 * Checks the string grid's behaviour outside painting: the nested update lock and how it is given
 * back when an owner's event throws, the bookkeeping around editing a cell (validation,
 * correction, change notices), which cells count as fixed area, Tab navigation, the blink and
 * hover timer, typed characters, and hint errors. Each test builds its own grid, fills it with
 * Fill and, where Qt events must reach it, shows it first. QCoreApplication::processEvents is
 * called after changes so that queued repaints and focus moves have happened before a check reads
 * the paints or drawn counters of the probe grid or its focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "grid/cellchecker.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/inplaceedit.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ProbeGrid;
using gridtest::Show;
using platform::ui::TGridOption;

// The paints counter is zeroed after Show so that only repaints caused by the locked changes
// count: three changes and an Invalidate under two BeginUpdate calls must give no paint after the
// inner EndUpdate and a single paint after the outer one.
TEST(ProGridUpdateLock, NestedLocksRepaintOnceAtTheOutermostEnd) {
  ProbeGrid grid;
  Fill(grid, 4, 5);
  Show(grid);
  grid.paints = 0;
  grid.BeginUpdate();
  grid.BeginUpdate();
  EXPECT_EQ(grid.UpdateCount(), 2);
  grid.SetCells(1, 1, "changed");
  grid.SetCellColors(2, 2, 0x00FF00);
  grid.Invalidate();
  QCoreApplication::processEvents();
  grid.EndUpdate();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.paints, 0) << "still locked after the inner end";
  grid.EndUpdate();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.paints, 1);
  EXPECT_EQ(grid.UpdateCount(), 0);
  // A third EndUpdate with the count already at 0 must leave it at 0 rather than going below, so a
  // later BeginUpdate still locks.
  grid.EndUpdate();
  EXPECT_EQ(grid.UpdateCount(), 0) << "an extra end stays at 0";

  // ResetUpdate drops the count from 2 straight to 0; the EndUpdate after it has nothing left to
  // close, and an Invalidate must paint again.
  grid.BeginUpdate();
  grid.BeginUpdate();
  grid.ResetUpdate();
  EXPECT_EQ(grid.UpdateCount(), 0);
  grid.EndUpdate();
  grid.paints = 0;
  grid.Invalidate();
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.paints, 1) << "painting again after the reset and one end";
}

// An owner's event that raises in the middle of a batch of changes leaves
// the grid painting again.
TEST(ProGridUpdateLock, AnOwnersEventThatRaisesGivesTheLockBack) {
  // Each case runs a change that reaches an owner's event part way through; both handlers below
  // throw, so whichever one the change calls raises, and the grid must still end with a count of 0
  // and updates enabled.
  const struct {
    const char* name;
    std::function<void(TProStringGrid&)> change;
  } cases[] = {
      {"RemoveRows", [](TProStringGrid& g) { g.RemoveRows(1, 2); }},
      {"ClearAndRemoveRows", [](TProStringGrid& g) { g.ClearAndRemoveRows(1, 2); }},
      {"RemoveSelectedRows",
       [](TProStringGrid& g) {
         g.SetSelection({1, 1, 2, 2});
         g.RemoveSelectedRows();
       }},
      {"FilterActive",
       [](TProStringGrid& g) {
         g.Filter().push_back({1, "x", true});
         g.SetFilterActive(true);
       }},
  };
  // A fresh grid per case, so a lock left over by one case cannot show up in another case's count.
  for (const auto& c : cases) {
    TProStringGrid grid;
    Fill(grid, 3, 5);
    grid.OnRowMoved = [](QObject*, int, int) { throw std::runtime_error("refused"); };
    grid.OnFilterProgress = [](QObject*, int) { throw std::runtime_error("refused"); };
    EXPECT_THROW(c.change(grid), std::runtime_error) << c.name;
    EXPECT_EQ(grid.UpdateCount(), 0) << c.name;
    EXPECT_TRUE(grid.updatesEnabled()) << c.name;
  }
}

// ---------------------------------------------------------------- edit bookkeeping

class ProGridEdit : public testing::Test {
 protected:
  // Turns editing on with cell (2, 2) current and holding "old", and records that text with
  // SaveEditCell, so a refused edit has a text to put back; the tests open the in-place editor and
  // check it is visible, so the grid must be shown with the focus.
  void SetUp() override {
    Fill(grid, 4, 5);
    grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
    grid.SetCells(2, 2, "old");
    grid.SetCol(2);
    grid.SetRow(2);
    grid.SaveEditCell(2, 2);
    ASSERT_TRUE(gridtest::ShowFocused(grid));
  }
  ProbeGrid grid;
};

// The handler refuses every text. ValidateEdit runs after the selection moved to (3, 2), yet the
// grid must put "old" back, return to column 2 and reopen the editor holding "old"; the last check
// shows the pending edit was cleared, so a second call validates nothing and answers true.
TEST_F(ProGridEdit, ARefusedTextPutsTheOldTextBackAndReopensTheEditor) {
  std::vector<QString> validated;
  grid.OnCellValidate = [&](QObject*, int col, int row, QString& value, bool& valid) {
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    validated.push_back(value);
    valid = false;
  };
  grid.ShowEditor();
  grid.Type("new");
  EXPECT_EQ(grid.Cells(2, 2), "new");
  grid.SetSelection({3, 2, 3, 2});  // the user moved on
  EXPECT_FALSE(grid.ValidateEdit("new"));
  EXPECT_EQ(validated, std::vector<QString>{"new"});
  EXPECT_EQ(grid.Cells(2, 2), "old");
  EXPECT_EQ(grid.Col(), 2) << "back on the edited cell";
  EXPECT_TRUE(grid.EditorMode());
  ASSERT_NE(grid.InplaceEditor(), nullptr);
  EXPECT_TRUE(grid.InplaceEditor()->isVisible());
  EXPECT_EQ(grid.InplaceEditor()->text(), "old");
  EXPECT_TRUE(grid.ValidateEdit("other")) << "nothing pending any more";
}

// The results show the order: the checker's Correct first, then the validate handler, then
// MarkError. "new" becomes "NEW" and then "NEW?"; with AutoMarkError on, "x" becomes "X", "X?" and
// finally "X?!".
TEST_F(ProGridEdit, AnAcceptedTextTakesTheCorrectionAndTellsAboutTheChange) {
  struct Checker : TProStringGridCheck {
    QString Correct(int, int, const QString& text) override { return text.toUpper(); }
    QString MarkError(int, int, const QString& text) override { return text + "!"; }
  } checker;
  checker.AutoCorrect = true;
  grid.SetCellChecker(&checker);
  std::vector<TGridRect> changed;
  grid.OnCellsChanged = [&](QObject*, const TGridRect& cells) { changed.push_back(cells); };
  grid.OnCellValidate = [](QObject*, int, int, QString& value, bool&) { value += "?"; };
  grid.Type("new");
  EXPECT_TRUE(grid.ValidateEdit("new"));
  EXPECT_EQ(grid.Cells(2, 2), "NEW?");
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], (TGridRect{2, 2, 2, 2}));

  grid.Type("x");
  checker.AutoMarkError = true;
  EXPECT_TRUE(grid.ValidateEdit("x"));
  EXPECT_EQ(grid.Cells(2, 2), "X?!");

  // Typing the text the cell already holds and validating it must raise no OnCellsChanged, so the
  // count stays at the 2 from the two earlier edits.
  grid.Type("X?!");
  EXPECT_TRUE(grid.ValidateEdit("X?!"));
  EXPECT_EQ(changed.size(), 2u) << "an unchanged text is not validated";
}

// The cell written is not the current one (2, 2): StoreEditText takes its column and row from its
// arguments.
TEST_F(ProGridEdit, StoreEditTextWritesTheCell) {
  grid.StoreEditText(1, 3, "stored");
  EXPECT_EQ(grid.Cells(1, 3), "stored");
}

// ---------------------------------------------------------------- fixed area

TEST(ProGridFixedArea, FooterRowsRightColumnsAndFixedCells) {
  // In a 6 x 6 grid one footer makes row 5 fixed and two right fixed columns make columns 4 and 5
  // fixed; column 0 is fixed as the grid is filled.
  ProbeGrid grid;
  Fill(grid, 6, 6);
  EXPECT_FALSE(grid.IsFixedArea(5, 5));
  grid.SetFixedFooters(1);
  grid.SetFixedRightCols(2);
  EXPECT_TRUE(grid.IsFixedArea(2, 5)) << "footer row";
  EXPECT_TRUE(grid.IsFixedArea(4, 2)) << "right fixed column";
  EXPECT_FALSE(grid.IsFixedArea(3, 4));
  EXPECT_TRUE(grid.IsFixedArea(0, 3)) << "fixed column";
  // The block's base (3, 4) is a data cell, so (3, 5), though in the footer row, is not fixed
  // area.
  grid.MergeCells(3, 4, 1, 2);  // a block reaching into the footer row
  EXPECT_FALSE(grid.IsFixedArea(3, 5)) << "judged by its base cell";
}

// ---------------------------------------------------------------- Tab

TEST(ProGridTab, WalksTheDataCellsAndWraps) {
  TProStringGrid grid;
  Fill(grid, 5, 4);
  grid.SetFixedRightCols(1);  // data columns 1..3, rows 1..3
  grid.SetCol(2);
  grid.SetRow(1);
  // Forward from (2, 1) reaches the last data column 3, then wraps to column 1 of row 2; backward
  // from (1, 2) returns to (3, 1).
  grid.TabToCell(false);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{3, 1}));
  grid.TabToCell(false);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{1, 2})) << "next row";
  grid.TabToCell(true);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{3, 1})) << "backward to the previous row";
  grid.SetCol(1);
  grid.SetRow(1);
  // From the first data cell (1, 1) backward wraps to the last one (3, 3), and from there forward
  // wraps back to (1, 1).
  grid.TabToCell(true);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{3, 3})) << "backward wraps to the last data cell";
  grid.TabToCell(false);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{1, 1})) << "forward wraps to the first data cell";

  // The merged block starts at (1, 2) and spans two columns, so Tab from its base skips column 2.
  grid.MergeCells(1, 2, 2, 1);
  grid.SetCol(1);
  grid.SetRow(2);
  grid.TabToCell(false);
  EXPECT_EQ(grid.Col(), 3) << "past the whole merged block";

  // Top to bottom: row 3 is the last data row, so Tab from (2, 3) goes to the top data row of the
  // next column, (3, 1).
  grid.Navigation().TabAdvanceDirection = TAdvanceDirection::adTopBottom;
  grid.SetCol(2);
  grid.SetRow(3);
  grid.TabToCell(false);
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{3, 1})) << "down the column, then the next column";
}

// With TabToNextAtEnd, Tab on the last data cell (2, 2) of a 3 x 3 grid wraps the current cell to
// (1, 1) and hands the focus to the next control of the form.
TEST(ProGridTab, TabOnTheLastDataCellMovesTheFocusOn) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* grid = new TProStringGrid(&form);
  auto* next = new QLineEdit(&form);
  layout->addWidget(grid);
  layout->addWidget(next);
  Fill(*grid, 3, 3);
  grid->Navigation().TabToNextAtEnd = true;
  form.show();
  form.activateWindow();
  // Focus only reaches widgets of an active window, so the test stops here if the form never
  // becomes active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  grid->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(grid->hasFocus());
  grid->SetCol(2);
  grid->SetRow(2);
  grid->TabToCell(false);
  QCoreApplication::processEvents();
  EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{1, 1}));
  EXPECT_TRUE(next->hasFocus());
}

// ---------------------------------------------------------------- timer and characters

TEST(ProGridTimer, BlinkingCellsAreRepaintedOnEveryTick) {
  // The tags differ in case, and a fixed-row cell carries one: each tick must flip BlinkOn and
  // repaint both tagged cells once and leave the untagged cell (3, 3) alone.
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetCells(2, 2, "<blink>on</blink>");
  grid.SetCells(1, 0, "<BLINK>head</BLINK>");
  Show(grid);
  grid.SetEnableBlink(true);
  for (int tick = 0; tick < 2; ++tick) {
    const bool phase = grid.BlinkOn();
    grid.drawn.clear();
    grid.TimerTick();
    QCoreApplication::processEvents();
    EXPECT_NE(grid.BlinkOn(), phase);
    EXPECT_EQ((grid.drawn[{2, 2}]), 1) << "tick " << tick;
    EXPECT_EQ((grid.drawn[{1, 0}]), 1) << "a fixed-row cell too";
    EXPECT_EQ((grid.drawn[{3, 3}]), 0) << "a cell without the tag";
  }
  // With blinking off a tick must repaint nothing at (2, 2).
  grid.SetEnableBlink(false);
  grid.drawn.clear();
  grid.TimerTick();
  QCoreApplication::processEvents();
  EXPECT_EQ((grid.drawn[{2, 2}]), 0);
}

// Hovering reads the real cursor position: the cursor is put 5 pixels inside cell (2, 3) in global
// coordinates, and one timer tick makes that cell current; over the fixed cell (0, 4) the tick
// leaves (2, 3) current.
TEST(ProGridTimer, HoveringMovesTheCurrentCellUnderTheMouse) {
  ProbeGrid grid;
  Fill(grid, 5, 6);
  Show(grid);
  grid.SetHovering(true);
  const TRect cell = grid.CellRect(2, 3);
  QCursor::setPos(grid.viewport()->mapToGlobal(QPoint(cell.Left + 5, cell.Top + 5)));
  grid.TimerTick();
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{2, 3}));
  const TRect fixedCell = grid.CellRect(0, 4);
  QCursor::setPos(grid.viewport()->mapToGlobal(QPoint(fixedCell.Left + 5, fixedCell.Top + 5)));
  grid.TimerTick();
  EXPECT_EQ((TPoint{grid.Col(), grid.Row()}), (TPoint{2, 3})) << "not onto a fixed cell";
}

TEST(ProGridCharacters, CheckBoxCellsTakeNoTypingAndTheKeypadTypesTheSeparator) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  grid.SetOptions(grid.Options().With(TGridOption::goEditing, true));
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  // The key on a check-box cell must open no editor; the same grid then shows that the key on a
  // plain cell does open one, holding the typed separator.
  grid.CreateCellGraphic(1, 1)->CellType = TCellType::ctCheckBox;
  grid.SetCol(1);
  grid.SetRow(1);
  QTest::keyClick(&grid, Qt::Key_A);
  EXPECT_FALSE(grid.EditorMode()) << "the character was dropped";

  grid.SetCol(2);
  grid.SetExcelStyleDecimalSeparator(true);
  QTest::keyClick(&grid, Qt::Key_Comma, Qt::KeypadModifier);
  ASSERT_NE(grid.InplaceEditor(), nullptr);
  EXPECT_EQ(grid.InplaceEditor()->text(), ".") << "the locale's decimal separator";
}

// The hint handler throws platform::Exception. Sending a tooltip help event must not let it
// escape, and the application's OnException must hear it exactly once; the handler is swapped in
// with std::exchange and put back afterwards so the tests that follow keep the original.
TEST(ProGridHints, AFailingHintHandlerIsReportedOnce) {
  ProbeGrid grid;
  Fill(grid, 4, 4);
  ASSERT_TRUE(gridtest::ShowFocused(grid));
  grid.OnGridHint = [](QObject*, int, int, QString&) { throw platform::Exception("no hint today"); };
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  std::vector<std::string> heard;
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  const QRect cell = grid.CellRect(1, 1).ToQRect();
  // The event position is the centre of cell (1, 1) mapped from the viewport to the grid widget,
  // and its global position from the grid.
  QHelpEvent hint(QEvent::ToolTip, grid.viewport()->mapTo(&grid, cell.center()), grid.mapToGlobal(cell.center()));
  EXPECT_NO_THROW(QCoreApplication::sendEvent(&grid, &hint));
  app.OnException = failTest;
  EXPECT_EQ(heard, std::vector<std::string>{"no hint today"});
}

}  // namespace
}  // namespace grid
