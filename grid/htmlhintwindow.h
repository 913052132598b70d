// A hint window whose caption is mini-HTML: the grid shows the size of a
// column or row in it while the user drags its border.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace grid {

class THTMLHintWindow : public QWidget {
 public:
  // A borderless, never activated top-level window owned by `owner`.
  explicit THTMLHintWindow(QWidget* owner);

  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  const QString& Caption() const { return caption_; }

  // The rectangle the caption needs at most `maxWidth` pixels wide, frame
  // and margins included, at (0, 0).
  platform::ui::TRect CalcHintRect(int maxWidth, const QString& text) const;
  // Shows `text` with its top-left corner at the screen point of `rect`,
  // kept on the screen; not activated.
  void ActivateHint(const platform::ui::TRect& rect, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::ui::TColor color_ = platform::ui::clInfoBk;
  QString caption_;
  int textWidth_ = 0;
  int textHeight_ = 0;
};

// Where a hint window of `size` asked for at `at` goes on `screen`: moved
// left to end 2 pixels inside the right edge and up to end 2 pixels above
// the bottom edge when it would leave the screen.
QPoint PlaceHintWindow(QPoint at, QSize size, const QRect& screen);

}  // namespace grid
