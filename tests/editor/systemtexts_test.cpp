// Qt's own texts follow the interface language through every switch: each
// language's translation takes the place of the one before, and English
// leaves none behind. Where Qt's catalogue of a language lacks a text the
// user meets, the program's own gives it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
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

// The print dialog as the user sees it in each language: the texts of its
// newer parts, which Qt's Polish catalogue lacks, beside those Qt's own
// catalogue gives.
TEST(QtTranslation, ThePrintDialogSpeaksTheLanguageWhole) {
  const struct {
    int language;
    const char* pages;
    const char* doubleSided;
    const char* printAll;
  } cases[] = {
      {listcore::LanguagePolish, "Strony", "Drukowanie dwustronne", "Drukuj wszystko"},
      {listcore::LanguageEnglish, "Pages", "Double Sided Printing", "Print all"},
      {listcore::LanguageGreek, "Σελίδες", "Εκτύπωση διπλής όψης", "Εκτύπωση όλων"},
      {listcore::LanguageGerman, "Seiten", "Beidseitiger Druck", "Alles drucken"},
  };
  QtTranslation translation;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    translation.Apply(c.language);
    QPrinter printer;
    const QPrintDialog dialog(&printer);
    const auto* pages = dialog.findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    const auto* doubleSided = dialog.findChild<QGroupBox*>(QStringLiteral("duplex"));
    const auto* printAll = dialog.findChild<QRadioButton*>(QStringLiteral("printAll"));
    ASSERT_TRUE(pages && doubleSided && printAll);
    EXPECT_EQ(pages->text().toStdString(), c.pages);
    EXPECT_EQ(doubleSided->title().toStdString(), c.doubleSided);
    EXPECT_EQ(printAll->text().toStdString(), c.printAll);
  }
}

}  // namespace
}  // namespace editor
