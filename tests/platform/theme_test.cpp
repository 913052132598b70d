/*
 * Checks the theme calls in both states of the theme library. Off by default, OpenThemeData gives
 * null and DrawThemeBackground returns false, so callers fall back to classic drawing. Switched
 * on, known classes open and known parts paint. ThemeOn switches the library off again when
 * destroyed, so later tests see the default.
 */
#include <gtest/gtest.h>

#include "platform/theme/theme.h"
#include "tests/support/paintsurface.h"

namespace platform::theme {
namespace {

// Switches the stand-in library on for one test and off again.
struct ThemeOn {
  ThemeOn() { SetThemeLibraryLoaded(true); }
  ~ThemeOn() { SetThemeLibraryLoaded(false); }
};

TEST(Theme, AbsentByDefaultSoEveryoneDrawsClassic) {
  EXPECT_FALSE(ThemeLibraryLoaded());
  EXPECT_FALSE(IsThemeActive());
  EXPECT_FALSE(IsAppThemed());
  EXPECT_EQ(OpenThemeData(nullptr, "button"), nullptr);
  testsupport::PaintSurface surface(20, 20);
  EXPECT_FALSE(DrawThemeBackground(nullptr, surface.Canvas(), BP_CHECKBOX, CBS_CHECKEDNORMAL, ui::Rect(0, 0, 13, 13)));
}

TEST(Theme, WhenSwitchedOnDrawsKnownPartsWithTheStyle) {
  ThemeOn on;
  EXPECT_TRUE(IsThemeActive());
  EXPECT_EQ(OpenThemeData(nullptr, "treeview"), nullptr);
  // Class names match regardless of case, while an unknown class such as treeview gives null.
  auto button = OpenThemeData(nullptr, "Button");
  ASSERT_NE(button, nullptr);
  const struct {
    int part, state;
  } drawn[] = {{BP_PUSHBUTTON, PBS_NORMAL}, {BP_PUSHBUTTON, PBS_PRESSED}, {BP_CHECKBOX, CBS_CHECKEDNORMAL},
               {BP_RADIOBUTTON, CBS_UNCHECKEDDISABLED}};
  for (const auto& d : drawn) {
    // Each part is drawn on a surface filled with 0x00123456, and at least one pixel must end up
    // differing from that fill.
    testsupport::PaintSurface surface(24, 24, 0x00123456);
    EXPECT_TRUE(DrawThemeBackground(button.get(), surface.Canvas(), d.part, d.state, ui::Rect(2, 2, 22, 22)));
    EXPECT_FALSE(surface.InkBox(0x00123456).isEmpty()) << d.part << "/" << d.state;
  }
  testsupport::PaintSurface surface(24, 24);
  // An unknown part number makes the call fail.
  EXPECT_FALSE(DrawThemeBackground(button.get(), surface.Canvas(), 9, 1, ui::Rect(0, 0, 10, 10)));
  // In a semicolon-separated list the unknown name is passed over and combobox opens.
  auto combo = OpenThemeData(nullptr, "nosuch;combobox");
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(DrawThemeBackground(combo.get(), surface.Canvas(), CP_DROPDOWNBUTTON, PBS_NORMAL, ui::Rect(0, 0, 16, 16)));
  CloseThemeData(std::move(button));
}

}  // namespace
}  // namespace platform::theme
