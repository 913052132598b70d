// The menu animation is off while the program runs: sliding or fading menus
// would show the styled windows half drawn. The setting found at start is put
// back at exit.
#pragma once

#include <QObject>

namespace controls::styledmenus {

// Keeps the menu animation off while it lives; puts back the setting it found.
class MenuAnimationOff : public QObject {
 public:
  explicit MenuAnimationOff(QObject* parent = nullptr);
  ~MenuAnimationOff() override;

 private:
  bool saved_;
};

// Switches the menu animation off until the application object goes away
// (which owns the returned switch). Only the first call switches; later calls
// return the same switch.
MenuAnimationOff& SwitchMenuAnimationOffUntilExit();

}  // namespace controls::styledmenus
