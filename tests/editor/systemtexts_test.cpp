// Qt's own texts follow the interface language through every switch: each
// language's translation takes the place of the one before, and English
// leaves none behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "editor/systemtexts.h"
#include "listcore/listmodel.h"

namespace editor {
namespace {

// The file dialog's question before it replaces a file, as Qt shows it now.
std::string OverwriteQuestion() {
  return QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").toStdString();
}

TEST(QtTranslation, EachSwitchReplacesTheLanguageBefore) {
  struct Step {
    int language;
    const char* question;
  };
  const Step steps[] = {
      {listcore::LanguageGreek, "Το αρχείο %1 υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;"},
      {listcore::LanguageEnglish, "%1 already exists.\nDo you want to replace it?"},
      {listcore::LanguageGreek, "Το αρχείο %1 υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;"},
      {listcore::LanguageGerman, "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?"},
      {listcore::LanguageGreek, "Το αρχείο %1 υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;"},
      {listcore::LanguagePolish, "%1 już istnieje.\nCzy chcesz go zastąpić?"},
      {listcore::LanguageEnglish, "%1 already exists.\nDo you want to replace it?"},
  };
  QtTranslation translation;
  for (const Step& step : steps) {
    translation.Apply(step.language);
    EXPECT_EQ(OverwriteQuestion(), step.question) << "language " << step.language;
  }
}

}  // namespace
}  // namespace editor
