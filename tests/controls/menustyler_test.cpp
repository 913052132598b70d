/*
 * Checks the menu styler's settings objects without drawing anything: their start values, how
 * indexed colour access maps onto named colours, the icon bar's lower size limit, and how Assign
 * copies settings between styler parts. Each test builds its own TProMenuStyler or part on the
 * stack, so no state carries from one test to another. StartValues gathers all readings into one
 * table and checks them in a single loop, so one failure names the setting and the others are
 * still checked.
 */
#include <gtest/gtest.h>

#include "controls/menus/menustyler.h"
#include "platform/ui/menusystem.h"

namespace controls::styledmenus {
namespace {

using namespace platform::ui;

// One row of the start-value table: a label, the value read from the styler, and the value it
// should have.
struct StartValue {
  // Printed on a mismatch, so the failure message names the setting.
  const char* name;
  // Widened to long long so bools, colours, ints and enum values can share one field and one
  // EXPECT_EQ.
  long long actual;
  long long expected;
};

// These overloads turn the scoped enums into long long for the table; TDirection, TAlignment and
// TSideBarVisibleIn are cast inline in their rows instead.
long long Of(TGradientDirection d) { return static_cast<long long>(d); }
long long Of(TGradientType t) { return static_cast<long long>(t); }
long long Of(TBackgroundPosition p) { return static_cast<long long>(p); }

// The styler is const, so every reading below goes through the const getters.
TEST(MenuStyler, StartValues) {
  const TProMenuStyler styler;
  const TSeparator& separator = styler.Separator();
  const TBackground& background = styler.Background();
  const TIconBar& iconBar = styler.IconBar();
  const TSelectedItem& selected = styler.SelectedItem();
  const TRootItem& root = styler.RootItem();
  const TSideBar& sideBar = styler.SideBar();
  // Held once so the many direction rows compare against the same two numbers.
  const long long vertical = Of(TGradientDirection::gdVertical);
  const long long horizontal = Of(TGradientDirection::gdHorizontal);
  // Every getter runs while the array is built, before any check; a getter that throws therefore
  // stops the whole test rather than a single row.
  const StartValue table[] = {
      {"UseSystemFont", styler.UseSystemFont(), true},
      {"MenuBorderColor", styler.MenuBorderColor(), 0x7C7C94},
      {"Separator.Color", separator.Color(), 0x8F6D6E},
      {"Separator.ColorTo", separator.ColorTo(), clNone},
      {"Separator.GradientDirection", Of(separator.GradientDirection()), horizontal},
      {"Separator.Width", separator.Width(), 1},
      {"Separator.GradientType", Of(separator.GradientType()), Of(TGradientType::gtBoth)},
      {"Separator.GradientWidth", separator.GradientWidth(), 0},
      {"Separator.Margin", separator.Margin(), 2},
      {"Background.Color", background.Color(), 0xFFFAFD},
      {"Background.ColorTo", background.ColorTo(), clNone},
      {"Background.GradientDirection", Of(background.GradientDirection()), vertical},
      {"Background.Image empty", background.Image().isNull(), true},
      {"Background.Position", Of(background.Position()), Of(TBackgroundPosition::bpCenter)},
      {"Background.OffsetX", background.OffsetX(), 0},
      {"Background.OffsetY", background.OffsetY(), 0},
      {"Background.MarginX", background.MarginX(), 0},
      {"Background.MarginY", background.MarginY(), 0},
      {"IconBar.Color", iconBar.Color(), 0xFFF9F9},
      {"IconBar.ColorTo", iconBar.ColorTo(), 0xBBA0A1},
      {"IconBar.GradientDirection", Of(iconBar.GradientDirection()), horizontal},
      {"IconBar.CheckColor", iconBar.CheckColor(), 0x6FC0FF},
      {"IconBar.CheckColorTo", iconBar.CheckColorTo(), clNone},
      {"IconBar.CheckBorder", iconBar.CheckBorder(), 0x6F4B4B},
      {"IconBar.CheckGradientDirection", Of(iconBar.CheckGradientDirection()), vertical},
      {"IconBar.RadioColor", iconBar.RadioColor(), 0x6FC0FF},
      {"IconBar.RadioColorTo", iconBar.RadioColorTo(), clNone},
      {"IconBar.RadioBorder", iconBar.RadioBorder(), 0x6F4B4B},
      {"IconBar.RadioGradientDirection", Of(iconBar.RadioGradientDirection()), vertical},
      {"IconBar.Size", iconBar.Size(), 24},
      {"SelectedItem.Color", selected.Color(), 0xC2EEFF},
      {"SelectedItem.ColorTo", selected.ColorTo(), clNone},
      {"SelectedItem.GradientDirection", Of(selected.GradientDirection()), vertical},
      {"SelectedItem.BorderColor", selected.BorderColor(), 0x6F4B4B},
      {"SelectedItem.Font.Color", selected.Font().Color, clWindowText},
      {"SelectedItem.UseSystemFont", selected.UseSystemFont(), true},
      {"SelectedItem.CheckColor", selected.CheckColor(), 0x3E80FE},
      {"SelectedItem.CheckColorTo", selected.CheckColorTo(), clNone},
      {"SelectedItem.CheckBorder", selected.CheckBorder(), 0x6F4B4B},
      {"SelectedItem.CheckGradientDirection", Of(selected.CheckGradientDirection()), vertical},
      {"SelectedItem.RadioColor", selected.RadioColor(), 0x3E80FE},
      {"SelectedItem.RadioColorTo", selected.RadioColorTo(), clNone},
      {"SelectedItem.RadioBorder", selected.RadioBorder(), 0x6F4B4B},
      {"SelectedItem.RadioGradientDirection", Of(selected.RadioGradientDirection()), vertical},
      {"RootItem.Color", root.Color(), 0xE5D7D7},
      {"RootItem.ColorTo", root.ColorTo(), 0xF7F2F2},
      {"RootItem.GradientDirection", Of(root.GradientDirection()), horizontal},
      {"RootItem.UseSystemFont", root.UseSystemFont(), true},
      {"RootItem.SelectedColor", root.SelectedColor(), 0xF2E8E8},
      {"RootItem.SelectedColorTo", root.SelectedColorTo(), 0xCDB8B9},
      {"RootItem.SelectedGradientDirection", Of(root.SelectedGradientDirection()), vertical},
      {"RootItem.SelectedBorderColor", root.SelectedBorderColor(), 0x947C7C},
      {"RootItem.SelectedTextColor", root.SelectedTextColor(), clWindowText},
      {"RootItem.HoverColor", root.HoverColor(), 0xCFF6FF},
      {"RootItem.HoverColorTo", root.HoverColorTo(), 0x9DD8FF},
      {"RootItem.HoverGradientDirection", Of(root.HoverGradientDirection()), vertical},
      {"RootItem.HoverBorderColor", root.HoverBorderColor(), 0x6F4B4B},
      {"RootItem.HoverTextColor", root.HoverTextColor(), clWindowText},
      {"SideBar.Caption empty", sideBar.Caption().isEmpty(), true},
      {"SideBar.Font.Size", sideBar.Font().Size, 14},
      {"SideBar.Font.Color", sideBar.Font().Color, clWhite},
      {"SideBar.Font bold italic", sideBar.Font().Style == TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic}, true},
      {"SideBar.Direction", static_cast<long long>(sideBar.Direction()), static_cast<long long>(TDirection::dDownToUp)},
      {"SideBar.ShadowColor", sideBar.ShadowColor(), clNone},
      {"SideBar.HighlightColor", sideBar.HighlightColor(), clNone},
      {"SideBar.Depth", sideBar.Depth(), 1},
      {"SideBar.Alignment", static_cast<long long>(sideBar.Alignment()), static_cast<long long>(TAlignment::taLeftJustify)},
      {"SideBar.EndMargin", sideBar.EndMargin(), 6},
      {"SideBar.Visible", sideBar.Visible(), false},
      {"SideBar.VisibleIn", static_cast<long long>(sideBar.VisibleIn()), static_cast<long long>(TSideBarVisibleIn::viFirstVisible)},
      {"SideBar.Size", sideBar.Size(), 24},
      {"SideBar.SplitterColor", sideBar.SplitterColor(), 0x808080},
      {"SideBar.SplitterColorTo", sideBar.SplitterColorTo(), clBlack},
      {"SideBar.SplitterWidth", sideBar.SplitterWidth(), 1},
      {"SideBar.SplitterMargin", sideBar.SplitterMargin(), 0},
      {"SideBar.SplitterGradientWidth", sideBar.SplitterGradientWidth(), 0},
      {"SideBar.SplitterGradientType", Of(sideBar.SplitterGradientType()), Of(TGradientType::gtBoth)},
      {"SideBar.BorderColor", sideBar.BorderColor(), 0xA19D9D},
      {"SideBar.Image.Color", sideBar.Image().Color(), 0xFFFAFD},
      {"SideBar.Background.Color", sideBar.Background().Color(), 0xFFFAFD},
  };
  // Streams the row's label into the failure, e.g. "IconBar.Size" when Size() returns something
  // other than 24.
  for (const StartValue& row : table) EXPECT_EQ(row.actual, row.expected) << row.name;

