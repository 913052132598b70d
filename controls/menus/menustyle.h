// The Qt style of the styled menu windows and the styled menu bar: Qt adds no
// frame, margin or spacing of its own (the windows draw their border
// themselves), and each item's size is asked of the window showing it, which
// answers with the styled menu painter's measure.
#pragma once

#include <QProxyStyle>
#include <QSize>

namespace controls::styledmenus {

// Width of a popup window's border: one pixel in the styler's border colour
// and one in the background colour.
inline constexpr int kMenuFrameWidth = 2;

// A window that knows the size of its items.
class StyledItemSizer {
 public:
  // The size of the item whose style option the window built last (Qt builds
  // an item's option right before it asks the style for the item's size).
  virtual QSize StyledItemSize() const = 0;

 protected:
  ~StyledItemSizer() = default;
};

class MenuStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace controls::styledmenus
