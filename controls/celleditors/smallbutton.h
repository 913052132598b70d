// The small buttons at the right edge of the cell editors: the base that
// tracks pressed and hot and tells its editor, a push button that runs the
// editor's action, and the arrow button that drops a list down.
#pragma once

#include <QImage>
#include <functional>

#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"

namespace controls {

class TSmallButton : public platform::ui::TCustomControl {
 public:
  explicit TSmallButton(QWidget* parent = nullptr);

  bool Pressed() const { return pressed_; }
  void SetPressed(bool value);
  bool Hot() const { return hot_; }
  void SetHot(bool value);
  // Pushes the button down as a mouse press does, and tells OnPress.
  void Press();

  // What the button tells its editor: pushed down, and let go again.
  std::function<void()> OnPress;
  std::function<void()> OnRelease;

 protected:
  virtual void Paint(platform::ui::TCanvas& canvas) = 0;
  // The colour of the editor the button sits in; the window colour when its
  // parent is no cell editor.
  platform::ui::TColor EditorColor() const;
  // The theme's state number for the look the button has now: 1 normal,
  // 2 hot, 3 pressed.
  int ThemeState() const;

  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
  bool hot_ = false;
};

// A push button; a glyph, when set, is drawn in its middle.
class TExecuteButton : public TSmallButton {
 public:
  explicit TExecuteButton(QWidget* parent = nullptr);

  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& value);

 protected:
  void Paint(platform::ui::TCanvas& canvas) override;

 private:
  QImage glyph_;
};

// The drop-down arrow button of a combo box.
class TDropDownButton : public TSmallButton {
 public:
  explicit TDropDownButton(QWidget* parent = nullptr);

 protected:
  void Paint(platform::ui::TCanvas& canvas) override;
};

}  // namespace controls
