// Program start-up: the application object (which reports the components'
// errors and watches every modal window), its title, the windows, and the
// message loop until the main window closes.
#include "editor/program.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  platform::ui::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Darevi 1.07"));
  editor::Program program;
  program.Form1().show();
  return QApplication::exec();
}
