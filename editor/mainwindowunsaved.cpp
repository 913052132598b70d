// The question before unsaved edits would be lost: Exit, the close box, Open
// and a receive replace or drop the shown list, so while it holds edits that
// no file has, the user chooses to save them, to let them go, or to stay.
#include <QCloseEvent>

#include "editor/mainwindow.h"
#include "listcore/listsave.h"
#include "platform/ui/messagebox.h"

namespace editor {

QString TForm1::Text(UnsavedEditsText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

bool TForm1::MayLeaveShownList() {
  if (!listcore::HoldsUnsavedEdits(model_)) return true;
  enum Answer { Save, Discard, Cancel };
  using platform::ui::AnswerRole;
  const int answer = platform::ui::AskQuestion(Text(UnsavedEditsText::Question), Text(UnsavedEditsText::Detail),
                                               {{Text(UnsavedEditsText::SaveAnswer), AnswerRole::Accept},
                                                {Text(UnsavedEditsText::DiscardAnswer), AnswerRole::Destructive},
                                                {Text(UnsavedEditsText::CancelAnswer), AnswerRole::Reject}},
                                               Save);
  switch (answer) {
    // The edits belong to the shown list: its own file is what the user
    // most likely saves them to (replacing it is asked first).
    case Save: return SaveCurrentList(OpenDialog1.FileName);
    case Discard: return true;
    default: return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!MayLeaveShownList()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace editor
