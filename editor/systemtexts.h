// The texts the system supplies, in the interface language: Qt's own (the
// file and print dialogs, the edit menus of text boxes, standard buttons)
// and the C library's descriptions of errors. The system has them for most
// languages; Qt's Greek, which Qt does not ship, and the Polish texts Qt's
// Polish catalogue lacks, the program carries itself.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

namespace editor {

// Qt's translation, installed in the application for one language at a time.
class QtTranslation {
 public:
  // Installs Qt's translation of `language` (1..4) in place of the one
  // installed before: the program's own for Greek; the system's installed
  // catalogue for Polish and German (none when it is missing), for Polish
  // with the program's own texts beside it where the catalogue has none;
  // none for English. Widgets and dialogs then speak the language.
  void Apply(int language);

 private:
  // Loads `fileName` (looked for in `directory`, when given) and installs it;
  // nothing when it cannot be loaded.
  void Install(const QString& fileName, const QString& directory = {});

  // Removed from the application as they go.
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The system's description of `errorNumber` (an errno value) in `language` (1..4).
QString SystemErrorText(int errorNumber, int language);

}  // namespace editor
