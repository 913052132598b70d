/*
 * Paints the splitter bar as a two-colour gradient with a grip picture centred on it. The two
 * grips are loaded once in the constructor. Each paint picks the classic colour pair or, when the
 * theme check answers yes, a blended start colour with the system hot-light end colour. It then
 * chooses the gradient direction and the grip by the bar's alignment.
 */
#include "controls/gradientsplitter.h"

#include <QPainter>

#include "controls/controldrawing.h"
#include "controls/themessupport.h"
#include "platform/exception/exception.h"
#include "platform/ui/resources.h"

namespace controls {

using namespace platform::ui;

namespace {

constexpr TColor kStartColor = 0xF5E7C5;
constexpr TColor kThemedBlendColor = 0xFCEBE0;
constexpr int kThemedBlendAlpha = 159;
constexpr TColor kClassicEndColor = 0x800000;

}  // namespace

TViewSplit::TViewSplit(QWidget* parent)
    : TSplitter(parent),
      horizontalGrip_(LoadBitmapResource("SPLITHANDLE")),
      verticalGrip_(LoadBitmapResource("VERTSPLITHANDLE")) {}

void TViewSplit::paintEvent(QPaintEvent*) {
  const int w = width(), h = height();
  // An empty bar returns before any painter is opened.
  if (w <= 0 || h <= 0) return;
  TColor start = kStartColor, end = kClassicEndColor;
  bool themed = false;
  try {
    themed = ThemesAvailable();
  } catch (const platform::Exception&) {
    // A theme library that cannot answer leaves the classic look.
  }
  if (themed) {
    start = TGraphicsProvider::BlendColors(kStartColor, kThemedBlendColor, kThemedBlendAlpha);
    end = ColorToRGB(clHotLight);
  }
  QPainter painter(this);
  TCanvas canvas(painter);
  const TRect client = Rect(0, 0, w, h);
  // The grips' bottom-left colour lets the gradient show through.
  if (Align() == TAlign::alTop || Align() == TAlign::alBottom) {
    TGraphicsProvider::DrawVerticalGradient(canvas, client, start, end);
    // For example, w = 200, h = 6 and a 20x4 grip give x = 100 - 10 = 90 and y = 3 - 2 - 1 = 0;
    // the -1 lifts the grip one pixel, as the -1 on x below shifts the vertical grip left.
    canvas.DrawTransparent(w / 2 - horizontalGrip_.width() / 2, h / 2 - horizontalGrip_.height() / 2 - 1, horizontalGrip_);
  } else {
    TGraphicsProvider::DrawHorizontalGradient(canvas, client, start, end);
    canvas.DrawTransparent(w / 2 - verticalGrip_.width() / 2 - 1, h / 2 - verticalGrip_.height() / 2, verticalGrip_);
  }
}

}  // namespace controls
