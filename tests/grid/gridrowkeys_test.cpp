// The grid's own keys: inserting and deleting rows, Space on check boxes,
// Ctrl+A, disjunct row flags and the typed search, pressed as a user does.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFrame>
#include <QTest>
#include <vector>

#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;

// 3 columns x 6 rows holding "c,r", one fixed row and column.
class GridRowKeys : public testing::Test {
 protected:
  // Each test starts from a grid of three columns and six rows, shown at 300 by 200 pixels with no
  // frame, so the viewport starts at the widget's corner. AllowInsertRow and AllowDeleteRow are
  // switched on here, so tests that press Insert or Delete depend on this step.
  void SetUp() override {
    Fill(grid, 3, 6);
    grid.setFrameShape(QFrame::NoFrame);
    grid.Navigation().AllowInsertRow = true;
    grid.Navigation().AllowDeleteRow = true;
    Show(grid, 300, 200);
  }
  TProStringGrid grid;
};

// The owner is asked about the current row, 3, whatever the position. Before: the empty row lands
// at 3 and stays current, and the old "1,3" moves to row 4. After: it lands at 4 and becomes
// current, and row 5 then holds "1,4". Refused: six rows remain, row 3 stays current, and
// OnAutoInsertRow never fires.
TEST_F(GridRowKeys, InsertPutsTheNewRowBeforeOrAfterTheCurrentOneUnlessRefused) {
  struct Case {
    const char *name;
    TInsertPosition position;
    bool allow;
    int rowCount, current, emptyRow;  // emptyRow -1: no row was inserted
  };
  for (const Case c : {Case{"before", TInsertPosition::pInsertBefore, true, 7, 3, 3},
                       Case{"after", TInsertPosition::pInsertAfter, true, 7, 4, 4},
                       Case{"refused", TInsertPosition::pInsertAfter, false, 6, 3, -1}}) {
    SCOPED_TRACE(c.name);
    // Refilling on each pass stops a row inserted by the previous case from shifting this case's
    // expected contents.
    Fill(grid, 3, 6);
    grid.Navigation().InsertPosition = c.position;
    grid.SetRow(3);
    std::vector<int> asked, inserted;
    grid.OnCanInsertRow = [&](QObject *, int row, bool &allow) {
      asked.push_back(row);
      allow = c.allow;
    };
    grid.OnAutoInsertRow = [&](QObject *, int row) { inserted.push_back(row); };
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(grid.RowCount(), c.rowCount);
    EXPECT_EQ(grid.Row(), c.current);
    if (c.emptyRow < 0) {
      EXPECT_TRUE(inserted.empty());
      // A refused insert has no empty row to inspect, so the content checks are skipped.
      continue;
    }
    EXPECT_EQ(inserted, std::vector<int>{c.emptyRow});
    EXPECT_EQ(grid.Cells(1, c.emptyRow), "");
    EXPECT_EQ(grid.Cells(1, c.emptyRow + 1), QString("1,%1").arg(c.emptyRow)) << "the rows from there move down";
  }
}

// Insertion is allowed by SetUp, so only the Ctrl or Alt modifier keeps the count at six.
TEST_F(GridRowKeys, InsertWithCtrlOrAltInsertsNothing) {
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
    QTest::keyClick(&grid, Qt::Key_Insert, modifiers);
    EXPECT_EQ(grid.RowCount(), 6);
  }
}

// SetFixedRowAlways keeps the header with RowCount 1, leaving no data row. Inserting after then
// adds row 1 and makes it the current row.
TEST_F(GridRowKeys, InsertAfterIntoAGridWithoutDataRowsMakesTheFirstDataRow) {
  grid.SetFixedRowAlways(true);
  grid.SetRowCount(1);
  grid.Navigation().InsertPosition = TInsertPosition::pInsertAfter;
  QTest::keyClick(&grid, Qt::Key_Insert);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Row(), 1);
}

