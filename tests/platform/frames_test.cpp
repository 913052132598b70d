/*
 * Checks the bevelled frames, classic 3D edges and frame controls by drawing them on a
 * PaintSurface. The tests look at single pixels and at how each call shrinks the rectangle it is
 * given.
 */
#include <gtest/gtest.h>

#include "platform/ui/frames.h"
#include "tests/support/paintsurface.h"

namespace platform::ui {
namespace {

using testsupport::PaintSurface;

// A 2-pixel frame on Rect(2, 2, 12, 12) leaves Rect(4, 4, 10, 10). Both rings are red on the left
// and top and blue on the right and bottom. The inside stays the surface's white.
TEST(Frames, Frame3DPaintsBevelsAndShrinks) {
  PaintSurface surface(20, 20);
  TRect r = Rect(2, 2, 12, 12);
  Frame3D(surface.Canvas(), r, clRed, clBlue, 2);
  EXPECT_EQ(r, Rect(4, 4, 10, 10));
  EXPECT_EQ(surface.At(2, 5), clRed);    // left, outer ring
  EXPECT_EQ(surface.At(5, 3), clRed);    // top, inner ring
  EXPECT_EQ(surface.At(11, 5), clBlue);  // right, outer ring
  EXPECT_EQ(surface.At(5, 10), clBlue);  // bottom, inner ring
  EXPECT_EQ(surface.At(6, 6), clWhite);
}

// Each edge has two rings on each side, so BF_ADJUST shrinks the 20 by 20 rectangle by 2 all
// round, and BF_MIDDLE fills the face with clBtnFace. The system colours are compared after
// ColorToRGB, since the surface holds plain RGB.
TEST(Frames, EdgesUseTheClassicColours) {
  const struct {
    unsigned edge;
    TColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
  } cases[] = {
      {EDGE_RAISED, cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow},
      {EDGE_SUNKEN, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
  };
  for (const auto& c : cases) {
    PaintSurface surface(20, 20, 0x00123456);
    TRect r = Rect(0, 0, 20, 20);
    DrawEdge(surface.Canvas(), r, c.edge, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(r, Rect(2, 2, 18, 18));
    EXPECT_EQ(surface.At(0, 10), ColorToRGB(c.outerTopLeft));
    EXPECT_EQ(surface.At(19, 10), ColorToRGB(c.outerBottomRight));
    EXPECT_EQ(surface.At(1, 10), ColorToRGB(c.innerTopLeft));
    EXPECT_EQ(surface.At(10, 18), ColorToRGB(c.innerBottomRight));
    EXPECT_EQ(surface.At(10, 10), ColorToRGB(clBtnFace));
  }
}

// Counts pixels of clWindowText in the 9 by 9 square inside the box's border. A checked box must
// have some, and an unchecked one none.
TEST(Frames, CheckBoxShowsItsMarkOnlyWhenChecked) {
  for (bool checked : {false, true}) {
    PaintSurface surface(13, 13);
    TRect r = Rect(0, 0, 13, 13);
    DrawFrameControl(surface.Canvas(), r, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? unsigned{DFCS_CHECKED} : 0u));
    int dark = 0;
    for (int y = 2; y < 11; ++y)
      for (int x = 2; x < 11; ++x)
        if (surface.At(x, y) == ColorToRGB(clWindowText)) ++dark;
    EXPECT_EQ(dark > 0, checked);
  }
}

// With DFCS_ADJUSTRECT the 30 by 20 button shrinks by 2 on each side to its face, and the face
// centre is clBtnFace.
TEST(Frames, PushButtonAdjustsToItsFace) {
  PaintSurface surface(30, 20);
  TRect r = Rect(0, 0, 30, 20);
  DrawFrameControl(surface.Canvas(), r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  EXPECT_EQ(r, Rect(2, 2, 28, 18));
  EXPECT_EQ(surface.At(15, 10), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace platform::ui
