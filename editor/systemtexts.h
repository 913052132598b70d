// The texts the system supplies, in the interface language: Qt's own (the
// file and print dialogs, the edit menus of text boxes, standard buttons)
// and the C library's descriptions of errors. The system has them for most
// languages; Qt's Greek, which Qt does not ship, the program carries itself.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace editor {

// Qt's translation, installed in the application for one language at a time.
class QtTranslation {
 public:
  // Installs Qt's translation of `language` (1..4) in place of the one
  // installed before: the program's own for Greek, the system's installed
  // one for Polish and German (none when it is missing), none for English.
  // Widgets and dialogs then speak the language.
  void Apply(int language);

 private:
  std::unique_ptr<QTranslator> translator_;  // removed from the application when it goes
};

// The system's description of `errorNumber` (an errno value) in `language` (1..4).
QString SystemErrorText(int errorNumber, int language);

}  // namespace editor