// With row 2 current, a refused delete leaves "1,2" in place. An allowed one pulls row 3 up, so
// cell (1, 2) reads "1,3", and OnAutoDeleteRow reports row 2.
TEST_F(GridRowKeys, DeleteRemovesTheCurrentRowUnlessRefused) {
  for (const bool allow : {false, true}) {
    SCOPED_TRACE(allow);
    Fill(grid, 3, 6);
    grid.SetRow(2);
    std::vector<int> deleted;
    grid.OnCanDeleteRow = [&](QObject *, int row, bool &ok) {
      EXPECT_EQ(row, 2);
      ok = allow;
    };
    grid.OnAutoDeleteRow = [&](QObject *, int row) { deleted.push_back(row); };
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.RowCount(), allow ? 5 : 6);
    EXPECT_EQ(grid.Cells(1, 2), allow ? "1,3" : "1,2");
    EXPECT_EQ(deleted, allow ? std::vector<int>{2} : std::vector<int>{});
  }
}

// One fixed header and two fixed footers fill all three rows. Delete therefore has no data row to
// offer and never asks the owner.
TEST_F(GridRowKeys, DeleteOnAGridWithoutDataRowsDoesNothing) {
  grid.SetRowCount(3);
  grid.SetFixedFooters(2);
  bool asked = false;
  grid.OnCanDeleteRow = [&](QObject *, int, bool &) { asked = true; };
  QTest::keyClick(&grid, Qt::Key_Delete);
  EXPECT_FALSE(asked);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
}

// Space works only on an editable cell. That needs goEditing or RangeSelectAndEdit, and the owner
// must not refuse. When turned, the check box goes from false to true and the two-item radio from
// index 0 to 1, each reported once.
TEST_F(GridRowKeys, SpaceTurnsACheckBoxOrRadioOfAnEditableCell) {
  struct Case {
    const char *name;
    bool editing, rangeSelectAndEdit, ownerAllows;
    bool turned;
  };
  for (const Case c : {Case{"editing", true, false, true, true}, Case{"range select and edit", false, true, true, true},
                       Case{"not editable", false, false, true, false}, Case{"refused", true, false, false, false}}) {
    SCOPED_TRACE(c.name);
    grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goEditing, c.editing));
    grid.MouseActions().RangeSelectAndEdit = c.rangeSelectAndEdit;
    // Anding with the incoming value keeps the grid's own answer, so the owner can only narrow it,
    // never grant editing.
    grid.OnCanEditCell = [&](QObject *, int, int, bool &canEdit) { canEdit = canEdit && c.ownerAllows; };
    TCellGraphic *box = grid.CreateCellGraphic(1, 2);
    box->CellType = TCellType::ctCheckBox;
    box->CellBoolean = false;
    TCellGraphic *radio = grid.CreateCellGraphic(2, 2);
    radio->CellType = TCellType::ctRadio;
    radio->RadioItems = {"one", "two"};
    radio->CellIndex = 0;
    std::vector<bool> checks;
    std::vector<int> radios;
    grid.OnCheckBoxClick = [&](QObject *, int, int, bool state) { checks.push_back(state); };
    grid.OnRadioClick = [&](QObject *, int, int, int index) { radios.push_back(index); };
    grid.SetRow(2);
    grid.SetCol(1);
    // Space is pressed first on the check box at column 1, then on the radio at column 2, both in
    // row 2.
    QTest::keyClick(&grid, Qt::Key_Space);
    grid.SetCol(2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(box->CellBoolean, c.turned);
    EXPECT_EQ(checks, c.turned ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(radio->CellIndex, c.turned ? 1 : 0);
    EXPECT_EQ(radios, c.turned ? std::vector<int>{1} : std::vector<int>{});
  }
}

// With range select, Ctrl+A covers columns 1 to 2 and rows 1 to 4. Row 0 is the fixed header and
// row 5 the footer set below. Without range select, only the current row 2 is selected.
TEST_F(GridRowKeys, CtrlASelectsEveryDataCellOfARowSelectingGrid) {
  for (const bool rangeSelect : {false, true}) {
    SCOPED_TRACE(rangeSelect);
    grid.SetOptions(grid.Options()
                        .With(platform::ui::TGridOption::goRowSelect, true)
                        .With(platform::ui::TGridOption::goRangeSelect, rangeSelect));
    grid.SetFixedFooters(1);
    grid.SetRow(2);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.Selection(), rangeSelect ? (TGridRect{1, 1, 2, 4}) : (TGridRect{1, 2, 2, 2}));
  }
}

