// Real mouse clicks on the main window's grids reach the window's handlers:
// the favourite groups filter the channels, a double click edits a channel,
// a right click opens the grid's popup menu.
#include <QDialog>
#include <QTest>
#include <vector>

#include "controls/menus/styledmenus.h"
#include "editor/tvchanneldialog.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

class GridClickTest : public ChannelViewTest {
 protected:
  // The dialog is built over the fixture's model, the channel and group grids and the form's save
  // callback, then attached to the form, so the window's edit command shows this object and the
  // test can compare it by address in `shown`.
  GridClickTest() : fkanalyts(model, form->TvChannelView(), form->GroupNamesGrid(), form->SaveForDialogs()) {
    form->AttachDialogs({.fkanalyts = &fkanalyts});
    // No modal loop runs: each dialog the window tries to show is only recorded and 0 is returned
    // at once, so a double click cannot block the test.
    platform::ui::SetShowModalHook([this](QDialog& dialog) {
      shown.push_back(&dialog);
      return 0;
    });
  }
  // The hook captures `this`, so it is cleared before the fixture goes.
  ~GridClickTest() override { platform::ui::SetShowModalHook({}); }

  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}};
    for (const char* name : {"A", "B", "C"}) list.channels.push_back(Named(name));
    // Channel B alone has bit 0 of the mask set, and the first group is named "Sport", so a click
    // on row 1 of `ulu` should leave only B in the channel grid.
    list.channels[1].favouriteMask = 0x0001;
    list.groupNames[0] = "Sport";
    OpenList(list);
    ShowWindow();
  }

  // The click goes to the viewport at the cell's centre, so it passes through the same mouse
  // handling a user's click does.
  static void Click(grid::TProStringGrid* g, int col, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(g->viewport(), button, Qt::NoModifier, CellCentre(g, col, row));
  }
  static void DoubleClick(grid::TProStringGrid* g, int col, int row) {
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(g, col, row));
  }

  Tfkanalyts fkanalyts;
  std::vector<QDialog*> shown;
};

TEST_F(GridClickTest, AClickOnAGroupFiltersTheChannelsAndOneOnTheHeaderShowsAllAgain) {
  Click(ui->ulu, 1, 1);
  EXPECT_TRUE(model.ViewFiltered);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"B"}));
  EXPECT_EQ(ui->kan->Cells(1, 0), "Group: Sport");

  QTest::qWait(QApplication::doubleClickInterval() + 50);  // two clicks, not a double click
  Click(ui->ulu, 1, 0);
  EXPECT_FALSE(model.ViewFiltered);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"A", "B", "C"}));
}

TEST_F(GridClickTest, ADoubleClickOnAChannelEditsItAndOneOnTheHeaderNothing) {
  DoubleClick(ui->kan, 1, 0);
  // Row 0 is the header, so no dialog may be shown.
  EXPECT_TRUE(shown.empty());

  DoubleClick(ui->kan, 1, 2);
  EXPECT_EQ(shown, std::vector<QDialog*>{&fkanalyts});
  // Row 2 holds channel B, and the view records it as the row double clicked.
  EXPECT_EQ(ui->kanView.clickRow, 2);
}

TEST_F(GridClickTest, ARightClickOnAChannelOpensItsPopupMenu) {
  ASSERT_FALSE(ui->popkan->isVisible());
  Click(ui->kan, 1, 2, Qt::RightButton);
  EXPECT_TRUE(ui->popkan->isVisible());
  // The popup is hidden again so it does not stay visible after the test.
  ui->popkan->hide();
}

}  // namespace
}  // namespace editor::testing
