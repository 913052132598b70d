// What a control needs of the popup menu it opens on a right click: to open
// at a point of the screen. The menus of the program implement it.
#pragma once

namespace platform::ui {

class TPopupMenu {
 public:
  // Opens the menu at the screen point (X, Y).
  virtual void Popup(int X, int Y) = 0;

 protected:
  ~TPopupMenu() = default;
};

}  // namespace platform::ui