// After Down from row 1, only row 2 is flagged. Shift+Down to row 3 flags 2 and 3. Space then
// turns the current row 3 off, leaving 2. Ctrl+Up flags the new current row while keeping row 2.
TEST_F(GridRowKeys, WithDisjunctRowSelectTheKeysFlagRows) {
  grid.MouseActions().DisjunctRowSelect = true;
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goRangeSelect, true));
  // Rows are read from 1 so the fixed header row never counts.
  auto flagged = [&] {
    std::vector<int> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
      if (grid.RowSelect(row)) rows.push_back(row);
    return rows;
  };
  grid.SetRow(1);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(flagged(), std::vector<int>{2}) << "a plain move flags the new row alone";
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(flagged(), (std::vector<int>{2, 3})) << "Shift flags the range from the anchor";
  QTest::keyClick(&grid, Qt::Key_Space);
  EXPECT_EQ(flagged(), std::vector<int>{2}) << "Space turns the current row's flag";
  QTest::keyClick(&grid, Qt::Key_Up, Qt::ControlModifier);
  const int current = grid.Row();
  ASSERT_NE(current, 2);
  EXPECT_EQ(flagged(), (std::vector<int>{std::min(2, current), std::max(2, current)}))
      << "Ctrl keeps the other flags and flags the current row";
}

// Scrolled to the right while the current cell is at the left, a row-select
// grid keeps its columns in view across row moves only with KeepHorizScroll.
TEST(KeepHorizScroll, RowMovesLeaveTheLeftColumnWhereItWas) {
  // Each pass builds a fresh grid of twelve columns, too many for 300 pixels, so scrolling to
  // column 6 leaves the current cell at the left out of view.
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    TProStringGrid grid;
    Fill(grid, 12, 20);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goRowSelect, true));
    grid.Navigation().KeepHorizScroll = keep;
    Show(grid, 300, 200);
    grid.SetRow(2);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up}) {
      // Resetting the scroll before each key judges Down, PageDown and Up separately.
      grid.SetLeftCol(6);
      QTest::keyClick(&grid, key);
      EXPECT_EQ(grid.LeftCol() == 6, keep) << "key " << key;
    }
  }
}

// Each typed character is one step; "\b" stands for Backspace.
TEST_F(GridRowKeys, TypingFindsTheFirstRowThatStartsWithTheTypedText) {
  // Entry 0 stands for the fixed row and is never written. The matching ignores case: 'b' finds
  // "Beta" at row 1 before "brown", and 'a' finds "alpha". Incrementally, "br" reaches Bravo at 3,
  // "bro" brown at 4, and Backspace returns to "br" at 3. A 'z' with no match leaves the row where
  // it was.
  const QStringList names = {"", "Beta", "alpha", "Bravo", "brown", "Charlie"};
  for (int row = 1; row < 6; ++row) grid.SetCells(1, row, names[row]);
  grid.Navigation().AutoGotoWhenSorted = true;
  struct Step {
    bool incremental;
    char typed;
    int row;
  };
  // Without AutoGotoIncremental each character is the whole search, so "b"
  // then "r" looks for "R" and stays; with it the characters add up.
  for (const Step s :
       {Step{false, 'a', 2}, Step{false, 'c', 5}, Step{false, 'z', 5}, Step{false, 'b', 1}, Step{false, 'r', 1},
        Step{true, '\b', 1}, Step{true, 'b', 1}, Step{true, 'r', 3}, Step{true, 'o', 4}, Step{true, '\b', 3}}) {
    SCOPED_TRACE(testing::Message() << "incremental " << s.incremental << " typed " << s.typed);
    grid.Navigation().AutoGotoIncremental = s.incremental;
    if (s.typed == '\b')
      QTest::keyClick(&grid, Qt::Key_Backspace);
    else
      QTest::keyClick(&grid, s.typed);
    EXPECT_EQ(grid.Row(), s.row);
  }
}

// Row 4 starts with "Zulu", yet with goEditing the typed 'z' searches nothing, so row 1 stays
// current.
TEST_F(GridRowKeys, TypingIntoAnEditableGridSearchesNothing) {
  grid.SetCells(1, 4, "Zulu");
  grid.Navigation().AutoGotoWhenSorted = true;
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goEditing, true));
  QTest::keyClick(&grid, 'z');
  EXPECT_EQ(grid.Row(), 1);
}

}  // namespace
}  // namespace grid
