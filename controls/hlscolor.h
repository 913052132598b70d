// Colours in the hue-luminance-saturation model on a 0..240 scale, as the
// shaded progress bar varies luminance across its thickness.
#pragma once

#include "platform/ui/color.h"

namespace controls {

inline constexpr int HLSMAX = 240;
inline constexpr int RGBMAX = 255;
// The hue given to greys, which have none.
inline constexpr int HLSUNDEFINED = HLSMAX * 2 / 3;

struct THLSColor {
  int Hue = 0;
  int Luminance = 0;
  int Saturation = 0;
  bool operator==(const THLSColor&) const = default;
};

THLSColor RGBToHLS(platform::ui::TColor color);
// Each channel is rounded as (v * 255 + 120) / 240.
platform::ui::TColor HLSToRGB(const THLSColor& hls);

}  // namespace controls
