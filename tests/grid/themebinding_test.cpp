/*
 * Tests the binding of the theme library's entry points. Without the library all four pointers
 * stay null and drawing stays classic. With it they bind, a checkbox background is drawn onto a
 * surface, and release unbinds them again. ThemedDrawing follows whether the library is loaded
 * even while the binding holds.
 */
#include <gtest/gtest.h>

#include "grid/themebinding.h"
#include "tests/support/paintsurface.h"

namespace grid {
namespace {

namespace theme = platform::theme;

TEST(ThemeBinding, WithoutTheLibraryNothingIsBoundAndDrawingStaysClassic) {
  ThemeLibraryBinding();
  const ThemeEntryPoints& xp = XPVS();
  EXPECT_FALSE(xp.Loaded);
  EXPECT_EQ(xp.IsThemeActive, nullptr);
  EXPECT_EQ(xp.OpenThemeData, nullptr);
  EXPECT_EQ(xp.DrawThemeBackground, nullptr);
  EXPECT_EQ(xp.CloseThemeData, nullptr);
  EXPECT_FALSE(ThemedDrawing());
}

TEST(ThemeBinding, BindsTheFourEntryPointsOnceTheLibraryIsThereAndReleasesThem) {
  // Makes the library present before binding; the first test binds without this call and gets
  // nothing.
  theme::SetThemeLibraryLoaded(true);
  ThemeLibraryBinding();
  const ThemeEntryPoints& xp = XPVS();
  ASSERT_TRUE(xp.Loaded);
  EXPECT_TRUE(ThemedDrawing());
  auto handle = xp.OpenThemeData(nullptr, "button");
  ASSERT_NE(handle, nullptr);
  testsupport::PaintSurface surface(20, 20, 0x00123456);
  EXPECT_TRUE(xp.DrawThemeBackground(handle.get(), surface.Canvas(), theme::BP_CHECKBOX, theme::CBS_CHECKEDNORMAL,
                                     platform::ui::Rect(2, 2, 15, 15)));
  // The handle is moved in, so closing takes it over and it is not used afterwards.
  xp.CloseThemeData(std::move(handle));
  // Any pixel unlike the fill colour counts as drawn ink, so a non-empty box shows the background
  // was painted.
  EXPECT_FALSE(surface.InkBox(0x00123456).isEmpty());

  // A theme switched off on the system: the library stays bound, nothing is themed.
  theme::SetThemeLibraryLoaded(false);
  EXPECT_TRUE(XPVS().Loaded);
  EXPECT_FALSE(ThemedDrawing());

  // Release clears Loaded and the pointers, so a later ThemedDrawing cannot reach freed entry
  // points.
  ThemeLibraryRelease();
  EXPECT_FALSE(XPVS().Loaded);
  EXPECT_EQ(XPVS().DrawThemeBackground, nullptr);
}

}  // namespace
}  // namespace grid
