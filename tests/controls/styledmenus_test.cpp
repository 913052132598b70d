/*
 * Checks the styled menus: TProPopupMenu, TProMainMenu and their TMenuItem trees, which sit on
 * Qt's QMenu and QMenuBar with each item's Action as its QAction. A styler reached through
 * MenuStyler paints the border, icon bar, selection and separators, and its sizes feed item
 * measurement, so MeasureMenuItem plus OwnerDrawMenuItemExtraWidth predicts the geometry Qt
 * reports. The tests build item trees, open windows with Popup or by activating bar items, then
 * compare actionGeometry, grabbed pixels, shortcuts, accessibility and animation settings with
 * what the items and styler hold. The pixel checks rely on the fixtures giving each painted part
 * its own colour.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "controls/menus/menuanimation.h"
#include "controls/menus/menupainter.h"
#include "controls/menus/styledmenus.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/menusystem.h"

namespace controls::styledmenus {
namespace {

using namespace platform::ui;

// Converts through FromQColor so grabbed pixels compare directly with the TColor constants.
TColor PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

// The width a popup window gives its items: the widest measured item, plus
// what the system adds, less the strip the styled menus hide.
int ItemWidthFor(const TMenuItem& widest) {
  return MeasureMenuItem(widest, 0, MenuItemProposedHeight()).width() + OwnerDrawMenuItemExtraWidth() -
         kHiddenItemStrip;
}

class OpenPopup : public testing::Test {
 protected:
  OpenPopup() {
    // Three items: a plain one, a "-" caption that becomes a separator, and the longest caption,
    // which sets the window's width.
    open = menu.Items().Add(std::make_unique<TMenuItem>("Open"));
    menu.Items().Add(std::make_unique<TMenuItem>("-"));
    longest = menu.Items().Add(std::make_unique<TMenuItem>("Print the lists"));
    TCustomProMenuStyler& styler = *menu.MenuStyler();
    // Each part gets its own colour, so a single pixel tells which part was painted there.
    styler.SetMenuBorderColor(clRed);
    styler.Background().SetColor(clWhite);
    styler.IconBar().SetColor(clAqua);
    styler.IconBar().SetColorTo(clNone);
    styler.SelectedItem().SetColor(clYellow);
    styler.SelectedItem().SetBorderColor(clBlue);
    styler.Separator().SetColor(clBlack);
  }
  // Hides the window so no menu is left open for the next test.
  ~OpenPopup() override { menu.hide(); }

  TProPopupMenu menu;
  TMenuItem* open;
  TMenuItem* longest;
};

TEST_F(OpenPopup, ItemsAreLaidOutAsMeasuredInsideATwoPixelBorder) {
  menu.Popup(100, 100);
  ASSERT_TRUE(menu.isVisible());
  const int itemWidth = ItemWidthFor(*longest);
  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), 3);
  const int proposed = MenuItemProposedHeight();
  // The first item starts at (2, 2) inside the border with the longest item's width and its own
  // measured height.
  EXPECT_EQ(menu.actionGeometry(actions[0]), QRect(2, 2, itemWidth, MeasureMenuItem(*open, 0, proposed).height()));
  // A separator is 3 pixels high, whatever the text items measure.
  EXPECT_EQ(menu.actionGeometry(actions[1]).height(), 3);
  // The window adds the 2-pixel border on each side: width itemWidth + 4, height the last item's
  // bottom plus one plus 2.
  EXPECT_EQ(menu.width(), itemWidth + 4);
  EXPECT_EQ(menu.height(), menu.actionGeometry(actions[2]).bottom() + 1 + 2);
}

TEST_F(OpenPopup, PlainItemsAreAsTallAsADesktopMenuItem) {
  // A check or radio glyph of 16 pixels with two above and below.
  constexpr int kGlyphWithMargins = 16 + 2 * 2;
  EXPECT_GE(MenuItemProposedHeight(), kGlyphWithMargins);
  // Check and radio states are set so their glyphs are part of what gets measured.
  open->SetChecked(true);
  longest->SetRadioItem(true);
  longest->SetChecked(true);
  menu.Popup(100, 100);
  // Indices 0 and 2 are the two text items; the separator at 1 keeps its own height.
  for (int i : {0, 2}) EXPECT_GE(menu.actionGeometry(menu.actions()[i]).height(), kGlyphWithMargins) << i;
}

TEST_F(OpenPopup, GrabbedWindowShowsBorderColumnSelectionAndSeparator) {
  menu.Popup(100, 100);
  // Making the last item active paints it as selected in the grab.
  menu.setActiveAction(menu.actions()[2]);
  const QImage image = menu.grab().toImage();
  const QRect separator = menu.actionGeometry(menu.actions()[1]);
  const QRect selected = menu.actionGeometry(menu.actions()[2]);
  // The corners are border, one pixel in is background, and the icon column starts at x = 2.
  EXPECT_EQ(PixelAt(image, 0, 0), clRed);
  EXPECT_EQ(PixelAt(image, image.width() - 1, image.height() - 1), clRed);
  EXPECT_EQ(PixelAt(image, 1, 1), clWhite);
  EXPECT_EQ(PixelAt(image, 2, 3), clAqua);                      // icon column of the first item
  EXPECT_EQ(PixelAt(image, image.width() - 4, 3), clWhite);     // its background
  // The separator's line is its second row, with background in the row above.
  EXPECT_EQ(PixelAt(image, 40, separator.top() + 1), clBlack);  // the separator's line
  EXPECT_EQ(PixelAt(image, 40, separator.top()), clWhite);
  // The selection gets a frame in the selected border colour and a fill inside it.
  EXPECT_EQ(PixelAt(image, selected.left(), selected.top()), clBlue);  // the selection's frame
  EXPECT_EQ(PixelAt(image, selected.right() - 1, selected.top() + 1), clYellow);
}

TEST_F(OpenPopup, ChoosingAnItemFiresItsClickAndWritersFireNone) {
  int clicks = 0;
  open->OnClick = [&](TMenuItem& sender) {
    EXPECT_EQ(&sender, open);
    ++clicks;
  };
  // Property writers, even of the checked state and the caption, must not fire OnClick.
  open->SetChecked(true);
  open->SetCaption("Open again");
  EXPECT_EQ(clicks, 0);
  menu.Popup(100, 100);
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[0]).center());
  EXPECT_EQ(clicks, 1);
  // Choosing an item closes the menu.
  EXPECT_FALSE(menu.isVisible());

  // A disabled item takes the click without firing its handler.
  open->SetEnabled(false);
  menu.Popup(100, 100);
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[0]).center());
  EXPECT_EQ(clicks, 1);
  menu.hide();

  // A handler may delete the very item it was chosen from.
  longest->OnClick = [&](TMenuItem&) { menu.Items().Delete(2); };
  menu.Popup(100, 100);
  // Deleting from inside the handler removes both the item and its QAction from the window.
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[2]).center());
  EXPECT_EQ(menu.Items().Count(), 2);
  EXPECT_EQ(menu.actions().size(), 2);
}

TEST_F(OpenPopup, AClickHandlerThatFailsIsReportedAndTheMenuGoesOn) {
  auto& app = *dynamic_cast<Application*>(QCoreApplication::instance());
  std::vector<std::string> heard;
  // std::exchange installs a recording handler and keeps the previous one, which is put back
  // afterwards so later failures still reach it.
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { heard.push_back(error.what()); });
  open->OnClick = [](TMenuItem&) { throw platform::Exception("cannot open"); };
  menu.Popup(100, 100);
  // The failing handler runs twice, from a real click and from a direct trigger; neither lets the
  // exception escape, and both reach the application's OnException.
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[0]).center());
  EXPECT_NO_THROW(open->Action().trigger());
  app.OnException = failTest;
  EXPECT_EQ(heard, (std::vector<std::string>{"cannot open", "cannot open"}));
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(OpenPopup, TheWindowFollowsTheItemTree) {
  // Inserting an item with children at index 1 gives it a submenu window and puts its action
  // second in the parent.
  TMenuItem* more = menu.Items().Insert(1, std::make_unique<TMenuItem>("More"));
  more->Add(std::make_unique<TMenuItem>("Nested"));
  ASSERT_EQ(menu.actions().size(), 4);
  EXPECT_EQ(menu.actions()[1], &more->Action());
  ASSERT_NE(more->Window(), nullptr);
  EXPECT_EQ(more->Action().menu(), more->Window());
  EXPECT_EQ(more->Window()->actions().size(), 1);

  // Deleting the last child removes the submenu window, so the item is plain again.
  more->Delete(0);
  EXPECT_EQ(more->Window(), nullptr);
  menu.Items().Delete(1);
  EXPECT_EQ(menu.actions().size(), 3);

  menu.Popup(100, 100);
  const int before = menu.width();
  // Hiding an item hides its action, and the window narrows without it.
  longest->SetVisible(false);
  EXPECT_FALSE(menu.actions()[2]->isVisible());
  EXPECT_LT(menu.width(), before);
}

TEST_F(OpenPopup, ASubmenuOpensBesideItsItemOnTheParentsBorder) {
  TMenuItem* more = menu.Items().Add(std::make_unique<TMenuItem>("More"));
  more->Add(std::make_unique<TMenuItem>("Nested"));
  menu.Popup(100, 100);
  menu.setActiveAction(&more->Action());
  // The right arrow on the active item opens its submenu.
  QTest::keyClick(&menu, Qt::Key_Right);
  QMenu* sub = more->Window();
  ASSERT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->x(), menu.geometry().right());  // the two borders share a column
  const QRect item = menu.actionGeometry(&more->Action());
  const QRect nested = sub->actionGeometry(sub->actions()[0]);
  // The nested item's top lines up on the screen with its parent item's top.
  EXPECT_EQ(sub->mapToGlobal(nested.topLeft()).y(), menu.mapToGlobal(item.topLeft()).y());
  const QImage image = sub->grab().toImage();
  EXPECT_EQ(PixelAt(image, 0, 0), clRed);
  EXPECT_EQ(PixelAt(image, 1, 0), clRed);  // only a bar item's drop-down opens its border
  sub->hide();
}

TEST(PopupPosition, CorrectionForTheHiddenStrip) {
  const int screen = 800;
  const struct {
    int x;
    TPopupAlignment alignment;
    int firstItemWidth;
    int expected;
  } cases[] = {
      {screen - 50, TPopupAlignment::paLeft, 100, screen - 50 + 17},  // opens left of the point
      {screen - 5, TPopupAlignment::paLeft, 100, screen - 1},         // and stays on the screen
      {100, TPopupAlignment::paLeft, 100, 100},
      {200, TPopupAlignment::paRight, 100, 217},
      {100, TPopupAlignment::paRight, 100, 100},  // no room on the left
      {300, TPopupAlignment::paCenter, 100, 308},
      {screen - 4, TPopupAlignment::paCenter, 100, screen - 1},
  };
  // Each case corrects an x for a 100-wide first item on an 800-pixel screen: near the right edge
  // the result is capped at screen - 1, and paRight at x 100, with no room to the left, keeps x.
  for (const auto& c : cases)
    EXPECT_EQ(CorrectedPopupX(c.x, c.alignment, c.firstItemWidth, screen), c.expected)
        << c.x << " " << static_cast<int>(c.alignment);
}

TEST(PopupPosition, SystemPlacementFlipsAWindowThatDoesNotFit) {
  const struct {
    int x;
    TPopupAlignment alignment;
    int expected;
  } cases[] = {
      {100, TPopupAlignment::paLeft, 100}, {750, TPopupAlignment::paLeft, 650},   {300, TPopupAlignment::paRight, 200},
      {50, TPopupAlignment::paRight, 50},  {300, TPopupAlignment::paCenter, 250}, {790, TPopupAlignment::paCenter, 700},
      {20, TPopupAlignment::paCenter, 0},
  };
  // SystemPopupLeft places a 100-wide window on an 800 screen: paLeft keeps x unless x + 100
  // passes 800 (750 becomes 650); paRight uses x - 100 unless that is negative (50 stays);
  // paCenter uses x - 50 held within 0 and 800 - 100 (790 becomes 700, 20 becomes 0).
  for (const auto& c : cases)
    EXPECT_EQ(SystemPopupLeft(c.x, c.alignment, 100, 800), c.expected) << c.x << " " << static_cast<int>(c.alignment);
}

TEST_F(OpenPopup, OpensAtThePointAndLeftOfItAtTheScreenEdge) {
  menu.Popup(100, 100);
  // The window's top is one pixel above the point asked for.
  EXPECT_EQ(menu.geometry().topLeft(), QPoint(100, 99));
  menu.hide();

  // At the right edge the window opens left of the point: with the
  // correction, the visible menu ends two pixels short of it.
  const int screen = QGuiApplication::primaryScreen()->geometry().width();
  menu.Popup(screen - 50, 100);
  EXPECT_EQ(menu.geometry().right() + 1, screen - 52);
  EXPECT_EQ(menu.geometry().top(), 99);
  menu.hide();

  // With paRight the window opens left of the point and again ends two pixels short: 398 for 400.
  menu.SetAlignment(TPopupAlignment::paRight);
  menu.Popup(400, 100);
  EXPECT_EQ(menu.geometry().right() + 1, 398);
  menu.hide();

  TProPopupMenu empty;
  // A menu without items does not open.
  empty.Popup(100, 100);
  EXPECT_FALSE(empty.isVisible());
}

class MainWindowMenu : public testing::Test {
 protected:
  MainWindowMenu() {
    // The bar is created without a parent; setMenuBar hands it to the window.
    bar = new TProMainMenu;
    window.setMenuBar(bar);
    file = bar->Items().Add(std::make_unique<TMenuItem>("&File"));
    file->Add(std::make_unique<TMenuItem>("Open"));
    file->Add(std::make_unique<TMenuItem>("Save"));
    edit = bar->Items().Add(std::make_unique<TMenuItem>("&Edit"));
    edit->Add(std::make_unique<TMenuItem>("Search"));
    TCustomProMenuStyler& styler = *bar->MenuStyler();
    // RootItem colours the bar items silver against a white menu background, so bar pixels tell
    // items from menus.
    styler.RootItem().SetColor(clSilver);
    styler.RootItem().SetColorTo(clNone);
    styler.Background().SetColor(clWhite);
    styler.SetMenuBorderColor(clRed);
    window.resize(400, 300);
    window.show();
  }
  ~MainWindowMenu() override {
    // Window() may be null, so it is checked before hiding a drop-down a test left open.
    if (file->Window()) file->Window()->hide();
  }

  QMainWindow window;
  TProMainMenu* bar;
  TMenuItem* file;
  TMenuItem* edit;
};

TEST_F(MainWindowMenu, BarItemsAreMeasuredAndTheBarIsFilledToItsEnd) {
  // The bar is drawn by Qt inside the window rather than by the platform, so its geometry and
  // pixels can be read.
  EXPECT_FALSE(bar->isNativeMenuBar());
  const QRect fileRect = bar->actionGeometry(&file->Action());
  const QRect editRect = bar->actionGeometry(&edit->Action());
  const QSize measured = MeasureMenuItem(*file, 0, 0);
  // A bar item is as wide as measured plus the system's extra and as high as measured with a
  // proposed height of 0; the items sit side by side.
  EXPECT_EQ(fileRect, QRect(0, 0, measured.width() + OwnerDrawMenuItemExtraWidth(), measured.height()));
  EXPECT_EQ(editRect.left(), fileRect.right() + 1);
  EXPECT_EQ(bar->height(), measured.height());

  const QImage image = bar->grab().toImage();
  EXPECT_EQ(PixelAt(image, 1, 1), clSilver);
  EXPECT_EQ(PixelAt(image, image.width() - 2, 1), clSilver);  // the last item's gradient runs to the end
}

TEST_F(MainWindowMenu, AShownShortCutChoosesItsItemWhileTheWindowIsActive) {
  TMenuItem* open = file->Items(0);
  TMenuItem* search = edit->Items(0);
  int opened = 0, searched = 0;
  open->OnClick = [&](TMenuItem&) { ++opened; };
  search->OnClick = [&](TMenuItem&) { ++searched; };
  open->SetShortCut(scCtrl | 'O');
  search->SetShortCut(0x72);  // F3
  // Shortcuts act only while the window is active, so activation is awaited first.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_F3);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(searched, 1);
  QTest::keyClick(&window, Qt::Key_O);  // the key without its modifier
  EXPECT_EQ(opened, 1);

  // A disabled item ignores its shortcut, and a shortcut of 0 removes the binding.
  open->SetEnabled(false);
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);
  open->SetEnabled(true);
  open->SetShortCut(0);
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(opened, 1);

  // Gone with its item.
  search->SetShortCut(scCtrl | 'O');
  // Deleting the item drops its binding too, so Ctrl+O, now bound to nothing, chooses nothing.
  edit->Delete(0);
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(searched, 1);
}

// A shortcut only shown takes the room of a bound one, and leaves the key
// to the control the popup belongs to, which chooses the item itself.
TEST_F(MainWindowMenu, AShortCutOnlyShownIsMeasuredAsABoundOneAndLeavesTheKeyAlone) {
  // 0x2E is the key code that the ShortCutText test shows as "Del".
  constexpr TShortCut del = 0x2E;
  TProPopupMenu popup(&window);
  TMenuItem* remove = popup.Items().Add(std::make_unique<TMenuItem>("Delete channel"));
  int chosen = 0;
  remove->OnClick = [&](TMenuItem&) { ++chosen; };
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  remove->SetShortCut(del);
  const QSize bound = MeasureMenuItem(*remove, 0, MenuItemProposedHeight());
  // A bound shortcut on a popup's item works while its owner window is active, even with the popup
  // closed.
  QTest::keyClick(&window, Qt::Key_Delete);
  EXPECT_EQ(chosen, 1);

  // ShowShortCut gives the item the text and room of a shortcut without binding it, so Delete no
  // longer chooses the item.
  remove->ShowShortCut(del);
  EXPECT_EQ(remove->ShortCut(), del);
  EXPECT_EQ(MeasureMenuItem(*remove, 0, MenuItemProposedHeight()), bound);
  QTest::keyClick(&window, Qt::Key_Delete);
  EXPECT_EQ(chosen, 1);

  // Setting the shortcut again binds it.
  remove->SetShortCut(del);
  QTest::keyClick(&window, Qt::Key_Delete);
  EXPECT_EQ(chosen, 2);
}

TEST_F(MainWindowMenu, AnOpenDropDownJoinsItsBarItem) {
  // Activating the bar item opens its drop-down.
  bar->setActiveAction(&file->Action());
  QMenu* dropDown = file->Window();
  ASSERT_NE(dropDown, nullptr);
  ASSERT_TRUE(dropDown->isVisible());
  const QRect fileRect = bar->actionGeometry(&file->Action());
  const QPoint itemBottomLeft = bar->mapToGlobal(fileRect.bottomLeft());
  EXPECT_EQ(dropDown->geometry().topLeft(), itemBottomLeft);  // overlapping the item's last row

  const QImage drop = dropDown->grab().toImage();
  EXPECT_EQ(PixelAt(drop, 0, 0), clRed);
  EXPECT_EQ(PixelAt(drop, 1, 0), clWhite);  // no border under the bar item
  // The top border is left out under the bar item, from column 1 to its width - 2, and resumes
  // past that.
  EXPECT_EQ(PixelAt(drop, fileRect.width() - 2, 0), clWhite);
  EXPECT_EQ(PixelAt(drop, fileRect.width() - 1, 0), clRed);
  EXPECT_EQ(PixelAt(drop, 0, 5), clRed);

  const QImage image = bar->grab().toImage();
  EXPECT_EQ(PixelAt(image, 0, 1), TColor{0x947C7C});             // selected: framed
  EXPECT_EQ(PixelAt(image, 3, fileRect.bottom()), clWhite);      // and open at the bottom
  EXPECT_EQ(PixelAt(image, fileRect.right() + 3, 1), clSilver);  // the next item is plain
}

// A window builds its bar item by item before it is shown, and its items
// change in ways Qt does not see (a default item is drawn in bold); the
// shown bar measures every item as it is then, and again after a change.
TEST(HiddenMainMenu, TheShownBarMeasuresItsItemsAsTheyAreThen) {
  QMainWindow window;
  auto* bar = new TProMainMenu;
  window.setMenuBar(bar);
  TMenuItem* file = bar->Items().Add(std::make_unique<TMenuItem>("&File"));
  file->Add(std::make_unique<TMenuItem>("Open"));
  TMenuItem* edit = bar->Items().Add(std::make_unique<TMenuItem>("&Edit"));
  edit->SetCaption("&Edit the list");
  // The plain width is taken before SetDefault so the assertion below can show that the default
  // item measures wider.
  const int plainWidth = MeasureMenuItem(*file, 0, 0).width();
  // Measured once while hidden, then changed.
  ASSERT_GT(bar->sizeHint().width(), 0);
  ASSERT_GT(bar->actionGeometry(&file->Action()).width(), 0);
  file->SetDefault(true);
  ASSERT_GT(MeasureMenuItem(*file, 0, 0).width(), plainWidth);
  // Compares the bar's geometry with a fresh measure of both items, so a stale cached size shows
  // up as a mismatch.
  auto expectMeasured = [&] {
    const QRect fileRect = bar->actionGeometry(&file->Action());
    const QRect editRect = bar->actionGeometry(&edit->Action());
    const QSize measuredFile = MeasureMenuItem(*file, 0, 0);
    EXPECT_EQ(fileRect, QRect(0, 0, measuredFile.width() + OwnerDrawMenuItemExtraWidth(), measuredFile.height()));
    EXPECT_EQ(editRect.left(), fileRect.right() + 1);
    EXPECT_EQ(editRect.width(), MeasureMenuItem(*edit, 0, 0).width() + OwnerDrawMenuItemExtraWidth());
  };
  expectMeasured();  // asked while still hidden
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  expectMeasured();
  // A change made while shown and one made while hidden must both be picked up.
  file->SetDefault(false);
  expectMeasured();
  window.hide();
  file->SetDefault(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  expectMeasured();
}

// One styler serves a menu bar and two popups.
class SharedStyler : public testing::Test {
 protected:
  SharedStyler() {
    for (TProPopupMenu* popup : {&first, &second}) {
      popup->Items().Add(std::make_unique<TMenuItem>("Delete channel"));
      // Linking registers each menu with the styler; StylerMenus lists them.
      popup->SetMenuStyler(&styler);
    }
    // The main menu's File item has a child, so it owns a drop-down window that uses the same
    // styler.
    main.Items().Add(std::make_unique<TMenuItem>("File"))->Add(std::make_unique<TMenuItem>("Open"));
    main.SetMenuStyler(&styler);
  }
  // Polishes and lays out the window first so actionGeometry reflects the styler's current sizes.
  static int FirstItemWidth(QMenu& window) {
    window.ensurePolished();
    window.adjustSize();
    return window.actionGeometry(window.actions()[0]).width();
  }

  TProMenuStyler styler;
  TProMainMenu main;
  TProPopupMenu first;
  TProPopupMenu second;
};

TEST_F(SharedStyler, ARefreshReachesEveryLinkedMenu) {
  EXPECT_EQ(styler.StylerMenus().size(), 3u);
  QMenu& dropDown = *main.Items().Items(0)->Window();
  const int popupWidth = FirstItemWidth(first);
  const int secondWidth = FirstItemWidth(second);
  const int dropDownWidth = FirstItemWidth(dropDown);
  // Growing the icon bar from 24 to 40 widens every linked menu's first item by the same 16
  // pixels.
  styler.IconBar().SetSize(40);
  EXPECT_EQ(FirstItemWidth(first), popupWidth + 16);
  EXPECT_EQ(FirstItemWidth(second), secondWidth + 16);
  EXPECT_EQ(FirstItemWidth(dropDown), dropDownWidth + 16);
}

TEST_F(SharedStyler, DestroyingOneMenuLeavesTheStylerToTheOthers) {
  const int width = FirstItemWidth(second);
  {
    TProPopupMenu shortLived;
    shortLived.SetMenuStyler(&styler);
    // The short-lived menu joins the list and leaves it when destroyed, so the later refresh
    // reaches only the three menus still alive.
    EXPECT_EQ(styler.StylerMenus().size(), 4u);
  }
  EXPECT_EQ(styler.StylerMenus().size(), 3u);
  styler.IconBar().SetSize(30);
  // 24 to 30 adds 6.
  EXPECT_EQ(FirstItemWidth(second), width + 6);
}

TEST_F(SharedStyler, ARemovedStylerLeavesEachMenuAFreshOneOfItsOwn) {
  auto removable = std::make_unique<TProMenuStyler>();
  removable->IconBar().SetSize(50);
  // Moving first to another styler takes it off the shared styler's list.
  first.SetMenuStyler(removable.get());
  EXPECT_EQ(first.MenuStyler(), removable.get());
  EXPECT_EQ(styler.StylerMenus().size(), 2u);
  const int wide = FirstItemWidth(first);
  // Destroying the styler gives first a new one with default settings: an icon bar of 24, so 50 -
  // 24 = 26 pixels narrower.
  removable.reset();
  ASSERT_NE(first.MenuStyler(), nullptr);
  EXPECT_EQ(first.MenuStyler()->IconBar().Size(), 24);
  EXPECT_EQ(first.MenuStyler()->MenuBorderColor(), 0x7C7C94u);
  EXPECT_EQ(FirstItemWidth(first), wide - 26);
}

TEST_F(SharedStyler, NoStylerMeansTheMenusOwn) {
  TProPopupMenu own;
  TCustomProMenuStyler* internal = own.MenuStyler();
  ASSERT_NE(internal, nullptr);
  own.SetMenuStyler(nullptr);  // already its own: nothing changes
  EXPECT_EQ(own.MenuStyler(), internal);

  // Clearing a shared styler gives the menu a fresh default one and takes it off the shared list.
  second.SetMenuStyler(nullptr);
  EXPECT_NE(second.MenuStyler(), &styler);
  EXPECT_EQ(second.MenuStyler()->IconBar().Size(), 24);
  EXPECT_EQ(styler.StylerMenus().size(), 2u);
}

// What assistive technology reads of a menu window: its role and where it
// hangs in the tree, then each item's role, name and check state.
std::vector<std::string> Read(QAccessibleInterface* window) {
  std::vector<std::string> seen;
  // A missing interface reads as one line that cannot match a real window's.
  if (!window) return {"no interface"};
  // The first line holds the window's role and its parent's role, -1 when it has none, so the
  // window's place in the tree is compared too.
  seen.push_back("role " + std::to_string(window->role()) + " under " +
                 std::to_string(window->parent() ? window->parent()->role() : -1));
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* item = window->child(i);
    const QAccessible::State state = item->state();
    seen.push_back(std::to_string(item->role()) + " " + item->text(QAccessible::Name).toStdString() +
                   (state.checkable ? " checkable" : "") + (state.checked ? " checked" : "") +
                   (item->childCount() > 0 ? " opens a window" : ""));
  }
  return seen;
}

// Check and radio items carry their state, and popup windows stand in the
// accessibility tree, as in the desktop's own menus: the same menus built
// from Qt's own menu classes read the same.
TEST(MenuAccessibility, ItemsAndWindowsReadAsTheDesktopsOwnMenus) {
  QMainWindow window;
  auto* bar = new TProMainMenu(&window);
  window.setMenuBar(bar);
  TMenuItem* options = bar->Items().Add(std::make_unique<TMenuItem>("Options"));
  TMenuItem* polish = options->Add(std::make_unique<TMenuItem>("Polish"));
  TMenuItem* english = options->Add(std::make_unique<TMenuItem>("English"));
  TMenuItem* range = options->Add(std::make_unique<TMenuItem>("Range"));
  TMenuItem* more = options->Add(std::make_unique<TMenuItem>("More"));
  more->Add(std::make_unique<TMenuItem>("About"));
  for (TMenuItem* language : {polish, english}) language->SetRadioItem(true);
  polish->SetChecked(true);
  range->SetCheckable(true);
  range->OnClick = [](TMenuItem& item) { item.SetChecked(!item.Checked()); };
  TProPopupMenu popup(&window);
  popup.Items().Add(std::make_unique<TMenuItem>("Delete"));
  popup.Items().Add(std::make_unique<TMenuItem>("Renumber"))->SetChecked(true);

  QMainWindow ownWindow;
  QMenu* ownOptions = ownWindow.menuBar()->addMenu("Options");
  for (const char* name : {"Polish", "English", "Range"}) ownOptions->addAction(name)->setCheckable(true);
  ownOptions->actions()[0]->setChecked(true);
  ownOptions->addMenu("More")->addAction("About");
  QMenu ownPopup(&ownWindow);
  ownPopup.addAction("Delete");
  QAction* ownRenumber = ownPopup.addAction("Renumber");
  ownRenumber->setCheckable(true);
  ownRenumber->setChecked(true);
  window.show();
  ownWindow.show();

  auto windowOf = [](QWidget* bar) {
    // Takes the first bar item's interface; its single child, when there is one, is the open menu
    // window.
    QAccessibleInterface* barItem = QAccessible::queryAccessibleInterface(bar)->child(0);
    return barItem->childCount() == 1 ? barItem->child(0) : nullptr;
  };
  // Both drop-downs are opened so each bar item has its window as a child to read.
  options->Window()->popup(QPoint(10, 10));
  ownOptions->popup(QPoint(10, 10));
  // The styled menus must read exactly like Qt's own, line by line.
  EXPECT_EQ(Read(windowOf(bar)), Read(windowOf(ownWindow.menuBar())));
  // Index 1 is the first item, since index 0 is the window's own line.
  EXPECT_EQ(Read(windowOf(bar)).at(1), std::to_string(QAccessible::MenuItem) + " Polish checkable checked");
  EXPECT_EQ(Read(windowOf(bar)).at(3), std::to_string(QAccessible::MenuItem) + " Range checkable");
  options->Window()->hide();
  ownOptions->hide();

  popup.Popup(100, 100);
  ownPopup.popup(QPoint(100, 100));
  EXPECT_EQ(Read(QAccessible::queryAccessibleInterface(&popup)),
            Read(QAccessible::queryAccessibleInterface(&ownPopup)));

  // Choosing an item changes its state only through its click handler.
  options->Window()->popup(QPoint(10, 10));
  // Triggering the radio item English, which has no click handler, leaves Polish checked; Range's
  // handler toggles it on.
  english->Action().trigger();
  range->Action().trigger();
  const std::vector<std::string> afterChoosing = Read(windowOf(bar));
  EXPECT_EQ(afterChoosing.at(1), std::to_string(QAccessible::MenuItem) + " Polish checkable checked");
  EXPECT_EQ(afterChoosing.at(2), std::to_string(QAccessible::MenuItem) + " English checkable");
  EXPECT_EQ(afterChoosing.at(3), std::to_string(QAccessible::MenuItem) + " Range checkable checked");
  EXPECT_FALSE(english->Checked());
  options->Window()->hide();
  popup.hide();
  ownPopup.hide();
}

TEST(ProMenus, Version) {
  TProPopupMenu popup;
  TProMainMenu bar;
  // The number holds the version's four parts one per byte, highest first.
  EXPECT_EQ(popup.Version(), "1.1.0.0");
  EXPECT_EQ(bar.GetVersionNr(), 0x01010000);
}

TEST(ProMenus, ShortCutTexts) {
  const struct {
    TShortCut shortCut;
    const char* text;
  } cases[] = {
      {scCtrl | 'O', "Ctrl+O"},
      {scShift | scCtrl | scAlt | 'A', "Shift+Ctrl+Alt+A"},
      {0x2E, "Del"},
      {scShift | 0x2D, "Shift+Ins"},
      {0x74, "F5"},
      {0x63, "3"},
      {0x200 | scCtrl | 'K', "Win+Ctrl+K"},
      {0xBA, ""},
  };
  // A key code with no name gives an empty text.
  for (const auto& c : cases) EXPECT_EQ(ShortCutText(c.shortCut), c.text) << c.shortCut;
}

TEST(ProMenus, ShortCutsAsQtKnowsThem) {
  const struct {
    TShortCut shortCut;
    QKeySequence keys;
  } cases[] = {
      {scCtrl | 'O', QKeySequence(Qt::CTRL | Qt::Key_O)},
      {scShift | scCtrl | scAlt | 'A', QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A)},
      {0x2E, QKeySequence(Qt::Key_Delete)},
      {scShift | 0x2D, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
      {0x74, QKeySequence(Qt::Key_F5)},
      {0x63, QKeySequence(Qt::KeypadModifier | Qt::Key_3)},
      {scWin | scCtrl | 'K', QKeySequence(Qt::META | Qt::CTRL | Qt::Key_K)},
      {0x0D, QKeySequence(Qt::Key_Return)},
      {0xBA, QKeySequence()},
  };
  // Modifiers map to Qt's, with scWin as META; key 0x63 comes out as 3 on the keypad, and a key
  // with no name gives an empty sequence.
  for (const auto& c : cases) EXPECT_EQ(ShortCutToKeySequence(c.shortCut), c.keys) << c.shortCut;
}

TEST(MenuAnimation, IsOffWhileTheProgramRunsAndRestoredAtExit) {
  // Keeps the current general effects setting to put back at the end.
  const bool general = QApplication::isEffectEnabled(Qt::UI_General);
  QApplication::setEffectEnabled(Qt::UI_General, true);  // effects as a desktop with animations has them
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  {
    // MenuAnimationOff switches menu animation off for its lifetime and restores it when
    // destroyed.
    MenuAnimationOff off;
    EXPECT_FALSE(MenuAnimation());
  }
  EXPECT_TRUE(MenuAnimation());

  // The program-wide switch belongs to the application object, which deletes
  // it when the program ends. Start from none.
  delete &SwitchMenuAnimationOffUntilExit();
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  // Creating a menu switches animation off program-wide without a separate call.
  TProPopupMenu menu;
  EXPECT_FALSE(MenuAnimation());
  // The switch is one object parented to the application, and each later menu gets the same one.
  MenuAnimationOff& programWide = SwitchMenuAnimationOffUntilExit();
  EXPECT_EQ(programWide.parent(), QCoreApplication::instance());
  TProMainMenu another;
  EXPECT_EQ(&SwitchMenuAnimationOffUntilExit(), &programWide);
  delete &programWide;  // as at exit
  EXPECT_TRUE(MenuAnimation());
  // Puts the effects back as they were.
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_General, general);
}

}  // namespace
}  // namespace controls::styledmenus
