// The main window's small commands.
#include <QStringList>

#include "editor/mainwindow.h"
#include "editor/printdialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/modalrun.h"

namespace editor {

void TForm1::Oprogramie1Click() {
  // The empty strings become blank lines once joined with line breaks, so title, purpose,
  // contents, views and languages stand apart in one message.
  const QStringList lines = {Text(MainText::AboutTitle),  QString(), Text(MainText::AboutPurpose), QString(),
                             Text(MainText::AboutWhat1),  Text(MainText::AboutWhat2), QString(),
                             Text(MainText::AboutViews1), Text(MainText::AboutViews2), QString(),
                             Text(MainText::AboutLanguages)};
  platform::ui::ShowMessage(lines.join(QLatin1Char('\n')));
}

// close() goes through closeEvent, where unsaved edits can keep the window open.
void TForm1::Koniec1Click() { close(); }

void TForm1::Drukuj1Click() {
  // Drukowanie stays null until AttachDialogs hands a print dialog over.
  if (Drukowanie) platform::ui::ShowModal(*Drukowanie);
}

}  // namespace editor