  // Strings stay out of the table because the row holds only numbers.
  EXPECT_EQ(sideBar.Font().Name, "Tahoma");
  // Fonts of the plain items follow the desktop's menu font.
  EXPECT_EQ(styler.Font().Name, ScreenMenuFont().Name);
  // Only the size is compared here; the root item's font name is not checked.
  EXPECT_EQ(root.Font().Size, ScreenMenuFont().Size);

  // A bare TGradientBar is built on its own; its colour differs from the Background part's start
  // colour, so the parts do not simply share the base class's start values.
  const TGradientBar bar;
  EXPECT_EQ(bar.Color(), 0xD8BDAFu);
  EXPECT_EQ(bar.ColorTo(), clNone);
  EXPECT_EQ(bar.GradientDirection(), TGradientDirection::gdVertical);
}

// The expected sizes match what the drawing code uses: a 4 x 7 submenu arrow and 16 x 16 check and
// radio marks.
TEST(MenuStyler, GlyphsAreTheProgramsOwnPictures) {
  const TMenuGlyphs glyphs;
  EXPECT_EQ(glyphs.SubMenu().size(), QSize(4, 7));
  EXPECT_EQ(glyphs.Check().size(), QSize(16, 16));
  EXPECT_EQ(glyphs.Radio().size(), QSize(16, 16));
  // The bottom-left pixel is the transparent colour, so it must not be ink.
  for (const QImage* glyph : {&glyphs.SubMenu(), &glyphs.Check(), &glyphs.Radio()})
    EXPECT_EQ(glyph->pixelColor(0, glyph->height() - 1), QColor(Qt::white));
}

// Index 0 and index 1 are the only ones the shown calls accept; any other index throws.
TEST(MenuStyler, IndexedColoursRefuseOtherIndexes) {
  TProMenuStyler styler;
  TIconBar& iconBar = styler.IconBar();
  // Index 1 writes the ColorTo setting, so CheckColorTo() then reads back red.
  iconBar.SetCheckColor(1, clRed);
  // Index 0 writes the plain colour, read back through the indexed getter.
  iconBar.SetRadioColor(0, clBlue);
  EXPECT_EQ(iconBar.CheckColorTo(), clRed);
  EXPECT_EQ(iconBar.GetRadioColor(0), clBlue);
  // The same index scheme holds for the Background part.
  styler.Background().SetColor(1, clLime);
  EXPECT_EQ(styler.Background().GetColor(1), clLime);

  // Each lambda uses index 2 on a different part and for a different direction (get or set), so
  // every combination of getter, setter and part in the list is tried.
  const std::function<void()> misuses[] = {
      [&] { styler.Background().GetColor(2); },
      [&] { styler.Separator().SetColor(2, clRed); },
      [&] { iconBar.GetCheckColor(2); },
      [&] { iconBar.SetRadioColor(2, clRed); },
  };
  // A misuse that returns normally records a failure through ADD_FAILURE and the loop goes on; an
  // exception of another type leaves the loop, and gtest reports the test as failed.
  for (const auto& misuse : misuses) {
    try {
      misuse();
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidPropertyIndex& error) {
      // The message carries the rejected index as given.
      EXPECT_EQ(error.Message(), "Invalid property index 2.");
    }
  }
  // A negative index is refused too, with the minus sign kept in the message.
  try {
    styler.Background().SetColor(-1, clRed);
    ADD_FAILURE() << "no exception";
  } catch (const platform::Exception& error) {
    EXPECT_STREQ(error.what(), "Invalid property index -1.");
  }
}

// SetSize raises any width below 16 up to 16 and keeps larger ones: 10 becomes 16, while 30 stays
// 30.
TEST(MenuStyler, IconBarIsAtLeastSixteenWide) {
  TProMenuStyler styler;
  styler.IconBar().SetSize(10);
  EXPECT_EQ(styler.IconBar().Size(), 16);
  styler.IconBar().SetSize(30);
  EXPECT_EQ(styler.IconBar().Size(), 30);
}

// Assign from a plain TGradientBar takes over only the colour, the second colour and the
// direction; the settings that only the derived part has keep their own values.
TEST(MenuStyler, AssigningAPlainGradientBarCopiesOnlyItsThreeSettings) {
  TGradientBar plain;
  plain.SetColor(clRed);
  plain.SetColorTo(clBlue);
  plain.SetGradientDirection(TGradientDirection::gdHorizontal);

  TSeparator separator;
  // Set before Assign so that a width of 5 afterwards shows Assign left it alone.
  separator.SetWidth(5);
  separator.Assign(plain);
  EXPECT_EQ(separator.Color(), clRed);
  EXPECT_EQ(separator.ColorTo(), clBlue);
  EXPECT_EQ(separator.GradientDirection(), TGradientDirection::gdHorizontal);
  EXPECT_EQ(separator.Width(), 5);

  TBackground background;
  // The margin and position likewise belong only to TBackground and must survive the Assign.
  background.SetMarginX(3);
  background.SetPosition(TBackgroundPosition::bpTiled);
  background.Assign(plain);
  EXPECT_EQ(background.Color(), clRed);
  EXPECT_EQ(background.MarginX(), 3);
  EXPECT_EQ(background.Position(), TBackgroundPosition::bpTiled);
}

// Assign from a whole styler copies every nested part: the side bar's own Image and Background,
// the font, and the glyph set.
TEST(MenuStyler, AssignTakesOverEverySetting) {
  TProMenuStyler source;
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The values set here differ from the start values StartValues pins for the same settings, so a
  // match in the copy shows a copy, not a default.
  source.SetUseSystemFont(false);
  source.SetMenuBorderColor(clRed);
  source.Background().SetColor(clBlue);
  source.Background().SetColorTo(clLime);
  source.Background().SetGradientDirection(TGradientDirection::gdHorizontal);
  source.Background().SetMarginX(2);
  source.Background().SetMarginY(3);
  source.Background().SetImage(picture);
  source.Background().SetPosition(TBackgroundPosition::bpXY);
  source.Background().SetOffsetX(5);
  source.Separator().SetMargin(7);
  source.IconBar().SetSize(40);
  source.IconBar().SetCheckBorder(clYellow);
  source.SelectedItem().SetBorderColor(clAqua);
  source.RootItem().SetHoverColor(clPurple);
  source.SideBar().SetCaption("Darevi");
  source.SideBar().SetSplitterWidth(3);
  // clNone is set on purpose, because the side bar image starts with a real colour.
  source.SideBar().Image().SetColor(clNone);
  source.SideBar().Background().SetColorTo(clTeal);
  TFont font;
  font.Name = "Liberation Serif";
  font.Size = 11;
  source.SetFont(font);
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  // Replaces the check glyph so the copy can be compared against a known picture.
  source.Glyphs().SetCheck(glyph);

  TProMenuStyler copy;
  // The target is a fresh default styler, so every setting compared below starts out at its start
  // value.
  copy.Assign(source);
  EXPECT_FALSE(copy.UseSystemFont());
  EXPECT_EQ(copy.MenuBorderColor(), clRed);
  EXPECT_EQ(copy.Background().Color(), clBlue);
  EXPECT_EQ(copy.Background().ColorTo(), clLime);
  EXPECT_EQ(copy.Background().GradientDirection(), TGradientDirection::gdHorizontal);
  EXPECT_EQ(copy.Background().MarginX(), 2);
  EXPECT_EQ(copy.Background().MarginY(), 3);
  // QImage equality compares size, format and pixels, so this holds even if the copy holds its own
  // image.
  EXPECT_EQ(copy.Background().Image(), picture);
  EXPECT_EQ(copy.Background().Position(), TBackgroundPosition::bpXY);
  EXPECT_EQ(copy.Background().OffsetX(), 5);
  EXPECT_EQ(copy.Separator().Margin(), 7);
  EXPECT_EQ(copy.IconBar().Size(), 40);
  EXPECT_EQ(copy.IconBar().CheckBorder(), clYellow);
  EXPECT_EQ(copy.SelectedItem().BorderColor(), clAqua);
  EXPECT_EQ(copy.RootItem().HoverColor(), clPurple);
  EXPECT_EQ(copy.SideBar().Caption(), "Darevi");
  EXPECT_EQ(copy.SideBar().SplitterWidth(), 3);
  EXPECT_EQ(copy.SideBar().Image().Color(), clNone);
  EXPECT_EQ(copy.SideBar().Background().ColorTo(), clTeal);
  // TFont is compared as a whole, so this needs both its name and its size to match.
  EXPECT_EQ(copy.Font(), font);
  EXPECT_EQ(copy.Glyphs().Check(), glyph);
}

}  // namespace
}  // namespace controls::styledmenus
