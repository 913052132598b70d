/*
 * Checks the tab control's geometry and selection through its public calls on a 300 by 200
 * control. It covers where tabs and the display area fall on each side, and how images, fixed
 * sizes and overflow scrolling change them. It also covers how selection follows inserts, moves,
 * deletes, clicks and arrow keys gated by OnChanging. The fixture's helpers measure text with the
 * control's own font and click a tab's centre, so expected rectangles come from the same metrics
 * the layout uses.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "platform/ui/tabcontrol.h"

namespace platform::ui {
namespace {

class TabControlTest : public ::testing::Test {
 protected:
  // Every expected rectangle below is derived from this size, with the tab strip starting 2 pixels
  // in from the edge.
  TabControlTest() { control.resize(300, 200); }

  void AddTabs(std::initializer_list<const char*> texts) {
    for (const char* text : texts) control.InsertTab(control.TabCount(), text, nullptr);
  }
  int TextWidth(const QString& text) const { return QFontMetrics(control.Font().ToQFont()).horizontalAdvance(text); }
  void Click(int tab) {
    const TRect r = control.TabRect(tab);
    // Clicking the centre of the tab's rectangle keeps the hit inside that tab whichever side the
    // strip is on.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }

  TCustomTabControl control;
};

TEST_F(TabControlTest, TabsRunAlongEachSideSizedByTheirText) {
  AddTabs({"One", "Second"});
  // Tabs are font height plus 6 deep and text width plus 12 long; for a font 15 pixels high the
  // strip is 21 deep, so tpTop's display rect starts at 2 + 21 + 4 = 27.
  const int depth = QFontMetrics(control.Font().ToQFont()).height() + 6;
  const int one = TextWidth("One") + 12, second = TextWidth("Second") + 12;
  const struct {
    TTabPosition position;
    TRect first, second, display;
  } cases[] = {
      {TTabPosition::tpTop, Rect(2, 2, 2 + one, 2 + depth), Rect(2 + one, 2, 2 + one + second, 2 + depth),
       Rect(4, 2 + depth + 4, 296, 196)},
      {TTabPosition::tpBottom, Rect(2, 198 - depth, 2 + one, 198), Rect(2 + one, 198 - depth, 2 + one + second, 198),
       Rect(4, 4, 296, 198 - depth - 4)},
      {TTabPosition::tpLeft, Rect(2, 2, 2 + depth, 2 + one), Rect(2, 2 + one, 2 + depth, 2 + one + second),
       Rect(2 + depth + 4, 4, 296, 196)},
      {TTabPosition::tpRight, Rect(298 - depth, 2, 298, 2 + one), Rect(298 - depth, 2 + one, 298, 2 + one + second),
       Rect(4, 4, 298 - depth - 4, 196)},
  };
  for (const auto& c : cases) {
    control.SetTabPosition(c.position);
    EXPECT_EQ(control.TabRect(0), c.first) << static_cast<int>(c.position);
    EXPECT_EQ(control.TabRect(1), c.second) << static_cast<int>(c.position);
    EXPECT_EQ(control.DisplayRect(), c.display) << static_cast<int>(c.position);
  }
}

TEST_F(TabControlTest, ImagesAndFixedSizesChangeTheTabs) {
  AddTabs({"One"});
  TImageList images(16, 20);
  control.SetImages(&images);
  // An image adds its width of 16 plus a 3 pixel gap, and the depth becomes the taller of the text
  // and the 20 pixel image.
  EXPECT_EQ(control.TabRect(0).Width(), TextWidth("One") + 12 + 16 + 3);
  EXPECT_EQ(control.TabRect(0).Height(), std::max(QFontMetrics(control.Font().ToQFont()).height(), 20) + 6);
  // An image index of -1 drops the image; setting the text again makes the control measure the tab
  // anew.
  control.OnGetImageIndex = [](QObject*, int, int& image) { image = -1; };
  control.SetTabText(0, "One");
  EXPECT_EQ(control.TabRect(0).Width(), TextWidth("One") + 12);
  control.SetTabWidth(50);
  control.SetTabHeight(30);
  EXPECT_EQ(control.TabRect(0), Rect(2, 2, 52, 32));
}

TEST_F(TabControlTest, WithoutTabsTheStripIsTwoPixelsDeep) {
  // With no tabs the display rect's top is 6, where with tabs it is 2 + depth + 4.
  EXPECT_EQ(control.DisplayRect(), Rect(4, 6, 296, 196));
  EXPECT_EQ(control.TabIndex(), -1);
  EXPECT_EQ(control.IndexOfTabAt(10, 10), -1);
}

TEST_F(TabControlTest, SelectionFollowsInsertsMovesAndDeletes) {
  AddTabs({"A"});
  EXPECT_EQ(control.TabIndex(), 0);  // the first tab is selected
  AddTabs({"B", "C"});
  control.SetTabIndex(1);
  // Traced: A,B,C with B selected; inserting Z gives Z,A,B,C and the selection moves with B to 2;
  // MoveTab(2,0) gives B,Z,A,C; MoveTab(1,3) gives B,A,C,Z, still on B.
  control.InsertTab(0, "Z", nullptr);
  EXPECT_EQ(control.TabIndex(), 2);
  EXPECT_EQ(control.TabText(2), "B");
  control.MoveTab(2, 0);
  EXPECT_EQ(control.TabIndex(), 0);
  control.MoveTab(1, 3);
  EXPECT_EQ(control.TabText(control.TabIndex()), "B");
  // Deleting the selected tab leaves nothing selected, and the out-of-range index 7 is then
  // ignored.
  control.DeleteTab(control.TabIndex());
  EXPECT_EQ(control.TabIndex(), -1);
  control.SetTabIndex(7);
  EXPECT_EQ(control.TabIndex(), -1);
}

TEST_F(TabControlTest, ClicksAndArrowKeysSelectAfterAsking) {
  AddTabs({"A", "B", "C"});
  std::vector<int> changes;
  bool allow = true;
  control.OnChanging = [&](QObject*, bool& allowChange) { allowChange = allow; };
  control.OnChange = [&](QObject*) { changes.push_back(control.TabIndex()); };
  // Up moves like Left, and at the first tab it changes nothing and fires no OnChange, so changes
  // holds 2, 1, 0.
  Click(2);
  QTest::keyClick(&control, Qt::Key_Left);
  QTest::keyClick(&control, Qt::Key_Up);
  QTest::keyClick(&control, Qt::Key_Up);  // already first
  EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
  // With OnChanging refusing, neither a click nor a key moves the selection or fires OnChange.
  allow = false;
  Click(1);
  QTest::keyClick(&control, Qt::Key_Right);
  EXPECT_EQ(control.TabIndex(), 0);
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(TabControlTest, TabsThatDoNotFitScrollIntoView) {
  for (int i = 0; i < 12; ++i) control.InsertTab(i, QString("Tab number %1").arg(i), nullptr);
  EXPECT_EQ(control.TabRect(0).Left, 2);
  // Selecting the last tab scrolls the strip so that tab ends clear of the 32 pixels of scroll
  // buttons, pushing tab 0 off the left; selecting tab 0 scrolls back to 2.
  control.SetTabIndex(11);
  const TRect last = control.TabRect(11);
  EXPECT_LE(last.Right, 300 - 2 - 32);  // clear of the scroll buttons
  EXPECT_GT(last.Left, 2);
  EXPECT_LT(control.TabRect(0).Left, 0);
  control.SetTabIndex(0);
  EXPECT_EQ(control.TabRect(0).Left, 2);
}

}  // namespace
}  // namespace platform::ui
