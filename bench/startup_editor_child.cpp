// The editor as its main() starts it, for the start-up benchmark. Given a
// list file, it also opens it once the window is shown and writes how long
// the open took with the repaint of the window after it: "open <ms>".
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench/startupchild.h"
#include "editor/program.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  platform::ui::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Darevi 1.07"));
  editor::Program program;
  const QString list = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  benchsupport::FirstPaintReporter reporter(program.Form1(), [&] {
    if (list.isEmpty()) return;
    const auto start = std::chrono::steady_clock::now();
    if (!program.Form1().LoadListImage(list)) return;
    QCoreApplication::sendPostedEvents();
    program.Form1().repaint();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("open %.3f\n", took.count());
  });
  program.Form1().show();
  return QApplication::exec();
}
