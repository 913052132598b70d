/*
 * Tests TAlignLayout, which places child widgets by an alignment, and TSplitter, which resizes the
 * neighbour aligned on its side when dragged. Realign stacks top controls downward in the order
 * added, puts bottom controls at the foot, and fits left and right controls into the height
 * between them. The client fills the rest, whatever its add order, and alNone controls keep their
 * own geometry. The splitter tests drive press, move and release through QTest and check the panel
 * and client, including the MinSize clamp.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/ui/alignlayout.h"
#include "platform/ui/splitter.h"

namespace platform::ui {
namespace {

// For edge alignments Realign keeps one of these dimensions and stretches the other; for example,
// top's 20 height survives while its width becomes 200.
QWidget* Sized(int w, int h) {
  auto* widget = new QWidget;
  widget->resize(w, h);
  return widget;
}

TEST(AlignLayout, StacksEdgesInTheLibraryOrderAndGivesTheRestToTheClient) {
  QWidget form;
  form.resize(200, 100);
  auto* layout = new TAlignLayout(&form);
  QWidget* client = Sized(5, 5);
  QWidget* top = Sized(5, 20);
  QWidget* top2 = Sized(5, 8);
  QWidget* bottom = Sized(5, 10);
  QWidget* left = Sized(30, 5);
  QWidget* right = Sized(25, 5);
  QWidget* loose = Sized(11, 12);
  layout->AddControl(client, TAlign::alClient);  // added first, placed last
  layout->AddControl(top, TAlign::alTop);
  layout->AddControl(top2, TAlign::alTop);
  layout->AddControl(bottom, TAlign::alBottom);
  layout->AddControl(left, TAlign::alLeft);
  layout->AddControl(right, TAlign::alRight);
  layout->AddControl(loose, TAlign::alNone);
  loose->move(3, 4);
  layout->Realign();
  EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 20));
  EXPECT_EQ(top2->geometry(), QRect(0, 20, 200, 8));
  EXPECT_EQ(bottom->geometry(), QRect(0, 90, 200, 10));
  // The two tops take 20 + 8 = 28 rows and the bottom takes 10, so the sides get height 100 - 28 -
  // 10 = 62.
  EXPECT_EQ(left->geometry(), QRect(0, 28, 30, 62));
  EXPECT_EQ(right->geometry(), QRect(175, 28, 25, 62));
  // The client gets width 200 - 30 - 25 = 145, starting after the left control.
  EXPECT_EQ(client->geometry(), QRect(30, 28, 145, 62));
  EXPECT_EQ(loose->geometry(), QRect(3, 4, 11, 12));
  EXPECT_EQ(layout->AlignOf(right), TAlign::alRight);
  EXPECT_EQ(TAlignLayout::AlignInParent(bottom), TAlign::alBottom);
  EXPECT_EQ(TAlignLayout::AlignInParent(&form), TAlign::alNone);

  // A hidden control gives its room to the others; a larger window grows the client.
  top2->hide();
  form.resize(300, 100);
  layout->Realign();
  // With top2 hidden the tops take only 20 rows, so the sides span 20 to 90; the client widens to
  // 300 - 30 - 25 = 245.
  EXPECT_EQ(left->geometry(), QRect(0, 20, 30, 70));
  EXPECT_EQ(client->geometry(), QRect(30, 20, 245, 70));
}

// A window with a panel on one side, a splitter next to it and a client area.
struct SplitFixture {
  // The panel is added before the splitter on the same side, so it sits outermost and the splitter
  // lies between it and the client.
  explicit SplitFixture(TAlign side, int minSize = 1) {
    form.resize(200, 100);
    layout = new TAlignLayout(&form);
    const bool across = side == TAlign::alTop || side == TAlign::alBottom;
    panel = Sized(across ? 5 : 50, across ? 30 : 5);
    splitter = new TSplitter;
    splitter->resize(7, 7);
    splitter->SetMinSize(minSize);
    client = Sized(5, 5);
    layout->AddControl(panel, side);
    layout->AddControl(splitter, side);
    layout->AddControl(client, TAlign::alClient);
    form.show();
    layout->Realign();
  }
  // Points are in splitter coordinates, so the drag distance is to minus from.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(splitter, Qt::LeftButton, {}, from);
    QTest::mouseMove(splitter, to);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, to);
  }
  QWidget form;
  TAlignLayout* layout;
  QWidget* panel;
  TSplitter* splitter;
  QWidget* client;
};

TEST(Splitter, DraggingResizesTheNeighbourOnItsSide) {
  const struct {
    TAlign side;
    QPoint from, to;
    QRect panel, client;
  } cases[] = {
      {TAlign::alLeft, {3, 50}, {23, 50}, QRect(0, 0, 70, 100), QRect(77, 0, 123, 100)},
      {TAlign::alLeft, {3, 50}, {-17, 50}, QRect(0, 0, 30, 100), QRect(37, 0, 163, 100)},
      {TAlign::alRight, {3, 50}, {-7, 50}, QRect(140, 0, 60, 100), QRect(0, 0, 133, 100)},
      {TAlign::alTop, {50, 3}, {50, 13}, QRect(0, 0, 200, 40), QRect(0, 47, 200, 53)},
      {TAlign::alBottom, {50, 3}, {50, 13}, QRect(0, 80, 200, 20), QRect(0, 0, 200, 73)},
  };
  // For a left panel, a drag of +20 grows it from 50 to 70 and the client then starts at 70 + 7 =
  // 77 with width 123. Right and bottom panels grow toward the client, so a -10 drag widens the
  // right panel to 60, while a +10 drag shrinks the bottom panel to 20.
  for (const auto& c : cases) {
    SplitFixture f(c.side);
    f.Drag(c.from, c.to);
    EXPECT_EQ(f.panel->geometry(), c.panel) << static_cast<int>(c.side) << " to " << c.to.x() << "," << c.to.y();
    EXPECT_EQ(f.client->geometry(), c.client) << static_cast<int>(c.side);
  }
}

// With MinSize 12 the panel stops at 12 when shrunk, and growth stops where the client keeps 12,
// giving 200 - 12 - 7 = 181. A MinSize of 0 is stored as 1.
TEST(Splitter, TheNeighbourAndTheRestKeepAtLeastMinSize) {
  SplitFixture shrink(TAlign::alLeft, 12);
  shrink.Drag({3, 50}, {-300, 50});
  EXPECT_EQ(shrink.panel->width(), 12);
  SplitFixture grow(TAlign::alLeft, 12);
  grow.Drag({3, 50}, {500, 50});
  EXPECT_EQ(grow.panel->width(), 200 - 12 - 7);
  EXPECT_EQ(grow.client->width(), 12);
  SplitFixture least(TAlign::alLeft, 0);
  EXPECT_EQ(least.splitter->MinSize(), 1);
}

// A lone splitter has no neighbour, so the drag leaves it at full height and width 7. An
// unparented TSplitter reports alNone, and clicking it has no expectation beyond running.
TEST(Splitter, WithoutANeighbourDraggingChangesNothing) {
  QWidget form;
  form.resize(100, 100);
  auto* layout = new TAlignLayout(&form);
  auto* splitter = new TSplitter;
  splitter->resize(7, 7);
  layout->AddControl(splitter, TAlign::alLeft);
  form.show();
  layout->Realign();
  QTest::mousePress(splitter, Qt::LeftButton, {}, {3, 50});
  QTest::mouseRelease(splitter, Qt::LeftButton, {}, {40, 50});
  EXPECT_EQ(splitter->geometry(), QRect(0, 0, 7, 100));
  TSplitter alone;
  EXPECT_EQ(alone.Align(), TAlign::alNone);
  QTest::mouseClick(&alone, Qt::LeftButton);
}

}  // namespace
}  // namespace platform::ui
