// The texts the system supplies, in the interface language: Qt's own (the
// file and print dialogs, the edit menus of text boxes, standard buttons)
// and the C library's descriptions of errors. The system has them for most
// languages; where it has none for one, they stay English.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace editor {

// Qt's translation, installed in the application for one language at a time.
class QtTranslation {
 public:
  // Installs Qt's translation of `language` (1..4) in place of the one
  // installed before; English, and a language Qt has no translation of,
  // get none. Widgets and dialogs then speak the language.
  void Apply(int language);

 private:
  std::unique_ptr<QTranslator> translator_;  // removed from the application when it goes
};

// The system's description of `errorNumber` (an errno value) in `language` (1..4).
QString SystemErrorText(int errorNumber, int language);

}  // namespace editor
