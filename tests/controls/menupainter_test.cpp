#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include "controls/menus/menupainter.h"
#include "controls/menus/styledmenus.h"
#include "platform/ui/menusystem.h"
#include "tests/support/paintsurface.h"

namespace controls::styledmenus {
namespace {

using namespace platform::ui;
using testsupport::PaintSurface;

int TextWidth(const TFont& font, const QString& text) { return QFontMetrics(font.ToQFont()).horizontalAdvance(text); }
int TextHeight(const TFont& font) { return QFontMetrics(font.ToQFont()).height(); }

QSize Measure(const TMenuItem& item, int proposedHeight) {
  PaintSurface surface(1, 1);
  int width = 0;
  int height = proposedHeight;
  MeasureMenuItem(item, surface.Canvas(), width, height, ShowSideBar(item));
  return {width, height};
}

int Count(PaintSurface& surface, const QRect& area, TColor color) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += surface.At(x, y) == ColorToRGB(color);
  return count;
}

// A popup with a top-level item, a submenu holding a second-level item, and
// a separator, all drawn with the menu's own styler.
class PopupItems : public testing::Test {
 protected:
  PopupItems() {
    top = menu.Items().Add(std::make_unique<TMenuItem>("Open"));
    sub = menu.Items().Add(std::make_unique<TMenuItem>("More"));
    nested = sub->Add(std::make_unique<TMenuItem>("Nested"));
    line = menu.Items().Add(std::make_unique<TMenuItem>("-"));
  }
  TCustomProMenuStyler& Styler() { return *menu.MenuStyler(); }

