// Shared main() of the tests that need a user's desktop: real windows on an
// X display with a window manager (underwindowmanager.sh provides both), a
// fixed locale and font. Nothing else differs from the headless tests' main.
#include <gtest/gtest.h>

#include <QFont>
#include <QLocale>
#include <cstdlib>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  QLocale::setDefault(QLocale::c());
  platform::ui::Application app(argc, argv);
  app.OnException = [](const std::exception& error) {
    ADD_FAILURE() << "an exception reached the application's handler: " << error.what();
  };
  QApplication::setFont(QFont("Liberation Sans", 9));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
