// Owner-painted views that scroll: the range and position of a scroll bar
// bound to its view, a view whose content scrolls by pixels within its
// client area, and one with both scroll bars and middle-button rolling (hold
// the middle button and move up or down: the further from where it was
// pressed, the faster the view scrolls).
#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QRect>
#include <QScrollBar>
#include <QTimer>

#include "controls/flyoutcontrol.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursors.h"
#include "platform/ui/customcontrol.h"

namespace controls {

enum class TScrollBarKind { sbHorizontal, sbVertical };
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

// The screen cursors of rolling: neither way, up, down.
inline constexpr platform::ui::TCursor crRoll = 3003;
inline constexpr platform::ui::TCursor crRollUp = 3004;
inline constexpr platform::ui::TCursor crRollDown = 3005;

class TScrollView;

// The range and position of one scroll bar of a view; the view's own bar
// shows them.
class TControlScrollBar {
 public:
  TControlScrollBar(TScrollView& control, TScrollBarKind kind, QScrollBar& bar);
  ~TControlScrollBar();
  TControlScrollBar(const TControlScrollBar&) = delete;
  TControlScrollBar& operator=(const TControlScrollBar&) = delete;

  TScrollBarKind Kind() const { return kind_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int PageStep() const { return pageStep_; }
  void SetPageStep(int value) { pageStep_ = value; }
  int LineStep() const { return lineStep_; }
  void SetLineStep(int value) { lineStep_ = value; }
  int Min() const { return min_; }
  void SetMin(int value);
  int Max() const { return max_; }
  // A negative maximum becomes 0.
  void SetMax(int value);
  // How much of the range one view shows (0: the bar does not tell).
  int PageSize() const { return pageSize_; }
  void SetPageSize(int value);
  int Position() const { return position_; }
  // Clamped to Min..Max; the view's content scrolls by the change, in
  // pixels along the bar.
  void SetPosition(int value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  // A line up (left) or down (right) as the bar's arrows do; nothing while
  // the maximum is below 1.
  void LineUp();
  void LineDown();
  // Shows the range, page and position on the view's bar, enabled when the
  // bar is and there is something to scroll.
  void Update();

 private:
  void Action(int action);

  TScrollView& control_;
  TScrollBarKind kind_;
  QScrollBar& bar_;
  QMetaObject::Connection actions_;
  bool enabled_ = true;
  int pageStep_ = 1;
  int max_ = 100;
  int min_ = 0;
  int pageSize_ = 0;
  int position_ = 0;
  int lineStep_ = 1;
  bool visible_ = true;
  bool updating_ = false;
};

// A view painted in its client area, which may lie inside a frame of its
// own; its content scrolls by pixels. Mouse positions reach the hooks in
// client coordinates.
class TCustomScrollView : public platform::ui::TCustomControl {
 public:
  explicit TCustomScrollView(QWidget* parent = nullptr);

  // Moves the content (dx, dy) pixels within the client area and repaints
  // what comes into view.
  virtual void ScrollBy(int dx, int dy);

  // The client area in its own coordinates (top-left at 0, 0) and in the
  // widget's.
  platform::ui::TRect ClientRect() const;
  QRect ClientArea() const;

  const platform::ui::TFont& Font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);

 protected:
  // The frame around the client area, on every side.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  // What lies between the widget's edges and the client area.
  virtual QMargins NonClientMargins() const;
  // Draws the frame, in widget coordinates.
  virtual void PaintFrame(platform::ui::TCanvas& canvas);
  // Draws the client area, in client coordinates, clipped to it.
  virtual void Paint(platform::ui::TCanvas& canvas);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QMouseEvent ToClient(const QMouseEvent& event) const;

  int borderWidth_ = 0;
  platform::ui::TFont font_;
};

// A view with a horizontal and a vertical scroll bar that also scrolls by
// rolling with the middle button.
class TScrollView : public TCustomScrollView {
 public:
  explicit TScrollView(QWidget* parent = nullptr);

  TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
  const TControlScrollBar& HorzScrollBar() const { return horzScrollBar_; }
  TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
  const TControlScrollBar& VertScrollBar() const { return vertScrollBar_; }

  // What a scroll bar's arrows, page areas and thumb ask for: a line or a
  // page either way, the thumb's position (`trackPosition`), the top or the
  // bottom.
  void ScrollMessage(TScrollBarKind kind, TScrollCode code, int trackPosition);
  // Places the bars again after one of them changed what it shows.
  void ScrollBarsChanged();

  bool Rolling() const { return rolling_; }
  // Milliseconds between two roll steps.
  int RollInterval() const { return rollTimer_.interval(); }
  const TRollShadow& RollMarker() const { return *rollMarker_; }

 protected:
  // Whether the window shows `bar` at all.
  virtual bool ShowsScrollBar(const TControlScrollBar& bar) const;
  QMargins NonClientMargins() const override;

  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int BarExtent() const;
  void RollStep();

  QScrollBar* horzBar_;
  QScrollBar* vertBar_;
  TControlScrollBar horzScrollBar_;
  TControlScrollBar vertScrollBar_;
  QRect laidOutArea_;        // the client area the bars were last placed around
  TRollShadow* rollMarker_;  // a window of its own, owned by the view
  QTimer rollTimer_;
  bool rolling_ = false;
  bool rollUp_ = false;
  bool rollDown_ = false;
  platform::ui::TPoint rollOrigin_;
};

}  // namespace controls