  TProPopupMenu menu;
  TMenuItem* top;
  TMenuItem* sub;
  TMenuItem* nested;
  TMenuItem* line;
};

TEST_F(PopupItems, SeparatorsAreThinWhateverTheirSize) {
  for (int width : {1, 4}) {
    Styler().Separator().SetWidth(width);
    for (int proposed : {10, 15, 30}) EXPECT_EQ(Measure(*line, proposed), QSize(-2, width + 2));
  }
}

TEST_F(PopupItems, PlainItemsAreMeasuredFromIconBarCaptionAndHiddenStrip) {
  const TFont system = ScreenMenuFont();
  const int fixed = 24 + 15 + 7 + kHiddenItemStrip;
  // A top-level item is written in the menu-bar items' font, here the system's.
  EXPECT_EQ(Measure(*top, 14), QSize(fixed + TextWidth(system, "Open"), 14));
  // The proposed height stays (less 3, plus 3), an odd one is made even.
  EXPECT_EQ(Measure(*top, 15).height(), 16);
  // An empty caption measures as one blank.
  top->SetCaption("");
  EXPECT_EQ(Measure(*top, 14).width(), fixed + TextWidth(system, " "));
  EXPECT_GT(TextWidth(system, " "), 0);
  top->SetCaption("&");
  EXPECT_EQ(Measure(*top, 14).width(), fixed + TextWidth(system, " "));
  // A shortcut's text follows the caption directly; "Win+" counts twice.
  top->SetCaption("Open");
  top->SetShortCut(scCtrl | 'O');
  EXPECT_EQ(Measure(*top, 14).width(), fixed + TextWidth(system, "OpenCtrl+O"));
  top->SetShortCut(0x200 | 'O');
  EXPECT_EQ(Measure(*top, 14).width(), fixed + TextWidth(system, "OpenWin+O") + TextWidth(system, "Win+"));
  // A picture needs 16 pixels of height.
  top->SetShortCut(0);
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  top->SetBitmap(picture);
  EXPECT_EQ(Measure(*top, 14).height(), 20);  // 16 + 3, made even
}

TEST_F(PopupItems, ItemsWrittenInTheStylersFontTakeItsHeight) {
  // Find a font size whose line height is odd and one whose is even.
  TFont odd;
  TFont even;
  odd.Name = even.Name = "Liberation Sans";
  odd.Size = even.Size = 0;
  for (int size = 6; size < 40 && (odd.Size == 0 || even.Size == 0); ++size) {
    TFont font = odd;
    font.Size = size;
    (TextHeight(font) % 2 ? odd : even).Size = size;
  }
  ASSERT_NE(odd.Size, 0);
  ASSERT_NE(even.Size, 0);
  Styler().SetUseSystemFont(false);
  Styler().SetFont(odd);
  EXPECT_EQ(Measure(*nested, 14), QSize(24 + 15 + 7 + kHiddenItemStrip + TextWidth(odd, "Nested"), TextHeight(odd) + 7));
  Styler().SetFont(even);
  EXPECT_EQ(Measure(*nested, 14).height(), TextHeight(even) + 6);
}

TEST_F(PopupItems, TheSideBarWidensTheItemsBesideIt) {
  const int plain = Measure(*top, 14).width();
  const int nestedPlain = Measure(*nested, 14).width();
  Styler().SideBar().SetSize(30);
  Styler().SideBar().SetSplitterWidth(2);
  Styler().SideBar().SetVisible(true);
  EXPECT_TRUE(ShowSideBar(*top));
  EXPECT_FALSE(ShowSideBar(*nested));
  EXPECT_EQ(Measure(*top, 14).width(), plain + 32);
  EXPECT_EQ(Measure(*nested, 14).width(), nestedPlain);
  Styler().SideBar().SetVisibleIn(TSideBarVisibleIn::viAnyLevel);
  EXPECT_TRUE(ShowSideBar(*nested));
}

TEST(MenuBarItems, AreTheirCaptionWideAndABarButtonHigh) {
  TProMainMenu bar;
  TMenuItem* file = bar.Items().Add(std::make_unique<TMenuItem>("&File"));
  TMenuItem* open = file->Add(std::make_unique<TMenuItem>("Open"));
  TMenuItem* recent = file->Add(std::make_unique<TMenuItem>("Recent"));
  TMenuItem* deep = recent->Add(std::make_unique<TMenuItem>("Deep"));
  TMenuItem* edit = bar.Items().Add(std::make_unique<TMenuItem>("Edit"));
  EXPECT_TRUE(IsBarItem(*file));
  EXPECT_FALSE(IsBarItem(*open));
  const TFont system = ScreenMenuFont();
  EXPECT_EQ(Measure(*file, 99), QSize(TextWidth(system, "File"), MenuBarButtonSize().height()));
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  edit->SetBitmap(picture);
  EXPECT_EQ(Measure(*edit, 99).width(), 16 + TextWidth(system, "Edit") + 7);
  bar.MenuStyler()->SetUseSystemFont(false);
  EXPECT_EQ(Measure(*file, 99).height(), TextHeight(system) + 6);

  // Where the side bar runs in a main menu.
  TSideBar& sideBar = bar.MenuStyler()->SideBar();
  sideBar.SetVisible(true);
  const struct {
    TSideBarVisibleIn visibleIn;
    bool file, open, deep;
  } cases[] = {
      {TSideBarVisibleIn::viFirstVisible, false, true, false},
      {TSideBarVisibleIn::viFirstLevel, false, true, false},
      {TSideBarVisibleIn::viAnyLevel, false, true, true},
  };
  for (const auto& c : cases) {
    sideBar.SetVisibleIn(c.visibleIn);
    EXPECT_EQ(ShowSideBar(*file), c.file);
    EXPECT_EQ(ShowSideBar(*open), c.open);
    EXPECT_EQ(ShowSideBar(*deep), c.deep);
  }
  // Only the first visible bar item's drop-down has it in viFirstVisible.
  TMenuItem* help = bar.Items().Add(std::make_unique<TMenuItem>("Help"));
  TMenuItem* about = help->Add(std::make_unique<TMenuItem>("About"));
  sideBar.SetVisibleIn(TSideBarVisibleIn::viFirstVisible);
  EXPECT_FALSE(ShowSideBar(*about));
  sideBar.SetVisibleIn(TSideBarVisibleIn::viFirstLevel);
  EXPECT_TRUE(ShowSideBar(*about));
  sideBar.SetVisibleIn(TSideBarVisibleIn::viFirstVisible);
  file->SetVisible(false);
  edit->SetVisible(false);
  EXPECT_TRUE(ShowSideBar(*about));
}

// Drawing: plain colours make every part easy to tell apart.
class DrawnItems : public PopupItems {
 protected:
  DrawnItems() {
    TCustomProMenuStyler& styler = Styler();
    styler.IconBar().SetColor(clAqua);
    styler.IconBar().SetColorTo(clNone);
    styler.IconBar().SetCheckColor(0, clLime);
    styler.IconBar().SetCheckBorder(clBlue);
    styler.SelectedItem().SetColor(clYellow);
    styler.SelectedItem().SetBorderColor(clRed);
    styler.SelectedItem().SetRadioColor(clFuchsia);
    styler.Background().SetColor(clWhite);
    styler.Separator().SetColor(clBlack);
  }
  // Draws `item` into (0, 0, 120, 22) of a menu 120 x 44.
  void Draw(const TMenuItem& item, TOwnerDrawState state = {}) {
    DrawMenuItem(item, surface.Canvas(), Rect(0, 0, 120, 22), ShowSideBar(item), state, {Rect(0, 0, 120, 44)});
  }

