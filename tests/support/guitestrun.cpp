/*
 * Prepares the process-wide Qt and locale state in the order Qt needs, then runs every registered
 * gtest with one application object shared by all tests.
 */
#include "tests/support/guitestrun.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLocale>
#include <cstdlib>

#include "platform/ui/application.h"

int RunGuiTests(int argc, char** argv, const char* platform) {
  // Set before the application object is built, which is when Qt reads the platform and locale.
  setenv("QT_QPA_PLATFORM", platform, 1);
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
