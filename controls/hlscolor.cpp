/*
 * Converts colours between RGB and the 0..240 hue-luminance-saturation scale, rounding each
 * integer division by adding half its divisor first. RGBToHLS takes luminance from the mean of the
 * largest and smallest channels, saturation from their spread and hue from which channel is
 * largest. HLSToRGB rebuilds two levels from luminance and saturation, then reads each channel
 * from HueToValue at the hue shifted by a third of the circle.
 */
#include "controls/hlscolor.h"

#include <algorithm>

namespace controls {

using namespace platform::ui;

namespace {

// The value of one channel for a hue, between the two magic levels.
int HueToValue(int low, int high, int hue) {
  // Callers pass the hue plus or minus 80, so one turn of wrapping brings -80..320 back into
  // range.
  if (hue < 0) hue += HLSMAX;
  if (hue > HLSMAX) hue -= HLSMAX;
  if (hue < HLSMAX / 6) return low + ((high - low) * hue + HLSMAX / 12) / (HLSMAX / 6);
  if (hue < HLSMAX / 2) return high;
  if (hue < HLSMAX * 2 / 3) return low + ((high - low) * (HLSMAX * 2 / 3 - hue) + HLSMAX / 12) / (HLSMAX / 6);
  return low;
}

int ToChannel(int value) { return (value * RGBMAX + HLSMAX / 2) / HLSMAX; }

}  // namespace

THLSColor RGBToHLS(TColor color) {
  const TColor rgb = ColorToRGB(color);
  const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
  const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
  THLSColor hls;
  // For white, (510 * 240 + 255) / 510 = 240; for black, 255 / 510 = 0.
  hls.Luminance = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
  // Greys return with Saturation left at 0, before the divisions by span.
  if (cMax == cMin) {
    hls.Hue = HLSUNDEFINED;
    return hls;
  }
  const int span = cMax - cMin;
  if (hls.Luminance <= HLSMAX / 2) hls.Saturation = (span * HLSMAX + (cMax + cMin) / 2) / (cMax + cMin);
  else hls.Saturation = (span * HLSMAX + (2 * RGBMAX - cMax - cMin) / 2) / (2 * RGBMAX - cMax - cMin);
  auto delta = [&](int c) { return ((cMax - c) * (HLSMAX / 6) + span / 2) / span; };
  const int rDelta = delta(r), gDelta = delta(g), bDelta = delta(b);
  // For pure red (255, 0, 0), gDelta = bDelta = (255 * 40 + 127) / 255 = 40, so the hue is 40 - 40
  // = 0.
  if (r == cMax) hls.Hue = bDelta - gDelta;
  else if (g == cMax) hls.Hue = HLSMAX / 3 + rDelta - bDelta;
  else hls.Hue = HLSMAX * 2 / 3 + gDelta - rDelta;
  if (hls.Hue < 0) hls.Hue += HLSMAX;
  if (hls.Hue > HLSMAX) hls.Hue -= HLSMAX;
  return hls;
}

TColor HLSToRGB(const THLSColor& hls) {
  const int lum = hls.Luminance, sat = hls.Saturation;
  if (sat == 0) {
    const int grey = ToChannel(lum);
    return RGB(grey, grey, grey);
  }
  const int high = lum <= HLSMAX / 2 ? (lum * (HLSMAX + sat) + HLSMAX / 2) / HLSMAX
                                     : lum + sat - (lum * sat + HLSMAX / 2) / HLSMAX;
  const int low = 2 * lum - high;
  return RGB(ToChannel(HueToValue(low, high, hls.Hue + HLSMAX / 3)), ToChannel(HueToValue(low, high, hls.Hue)),
             ToChannel(HueToValue(low, high, hls.Hue - HLSMAX / 3)));
}

}  // namespace controls