  PaintSurface surface{130, 50, clGray};
};

TEST_F(DrawnItems, ACheckedItemGetsAFramedMarkInTheIconColumn) {
  top->SetChecked(true);
  Draw(*top);
  EXPECT_EQ(surface.At(0, 5), clAqua);    // icon column, beside the mark's square
  EXPECT_EQ(surface.At(1, 0), clBlue);    // the square (1, 0, 23, 22) framed
  EXPECT_EQ(surface.At(22, 21), clBlue);
  EXPECT_EQ(surface.At(2, 1), clLime);    // and filled
  EXPECT_EQ(surface.At(14, 7), ColorToRGB(clBtnText));  // the tick's top-right pixel
  EXPECT_EQ(surface.At(119, 1), clWhite);  // background
  EXPECT_EQ(surface.At(120, 1), clGray);   // nothing beyond the item
}

TEST_F(DrawnItems, AnItemsPictureReplacesTheCheckMark) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  top->SetBitmap(picture);
  top->SetChecked(true);
  Draw(*top);
  EXPECT_EQ(surface.At(4, 3), clFuchsia);   // stretched over the 16 x 16 square (4, 3, 20, 19)
  EXPECT_EQ(surface.At(19, 18), clFuchsia);
  EXPECT_EQ(surface.At(1, 0), clAqua);      // no frame
  EXPECT_EQ(Count(surface, QRect(0, 0, 24, 22), clLime), 0);
  EXPECT_EQ(Count(surface, QRect(0, 0, 24, 22), clBtnText), 0);
}

TEST_F(DrawnItems, ASelectedRadioItemTakesTheSelectionsColours) {
  top->SetChecked(true);
  top->SetRadioItem(true);
  Draw(*top, {TOwnerDrawFlag::odSelected});
  EXPECT_EQ(surface.At(0, 0), clRed);       // the selection's frame, drawn again over the mark's square
  EXPECT_EQ(surface.At(1, 0), clRed);
  EXPECT_EQ(surface.At(2, 1), clFuchsia);   // the selection's radio colour
  EXPECT_EQ(surface.At(11, 10), ColorToRGB(clBtnText));  // the dot
  EXPECT_EQ(surface.At(118, 1), clYellow);  // the selection
  EXPECT_EQ(surface.At(119, 21), clRed);
}

TEST_F(DrawnItems, ADisabledCheckedItemKeepsItsMarkButNoSquare) {
  top->SetChecked(true);
  Draw(*top, {TOwnerDrawFlag::odDisabled, TOwnerDrawFlag::odGrayed});
  EXPECT_EQ(surface.At(2, 1), clAqua);
  EXPECT_EQ(surface.At(1, 0), clAqua);
  EXPECT_EQ(surface.At(14, 7), ColorToRGB(clBtnText));
}

