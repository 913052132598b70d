// Shared main() of the GUI test binaries: headless platform, a fixed locale
// and font, and one application object for the whole run, so widget tests render
// the same on every machine. An exception that reaches the application's
// handler fails the running test there and then; a test that expects one
// replaces OnException for its own duration.
#include <gtest/gtest.h>

#include <QFont>
#include <QLocale>
#include <cstdlib>

#include "platform/ui/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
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
