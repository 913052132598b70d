// The keyboard's way through the main window: Tab runs through the controls
// in reading order, and the search panel's controls are out of it, and out
// of reach altogether, while the panel is put away off screen.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

class TabOrderTest : public ChannelViewTest {
 protected:
  void SetUp() override {
    OpenList(listbuilder::SampleList(30));
    ShowWindow();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Tab() { QTest::keyClick(Focused(), Qt::Key_Tab); }
  // The controls Tab reaches from `from`, `count` of them.
  static std::vector<QWidget*> TabsFrom(QWidget* from, int count) {
    from->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (int i = 0; i < count; ++i) {
      Tab();
      reached.push_back(Focused());
    }
    return reached;
  }
  bool InSearchPanel(const QWidget* w) const { return w && ui->psz->isAncestorOf(w); }
};

// Put away, the panel's text, boxes and button are no stops: Tab comes
// round the window without them, reaching the TV grid at the second press
// at most, and an accelerator of a box does nothing.
TEST_F(TabOrderTest, ThePutAwaySearchPanelIsOutOfReach) {
  ASSERT_LT(ui->psz->y() + ui->psz->height(), 1);
  int tabs = 0;
  while (Focused() != ui->kan && tabs < 20) {
    Tab();
    ++tabs;
  }
  EXPECT_LE(tabs, 2);
  for (int i = 0; i < 20; ++i) {
    Tab();
    EXPECT_FALSE(InSearchPanel(Focused())) << Focused()->metaObject()->className();
  }
  QTest::keyClicks(Focused(), "Radio");
  EXPECT_EQ(ui->Edit2->text(), QString());

  // A box with an accelerator answers it only while the panel is shown:
  // then it is clicked, which makes the radio grid the target.
  ui->scrad->SetCaption(QStringLiteral("&Radio"));
  ui->kan->setFocus();
  QTest::keyClick(ui->kan, Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(ui->sctv->Checked());
  EXPECT_EQ(Focused(), ui->kan);
  form->Szukaj1Click();
  QTest::keyClick(Focused(), Qt::Key_R, Qt::AltModifier);
  EXPECT_FALSE(ui->sctv->Checked());
  EXPECT_TRUE(InSearchPanel(Focused()));
}

// Shown, the panel comes first: its text, the TV and radio boxes and the
// button, then the page tabs, the columns of the page on top left to right
// (the transponders above the memo, the satellites above the groups) and
// the version text at the bottom.
TEST_F(TabOrderTest, TabRunsThroughTheWindowInReadingOrder) {
  form->Szukaj1Click();
  ASSERT_EQ(Focused(), ui->Edit2);
  const std::vector<QWidget*> panel = {ui->sctv, ui->scrad, ui->SwareCtl1, ui->pagecontrol1};
  std::vector<QWidget*> satellites = panel;
  satellites.insert(satellites.end(), {ui->kan, ui->rad, ui->tp, ui->inf, ui->sate, ui->ulu, ui->Edit1, ui->Edit2});
  EXPECT_EQ(TabsFrom(ui->Edit2, static_cast<int>(satellites.size())), satellites);

  ui->pagecontrol1->SetActivePageIndex(1);
  std::vector<QWidget*> terrestrial = panel;
  terrestrial.insert(terrestrial.end(), {ui->kantt, ui->radtt, ui->tpt, ui->ulu1, ui->Edit1, ui->Edit2});
  EXPECT_EQ(TabsFrom(ui->Edit2, static_cast<int>(terrestrial.size())), terrestrial);
}

// The stops that hold no text show the focus too: the page tabs frame the
// tab on top, and the memo shows its caret, where the keyboard selects the
// data to copy.
TEST_F(TabOrderTest, ThePageTabsAndTheMemoShowTheFocus) {
  ui->kan->setFocus(Qt::TabFocusReason);
  const QImage unfocused = ui->pagecontrol1->grab().toImage();
  ui->pagecontrol1->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(Focused(), ui->pagecontrol1);
  EXPECT_NE(ui->pagecontrol1->grab().toImage(), unfocused);

  bool canSelect = true;
  form->kanSelectCell(ui->kan, 1, 1, canSelect);
  ui->inf->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ui->inf, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_TRUE(ui->inf->textCursor().hasSelection());
}

// The focus in the panel as it is put away goes to the TV grid of the page
// on top, where the user sees it; shown again, the panel takes the focus
// into its text.
TEST_F(TabOrderTest, TheFocusInThePanelGoesToTheTvGridWhenThePanelIsPutAway) {
  const struct {
    int page;
    QWidget* tvGrid;
  } cases[] = {{0, ui->kan}, {1, ui->kantt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ui->pagecontrol1->SetActivePageIndex(c.page);
    form->Szukaj1Click();
    ASSERT_EQ(Focused(), ui->Edit2);
    ui->SwareCtl1->setFocus(Qt::TabFocusReason);
    form->Szukaj1Click();
    EXPECT_EQ(Focused(), c.tvGrid);
    EXPECT_TRUE(c.tvGrid->isVisible());
  }
}

}  // namespace
}  // namespace editor::testing