TEST_F(DrawnItems, ASubmenuGetsItsArrowAtTheRight) {
  Draw(*sub);
  // The 4 x 7 arrow centred in (112, 8, 115, 14): drawn from (111, 7).
  EXPECT_EQ(surface.At(111, 8), clBlack);
  EXPECT_EQ(surface.At(113, 10), clBlack);
  EXPECT_EQ(surface.At(114, 10), clWhite);
  EXPECT_EQ(surface.At(111, 7), clWhite);

  menu.SetAlignment(TPopupAlignment::paRight);
  PaintSurface right(130, 50, clGray);
  DrawMenuItem(*sub, right.Canvas(), Rect(0, 0, 120, 22), false, {}, {Rect(0, 0, 120, 44)});
  EXPECT_EQ(right.At(113, 10), clWhite);
  // Centred in (5, 8, 8, 14), in the icon column: drawn from (4, 7).
  EXPECT_EQ(right.At(4, 8), clBlack);
  EXPECT_EQ(right.At(6, 10), clBlack);
  EXPECT_EQ(right.At(3, 10), clAqua);
}

TEST_F(DrawnItems, ASeparatorIsALineRightOfTheIconColumn) {
  DrawMenuItem(*line, surface.Canvas(), Rect(0, 0, 120, 3), false, {}, {Rect(0, 0, 120, 44)});
  EXPECT_EQ(surface.At(0, 1), clAqua);
  EXPECT_EQ(surface.At(25, 1), clWhite);  // the margin
  EXPECT_EQ(surface.At(26, 1), clBlack);
  EXPECT_EQ(surface.At(117, 1), clBlack);
  EXPECT_EQ(surface.At(118, 1), clWhite);
  EXPECT_EQ(surface.At(60, 0), clWhite);
  EXPECT_EQ(surface.At(60, 2), clWhite);
}

TEST_F(DrawnItems, DisabledTextIsEmbossedOrShadowed) {
  const QPalette saved = QGuiApplication::palette();
  top->SetCaption("WWWW");
  top->SetDefault(true);  // bold strokes leave whole pixels of the text colour
  const QRect text(32, 0, 80, 22);

  // Not selected: a highlight copy one pixel down and right, the text in the shadow colour.
  Draw(*top, {TOwnerDrawFlag::odDisabled});
  EXPECT_GT(Count(surface, text, clBtnShadow), 0);
  EXPECT_GT(Count(surface, text, clBtnHighlight), 0);

  // Selected: the shadow colour alone...
  PaintSurface selected(130, 50, clGray);
  DrawMenuItem(*top, selected.Canvas(), Rect(0, 0, 120, 22), false, {TOwnerDrawFlag::odSelected, TOwnerDrawFlag::odDisabled},
               {Rect(0, 0, 120, 44)});
  EXPECT_GT(Count(selected, text, clBtnShadow), 0);
  EXPECT_EQ(Count(selected, text, clBtnHighlight), 0);

  // ...unless the selection colour is the shadow colour: then the highlight.
  QPalette same = saved;
  same.setColor(QPalette::Highlight, same.color(QPalette::Dark));
  QGuiApplication::setPalette(same);
  PaintSurface unseen(130, 50, clGray);
  DrawMenuItem(*top, unseen.Canvas(), Rect(0, 0, 120, 22), false, {TOwnerDrawFlag::odSelected, TOwnerDrawFlag::odDisabled},
               {Rect(0, 0, 120, 44)});
  QGuiApplication::setPalette(saved);
  EXPECT_GT(Count(unseen, text, clBtnHighlight), 0);
  EXPECT_EQ(Count(unseen, text, clBtnShadow), 0);
}

