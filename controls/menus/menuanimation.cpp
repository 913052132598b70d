/*
 * Keeps menu animation off for the whole run through a QObject child of the application, whose
 * destructor puts back the setting its constructor read. The switch is found again by object name
 * among the application's direct children, so repeated calls reuse one switch.
 */
#include "controls/menus/menuanimation.h"

#include <QCoreApplication>

#include "platform/ui/menusystem.h"

namespace controls::styledmenus {

namespace {
const char* const kSwitchName = "MenuAnimationOff";
}

MenuAnimationOff::MenuAnimationOff(QObject* parent) : QObject(parent), saved_(platform::ui::MenuAnimation()) {
  platform::ui::SetMenuAnimation(false);
}

MenuAnimationOff::~MenuAnimationOff() { platform::ui::SetMenuAnimation(saved_); }

MenuAnimationOff& SwitchMenuAnimationOffUntilExit() {
  QCoreApplication* application = QCoreApplication::instance();
  if (auto* found = application->findChild<QObject*>(kSwitchName, Qt::FindDirectChildrenOnly))
    return static_cast<MenuAnimationOff&>(*found);
  auto* created = new MenuAnimationOff(application);  // owned by the application
  created->setObjectName(kSwitchName);
  return *created;
}

}  // namespace controls::styledmenus
