// Program start-up. For now the main window only says that the editor is
// still being built; the list windows replace it.
#include <QLabel>
#include <QMainWindow>

#include "listcore/listmodel.h"
#include "platform/ui/application.h"

int main(int argc, char* argv[]) {
  platform::ui::Application app(argc, argv);
  QApplication::setApplicationName("Darevi 1.07");

  listcore::ListModel model;
  QMainWindow window;
  window.setWindowTitle(QApplication::applicationName());
  auto* label = new QLabel(QObject::tr("Nothing is built yet: the list windows come next."), &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(640, 400);
  window.show();
  return QApplication::exec();
}
