// The look the program's forms give their buttons, check boxes, menus and
// pages.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menustyler.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "editor/formlook.h"
#include "editor/printdialog.h"
#include "editor/program.h"
#include "editor/tvchanneldialog.h"

namespace editor::testing {
namespace {

using platform::ui::TColor;
using platform::ui::TFontStyle;

std::vector<QWidget*> Windows(Program& program) {
  return {&program.Form1(), &program.Fulubione(), &program.fkanalyts(), &program.fkanalyrs(),
          &program.esat(),  &program.polacz(),    &program.polaczdt(),  &program.Drukowanie()};
}

// Counts every button and check box found in all eight windows, checks each one's settings as it
// is found, and then checks the totals against minimums, so a window that builds none of these
// controls cannot pass silently.
TEST(FormLook, EveryButtonAndCheckBoxOfEveryWindowLooksAlike) {
  Program program;
  // Both counters run across every window and are read only after the loop, at the minimum checks
  // below.
  int buttons = 0, boxes = 0;
  for (QWidget* window : Windows(program)) {
    SCOPED_TRACE(window->metaObject()->className());
    for (QWidget* child : window->findChildren<QWidget*>()) {
      // The cast keeps only the gradient buttons; every other child is skipped without being
      // counted.
      auto* button = dynamic_cast<controls::TSwareCtl*>(child);
      if (!button) continue;
      ++buttons;
      EXPECT_EQ(button->GradientStyle(), controls::TGradientStyle::gsVertical);
      EXPECT_EQ(button->BeginColor(), TColor(0xCFF6FF));
      EXPECT_EQ(button->EndColor(), TColor(0x9DD8FF));
      EXPECT_EQ(button->FrameSize(), 1);
      EXPECT_EQ(button->BtnHiliteClr(), platform::ui::clBlack);
      EXPECT_EQ(button->BtnShadowClr(), platform::ui::clBlack);
      EXPECT_EQ(button->BorderColor(), platform::ui::clBlack);
      EXPECT_EQ(button->Font().Color, platform::ui::clNavy);
    }
    // A second walk over the same children does the same for the check boxes, so each count takes
    // only its own kind of control.
    for (QWidget* child : window->findChildren<QWidget*>()) {
      auto* box = dynamic_cast<controls::TEwCheckBox*>(child);
      if (!box) continue;
      ++boxes;
      EXPECT_TRUE(box->Round());
      EXPECT_EQ(box->Glyph(), controls::picturecheckbox::TImageType::igRound);
      EXPECT_EQ(box->Style(), controls::TMargine::bmLowered);
      EXPECT_TRUE(box->Transparent());
      EXPECT_FALSE(box->ShowFocused());
      EXPECT_EQ(box->HotColor(), platform::ui::clSilver);
      EXPECT_EQ(box->Font().Name, "Tahoma");
    }
  }
  // The search panel, the dialogs' accept and leave buttons, the transfer
  // and print buttons; the channel dialogs' 18 flags, the satellite's 12 V
  // flag and the search panel's two.
  EXPECT_GE(buttons, 12);
  // These are lower bounds: extra buttons or boxes still pass, but losing any of the ones listed
  // above fails.
  EXPECT_GE(boxes, 39);

  // What a person sees: the face runs from light yellow at the top to
  // orange at the bottom, inside a one-pixel black frame.
  controls::TSwareCtl& button = *program.Form1().ComponentsForTests().SwareCtl1;
  // Renders the button to an image so its pixels can be read as they are drawn, not as its
  // properties claim.
  const QImage face = button.grab().toImage();
  const int middle = face.width() / 2;
  // Row 0 is the frame line, so it must be exactly black.
  EXPECT_EQ(platform::ui::FromQColor(face.pixelColor(middle, 0)), platform::ui::clBlack);
  // Compares the three low bytes of the two colours one by one, each within 4. For example,
  // 0xCDF8FF passes against 0xCFF6FF because both differing bytes are off by 2.
  auto channelsNear = [](TColor actual, TColor expected) {
    for (int shift : {0, 8, 16})
      EXPECT_NEAR((actual >> shift) & 0xFF, (expected >> shift) & 0xFF, 4) << std::hex << actual;
  };
  // Row 1 is the first row inside the top frame line, and height - 2 is the last row above the
  // bottom one.
  channelsNear(platform::ui::FromQColor(face.pixelColor(middle, 1)), 0xCFF6FF);
  channelsNear(platform::ui::FromQColor(face.pixelColor(middle, face.height() - 2)), 0x9DD8FF);
}

// The dialogs' boxes are independent choices, and look it: a square box
// (its corners drawn, where a round one leaves the background) with a tick
// when checked (reaching from the lower left to the upper right, where a
// round one shows a dot in its middle).
TEST(FormLook, TheDialogsBoxesAreSquareWithATick) {
  Program program;
  std::vector<controls::TEwCheckBox*> boxes = {program.Drukowanie().ztv,  program.Drukowanie().zrad,
                                               program.Drukowanie().zsat, program.Drukowanie().ztra,
                                               program.fkanalyts().zab,   program.fkanalyts().pom};
  for (controls::TEwCheckBox* box : program.fkanalyts().fav) boxes.push_back(box);
  for (controls::TEwCheckBox* box : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    // The box as its window shows it, over the window's own background.
    QWidget* window = box->window();
    // Grabs from the window rather than the box, so pixels the box leaves undrawn show the
    // window's background, which the corner check needs.
    auto look = [&] { return window->grab(QRect(box->mapTo(window, QPoint()), box->size())).toImage(); };
    // The 16 x 16 picture sits two pixels right of the bevel, centred.
    const int left = 1 + 2, top = 1 + (box->height() - 2 - 16) / 2;
    auto at = [&](const QImage& image, int x, int y) { return image.pixelColor(left + x, top + y); };
    box->SetChecked(false);
    const QImage unchecked = look();
    // Each corner is compared with column 0 of the same row, which the picture leaves clear. A
    // corner that matches that background was not drawn.
    for (const QPoint corner : {QPoint(2, 2), QPoint(12, 2), QPoint(2, 12), QPoint(12, 12)}) {
      // Column 0 of the picture is clear: the background of that row.
      EXPECT_NE(at(unchecked, corner.x(), corner.y()), at(unchecked, 0, corner.y()))
          << "corner " << corner.x() << "," << corner.y() << " drawn";
    }
    // The same box is grabbed again after checking, so the only difference between the two images
    // is the tick.
    box->SetChecked(true);
    const QImage checked = look();
    // Each ink point must be black once checked and not black before, so the black comes from the
    // tick and not from the box's outline.
    for (const QPoint ink : {QPoint(3, 7), QPoint(11, 5)}) {
      EXPECT_EQ(at(checked, ink.x(), ink.y()), QColor(Qt::black)) << "tick at " << ink.x() << "," << ink.y();
      EXPECT_NE(at(unchecked, ink.x(), ink.y()), QColor(Qt::black));
    }
  }
}

TEST(FormLook, TheMainWindowsMenusAndPagesTakeTheirColours) {
  Program program;
  MainWindowComponents& window = program.Form1().ComponentsForTests();
  // The styler is taken from the main menu and then compared by address with the popup's, so both
  // menus must share one styler object, not two equal ones.
  const controls::styledmenus::TCustomProMenuStyler& styler = *window.menug->MenuStyler();
  EXPECT_EQ(window.popkan->MenuStyler(), &styler);
  const controls::TProPageControl& pages = *window.pagecontrol1;
  const struct {
    const char* name;
    TColor actual;
    TColor expected;
  } colours[] = {
      {"Background.Color", styler.Background().Color(), platform::ui::clWhite},
      {"Background.ColorTo", styler.Background().ColorTo(), platform::ui::clWhite},
      {"IconBar.Color", styler.IconBar().Color(), platform::ui::clWhite},
      {"IconBar.ColorTo", styler.IconBar().ColorTo(), platform::ui::clWhite},
      {"RootItem.Color", styler.RootItem().Color(), 16774378},
      {"RootItem.ColorTo", styler.RootItem().ColorTo(), 16774378},
      {"RootItem.SelectedColor", styler.RootItem().SelectedColor(), 16768959},
      {"RootItem.SelectedColorTo", styler.RootItem().SelectedColorTo(), 16760704},
      {"RootItem.SelectedBorderColor", styler.RootItem().SelectedBorderColor(), platform::ui::clBlack},
      {"SideBar.SplitterColor", styler.SideBar().SplitterColor(), platform::ui::clWhite},
      {"SideBar.SplitterColorTo", styler.SideBar().SplitterColorTo(), platform::ui::clBlack},
      {"Separator.Color", styler.Separator().Color(), platform::ui::clWhite},
      {"MenuBorderColor", styler.MenuBorderColor(), 16774378},
      {"DefaultTabColor", pages.DefaultTabColor(), 16774378},
      {"DefaultTabColorTo", pages.DefaultTabColorTo(), platform::ui::clWhite},
      {"ActiveColor", pages.ActiveColor(), 14019327},
      {"ActiveColorTo", pages.ActiveColorTo(), 11195903},
      {"TabBorderColor", pages.TabBorderColor(), 16768959},
      {"TabSheetBorderColor", pages.TabSheetBorderColor(), 16768959},
      {"TabHoverBorder", pages.TabHoverBorder(), 16768959},
      {"TabBackGroundColor", pages.TabBackGroundColor(), 16768959},
      {"TabHoverColor", pages.TabHoverColor(), 13432063},
      {"TabHoverColorTo", pages.TabHoverColorTo(), 10147583},
  };
  // Each mismatch is reported under the property name in its row, so one run shows every wrong
  // colour at once.
  for (const auto& c : colours) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_EQ(styler.Background().GradientDirection(), controls::TGradientDirection::gdHorizontal);
  EXPECT_EQ(styler.Background().Position(), controls::styledmenus::TBackgroundPosition::bpStretched);
  EXPECT_EQ(styler.Separator().GradientType(), controls::styledmenus::TGradientType::gtBoth);
  EXPECT_FALSE(styler.SideBar().Visible());
  EXPECT_EQ(styler.SideBar().Font().Name, "Tahoma");
  EXPECT_TRUE(styler.SideBar().Font().Style.Contains(TFontStyle::fsItalic));
  EXPECT_EQ(styler.RootItem().Font().Name, "Segoe UI");
  EXPECT_EQ(styler.RootItem().Font().Size, 9);  // 12 pixels high

  EXPECT_EQ(pages.ActiveFont().Name, "Tahoma");
  EXPECT_EQ(pages.ActiveFont().Size, 10);  // 13 pixels high
  EXPECT_TRUE(pages.ActiveFont().Style.Contains(TFontStyle::fsBold));
  EXPECT_EQ(pages.Font().Name, "Tahoma");
  EXPECT_EQ(pages.Font().Size, 8);  // 11 pixels high
  // Asserting the count stops the test before the loop if the pages differ from two, rather than
  // reporting a loop that checked fewer sheets.
  ASSERT_EQ(pages.PageCount(), 2);
  for (int i = 0; i < pages.PageCount(); ++i) {
    // Each sheet is checked against the same colours, so a page that keeps its own colours fails.
    const controls::TProTabSheet& sheet = *pages.Pages(i);
    EXPECT_EQ(sheet.Color(), TColor(16768959));
    EXPECT_EQ(sheet.ColorTo(), TColor(16774378));
    EXPECT_EQ(sheet.TabColor(), TColor(16774378));
    EXPECT_EQ(sheet.TabColorTo(), platform::ui::clWhite);
  }
}

}  // namespace
}  // namespace editor::testing
