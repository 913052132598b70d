/*
 * Checks TPopupView and TPopupList by driving them with QTest mouse events and reading back
 * position, mouse grab, visibility and rendered pixels. Each popup is sized with resize before
 * Popup(x, y), which places and shows it, takes the mouse grab and keeps it until Close or an
 * outside click. The list tests rely on rows 16 pixels high inside a 2-pixel frame, so a client
 * height of rows * 16 holds exactly that many whole rows. The OpenList helper builds such a list,
 * opens it and swallows the release of the opening click, so later clicks count as real choices.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QTest>
#include <vector>

#include "controls/popupview.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::At;
using controlstest::Render;

// The expected placements are computed from the primary screen's full geometry, so the cases fit
// whatever screen runs them.
QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

TEST(PopupView, OpensWhereItLiesWhollyOnTheScreen) {
  const QSize screen = ScreenSize();
  const struct {
    QPoint at;
    QSize size;
    QPoint placed;
  } cases[] = {
      {{100, 120}, {80, 50}, {100, 120}},
      // 20 pixels from the right edge: shifted left to end one pixel inside.
      {{screen.width() - 20, 120}, {80, 50}, {screen.width() - 81, 120}},
      // Near the bottom: lifted to end one pixel inside as well.
      {{100, screen.height() - 10}, {80, 50}, {100, screen.height() - 51}},
      {{screen.width() - 5, screen.height() - 5}, {80, 50}, {screen.width() - 81, screen.height() - 51}},
      // Wider or taller than the screen: at its left or top edge.
      {{30, 40}, {screen.width() + 10, 50}, {0, 40}},
      {{30, 40}, {80, screen.height() + 10}, {30, 0}},
  };
  // Worked case: an 80-wide popup asked for at width - 20 would reach width + 60; it is placed at
  // width - 81, so its last column is width - 2.
  for (const auto& c : cases) {
    TPopupView popup;
    popup.resize(c.size);
    popup.Popup(c.at.x(), c.at.y());
    EXPECT_EQ(popup.pos(), c.placed) << c.at.x() << "," << c.at.y();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_FALSE(popup.Closed());
    // Popup must leave this popup as the mouse grabber and keep it on top; Close at the end gives
    // the next case a fresh start.
    EXPECT_EQ(QWidget::mouseGrabber(), &popup);
    EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    popup.Close();
  }
}

TEST(PopupView, TheOpeningClickIsLetGoAndTheNextOutsideClosesIt) {
  TPopupView popup;
  popup.resize(80, 50);
  int closes = 0;
  popup.OnClose = [&](QObject* sender) {
    EXPECT_EQ(sender, &popup);
    ++closes;
  };
  popup.Popup(100, 100);
  // A point left of the popup, in its own coordinates, so both mouse events below land outside it.
  const QPoint outside(-10, 70);
  QTest::mouseRelease(&popup, Qt::LeftButton, {}, outside);  // the release of the opening click
  EXPECT_FALSE(popup.Closed());
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), &popup);
  EXPECT_EQ(closes, 0);

  // A full press and release outside is what closes it: OnClose fires once with the popup as
  // sender, and the grab is dropped.
  QTest::mouseClick(&popup, Qt::LeftButton, {}, outside);
  EXPECT_TRUE(popup.Closed());
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(closes, 1);
}

TEST(PopupView, HasADarkAndAWhiteFrame) {
  TPopupView popup;
  popup.resize(80, 50);
  const QImage image = Render(popup);
  EXPECT_EQ(At(image, 0, 20), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(At(image, 79, 49), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(At(image, 1, 20), clWhite);
  EXPECT_EQ(At(image, 40, 48), clWhite);
  // The vertical bar shows only while there is something to scroll.
  const int bar = popup.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The client area sits inside the 2-pixel frame on each side (80 - 4 = 76 by 50 - 4 = 46) and
  // loses the style's scroll bar width while the vertical bar has a range; a maximum of 0 gives
  // that width back.
  EXPECT_EQ(popup.ClientArea(), QRect(2, 2, 76 - bar, 46));
  popup.VertScrollBar().SetMax(0);
  EXPECT_EQ(popup.ClientArea(), QRect(2, 2, 76, 46));
}

QStringList Numbered(int count) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << QStringLiteral("Item %1").arg(i);
  return items;
}

// A popup list whose client area is `rows` items of 16 pixels high.
struct OpenList {
  OpenList(int items, int rows, const QString& text = QString()) {
    list.SetItems(Numbered(items));
    // Adds 2 pixels of frame above and below, so rows = 8 gives a client height of 128, exactly
    // eight 16-pixel rows.
    list.resize(80, rows * 16 + 4);
    list.SetText(text);
    // Every accepted text is recorded in order, so a test can check both what was taken and that
    // nothing was.
    list.OnAccept = [this](QObject*, const QString& text) { accepted.push_back(text); };
    list.Popup(100, 100);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(-5, -5));  // the opening click
  }
  // Releases the button over client point `p`.
  void ClickAt(QPoint p) { QTest::mouseClick(&list, Qt::LeftButton, {}, p + list.ClientArea().topLeft()); }
  TPopupList list;
  std::vector<QString> accepted;
};

TEST(PopupList, ScrollsOverTheItemsBeyondTheWholeRowsShown) {
  const struct {
    int items, clientHeight, range;
  } cases[] = {{3, 32, 1}, {3, 48, 0}, {20, 128, 12}, {2, 100, -4}, {5, 40, 3}};
  for (const auto& c : cases) {
    TPopupList list;
    list.SetItems(Numbered(c.items));
    list.resize(80, c.clientHeight + 4);
    // ScrollRange is the item count less the whole rows that fit: 48 / 16 = 3 rows for 3 items
    // gives 0, 100 / 16 = 6 rows for 2 items gives -4, and 40 / 16 = 2 rows for 5 items gives 3.
    EXPECT_EQ(list.ScrollRange(), c.range) << c.items << " in " << c.clientHeight;
    list.Popup(10, 10);
    // The bar's maximum is the range clamped at 0, so a list shorter than its window has nothing
    // to scroll.
    EXPECT_EQ(list.VertScrollBar().Max(), std::max(0, c.range));
    list.Close();
  }
}

// Scrolled no further than it takes to show the item whole.
TEST(PopupList, OpensAtTheItemOfItsText) {
  OpenList atSeven(20, 8, QStringLiteral("Item 7"));
  EXPECT_EQ(atSeven.list.HotIndex(), 7);
  EXPECT_EQ(atSeven.list.VertScrollBar().Position(), 0);
  OpenList atTen(20, 8, QStringLiteral("Item 10"));
  EXPECT_EQ(atTen.list.HotIndex(), 10);
  // With 8 rows shown, item 10 needs the top at 3 (rows 3 to 10) and item 19 the top at 12, the
  // largest range for 20 items; item 7 already fits at 0.
  EXPECT_EQ(atTen.list.VertScrollBar().Position(), 3);
  OpenList atEnd(20, 8, QStringLiteral("Item 19"));
  EXPECT_EQ(atEnd.list.HotIndex(), 19);
  EXPECT_EQ(atEnd.list.VertScrollBar().Position(), 12);
  // The text is matched case-sensitively: "item 7" finds no item, so nothing is hot and the list
  // stays at the top.
  OpenList nowhere(20, 8, QStringLiteral("item 7"));
  EXPECT_EQ(nowhere.list.HotIndex(), -1);
  EXPECT_EQ(nowhere.list.VertScrollBar().Position(), 0);
}

TEST(PopupList, AReleaseOnARowTakesItsItem) {
  OpenList open(20, 8, QStringLiteral("Item 12"));
  // Item 12 opens the list scrolled to 5; y = 37 falls in row 37 / 16 = 2, so the click takes item
  // 5 + 2 = 7.
  open.ClickAt({10, 2 * 16 + 5});  // the third row shown, counted from item 5
  EXPECT_EQ(open.accepted, std::vector<QString>{"Item 7"});
  EXPECT_EQ(open.list.ItemIndex(), 7);
}

TEST(PopupList, AReleaseBelowTheLastItemTakesNothingAndKeepsItOpen) {
  OpenList open(3, 5);
  // Row 4 lies past the three items: the release takes nothing, leaves ItemIndex at -1 and keeps
  // the grab, so the next click on row 1 still works.
  open.ClickAt({10, 4 * 16 + 2});
  EXPECT_TRUE(open.accepted.empty());
  EXPECT_EQ(open.list.ItemIndex(), -1);
  EXPECT_FALSE(open.list.Closed());
  EXPECT_EQ(QWidget::mouseGrabber(), &open.list);
  open.ClickAt({10, 16 + 2});
  EXPECT_EQ(open.accepted, std::vector<QString>{"Item 1"});
}

TEST(PopupList, TheRowUnderThePointerIsHighlighted) {
  OpenList open(5, 5);
  EXPECT_EQ(open.list.HotIndex(), -1);
  // These coordinates are in the widget, not the client area: y = 2 + 56 lies in row 3.
  QTest::mouseMove(&open.list, QPoint(20, 2 + 3 * 16 + 8));
  EXPECT_EQ(open.list.HotIndex(), 3);
  const QImage image = Render(open.list);
  EXPECT_EQ(At(image, 60, 2 + 3 * 16 + 1), ColorToRGB(clHighlight));
  EXPECT_EQ(At(image, 60, 2 + 2 * 16 + 1), ColorToRGB(clWindow));
  // Moving outside the client area changes nothing.
  QTest::mouseMove(&open.list, QPoint(1, 1));
  EXPECT_EQ(open.list.HotIndex(), 3);
}

TEST(PopupList, ShowsPicturesBeforeTheTexts) {
  TImageList images(8, 8);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  images.Add(red);
  TPopupList list;
  list.SetItems(Numbered(2));
  // 36 - 4 leaves a 32-pixel client area, which is two rows; the image list holds one picture, so
  // only the first item has one.
  list.resize(80, 36);
  list.SetImages(&images);
  list.SetShowImages(true);
  // The picture sits two pixels in, centred in its row; the second item has
  // none.
  const QImage shown = Render(list);
  // Columns 2 to 9 and rows 4 to 11 of the client area hold the 8-pixel picture, which starts (16
  // - 8) / 2 = 4 below the row's top.
  EXPECT_EQ(At(shown, 2 + 2, 2 + 4), clRed);
  EXPECT_EQ(At(shown, 2 + 9, 2 + 11), clRed);
  EXPECT_EQ(At(shown, 2 + 2, 2 + 3), ColorToRGB(clHighlight));  // the first row is hot
  EXPECT_EQ(At(shown, 2 + 4, 2 + 16 + 6), ColorToRGB(clWindow));
  list.SetShowImages(false);
  // Turning pictures off must remove every red pixel, not just move them.
  EXPECT_EQ(controlstest::Count(Render(list), clRed), 0);
}

}  // namespace
}  // namespace controls
