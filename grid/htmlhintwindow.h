// A hint window whose caption is mini-HTML: the grid shows the size of a
// column or row in it while the user drags its border, and the hints of its
// cells in one of its own colour.
#pragma once

#include <QRect>
#include <QString>
#include <QTimer>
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

// The hint of a cell: shown in the colour of its own grid only, and gone
// as a tooltip goes, on a key, a click or the wheel, when the mouse leaves
// the area it belongs to, when the window is switched, or after a while.
class TCellHintWindow : public THTMLHintWindow {
 public:
  // `area` is where the mouse is while the hint is about it.
  TCellHintWindow(QWidget* owner, QWidget* area);

  // Shows `text` in `color` with its top-left corner at the screen point `at`.
  void ShowHint(QPoint at, const QString& text, platform::ui::TColor color);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  bool EndsHint(QObject* watched, const QEvent* e) const;

  QWidget* area_;
  QTimer hideTimer_;
};

// Where a hint window of `size` asked for at `at` goes on `screen`: moved
// left to end 2 pixels inside the right edge and up to end 2 pixels above
// the bottom edge when it would leave the screen.
QPoint PlaceHintWindow(QPoint at, QSize size, const QRect& screen);

}  // namespace grid
