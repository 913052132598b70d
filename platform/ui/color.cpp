#include "platform/ui/color.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::ui {
namespace {

// The palette stands in for the desktop's system colours. Indexes the
// palette has no role for get the classic desktop values.
TColor SystemColorValue(int index) {
  const QPalette palette = QGuiApplication::palette();
  auto role = [&](QPalette::ColorGroup group, QPalette::ColorRole r) { return FromQColor(palette.color(group, r)); };
  switch (index) {
    case 5: return role(QPalette::Active, QPalette::Base);               // window
    case 8: return role(QPalette::Active, QPalette::Text);               // window text
    case 13: return role(QPalette::Active, QPalette::Highlight);
    case 14: return role(QPalette::Active, QPalette::HighlightedText);
    case 15: return role(QPalette::Active, QPalette::Button);            // button face
    case 16: return role(QPalette::Active, QPalette::Dark);              // button shadow
    case 17: return role(QPalette::Disabled, QPalette::Text);            // grey text
    case 18: return role(QPalette::Active, QPalette::ButtonText);
    case 20: return role(QPalette::Active, QPalette::Light);             // button highlight
    case 21: return role(QPalette::Active, QPalette::Shadow);            // 3-D dark shadow
    case 22: return role(QPalette::Active, QPalette::Midlight);          // 3-D light
    case 23: return role(QPalette::Active, QPalette::ToolTipText);       // info text
    case 24: return role(QPalette::Active, QPalette::ToolTipBase);       // info background
    case 26: return role(QPalette::Active, QPalette::Link);              // hot light
    case 4: return role(QPalette::Active, QPalette::Window);              // menu
    case 7: return role(QPalette::Active, QPalette::WindowText);          // menu text
    case 0: return RGB(0xC8, 0xC8, 0xC8);   // scroll bar
    case 1: return RGB(0x00, 0x00, 0x00);   // desktop
    case 2: return RGB(0x99, 0xB4, 0xD1);   // active caption
    case 3: return RGB(0xBF, 0xCD, 0xDB);   // inactive caption
    case 6: return RGB(0x64, 0x64, 0x64);   // window frame
    case 9: return RGB(0x00, 0x00, 0x00);   // caption text
    case 10: return RGB(0xB4, 0xB4, 0xB4);  // active border
    case 11: return RGB(0xF4, 0xF7, 0xFC);  // inactive border
    case 12: return RGB(0xAB, 0xAB, 0xAB);  // application workspace
    case 19: return RGB(0x43, 0x4E, 0x54);  // inactive caption text
    default: return clBlack;
  }
}

}  // namespace

TColor ColorToRGB(TColor color) {
  if (IsSystemColor(color)) return SystemColorValue(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFF;
}

QColor ToQColor(TColor color) {
  if (color == clNone) return QColor(0, 0, 0, 0);
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

}  // namespace platform::ui
