/*
 * Checks the scroll bars of TScrollView and its middle-button rolling. A bar's SetPosition clamps
 * into 0..Max and, when the position really changes, calls the view's ScrollBy with the negated
 * change on the bar's own axis; RecordingView captures those calls. Rolling starts with a middle
 * press, shows a TRollShadow marker at the press point and steps the bar at an interval that
 * shrinks as the pointer moves away from that point. A release stops it. RollingView sets up a
 * shown view with room to scroll both ways and puts the global cursor back afterwards.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <vector>

#include "controls/scrollview.h"
#include "platform/ui/cursors.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;

// A scroll view that notes how its content was asked to move.
class RecordingView : public TScrollView {
 public:
  // Records the request before passing it on, so the base view still scrolls as usual.
  void ScrollBy(int dx, int dy) override {
    moves.push_back({dx, dy});
    TScrollView::ScrollBy(dx, dy);
  }
  std::vector<QPoint> moves;
};

TEST(ControlScrollBar, PositionStaysInItsRangeAndMovesTheContentByItsChange) {
  RecordingView view;
  TControlScrollBar& bar = view.VertScrollBar();
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Position(), 0);
  // A negative maximum is stored as 0.
  bar.SetMax(-5);
  EXPECT_EQ(bar.Max(), 0);
  bar.SetMax(20);
  const struct {
    int write, position;
    QPoint move;
  } cases[] = {{5, 5, {0, -5}}, {30, 20, {0, -15}}, {-3, 0, {0, 20}}, {0, 0, {}}};
  // Worked cases from 0 with Max 20: 5 moves the content by -5; 30 is clamped to 20, a change of
  // 15 that shows as -15; -3 is clamped to 0, moving back by +20; writing 0 again changes nothing
  // and calls no ScrollBy.
  for (const auto& c : cases) {
    view.moves.clear();
    bar.SetPosition(c.write);
    EXPECT_EQ(bar.Position(), c.position) << c.write;
    if (c.move.isNull()) EXPECT_TRUE(view.moves.empty()) << c.write;
    else EXPECT_EQ(view.moves, std::vector<QPoint>{c.move}) << c.write;
  }
  view.moves.clear();
  // The horizontal bar moves the content along x only.
  view.HorzScrollBar().SetPosition(7);
  EXPECT_EQ(view.moves, std::vector<QPoint>{QPoint(-7, 0)});
}

TEST(ControlScrollBar, ScrollMessagesStepByLineAndPage) {
  TScrollView view;
  TControlScrollBar& bar = view.VertScrollBar();
  bar.SetMax(50);
  bar.SetLineStep(3);
  bar.SetPageStep(10);
  bar.SetPosition(20);
  const struct {
    TScrollCode code;
    int track, position;
  } cases[] = {
      {TScrollCode::scLineDown, 0, 23}, {TScrollCode::scLineUp, 0, 20},   {TScrollCode::scPageDown, 0, 30},
      {TScrollCode::scPageUp, 0, 20},   {TScrollCode::scTrack, 44, 44},   {TScrollCode::scPosition, 12, 12},
      {TScrollCode::scBottom, 0, 50},   {TScrollCode::scTop, 0, 0},       {TScrollCode::scEndScroll, 0, 0},
  };
  // The cases run in sequence from 20 with line step 3 and page step 10: line down 23, up 20, page
  // down 30, up 20; track and position jump to the given value; bottom and top go to 50 and 0; end
  // scroll leaves the position as it is.
  for (const auto& c : cases) {
    view.ScrollMessage(TScrollBarKind::sbVertical, c.code, c.track);
    EXPECT_EQ(bar.Position(), c.position) << static_cast<int>(c.code);
  }
  // Direct calls use the same line step: 0 + 3.
  bar.LineDown();
  EXPECT_EQ(bar.Position(), 3);
  // A bar without range takes no line steps.
  bar.SetMax(0);
  bar.LineUp();
  EXPECT_EQ(bar.Position(), 3);
}

// The pixels of a cursor's picture, to tell cursors apart.
QImage CursorPicture(const QCursor& cursor) { return cursor.pixmap().toImage(); }

struct RollingView {
  RollingView() {
    // Max 1000 on a 300-high view leaves room to roll both ways from the 500 that the speed test
    // starts at.
    view.resize(200, 300);
    view.VertScrollBar().SetMax(1000);
    view.show();
    shown = QTest::qWaitForWindowExposed(&view);
  }
  // Rolling changes the program-wide cursor, so each view resets it to keep the cases apart.
  ~RollingView() { SetGlobalCursor(crDefault); }
  // Where the client point `p` is on the view.
  QPoint At(QPoint p) const { return p + view.ClientArea().topLeft(); }
  // The pointer moves to the client point `p`.
  void MoveTo(QPoint p) {
    // Both the system pointer and a move event are set, so the view finds the same point whichever
    // it reads.
    QCursor::setPos(view.mapToGlobal(At(p)));
    QTest::mouseMove(&view, At(p));
  }
  TScrollView view;
  bool shown = false;
  const QPoint origin{50, 100};
};

TEST(ScrollView, TheMiddleButtonStartsRollingUnderAMarker) {
  RollingView r;
  ASSERT_TRUE(r.shown);
  // Each roll cursor must have a picture, or the picture comparisons below would pass between two
  // empty images.
  for (const TCursor id : {crRoll, crRollUp, crRollDown}) EXPECT_FALSE(CursorPicture(ScreenCursor(id)).isNull()) << id;
  EXPECT_FALSE(r.view.Rolling());
  QTest::mousePress(&r.view, Qt::MiddleButton, {}, r.At(r.origin));
  EXPECT_TRUE(r.view.Rolling());
  EXPECT_EQ(r.view.RollInterval(), 1);
  const TRollShadow& marker = r.view.RollMarker();
  EXPECT_TRUE(marker.isVisible());
  const QPoint screen = r.view.mapToGlobal(r.At(r.origin));
  EXPECT_EQ(marker.Point(), (TPoint{screen.x(), screen.y()}));
  // The marker is 32 by 32 and placed so that its own point (7, 11), the dot of its shape, lies on
  // the press point.
  EXPECT_EQ(marker.geometry(), QRect(screen.x() - 7, screen.y() - 11, 32, 32));
  EXPECT_EQ(CursorPicture(marker.cursor()), CursorPicture(ScreenCursor(crRoll)));

  QTest::mouseRelease(&r.view, Qt::MiddleButton, {}, r.At(r.origin));
  EXPECT_FALSE(r.view.Rolling());
  EXPECT_FALSE(marker.isVisible());
  EXPECT_EQ(GlobalCursor(), crDefault);
}

TEST(ScrollView, TheFurtherThePointerMovesTheFasterItRolls) {
  const struct {
    int dy;
    TCursor cursor;
    int step;  // which way the view scrolls, 0 for not at all
    int interval;
  } cases[] = {
      {3, crRoll, 0, 0},        // too close: the roll cursor and no scrolling
      {-5, crRoll, 0, 0},
      {6, crRollDown, 1, 94},
      {10, crRollDown, 1, 90},  // a line about every 90 ms
      {-10, crRollUp, -1, 90},
      {150, crRollDown, 1, 1},  // a line every tick
  };
  for (const auto& c : cases) {
    RollingView r;
    ASSERT_TRUE(r.shown);
    TControlScrollBar& bar = r.view.VertScrollBar();
    bar.SetPosition(500);
    QTest::mousePress(&r.view, Qt::MiddleButton, {}, r.At(r.origin));
    // Moves only along y; a dy of 3 or -5 stays in the dead zone around the start.
    r.MoveTo(r.origin + QPoint(0, c.dy));
    EXPECT_EQ(GlobalCursor(), c.cursor) << c.dy;
    EXPECT_EQ(CursorPicture(r.view.RollMarker().cursor()), CursorPicture(ScreenCursor(c.cursor))) << c.dy;
    if (c.step == 0) {
      // A short wait shows that nothing steps the bar.
      QTest::qWait(30);
      EXPECT_EQ(bar.Position(), 500) << c.dy;
    } else {
      // Waits up to two seconds for at least one line in the expected direction; the intervals fit
      // 100 less the distance with a floor of 1, so 6 gives 94 and 150 gives 1.
      QTRY_VERIFY_WITH_TIMEOUT((bar.Position() - 500) * c.step >= 1, 2000);
      EXPECT_EQ(r.view.RollInterval(), c.interval) << c.dy;
    }
    QTest::mouseRelease(&r.view, Qt::MiddleButton, {}, r.At(r.origin + QPoint(0, c.dy)));
    const int stopped = bar.Position();
    // After release a short wait must leave the position unchanged, so the stepping has stopped.
    QTest::qWait(5);
    EXPECT_EQ(bar.Position(), stopped) << c.dy;
  }
}

TEST(RollShadow, IsAnUpArrowADotAndADownArrow) {
  const QRegion shape = TRollShadow::Shape();
  EXPECT_TRUE(shape.contains(QPoint(7, 1)));   // the tip of the up arrow
  EXPECT_TRUE(shape.contains(QPoint(7, 11)));  // the dot
  EXPECT_TRUE(shape.contains(QPoint(6, 20)));  // the tip of the down arrow
  EXPECT_FALSE(shape.contains(QPoint(7, 8)));  // between the up arrow and the dot
  EXPECT_FALSE(shape.contains(QPoint(20, 10)));
  // The whole shape fits in 15 columns.
  EXPECT_LE(shape.boundingRect().right(), 14);
}

}  // namespace
}  // namespace controls
