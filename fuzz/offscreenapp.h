// The one application of a fuzzing run whose target lays out or draws text:
// fonts and a style need it, and no display is at hand.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

inline QApplication& OffscreenApplication() {
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

}  // namespace fuzzsupport