TEST_F(DrawnItems, TheFirstItemDrawsTheSideBarDownTheWholeMenu) {
  TSideBar& sideBar = Styler().SideBar();
  sideBar.SetVisible(true);
  sideBar.SetSize(20);
  sideBar.Background().SetColor(clNavy);
  sideBar.Image().SetColor(clNone);
  sideBar.SetCaption("Darevi");
  Draw(*top);
  // The bar (0, 0, 21, 44): framed panel, splitter, then the item from x = 21.
  EXPECT_EQ(surface.At(0, 30), TColor{0xA19D9D});
  EXPECT_EQ(surface.At(19, 2), TColor{0xA19D9D});
  EXPECT_EQ(surface.At(20, 30), TColor{0x808080});
  EXPECT_EQ(surface.At(21, 5), clAqua);
  EXPECT_EQ(surface.At(2, 43 - 1), clNavy);
  // The caption reads upwards, ending 6 pixels above the bottom.
  QRect caption;
  for (int y = 1; y < 43; ++y)
    for (int x = 1; x < 19; ++x)
      if (surface.At(x, y) != clNavy) caption |= QRect(x, y, 1, 1);
  ASSERT_FALSE(caption.isEmpty());
  EXPECT_GT(caption.height(), caption.width());
  EXPECT_LE(caption.bottom(), 44 - 6);
  EXPECT_GE(caption.bottom(), 44 - 6 - 4);

  // Any other item leaves the bar alone.
  PaintSurface second(130, 50, clGray);
  DrawMenuItem(*sub, second.Canvas(), Rect(0, 22, 120, 44), true, {}, {Rect(0, 0, 120, 44)});
  EXPECT_EQ(second.At(5, 30), clGray);
  EXPECT_EQ(second.At(21, 30), clAqua);
}

// Line i of an n-line gradient from `from` to `to`.
TColor Step(TColor from, TColor to, int i, int n) {
  auto channel = [&](int a, int b) { return a + (b - a) * i / n; };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

TEST(DrawnBarItems, ShareTheBarsGradientOrShowTheirState) {
  TProMainMenu bar;
  TMenuItem* file = bar.Items().Add(std::make_unique<TMenuItem>("File"));
  file->Add(std::make_unique<TMenuItem>("Open"));
  TCustomProMenuStyler& styler = *bar.MenuStyler();
  styler.RootItem().SetColor(clRed);
  styler.RootItem().SetColorTo(clBlue);
  styler.Background().SetColor(clLime);
  const TRect whole = Rect(0, 0, 200, 20);
  const TRect item = Rect(0, 0, 40, 20);

  for (bool last : {false, true}) {
    PaintSurface surface(210, 20, clGray);
    DrawMenuItem(*file, surface.Canvas(), item, false, {}, {whole, last});
    EXPECT_EQ(surface.At(0, 10), clRed);
    EXPECT_EQ(surface.At(39, 10), RGB(255 - 255 * 39 / 200, 0, 255 * 39 / 200));
    // The last item's gradient runs on to the bar's end.
    EXPECT_EQ(surface.At(150, 10), last ? RGB(255 - 255 * 150 / 200, 0, 255 * 150 / 200) : clGray) << last;
  }

  PaintSurface selected(210, 20, clGray);
  DrawMenuItem(*file, selected.Canvas(), item, false, {TOwnerDrawFlag::odSelected}, {whole, true});
  EXPECT_EQ(selected.At(0, 5), TColor{0x947C7C});
  EXPECT_EQ(selected.At(2, 1), Step(0xF2E8E8, 0xCDB8B9, 1, 20));  // top to bottom
  EXPECT_EQ(selected.At(10, 19), clLime);  // joined to its open drop-down
  EXPECT_EQ(selected.At(39, 19), TColor{0x947C7C});
  EXPECT_EQ(selected.At(150, 10), clGray);

  PaintSurface hot(210, 20, clGray);
  DrawMenuItem(*file, hot.Canvas(), item, false, {TOwnerDrawFlag::odHotLight}, {whole, true});
  EXPECT_EQ(hot.At(0, 5), TColor{0x6F4B4B});
  EXPECT_EQ(hot.At(2, 1), Step(0xCFF6FF, 0x9DD8FF, 1, 20));
  EXPECT_EQ(hot.At(10, 19), TColor{0x6F4B4B});
}

}  // namespace
}  // namespace controls::styledmenus
