/*
 * Tests for TProPageControl and TProTabSheet through a fixture that builds one control inside a
 * plain form, attaches captioned sheets and drives it with synthetic mouse, key and focus events.
 * Each test reads back tab texts, tab and close-button rectangles, the active page and sheet
 * visibility. The OnCanChange, OnChanging, OnChange, OnCanClose and OnClose callbacks are recorded
 * in order to check which events fire and with which page indices. Tests that need real keyboard
 * focus first move the control into an ActiveForm window through MakeActive. One test covers
 * TTabMargin's change notifications on its own.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/pagecontrol/pagecontrol.h"
#include "platform/exception/listerror.h"
#include "platform/ui/application.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;

class PageControlTest : public ::testing::Test {
 protected:
  PageControlTest() {
    // The form is larger than the 300 x 200 control at its origin, so every tab and close-button
    // rectangle lies inside a widget that can receive the clicks aimed at its centre.
    form.resize(320, 220);
    pc = new TProPageControl(&form);
    pc->setGeometry(0, 0, 300, 200);
  }

  // The sheet is parented to the form but joins the control through SetPageControl, so each new
  // sheet gets the next page index; it is not pushed into sheets, so sheets[i] matches page i only
  // when every sheet came from AddSheets.
  TProTabSheet* AddSheet(const QString& caption) {
    auto* sheet = new TProTabSheet(&form);
    sheet->setObjectName(caption);
    sheet->SetCaption(caption);
    sheet->SetPageControl(pc);
    return sheet;
  }
  void AddSheets(int count) {
    for (int i = 0; i < count; ++i) sheets.push_back(AddSheet(QString("Page %1").arg(i)));
  }
  // Integer midpoint of a TRect: Left 0 and Right 61 give x 30, which stays inside the tab for any
  // rectangle at least two pixels wide.
  static QPoint Centre(const TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
  // Goes through the control's own mouse handling, so the same vetoes and disabled-tab checks as a
  // real user click apply.
  void ClickTab(int tabIndex) { QTest::mouseClick(pc, Qt::LeftButton, {}, Centre(pc->TabRect(tabIndex))); }
  void MoveMouse(QPoint at) {
    // The event is sent straight to the control with no button held, so hover tracking can be
    // tested without showing the window.
    QMouseEvent move(QEvent::MouseMove, at, pc->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pc, &move);
  }
  // Width as Qt measures it for the control's font; tab widths are checked against this plus the
  // 4-pixel caption inset.
  static int TextWidth(const QString& text, const TFont& font) {
    return QFontMetrics(font.ToQFont()).horizontalAdvance(text);
  }
  // Moves the control into a shown, active window, where the focus can move.
  void MakeActive() {
    active = std::make_unique<controlstest::ActiveForm>();
    // On failure ASSERT_TRUE only leaves this helper; the calling test keeps running but has
    // already recorded the failure.
    ASSERT_TRUE(active->active);
    // From here the control belongs to the ActiveForm window rather than to the form.
    pc->setParent(&active->window);
    pc->show();
  }

  // Declared before form, so it is destroyed after it; a control moved by MakeActive goes away
  // with this window.
  std::unique_ptr<controlstest::ActiveForm> active;
  QWidget form;
  // Owned through Qt parenting and never deleted by the fixture.
  TProPageControl* pc;
  std::vector<TProTabSheet*> sheets;
};

// Each case attaches a throw-away sheet, renames it after attaching, and deletes it again so that
// the next case starts from an empty control; a shown close button adds one trailing space to the
// tab text, "A" becoming "A ".
TEST_F(PageControlTest, TabsAreSizedForTheCaptionTheyShow) {
  const struct {
    QString caption;
    bool showClose;
    QString tabText;
  } cases[] = {
      {"A", false, "A"},
      {"A", true, "A "},
      {"Satellites", false, "Satellites"},
  };
  for (const auto& c : cases) {
    TProTabSheet* sheet = AddSheet("x");
    sheet->SetShowClose(c.showClose);
    sheet->SetCaption(c.caption);
    EXPECT_EQ(sheet->TabText(), c.tabText);
    EXPECT_EQ(pc->TabText(sheet->TabIndex()), c.tabText);
    // Deleting the sheet must also remove its tab, otherwise the next case's TabIndex would no
    // longer point at a fresh tab.
    delete sheet;
  }
  TProTabSheet* sheet = AddSheet("Satellites");
  // The caption is painted 4 pixels into the tab; all of it must lie inside.
  EXPECT_GE(pc->TabRect(sheet->TabIndex()).Width(), 4 + TextWidth("Satellites", pc->Font()));
}

// With a bold active font, only the active tab's text is padded (it starts with "Page 0 "), and
// the padding moves with the active page; a plain active font drops it again.
TEST_F(PageControlTest, BoldActiveFontWidensOnlyTheActiveTab) {
  AddSheets(2);
  TFont bold = pc->ActiveFont();
  bold.Style = {TFontStyle::fsBold};
  bold.Size = 10;
  pc->SetActiveFont(bold);
  const QString text = pc->TabText(0);
  EXPECT_TRUE(text.startsWith("Page 0 "));
  EXPECT_GE(pc->TabRect(0).Width(), 4 + TextWidth("Page 0", bold));
  EXPECT_EQ(pc->TabText(1), "Page 1");
  pc->SetActivePageIndex(1);
  EXPECT_EQ(pc->TabText(0), "Page 0");
  EXPECT_TRUE(pc->TabText(1).startsWith("Page 1 "));

  TFont plain = bold;
  plain.Style = {};
  pc->SetActiveFont(plain);
  EXPECT_EQ(pc->TabText(1), "Page 1");
}

// Hiding sheet 0's tab removes it from the strip, so tab indices and page indices part: tab 1 is
// page 2.
TEST_F(PageControlTest, HiddenFirstTabShiftsTheTabToPageMapping) {
  AddSheets(3);
  std::vector<std::pair<int, int>> asked;
  // The handler leaves allow untouched and only records the request.
  pc->OnCanChange = [&](QObject*, int from, int to, bool&) { asked.emplace_back(from, to); };
  sheets[0]->SetTabVisible(false);
  EXPECT_EQ(pc->TabCount(), 2);
  EXPECT_EQ(sheets[0]->TabIndex(), -1);
  EXPECT_EQ(sheets[2]->TabIndex(), 1);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);  // the hidden tab was active; its neighbour took over
  ClickTab(1);
  EXPECT_EQ(pc->ActivePage(), sheets[2]);
  // OnCanChange is given page indices, from page 1 to page 2, not the index of the tab that was
  // clicked.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(sheets[2]->isVisibleTo(pc));
  EXPECT_FALSE(sheets[1]->isVisibleTo(pc));
}

// Index 5 with two pages is accepted without raising: nothing is active, the strip has no tab
// selected, and the previously shown sheet is hidden.
TEST_F(PageControlTest, ActivePageIndexOutsideTheListLeavesNoActivePage) {
  AddSheets(2);
  pc->SetActivePageIndex(5);
  EXPECT_EQ(pc->ActivePage(), nullptr);
  EXPECT_EQ(pc->ActivePageIndex(), -1);
  EXPECT_EQ(pc->TabIndex(), -1);
  EXPECT_FALSE(sheets[0]->isVisibleTo(pc));
  pc->SetActivePageIndex(0);
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  EXPECT_TRUE(sheets[0]->isVisibleTo(pc));
  // Once shown again, the sheet fills exactly the control's display rectangle.
  EXPECT_EQ(sheets[0]->geometry(), pc->DisplayRect().ToQRect());
}

// A sheet that belongs to another control cannot become active here, and a click on a disabled tab
// changes neither the page nor the strip's selection.
TEST_F(PageControlTest, SheetOfAnotherControlAndDisabledTabsAreIgnored) {
  AddSheets(2);
  TProPageControl other(&form);
  auto* foreign = new TProTabSheet(&form);
  foreign->SetPageControl(&other);
  pc->SetActivePage(foreign);
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  sheets[1]->SetTabEnable(false);
  ClickTab(1);
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  EXPECT_EQ(pc->TabIndex(), 0);  // the strip stays on the page shown
}

// Disabling the active tab raises a platform::Exception and leaves the tab enabled; enabling an
// already enabled tab, and disabling and re-enabling an inactive one, raise nothing.
TEST_F(PageControlTest, OnlyDisablingTheActiveTabIsRefused) {
  AddSheets(2);
  try {
    sheets[0]->SetTabEnable(false);
    FAIL() << "disabling the active tab must raise";
  } catch (const platform::Exception& error) {
    EXPECT_EQ(error.Message(), "Can not disable active tab.");
  }
  EXPECT_TRUE(sheets[0]->TabEnable());
  EXPECT_NO_THROW(sheets[0]->SetTabEnable(true));
  EXPECT_NO_THROW(sheets[1]->SetTabEnable(false));
  EXPECT_NO_THROW(sheets[1]->SetTabEnable(true));
}

// SetTabSplitLine(true) raises under tsDotNet and the flag stays false; under tsClassic the same
// call is accepted.
TEST_F(PageControlTest, TabSplitLineIsRefusedForTheSecondStyle) {
  pc->SetTabStyle(TTabStyle::tsDotNet);
  try {
    pc->SetTabSplitLine(true);
    FAIL() << "a split line with tsDotNet must raise";
  } catch (const platform::Exception& error) {
    EXPECT_EQ(error.Message(), "TabSplitLine must be false when TabStyle is tsDotNet");
  }
  EXPECT_FALSE(pc->TabSplitLine());
  pc->SetTabStyle(TTabStyle::tsClassic);
  pc->SetTabSplitLine(true);
  EXPECT_TRUE(pc->TabSplitLine());
}

// Sheets without their own colours follow the control's defaults, at attach time and after later
// changes; TabColor is clBtnFace until a default tab colour is set. Colours set on a sheet before
// attaching are kept through both.
TEST_F(PageControlTest, DefaultColoursReachTheSheetsThatStillHaveThem) {
  pc->SetDefaultTextColor(clNavy);
  pc->SetDefaultTabColorTo(clWhite);
  TProTabSheet* plain = AddSheet("plain");
  auto* own = new TProTabSheet(&form);
  own->SetTabColor(clRed);
  own->SetTextColor(clGreen);
  own->SetPageControl(pc);
  EXPECT_EQ(plain->TextColor(), clNavy);
  EXPECT_EQ(plain->TabColor(), clBtnFace);
  EXPECT_EQ(plain->TabColorTo(), clWhite);
  EXPECT_EQ(own->TabColor(), clRed);
  EXPECT_EQ(own->TextColor(), clGreen);

  pc->SetDefaultTabColor(clYellow);
  pc->SetDefaultTextColor(clMaroon);
  EXPECT_EQ(plain->TabColor(), clYellow);
  EXPECT_EQ(plain->TextColor(), clMaroon);
  EXPECT_EQ(own->TabColor(), clRed);
  EXPECT_EQ(own->TextColor(), clGreen);
}

// Sheet 2's tab is hidden, so forward Ctrl+Tab from page 0 runs 1, 3, then wraps to 0, and
// Ctrl+Shift+Tab runs 3, then 1.
TEST_F(PageControlTest, CtrlTabWrapsOverTheVisibleTabsAndAsksForTheRealTarget) {
  AddSheets(4);
  sheets[2]->SetTabVisible(false);
  std::vector<QLineEdit*> edits;
  // The chords go to the line edit on the page being left, so the control must catch them from a
  // focused child widget.
  for (TProTabSheet* sheet : sheets) edits.push_back(new QLineEdit(sheet));
  std::vector<std::pair<int, int>> asked;
  pc->OnCanChange = [&](QObject*, int from, int to, bool&) { asked.emplace_back(from, to); };
  const struct {
    bool shift;
    int expected;
  } steps[] = {{false, 1}, {false, 3}, {false, 0}, {true, 3}, {true, 1}};
  int from = 0;
  for (const auto& step : steps) {
    QTest::keyClick(edits[static_cast<std::size_t>(from)], step.shift ? Qt::Key_Backtab : Qt::Key_Tab,
                    step.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    EXPECT_EQ(pc->ActivePageIndex(), step.expected);
    // Each request names the page actually chosen, never the hidden page 2, and there is exactly
    // one request per step.
    EXPECT_EQ(asked.back(), std::make_pair(from, step.expected));
    from = step.expected;
  }
  EXPECT_EQ(asked.size(), 5u);

  // A Ctrl+Tab outside the control is not ours.
  QLineEdit outside(&form);
  QTest::keyClick(&outside, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pc->ActivePageIndex(), 1);
}

// OnCanChange refuses page 1 whether it is reached by a click or by SelectNextPage, and a refused
// change fires no OnChange.
TEST_F(PageControlTest, VetoedChangesKeepThePage) {
  AddSheets(3);
  pc->OnCanChange = [](QObject*, int, int to, bool& allow) { allow = to != 1; };
  int changes = 0;
  pc->OnChange = [&](QObject*) { ++changes; };
  ClickTab(1);
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePageIndex(), 0);
  EXPECT_EQ(changes, 0);
  ClickTab(2);
  EXPECT_EQ(pc->ActivePageIndex(), 2);
  EXPECT_EQ(changes, 1);
  bool allowByBase = false;
  // OnChanging can refuse on its own: a change to page 0, which OnCanChange would allow, is still
  // blocked.
  pc->OnChanging = [&](QObject*, bool& allow) { allow = allowByBase; };
  ClickTab(0);
  EXPECT_EQ(pc->ActivePageIndex(), 2);
}

// With no pages there is nothing to find. From nullptr, forward gives the first page and backward
// the last, and from the last page forward wraps to the first.
TEST_F(PageControlTest, FindNextPageWrapsAndFallsBackToTheCurrentPage) {
  EXPECT_EQ(pc->FindNextPage(nullptr, true, true), nullptr);
  AddSheets(3);
  EXPECT_EQ(pc->FindNextPage(nullptr, true, true), sheets[0]);
  EXPECT_EQ(pc->FindNextPage(nullptr, false, true), sheets[2]);
  EXPECT_EQ(pc->FindNextPage(sheets[2], true, true), sheets[0]);
  sheets[0]->SetTabVisible(false);
  sheets[2]->SetTabVisible(false);
  // Only sheets[1] still has a tab, so with the third argument true the search comes back to the
  // starting page; with it false, the tab-less sheets[2] is returned.
  EXPECT_EQ(pc->FindNextPage(sheets[1], true, true), sheets[1]);
  EXPECT_EQ(pc->FindNextPage(sheets[1], true, false), sheets[2]);
  sheets[1]->SetTabVisible(false);
  // With every tab hidden, the search finds nothing, not even the start.
  EXPECT_EQ(pc->FindNextPage(sheets[1], false, true), nullptr);
}

// Moving sheet 2 to index 0 moves its tab with it; the active sheet stays sheets[0], now shown by
// tab 1.
TEST_F(PageControlTest, PageIndexMovesTheSheetAndItsTab) {
  AddSheets(3);
  sheets[2]->SetPageIndex(0);
  EXPECT_EQ(pc->Pages(0), sheets[2]);
  EXPECT_EQ(pc->TabText(0), "Page 2");
  EXPECT_EQ(pc->TabText(1), "Page 0");
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  EXPECT_EQ(pc->TabIndex(), 1);
  try {
    // Index 3 with three pages is out of range: EListError is raised and the sheet keeps index 1.
    sheets[0]->SetPageIndex(3);
    FAIL() << "an index past the list must raise";
  } catch (const platform::EListError& error) {
    EXPECT_EQ(error.Message(), "List index out of bounds (3)");
  }
  EXPECT_EQ(sheets[0]->PageIndex(), 1);
}

// sheets[0] is the active page and the only one showing a close button. Closing asks OnCanClose,
// fires OnClose, then OnChange; the sheet is detached, hidden and kept in ClosedSheets with its
// caption, because FreeOnClose is off.
TEST_F(PageControlTest, ClosingKeepsOrDestroysTheSheetAndMovesTheActivePage) {
  AddSheets(3);
  sheets[0]->SetShowClose(true);
  std::vector<std::string> events;
  sheets[0]->OnCanClose = [&](QObject*, bool&) { events.push_back("can close"); };
  sheets[0]->OnClose = [&](QObject*) { events.push_back("close"); };
  pc->OnChange = [&](QObject*) { events.push_back("change to " + std::to_string(pc->ActivePageIndex())); };
  QTest::mouseClick(pc, Qt::LeftButton, {}, Centre(pc->CloseButtonRect()));
  EXPECT_EQ(events, (std::vector<std::string>{"can close", "close", "change to 1"}));
  EXPECT_EQ(pc->PageCount(), 2);
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  EXPECT_EQ(sheets[0]->PageControl(), nullptr);
  EXPECT_FALSE(sheets[0]->isVisibleTo(pc));
  ASSERT_EQ(pc->ClosedSheets().size(), 1u);
  EXPECT_EQ(pc->ClosedSheets()[0].first, "Page 0");
  EXPECT_EQ(pc->ClosedSheets()[0].second, sheets[0]);

  sheets[1]->SetShowClose(true);
  // A handler that clears canClose vetoes the close, so both pages stay.
  sheets[1]->OnCanClose = [](QObject*, bool& canClose) { canClose = false; };
  QTest::mouseClick(pc, Qt::LeftButton, {}, Centre(pc->CloseButtonRect()));
  EXPECT_EQ(pc->PageCount(), 2);

  // With FreeOnClose the closed sheet is destroyed, which the QPointer observes, and the next page
  // takes over.
  pc->SetFreeOnClose(true);
  sheets[1]->OnCanClose = nullptr;
  QPointer<TProTabSheet> closed = sheets[1];
  QTest::mouseClick(pc, Qt::LeftButton, {}, Centre(pc->CloseButtonRect()));
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(pc->ActivePage(), sheets[2]);
}

// The only other sheet has no tab, so closing the only visible page leaves no active page and no
// selected tab, while that sheet still counts as a page.
TEST_F(PageControlTest, ClosingTheOnlyVisiblePageLeavesNoActivePage) {
  AddSheets(2);
  sheets[1]->SetTabVisible(false);
  sheets[0]->SetShowClose(true);
  pc->SetFreeOnClose(true);
  QPointer<TProTabSheet> closed = sheets[0];
  QTest::mouseClick(pc, Qt::LeftButton, {}, Centre(pc->CloseButtonRect()));
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(pc->ActivePage(), nullptr);
  EXPECT_EQ(pc->TabIndex(), -1);
  EXPECT_EQ(pc->PageCount(), 1);
  QImage image(pc->size(), QImage::Format_RGB32);
  pc->render(&image);  // nothing left refers to the closed page
}

// SetActivePage accepts a sheet whose tab is hidden. Detaching it hands the page over to
// sheets[0], and deleting that last page leaves none.
TEST_F(PageControlTest, RemovingAnActivePageWithoutATabClearsIt) {
  AddSheets(2);
  sheets[1]->SetTabVisible(false);
  pc->SetActivePage(sheets[1]);
  ASSERT_EQ(pc->ActivePage(), sheets[1]);
  sheets[1]->SetPageControl(nullptr);
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  EXPECT_FALSE(sheets[1]->isVisibleTo(pc));
  delete sheets[0];
  EXPECT_EQ(pc->ActivePage(), nullptr);
  EXPECT_EQ(pc->PageCount(), 0);
}

// The focus follows the page change: to the new page's first focusable child, to the page itself
// when it has no focusable child, and to the control when no page is active.
TEST_F(PageControlTest, ThePageChangeHandsTheFocusOn) {
  AddSheets(2);
  QLineEdit* first = new QLineEdit(sheets[0]);
  QLineEdit* second = new QLineEdit(sheets[1]);
  auto* unfocusable = new TProTabSheet(&form);
  unfocusable->SetPageControl(pc);
  // The focus only moves inside an active window.
  MakeActive();
  first->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), first);
  pc->SetActivePage(sheets[1]);
  EXPECT_EQ(QApplication::focusWidget(), second);
  pc->SetActivePage(unfocusable);
  EXPECT_EQ(QApplication::focusWidget(), unfocusable);
  pc->SetActivePage(nullptr);
  EXPECT_EQ(QApplication::focusWidget(), pc);
}

// The new page's OnShow runs before the old page's OnHide. An exception from OnShow goes to
// Application::OnException, and the change still completes.
TEST_F(PageControlTest, ShowAndHideEventsFireAndSurviveAThrowingHandler) {
  AddSheets(2);
  MakeActive();
  std::vector<std::string> events;
  sheets[0]->OnHide = [&](QObject*) { events.push_back("hide 0"); };
  sheets[1]->OnShow = [&](QObject*) {
    events.push_back("show 1");
    throw platform::Exception("handler failed");
  };
  auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  std::string reported;
  // std::exchange installs a recording handler and keeps the previous one, which is put back right
  // after the page change.
  const auto failTest = std::exchange(app->OnException, [&](const std::exception& error) { reported = error.what(); });
  pc->SetActivePageIndex(1);
  app->OnException = failTest;
  EXPECT_EQ(events, (std::vector<std::string>{"show 1", "hide 0"}));
  EXPECT_EQ(reported, "handler failed");
  EXPECT_EQ(pc->ActivePage(), sheets[1]);
  EXPECT_FALSE(sheets[0]->isVisible());
}

// Hover is tracked only once a hover colour is set. Over the close button the hovered tab is 0 and
// the button is Hot, pressing makes it Pressed, and Leave resets both.
TEST_F(PageControlTest, HoverFollowsTheMouseWhenAHoverColourIsSet) {
  AddSheets(2);
  MoveMouse(Centre(pc->TabRect(1)));
  EXPECT_EQ(pc->HoverIndex(), -1);
  pc->SetTabHoverColor(clYellow);
  MoveMouse(Centre(pc->TabRect(1)));
  EXPECT_EQ(pc->HoverIndex(), 1);
  sheets[0]->SetShowClose(true);
  MoveMouse(Centre(pc->CloseButtonRect()));
  EXPECT_EQ(pc->HoverIndex(), 0);
  EXPECT_EQ(pc->CloseButtonDrawState(), CloseButtonState::Hot);
  QTest::mousePress(pc, Qt::LeftButton, {}, Centre(pc->CloseButtonRect()));
  EXPECT_EQ(pc->CloseButtonDrawState(), CloseButtonState::Pressed);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(pc, &leave);
  EXPECT_EQ(pc->HoverIndex(), -1);
  EXPECT_EQ(pc->CloseButtonDrawState(), CloseButtonState::Normal);
}

// There is no close rectangle without ShowClose. With left margin 3 and top margin 1, the button
// sits 5 right and 3 down of the tab, 12 wide and 11 high.
TEST_F(PageControlTest, CloseButtonHitRectangleFollowsMarginsAndPosition) {
  AddSheets(1);
  EXPECT_TRUE(pc->CloseButtonRect().IsEmpty());
  sheets[0]->SetShowClose(true);
  pc->TabMargin().SetLeftMargin(3);
  pc->TabMargin().SetTopMargin(1);
  TRect r = pc->TabRect(0);
  EXPECT_EQ(pc->CloseButtonRect(), Bounds(r.Left + 5, r.Top + 3, 12, 11));
  pc->SetTabPosition(TTabPosition::tpLeft);
  pc->SetTabOverlap(4);
  r = pc->TabRect(0);
  // With tabs on the left and an overlap of 4, the button is placed from the tab's bottom edge:
  // from Bottom - 1 + 4 - 13 to Bottom - 1 + 4 - 2, still 12 wide and 11 high.
  EXPECT_EQ(pc->CloseButtonRect(), Rect(r.Left + 5, r.Bottom - 1 + 4 - 13, r.Left + 17, r.Bottom - 1 + 4 - 2));
  pc->SetTabBorder3D(true);
  // With a 3D border there is no close button rectangle.
  EXPECT_TRUE(pc->CloseButtonRect().IsEmpty());
}

// OnChange is called before the value is stored: the first entry still reads LeftMargin 0 while
// announcing 4. Repeating the same value is silent.
TEST(TabMargin, TellsTheOwnerBeforeStoringAndAssignsThroughTheWriters) {
  TTabMargin margin;
  std::vector<std::vector<int>> heard;
  margin.OnChange = [&](int newValue, int oldValue, int index) {
    heard.push_back({newValue, oldValue, index, margin.LeftMargin()});
  };
  margin.SetLeftMargin(4);
  margin.SetLeftMargin(4);
  TTabMargin source;
  source.SetTopMargin(2);
  source.SetRightMargin(7);
  // Assign goes through the writers, so only the margins that differ report: left, index 0, from 4
  // to 0 while LeftMargin still reads 4; top, index 1; right, index 2.
  margin.Assign(source);
  EXPECT_EQ(heard, (std::vector<std::vector<int>>{{4, 0, 0, 0}, {0, 4, 0, 4}, {2, 0, 1, 0}, {7, 0, 2, 0}}));
  EXPECT_EQ(margin.RightMargin(), 7);
}

// Left and right margins widen every tab by at least 11 pixels in total, and a 16-pixel image list
// adds exactly 16.
TEST_F(PageControlTest, MarginsAndImagesWidenEveryTab) {
  AddSheets(2);
  const int plain = pc->TabRect(1).Width();
  pc->TabMargin().SetLeftMargin(5);
  pc->TabMargin().SetRightMargin(6);
  pc->TabMargin().SetTopMargin(9);  // only tabs on the left or right grow with it
  const int margins = pc->TabRect(1).Width();
  EXPECT_GT(margins, plain + 11 - 1);
  TImageList images(16, 16);
  pc->SetImages(&images);
  EXPECT_EQ(pc->TabRect(1).Width(), margins + 16);
  pc->SetTabPosition(TTabPosition::tpLeft);
  // On the left the tab's height is the plain width plus 6, 16, 9 and 3, so the top margin counts
  // there.
  EXPECT_EQ(pc->TabRect(1).Height(), plain + 6 + 16 + 9 + 3);
  pc->SetImages(nullptr);
  pc->SetTabPosition(TTabPosition::tpTop);
  // Removing the images and going back to the top restores the width with margins alone.
  EXPECT_EQ(pc->TabRect(1).Width(), margins);
}

// SetHighlighted reaches the strip's tab. Turning on the 3D border keeps the tab text and turns
// OwnerDraw off; turning it off turns OwnerDraw on again.
TEST_F(PageControlTest, HighlightedAndBorder3DReachTheStrip) {
  AddSheets(2);
  sheets[1]->SetHighlighted(true);
  EXPECT_TRUE(pc->TabHighlighted(1));
  sheets[1]->SetCaption("Radio");
  pc->SetTabBorder3D(true);
  EXPECT_EQ(pc->TabText(1), "Radio");
  EXPECT_FALSE(pc->OwnerDraw());
  pc->SetTabBorder3D(false);
  EXPECT_TRUE(pc->OwnerDraw());
}

// DockClient wraps the shown widget in a new sheet captioned with its window title, makes the
// sheet its parent and activates it.
TEST_F(PageControlTest, DockedWindowsBecomePagesAndLeaveWithTheirSheet) {
  AddSheets(1);
  QPointer<QWidget> client = new QWidget;
  client->setWindowTitle("Log");
  client->show();
  QPointer<TProTabSheet> sheet = pc->DockClient(client);
  EXPECT_EQ(sheet->Caption(), "Log");
  EXPECT_EQ(client->parentWidget(), sheet.data());
  EXPECT_EQ(pc->ActivePage(), sheet.data());
  client->setWindowTitle("Errors\r\nand warnings");
  // The caption keeps the title only up to its first line break.
  EXPECT_EQ(sheet->Caption(), "Errors");
  // Hiding the docked widget hides its tab and hands the page to sheets[0]; showing it brings the
  // tab back.
  client->hide();
  EXPECT_FALSE(sheet->TabVisible());
  EXPECT_EQ(pc->ActivePage(), sheets[0]);
  client->show();
  EXPECT_TRUE(sheet->TabVisible());

  // UndockClient makes the widget a top-level window again; its sheet is deleted later, so the
  // posted deferred deletes must run before the QPointer reads null.
  pc->UndockClient(client, nullptr);
  EXPECT_EQ(pc->PageCount(), 1);
  EXPECT_TRUE(client->isWindow());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  // The undocked widget has no parent any more, so the test deletes it itself.
  delete client.data();

  QPointer<TProTabSheet> second = pc->DockClient(new QWidget);
  // A widget that was never shown docks with a hidden tab.
  EXPECT_FALSE(second->TabVisible());
  // Deleting the docked widget also takes its sheet away once the deferred deletes run, leaving
  // only the first page.
  delete second->findChild<QWidget*>();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(pc->PageCount(), 1);
}

// Version() is static and needs no instance.
TEST_F(PageControlTest, VersionIsFixed) { EXPECT_EQ(TProPageControl::Version(), "1.4.0.4"); }

}  // namespace
}  // namespace controls
