// Presses on the form controls drawn in HTML cells, and the editors that
// open over EDIT and COMBO controls, on a real grid driven with the mouse
// and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QTest>
#include <memory>
#include <tuple>
#include <vector>

#include "grid/htmlcontroleditors.h"
#include "grid/prostringgrid.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::ShowFocused;

// An HTML cell with one control first on its line, written the way the grid
// writes a control back.
QString Control(const char* type, const char* id, const char* value) {
  // The attributes come out in the order ID, VALUE, WIDTH, TYPE, which is the order
  // SetHTMLControlValue rewrites them in. So a cell the grid has rewritten compares equal as a
  // string, and the trailing italic note shows that the rest of the markup survives.
  return QString("<CONTROL ID=\"%1\" VALUE=\"%2\" WIDTH=\"80\" TYPE=\"%3\"> <I>note</I>").arg(id, value, type);
}

using Call = std::tuple<int, int, QString, QString, QString>;  // col, row, id, type, value

// A wide, tall cell (1, 2) holds the control; each control starts at the
// cell's top-left text corner.
class HTMLControls : public testing::Test {
 protected:
  // Column 1 is 150 wide and row 2 is 40 high, so the 80-wide control fits inside cell (1, 2).
  // Each callback appends one Call tuple. The grid must really have focus before the key tests can
  // run.
  void SetUp() override {
    Fill(grid, 4, 6);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetColWidths(1, 150);
    grid.SetRowHeights(2, 40);
    grid.OnControlClick = [this](QObject*, int col, int row, const QString& id, const QString& type,
                                 const QString& value) { clicks.emplace_back(col, row, id, type, value); };
    grid.OnControlEditDone = [this](QObject*, int col, int row, const QString& id, const QString& type,
                                    const QString& value) { done.emplace_back(col, row, id, type, value); };
    ASSERT_TRUE(ShowFocused(grid));
  }
  void ClickControl() {
    const TRect r = grid.CellRect(1, 2);
    // The click lands 10 pixels right of and below the cell's corner, which is on the control,
    // because the control starts at that corner.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 10, r.Top + 10));
    // Far enough apart not to count as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
  void ClickElsewhere() {
    // Cell (3, 4) is well away from the control's cell, so this click moves focus off any open
    // editor.
    const TRect r = grid.CellRect(3, 4);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 10, r.Top + 10));
  }
  TProStringGrid grid;
  std::vector<Call> clicks, done;
};

TEST_F(HTMLControls, ACheckFlipsItsValueInTheMarkupAndAButtonOnlyReports) {
  // A CHECK flips FALSE to TRUE and back in the cell's own markup, and each click reports the new
  // value. A BUTTON leaves its markup as it is and only reports. None of these clicks ends an
  // edit, so done stays empty.
  grid.SetCells(1, 2, Control("CHECK", "c1", "FALSE"));
  ClickControl();
  EXPECT_EQ(grid.Cells(1, 2), Control("CHECK", "c1", "TRUE"));
  ClickControl();
  EXPECT_EQ(grid.Cells(1, 2), Control("CHECK", "c1", "FALSE"));
  grid.SetCells(1, 2, Control("BUTTON", "b1", "Go"));
  ClickControl();
  EXPECT_EQ(grid.Cells(1, 2), Control("BUTTON", "b1", "Go"));
  const std::vector<Call> expected{
      {1, 2, "c1", "CHECK", "TRUE"}, {1, 2, "c1", "CHECK", "FALSE"}, {1, 2, "b1", "BUTTON", "Go"}};
  EXPECT_EQ(clicks, expected);
  EXPECT_TRUE(done.empty());
}

