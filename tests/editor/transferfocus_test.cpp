// Where the keyboard is after a start that failed on its port: the start
// button had it, the transfer disabled the button, and the keyboard comes
// back to it with its mark, in both dialogs and every interface language.
// The failures the receiver causes (no answer, a lost block) are checked
// beside their texts in the dialogs' own tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "editor/receivedialog.h"
#include "editor/senddialog.h"
#include "editor/transferdialogtexts.h"
#include "tests/editor/transferdialogtest.h"

namespace editor {
namespace {

using namespace editortest;

class TransferFocus : public TransferDialogTest {};

TEST_F(TransferFocus, APortThatCannotOpenGivesTheStartButtonTheKeyboardBack) {
  Tpolacz receive(model);
  Tpolaczdt send(model);
  const PortTree missing("/nonexistent", {"ttyUSB7"});
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    model.UILanguage = language;
    for (TransferDialog* dialog : {static_cast<TransferDialog*>(&receive), static_cast<TransferDialog*>(&send)}) {
      SCOPED_TRACE(::testing::Message() << dialog->metaObject()->className() << " in language " << language);
      Show(*dialog, missing);
      dialog->uok->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(StartButtonShowsTheKeyboard(*dialog)) << "before the start";

      StartByKeyboard(*dialog);

      EXPECT_EQ(dialog->status->text(), editor::Text(PortText::Missing, language, model.UnscrambleKey)
                                            .arg(QStringLiteral("/nonexistent/ttyUSB7")));
      EXPECT_TRUE(StartButtonShowsTheKeyboard(*dialog));
      dialog->close();
    }
  }
}

}  // namespace
}  // namespace editor
