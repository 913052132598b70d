/*
 * Renders a TProPageControl whose parts are each given their own colour, then reads single pixels
 * of the rendered image to check where the strip, sheet frame, page ring, tab faces, outlines,
 * separators, close buttons, focus frame and tab pictures land. The fixture puts a 240x160 control
 * on a 260x180 form, and AddSheets attaches captioned sheets to it. Tests change properties and
 * call Render again, so each image shows the state at that call. Most sample points come from
 * TabRect and so follow the layout; the case tables use absolute coordinates measured against the
 * 240x160 size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "controls/pagecontrol/pagecontrol.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using namespace platform::ui;
using controlstest::At;

// The seven colours differ from each other and from the named colours used below, so a sampled
// pixel shows which part painted it.
constexpr TColor kStrip = RGB(200, 220, 240);
constexpr TColor kBorder = RGB(10, 20, 30);
constexpr TColor kSheetBorder = RGB(40, 50, 60);
constexpr TColor kActive = RGB(250, 200, 150);
constexpr TColor kTab = RGB(230, 240, 250);
constexpr TColor kPage = RGB(180, 210, 240);
constexpr TColor kHover = RGB(90, 0, 90);

class TabPaintingTest : public ::testing::Test {
 protected:
  // The colours are set before any sheet exists, so every sheet added later is drawn with them.
  TabPaintingTest() {
    form.resize(260, 180);
    pc = new TProPageControl(&form);
    pc->setGeometry(0, 0, 240, 160);
    pc->SetTabBackGroundColor(kStrip);
    pc->SetTabBorderColor(kBorder);
    pc->SetTabSheetBorderColor(kSheetBorder);
    pc->SetActiveColor(kActive);
    pc->SetDefaultTabColor(kTab);
  }

  // Each sheet is parented to the form and joined to the control through SetPageControl; sheets[i]
  // is read as tab index i, and tab 0 is treated as the active tab throughout.
  void AddSheets(int count, TColor color = kPage) {
    for (int i = 0; i < count; ++i) {
      auto* sheet = new TProTabSheet(&form);
      sheet->SetCaption(QString("Tab %1").arg(i));
      sheet->SetColor(color);
      sheet->SetPageControl(pc);
      sheets.push_back(sheet);
    }
  }

  QImage Render() { return controlstest::Render(*pc); }
  TRect Tab(int i) const { return pc->TabRect(i); }
  int W() const { return pc->width(); }
  int H() const { return pc->height(); }

  QWidget form;
  TProPageControl* pc;
  std::vector<TProTabSheet*> sheets;
};

// The point W() - 40, 4 lies in the strip past the last of two tabs; with TabBorder3D on, the
// strip colour no longer shows there.
TEST_F(TabPaintingTest, TheClassicLookOfTheBaseSkipsTheOwnStrip) {
  AddSheets(2);
  pc->SetTabBackGroundColor(clRed);
  EXPECT_EQ(At(Render(), W() - 40, 4), clRed);
  pc->SetTabBorder3D(true);
  EXPECT_NE(At(Render(), W() - 40, 4), clRed);
}

// With the only sheet's tab hidden, the frame line sits two pixels in from the tab side and the
// strip fills the pixel outside it, e.g. tpBottom gives the frame at row 157 and the strip at row
// 158 of 160.
TEST_F(TabPaintingTest, WithoutVisibleTabsTheStripIsTwoPixelsDeep) {
  const struct {
    TTabPosition position;
    QPoint frame, strip;
  } cases[] = {
      {TTabPosition::tpTop, {120, 2}, {120, 1}},
      {TTabPosition::tpBottom, {120, 157}, {120, 158}},
      {TTabPosition::tpLeft, {2, 80}, {1, 80}},
      {TTabPosition::tpRight, {237, 80}, {238, 80}},
  };
  AddSheets(1);
  sheets[0]->SetTabVisible(false);
  for (const auto& c : cases) {
    pc->SetTabPosition(c.position);
    const QImage image = Render();
    EXPECT_EQ(At(image, c.frame.x(), c.frame.y()), kSheetBorder) << static_cast<int>(c.position);
    EXPECT_EQ(At(image, c.strip.x(), c.strip.y()), kStrip) << static_cast<int>(c.position);
  }
}

TEST_F(TabPaintingTest, AnUncolouredPageKeepsTheControlColourInsideTheFrame) {
  // A page in clBtnFace counts as uncoloured, so the control's own colour is read once and
  // expected inside the frame.
  AddSheets(1, clBtnFace);
  const TColor control = pc->Color();
  const QImage top = Render();
  EXPECT_EQ(At(top, W() / 2, H() - 1), kSheetBorder);
  EXPECT_EQ(At(top, W() - 1, H() / 2), kSheetBorder);
  EXPECT_EQ(At(top, 2, H() / 2), control);
  EXPECT_EQ(At(top, Tab(0).Left + 3, Tab(0).Bottom), control);  // split line in the control colour

  // The inner lines along the far edge and the far side give way to the control colour.
  const struct {
    TTabPosition position;
    QPoint farEdge, farSide;
  } cases[] = {
      {TTabPosition::tpTop, {120, 158}, {238, 80}},
      {TTabPosition::tpBottom, {120, -2}, {238, 40}},
      {TTabPosition::tpLeft, {120, 158}, {238, 80}},
      {TTabPosition::tpRight, {60, 158}, {-2, 80}},
  };
  for (const auto& c : cases) {
    pc->SetTabPosition(c.position);
    const QImage image = Render();
    QPoint farEdge = c.farEdge, farSide = c.farSide;
    // A negative coordinate is an offset from Tab(0) taken after the layout for that position,
    // e.g. -2 for tpBottom means two rows above Tab(0).Top.
    if (farEdge.y() < 0) farEdge.setY(Tab(0).Top + farEdge.y());  // next to the frame line along the strip
    if (farSide.x() < 0) farSide.setX(Tab(0).Left + farSide.x());
    SCOPED_TRACE(static_cast<int>(c.position));
    EXPECT_EQ(At(image, farEdge.x(), farEdge.y()), control);
    EXPECT_EQ(At(image, farSide.x(), farSide.y()), control);
    // The outer frame line on the far edge stays in the sheet border colour: row 0 when the tabs
    // are at the bottom, otherwise the last row.
    EXPECT_EQ(At(image, farEdge.x(), c.position == TTabPosition::tpBottom ? 0 : H() - 1), kSheetBorder);
  }
}

TEST_F(TabPaintingTest, AColouredPageFillsTheRingAroundIt) {
  AddSheets(1);
  QImage image = Render();
  EXPECT_EQ(At(image, 2, H() / 2), kPage);
  EXPECT_EQ(At(image, W() - 3, H() / 2), kPage);
  EXPECT_EQ(At(image, W() / 2, H() - 2), kPage);
  EXPECT_EQ(At(image, W() / 2, Tab(0).Bottom + 2), kPage);

  // Setting ColorTo turns the ring into a gradient; the red channel near the bottom must fall
  // below 180 / 8 = 22.
  sheets[0]->SetColorTo(clBlack);
  image = Render();
  EXPECT_EQ(At(image, 2, Tab(0).Bottom + 2), kPage);  // the band along the strip stays plain
  const TColor low = At(image, 2, H() - 3);
  EXPECT_LT(GetRValue(low), GetRValue(kPage) / 8);  // the gradient is nearly at its end
  EXPECT_EQ(At(image, W() / 2, Tab(0).Bottom + 2), kPage);
}

// Each corner is the outermost pixel on the side away from the strip; round edges give it the
// control colour, and the cut point diagonally inside it shows the frame bent around the corner.
TEST_F(TabPaintingTest, RoundEdgesCutTheCornersAwayFromTheStrip) {
  const struct {
    TTabPosition position;
    QPoint corner, cut;
  } cases[] = {
      {TTabPosition::tpTop, {0, 159}, {1, 157}},
      {TTabPosition::tpBottom, {0, 0}, {1, 2}},
      {TTabPosition::tpLeft, {239, 0}, {237, 1}},
      {TTabPosition::tpRight, {0, 0}, {2, 1}},
  };
  AddSheets(1);
  for (const auto& c : cases) {
    pc->SetTabPosition(c.position);
    pc->SetRoundEdges(false);
    EXPECT_EQ(At(Render(), c.corner.x(), c.corner.y()), kSheetBorder) << static_cast<int>(c.position);
    pc->SetRoundEdges(true);
    const QImage image = Render();
    EXPECT_EQ(At(image, c.corner.x(), c.corner.y()), pc->Color()) << static_cast<int>(c.position);
    EXPECT_EQ(At(image, c.cut.x(), c.cut.y()), kSheetBorder) << static_cast<int>(c.position);
  }
}

TEST_F(TabPaintingTest, SplitLineKeepsTheFrameUnderTheActiveTab) {
  AddSheets(2);
  // Without the split line the pixel just under the active tab takes the page colour because the
  // tab opens onto its page; with it, the frame runs across.
  EXPECT_EQ(At(Render(), Tab(0).Left + 3, Tab(0).Bottom), kPage);
  pc->SetTabSplitLine(true);
  EXPECT_EQ(At(Render(), Tab(0).Left + 3, Tab(0).Bottom), kSheetBorder);
}

// A point of the tab's face that no caption reaches.
QPoint FacePoint(TTabPosition position, const TRect& r) {
  // Each point lies two pixels inside the rect at the corner nearest the page, where the face
  // colour shows.
  switch (position) {
    case TTabPosition::tpTop: return {r.Left + 2, r.Bottom - 2};
    case TTabPosition::tpBottom: return {r.Left + 2, r.Top + 2};
    case TTabPosition::tpLeft: return {r.Right - 2, r.Top + 2};
    case TTabPosition::tpRight: return {r.Left + 2, r.Bottom - 5};
  }
  return {};
}
// A point of the tab's side away from the page, and of the side toward it.
QPoint OuterPoint(TTabPosition position, const TRect& r) {
  switch (position) {
    // Three pixels along the tab from its leading corner, on the edge that faces away from the
    // page.
    case TTabPosition::tpTop: return {r.Left + 3, r.Top};
    case TTabPosition::tpBottom: return {r.Left + 3, r.Bottom};
    case TTabPosition::tpLeft: return {r.Left, r.Top + 3};
    case TTabPosition::tpRight: return {r.Right - 1, r.Top + 3};
  }
  return {};
}
QPoint PageSidePoint(TTabPosition position, const TRect& r) {
  // The first row or column just past the rect on the page side, e.g. Top - 1 for tabs at the
  // bottom.
  switch (position) {
    case TTabPosition::tpTop: return {r.Left + 3, r.Bottom};
    case TTabPosition::tpBottom: return {r.Left + 3, r.Top - 1};
    case TTabPosition::tpLeft: return {r.Right, r.Top + 3};
    case TTabPosition::tpRight: return {r.Left - 1, r.Top + 3};
  }
  return {};
}
QPoint SeparatorPoint(TTabPosition position, const TRect& r) {
  // Two pixels before the tab's far end along the strip, halfway across its depth.
  if (position == TTabPosition::tpTop || position == TTabPosition::tpBottom) return {r.Right - 2, (r.Top + r.Bottom) / 2};
  return {(r.Left + r.Right) / 2, r.Bottom - 2};
}

// Classic draws an outer outline on inactive tabs and no separator; DotNet leaves the outer side
// in the tab colour and draws a separator in kActive after an inactive tab, though not after the
// last tab.
TEST_F(TabPaintingTest, EveryPositionInBothStyles) {
  AddSheets(3);
  const TTabPosition positions[] = {TTabPosition::tpTop, TTabPosition::tpBottom, TTabPosition::tpLeft,
                                    TTabPosition::tpRight};
  for (TTabPosition position : positions) {
    for (TTabStyle style : {TTabStyle::tsClassic, TTabStyle::tsDotNet}) {
      pc->SetTabPosition(position);
      pc->SetTabStyle(style);
      const bool classic = style == TTabStyle::tsClassic;
      const QImage image = Render();
      auto at = [&](QPoint p) { return At(image, p.x(), p.y()); };
      SCOPED_TRACE(testing::Message() << "position " << static_cast<int>(position) << " classic " << classic);
      EXPECT_EQ(at(FacePoint(position, Tab(0))), kActive);
      EXPECT_EQ(at(FacePoint(position, Tab(1))), kTab);
      EXPECT_EQ(at(PageSidePoint(position, Tab(0))), kPage);  // the active tab opens onto its page
      EXPECT_EQ(at(PageSidePoint(position, Tab(1))), kBorder);
      TRect active = Tab(0);
      // For tpBottom the active tab's outer edge is one row below Tab(0).Bottom, so the rect is
      // stretched before OuterPoint reads r.Bottom.
      if (position == TTabPosition::tpBottom) ++active.Bottom;
      EXPECT_EQ(at(OuterPoint(position, active)), kBorder);
      EXPECT_EQ(at(OuterPoint(position, Tab(1))), classic ? kBorder : kTab);
      EXPECT_EQ(at(SeparatorPoint(position, Tab(1))), classic ? kTab : kActive);
      EXPECT_EQ(at(SeparatorPoint(position, Tab(2))), kTab);  // none after the last tab
    }
  }
}

TEST_F(TabPaintingTest, ActiveTabWithoutActiveColourUsesItsOwnColours) {
  AddSheets(2);
  sheets[0]->SetTabColor(clYellow);
  // With the active colour set to clNone, the active tab falls back to its sheet's TabColor.
  pc->SetActiveColor(clNone);
  EXPECT_EQ(At(Render(), Tab(0).Left + 2, Tab(0).Bottom - 2), clYellow);
}

TEST_F(TabPaintingTest, TabGradientsRunAsTheSheetSays) {
  AddSheets(2);
  sheets[1]->SetTabColor(clBlack);
  sheets[1]->SetTabColorTo(clWhite);
  QImage image = Render();
  // The default direction runs top to bottom: black at the top, above 0xC0 in red near the bottom;
  // the horizontal direction moves the same change from left to right.
  const TRect r = Tab(1);
  EXPECT_EQ(At(image, r.Left + 2, r.Top - 1), clBlack);  // the face reaches one row above the outline
  EXPECT_GT(GetRValue(At(image, r.Left + 2, r.Bottom - 2)), 0xC0);
  sheets[1]->SetTabGradientDirection(TGradientDirection::gdHorizontal);
  image = Render();
  EXPECT_EQ(At(image, r.Left + 1, r.Bottom - 2), clBlack);
  EXPECT_GT(GetRValue(At(image, r.Right - 2, r.Bottom - 2)), 0xC0);
}

TEST_F(TabPaintingTest, DisabledTabIsWrittenInGreyWhateverItsTextColour) {
  TFont large = pc->Font();
  large.Size = 24;  // stems wide enough to show their exact colour
  pc->SetFont(large);
  AddSheets(2);
  sheets[1]->SetCaption("HHHH");
  sheets[1]->SetTextColor(clRed);
  // Counts pixels of exactly that colour inside tab 1's rect, so only the caption of that tab is
  // measured.
  auto count = [&](const QImage& image, TColor color) { return controlstest::Count(image, color, Tab(1).ToQRect()); };
  QImage image = Render();
  EXPECT_GT(count(image, clRed), 0);
  sheets[1]->SetTabEnable(false);
  image = Render();
  EXPECT_EQ(count(image, clRed), 0);
  EXPECT_GT(count(image, 0x808080), 0);
}

TEST_F(TabPaintingTest, HoveredTabTakesTheHoverColoursAndOutline) {
  AddSheets(2);
  pc->SetTabHoverColor(clYellow);
  pc->SetTabHoverBorder(kHover);
  const TRect r = Tab(1);
  // A synthetic move event sets the hover; HoverIndex is asserted so the pixel checks do not run
  // against an unhovered tab.
  QMouseEvent move(QEvent::MouseMove, QPoint(r.Left + 5, r.Top + 5), pc->mapToGlobal(QPoint(r.Left + 5, r.Top + 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pc, &move);
  ASSERT_EQ(pc->HoverIndex(), 1);
  const QImage image = Render();
  EXPECT_EQ(At(image, r.Left + 2, r.Bottom - 2), clYellow);
  EXPECT_EQ(At(image, r.Left + 3, r.Top - 1), kHover);
  EXPECT_EQ(At(image, r.Left, r.Top + 3), kHover);
  EXPECT_NE(At(image, r.Left + 3, r.Bottom - 1), kHover);  // open toward the page
}

TEST_F(TabPaintingTest, CloseButtonShowsTheMouseState) {
  AddSheets(2);
  sheets[0]->SetShowClose(true);
  sheets[1]->SetShowClose(true);
  const TRect r = Tab(0);
  // The box's top-left is two pixels inside the tab, moved down by LowerActive for the active tab;
  // it changes from a grey outline with a white fill to a black outline with a silver fill once it
  // is pressed at the centre of CloseButtonRect.
  const QPoint box(r.Left + 2, r.Top + pc->LowerActive() + 2);  // top-left of the active tab's box
  QImage image = Render();
  EXPECT_EQ(At(image, box.x(), box.y()), clGray);
  EXPECT_EQ(At(image, box.x() + 1, box.y() + 1), clWhite);
  EXPECT_EQ(At(image, Tab(1).Left + 2, Tab(1).Top + 2), clGray);  // inactive tabs show one too
  QTest::mousePress(pc, Qt::LeftButton, {}, pc->CloseButtonRect().ToQRect().center());
  image = Render();
  EXPECT_EQ(At(image, box.x(), box.y()), clBlack);
  EXPECT_EQ(At(image, box.x() + 1, box.y() + 1), clSilver);
}

TEST_F(TabPaintingTest, FocusFrameMarksTheActiveTabOfAFocusedControl) {
  AddSheets(2);
  pc->SetShowFocus(true);
  const TRect r = Tab(0);
  EXPECT_NE(At(Render(), r.Left + 5, r.Top + 3), clBlack);
  // The control is moved into a window reported active and shown before setFocus; the assertions
  // stop the test before the pixel check if either step did not take.
  controlstest::ActiveForm active;
  ASSERT_TRUE(active.active);
  pc->setParent(&active.window);
  pc->show();
  pc->setFocus();
  ASSERT_TRUE(pc->hasFocus());
  EXPECT_EQ(At(Render(), r.Left + 5, r.Top + 3), clBlack);
}

// Columns 0-2 in `left`, 3 and 4 in `middle`, 5-7 in `right`; the
// bottom-left pixel is the colour left out.
QImage TabPicture(int height, TColor left, TColor middle, TColor right) {
  QImage image(8, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 8; ++x) image.setPixelColor(x, y, ToQColor(x < 3 ? left : x < 5 ? middle : right));
  image.setPixelColor(0, height - 1, ToQColor(clFuchsia));
  return image;
}

TEST_F(TabPaintingTest, TabPicturesReplaceTheFaces) {
  AddSheets(2);
  // The pictures are two rows deeper than a tab so that they cover its whole face.
  const int depth = Tab(0).Height() + 2;
  pc->SetTabBackGround(TabPicture(depth, clRed, clGreen, clBlue));
  QImage image = Render();
  TRect r = Tab(1);
  EXPECT_EQ(At(image, r.Left + 1, r.Top), clRed);  // the picture starts one pixel left of the tab
  EXPECT_EQ(At(image, (r.Left + r.Right) / 2, r.Top), clGreen);
  EXPECT_EQ(At(image, r.Right, r.Top), clBlue);
  r = Tab(0);
  EXPECT_EQ(At(image, r.Left, r.Top), clRed);

  // The active picture is plain yellow, so any yellow pixel comes from it, while tab 1 a few
  // pixels in still shows the middle green of the inactive picture.
  pc->SetTabBackGroundActive(TabPicture(depth, clYellow, clYellow, clYellow));
  image = Render();
  EXPECT_EQ(At(image, r.Left, r.Top), clYellow);  // drawn last, at (Left - 2, Top - 1)
  EXPECT_EQ(At(image, r.Right - 1, r.Top), clYellow);
  EXPECT_EQ(At(image, Tab(1).Left + 8, Tab(1).Top), clGreen);
}

// With 128 rows in 64 bands the channel steps by 255 / 64 = 3.98, which rounds to 4, so the second
// band starts at row 2 with 251 and the last band is nearly black.
TEST(TabSheetPainting, GradientBackgroundRunsDownTheSheet) {
  TProTabSheet sheet;
  sheet.resize(50, 128);
  sheet.SetColor(clWhite);
  EXPECT_EQ(At(controlstest::Render(sheet), 25, 127), clWhite);
  sheet.SetColorTo(clBlack);
  const QImage image = controlstest::Render(sheet);
  EXPECT_EQ(At(image, 25, 0), clWhite);
  EXPECT_EQ(At(image, 25, 1), clWhite);  // 64 bands of two rows
  EXPECT_EQ(At(image, 25, 2), RGB(251, 251, 251));
  EXPECT_LT(GetRValue(At(image, 25, 127)), 8);
}

}  // namespace
}  // namespace controls