TEST_F(HTMLControls, AButtonIsDrawnHeldDownUntilTheMouseButtonIsLetGoOf) {
  grid.SetCells(1, 2, Control("BUTTON", "b1", "Go"));
  // Current already, so the press changes no selection colours.
  grid.SetRow(2);
  grid.SetCol(1);
  const TRect r = grid.CellRect(1, 2);
  const QRect cell(r.Left, r.Top, r.Width(), r.Height());
  const QPoint on(r.Left + 10, r.Top + 10);
  // Grabs the pixels of the cell alone, so images taken before, during and after the press can be
  // compared.
  auto drawn = [&] { return grid.viewport()->grab(cell).toImage(); };
  const QImage up = drawn();
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, on);
  EXPECT_NE(drawn(), up) << "held down";
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, on);
  EXPECT_EQ(drawn(), up) << "released";
}

TEST_F(HTMLControls, AnEditOpensOverTheControlAndWritesBackOnEnterOrWhenLeft) {
  // The first pass ends the edit with Return and the second with a click on another cell. Each
  // pass rewrites the same starting markup and clears done, so exactly one report is expected each
  // time.
  for (const bool byEnter : {true, false}) {
    SCOPED_TRACE(byEnter);
    done.clear();
    grid.SetCells(1, 2, Control("EDIT", "e1", "old"));
    ClickControl();
    auto* edit = grid.viewport()->findChild<TControlEdit*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "old");
    const TRect cell = grid.CellRect(1, 2);
    // The editor is a child of the viewport and lies inside the control's cell.
    EXPECT_TRUE(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()).contains(edit->geometry()));
    edit->selectAll();
    QTest::keyClicks(edit, "new");
    if (byEnter) QTest::keyClick(edit, Qt::Key_Return);
    else ClickElsewhere();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(grid.Cells(1, 2), Control("EDIT", "e1", "new"));
    EXPECT_EQ(done, (std::vector<Call>{{1, 2, "e1", "EDIT", "new"}}));
    // Keeps this pass's clicks from joining the next pass's click into a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
}

TEST_F(HTMLControls, AComboListsTheItemsItIsGivenAndWritesTheChosenOne) {
  grid.SetCells(1, 2, Control("COMBO", "k1", "two"));
  // The callback sees the defaults, editable and eight rows to drop, and replaces them. The combo
  // then opens already dropped down, read-only, on the current value "two", and shows two rows at
  // a time.
  grid.OnControlComboList = [](QObject*, int col, int row, const QString& id, const QString& value,
                               QStringList& items, bool& editable, int& dropCount) {
    EXPECT_EQ((std::tuple(col, row, id, value)), (std::tuple(1, 2, QString("k1"), QString("two"))));
    EXPECT_TRUE(editable);
    EXPECT_EQ(dropCount, 8);
    items = {"one", "two", "three"};
    editable = false;
    dropCount = 2;
  };
  ClickControl();
  auto* combo = grid.viewport()->findChild<TControlCombo*>();
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isVisible());
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->currentText(), "two");
  EXPECT_EQ(combo->maxVisibleItems(), 2);
  // Closes the list and picks "three" by index, so that Return writes it back into the markup.
  combo->hidePopup();
  combo->setCurrentIndex(2);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(grid.Cells(1, 2), Control("COMBO", "k1", "three"));
  EXPECT_EQ(done, (std::vector<Call>{{1, 2, "k1", "COMBO", "three"}}));
}

TEST(HTMLControlEditor, AGridClosedDuringTheEditGoesQuietly) {
  auto grid = std::make_unique<TProStringGrid>();
  Fill(*grid, 4, 6);
  grid->SetColWidths(1, 150);
  grid->SetRowHeights(2, 40);
  grid->SetCells(1, 2, Control("EDIT", "e1", "old"));
  ASSERT_TRUE(ShowFocused(*grid));
  bool reported = false;
  grid->OnControlEditDone = [&](QObject*, int, int, const QString&, const QString&, const QString&) {
    reported = true;
  };
  const TRect r = grid->CellRect(1, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 10, r.Top + 10));
  ASSERT_NE(grid->viewport()->findChild<TControlEdit*>(), nullptr);
  // Destroys the grid while its editor is still open. No edit-done report may come from that.
  grid.reset();
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace grid
