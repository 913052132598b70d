// The reference of the start-up benchmark: an empty Qt main window of the
// editor's size, built the same way as the editor.
#include <QApplication>
#include <QMainWindow>

#include "bench/startupchild.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(1000, 680);
  benchsupport::FirstPaintReporter reporter(window, {});
  window.show();
  return QApplication::exec();
}
