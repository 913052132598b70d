#include "platform/ui/menusystem.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>

namespace platform::ui {

TFont ScreenMenuFont() {
  const QFont font = QApplication::font("QMenu");
  TFont result;
  result.Name = font.family();
  result.Size = font.pointSize() > 0 ? font.pointSize() : MulDiv(font.pixelSize(), 72, kPixelsPerInch);
  result.Color = clWindowText;
  if (font.bold()) result.Style.Include(TFontStyle::fsBold);
  if (font.italic()) result.Style.Include(TFontStyle::fsItalic);
  return result;
}

namespace {

// A desktop menu item holds a 16-pixel check or radio glyph, or a line of
// the menu font, with two pixels above and below: 20 pixels at 96 dpi.
constexpr int kMenuGlyphSize = 16;
constexpr int kMenuItemMargin = 2;

}  // namespace

int MenuItemProposedHeight() {
  const int line = QFontMetrics(ScreenMenuFont().ToQFont()).height();
  return std::max(kMenuGlyphSize, line) + 2 * kMenuItemMargin;
}

QSize MenuBarButtonSize() {
  // A bar button is the menu font's line with three pixels above and below.
  const int side = QFontMetrics(ScreenMenuFont().ToQFont()).height() + 6;
  return {side, side};
}

int OwnerDrawMenuItemExtraWidth() { return 2 * QFontMetrics(ScreenMenuFont().ToQFont()).averageCharWidth(); }

// Qt slides or fades a menu only while its menu animation effect is on; the
// fade is merely the kind of animation, as on the desktop the switch stands for.
bool MenuAnimation() { return QApplication::isEffectEnabled(Qt::UI_AnimateMenu); }

void SetMenuAnimation(bool on) { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, on); }

}  // namespace platform::ui
