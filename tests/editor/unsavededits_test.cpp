// The question before unsaved edits are lost: Exit, Open and a receive ask
// it only while the shown list holds edits that no file has; Save saves them
// first, Don't Save lets them go, and Cancel leaves everything as it was.
#include <QDialog>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "editor/mainwindowunsavedtexts.h"
#include "editor/receivedialog.h"
#include "listcore/listsave.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {
namespace {

enum Answer { kSave = 0, kDiscard = 1, kCancel = 2 };
// The commands that replace or drop the shown list.
enum class Command { Exit, Open, Receive };

QString UnsavedText(UnsavedEditsText key, int language) { return Text(key, language, listcore::kUnscrambleKey); }

// A window showing "shown.bin" (12 channels), a second list "other.bin"
// (5 channels) that Open or a receive can bring, and a receive dialog that
// brings it whole.
class UnsavedEditsTest : public MainWindowTest {
 protected:
  UnsavedEditsTest() {
    form->AttachDialogs({.polacz = &polacz});
    platform::ui::SetShowModalHook([this](QDialog&) {
      ++receives;
      model.ListFileStream = listbuilder::Build(listbuilder::SampleList(5)).file;
      model.StreamHoldsImage = true;
      model.TransferSucceeded = true;
      return static_cast<int>(QDialog::Accepted);
    });
    shownPath = WriteList("shown.bin", listbuilder::SampleList(12));
    otherPath = WriteList("other.bin", listbuilder::SampleList(5));
    Open(shownPath);
    form->show();
  }
  ~UnsavedEditsTest() override { platform::ui::SetShowModalHook({}); }

  // The user deletes the first TV channel.
  void Edit() {
    ui->kan->SetRow(1);
    form->Usukana1Click();
    ASSERT_TRUE(listcore::HoldsUnsavedEdits(model));
  }

  // Runs the command; Open is given the other list.
  void Run(Command command) {
    switch (command) {
      case Command::Exit: form->Koniec1Click(); break;
      case Command::Open:
        answers.push_back(otherPath);
        form->Otworz1Click();
        break;
      case Command::Receive: form->OdbiornikPC1Click(); break;
    }
  }
  // Whether the command went on: the window closed, or the other list shown.
  bool WentOn(Command command) const {
    switch (command) {
      case Command::Exit: return !form->isVisible();
      case Command::Open: return model.ChannelCount == 5;
      case Command::Receive: return receives == 1 && model.ChannelCount == 5;
    }
    return false;
  }

  Tpolacz polacz{model, form.get()};
  QString shownPath, otherPath;
  int receives = 0;
};

struct Trigger {
  const char* name;
  Command command;
};

void PrintTo(const Trigger& t, std::ostream* os) { *os << t.name; }

const Trigger kTriggers[] = {{"Exit", Command::Exit},
                             {"Open", Command::Open},
                             {"Receive", Command::Receive}};

class UnsavedEditsTrigger : public UnsavedEditsTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(UnsavedEditsTrigger, AskNothingWithoutEdits) {
  Run(GetParam().command);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(WentOn(GetParam().command));
  EXPECT_TRUE(messages.empty());
}

TEST_P(UnsavedEditsTrigger, CancelLeavesEverythingAsItWas) {
  Edit();
  const WindowView before = Seen(*form);
  const listcore::ListModel edited = model;
  questionAnswers = {kCancel};

  Run(GetParam().command);

  ASSERT_EQ(questions.size(), 1u);
  EXPECT_FALSE(WentOn(GetParam().command));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Seen(*form), before);
  EXPECT_EQ(dialogFilters.size(), 1u) << "no file dialog beyond the first Open";
  answers.clear();
  EXPECT_EQ(receives, 0);
  EXPECT_EQ(model.ChannelCount, edited.ChannelCount);
  EXPECT_TRUE(model.ImageStream == edited.ImageStream);
  EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
  EXPECT_TRUE(messages.empty());
}

TEST_P(UnsavedEditsTrigger, DontSaveLetsTheEditsGo) {
  Edit();
  questionAnswers = {kDiscard};
  Run(GetParam().command);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(WentOn(GetParam().command));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"other.bin", "shown.bin"})) << "nothing saved";
}

TEST_P(UnsavedEditsTrigger, SaveWritesTheEditsFirst) {
  Edit();
  questionAnswers = {kSave};
  answers.push_back(PathOf("saved.bin"));
  Run(GetParam().command);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(WentOn(GetParam().command));
  EXPECT_TRUE(messages.empty());

  // The saved file holds the list without the deleted channel.
  listcore::ListModel saved;
  ASSERT_TRUE(listcore::LoadListImage(saved, PathOf("saved.bin").toStdString()).Loaded());
  EXPECT_EQ(saved.ChannelCount, 11);
}

TEST_P(UnsavedEditsTrigger, ASaveThatDoesNotHappenKeepsTheEditsAndTheList) {
  Edit();
  const WindowView before = Seen(*form);
  questionAnswers = {kSave};
  answers.push_back(PathOf("no/such/folder/saved.bin"));  // the file cannot be written
  Run(GetParam().command);
  answers.clear();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_FALSE(WentOn(GetParam().command));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(English(MainText::CannotWrite)));
  EXPECT_EQ(Seen(*form), before);
  EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
}

// Save in the question offers the shown list's own file, which the user
// replaces after the dialog's overwrite question; the command then goes on.
TEST_P(UnsavedEditsTrigger, SaveOffersTheShownListsOwnFile) {
  struct DialogRun {
    platform::ui::TFileDialog::Kind kind;
    QString proposed;
    bool overwritePrompt;
  };
  std::vector<DialogRun> runs;
  platform::ui::TFileDialog::SetExecuteHook([&](platform::ui::TFileDialog& dialog) {
    runs.push_back({dialog.DialogKind(), dialog.FileName, dialog.OverwritePrompt});
    dialog.FileName = dialog.DialogKind() == platform::ui::TFileDialog::Kind::Save ? shownPath : otherPath;
    return true;
  });
  Edit();
  questionAnswers = {kSave};
  Run(GetParam().command);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].kind, platform::ui::TFileDialog::Kind::Save);
  EXPECT_EQ(runs[0].proposed, shownPath);
  EXPECT_TRUE(runs[0].overwritePrompt);
  EXPECT_TRUE(WentOn(GetParam().command));
  EXPECT_TRUE(messages.empty());
  listcore::ListModel saved;
  ASSERT_TRUE(listcore::LoadListImage(saved, shownPath.toStdString()).Loaded());
  EXPECT_EQ(saved.ChannelCount, 11);
}

INSTANTIATE_TEST_SUITE_P(Commands, UnsavedEditsTrigger, ::testing::ValuesIn(kTriggers),
                         [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

// File > Save offers the shown list's own file as Save in the question
// does (replacing it is asked first), after a save the file saved to; a
// received list has no file, and nothing is offered.
TEST_F(UnsavedEditsTest, FileSaveOffersTheShownListsFileAndForAReceivedListNone) {
  QStringList proposed;
  platform::ui::TFileDialog::SetExecuteHook([&](platform::ui::TFileDialog& dialog) {
    proposed << dialog.FileName;
    EXPECT_TRUE(dialog.OverwritePrompt);
    dialog.FileName = PathOf("saved.bin");
    return true;
  });
  Edit();
  form->Zapisz1Click();
  form->Zapisz1Click();
  Run(Command::Receive);
  ASSERT_TRUE(WentOn(Command::Receive));
  form->Zapisz1Click();
  EXPECT_EQ(proposed, (QStringList{shownPath, PathOf("saved.bin"), QString()}));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(QFileInfo::exists(PathOf("saved.bin")));
}

// Saved edits are no longer unsaved: the next Open asks nothing.
TEST_F(UnsavedEditsTest, AfterASaveNothingIsAsked) {
  Edit();
  answers.push_back(PathOf("saved.bin"));
  form->Zapisz1Click();
  answers.push_back(otherPath);
  form->Otworz1Click();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(model.ChannelCount, 5);
}

// The question and its answers speak the interface language.
TEST_F(UnsavedEditsTest, TheQuestionSpeaksTheInterfaceLanguage) {
  Edit();
  const std::pair<void (TForm1::*)(), int> languages[] = {{&TForm1::Polski1Click, listcore::LanguagePolish},
                                                          {&TForm1::Angielski1Click, listcore::LanguageEnglish},
                                                          {&TForm1::Grecki1Click, listcore::LanguageGreek},
                                                          {&TForm1::Niemiecki1Click, listcore::LanguageGerman}};
  for (const auto& [choose, language] : languages) {
    SCOPED_TRACE(language);
    (form.get()->*choose)();
    questions.clear();
    questionAnswers = {kCancel};
    form->Otworz1Click();
    ASSERT_EQ(questions.size(), 1u);
    const Question& q = questions[0];
    EXPECT_EQ(q.text, UnsavedText(UnsavedEditsText::Question, language));
    EXPECT_EQ(q.detail, UnsavedText(UnsavedEditsText::Detail, language));
    ASSERT_EQ(q.answers.size(), 3u);
    EXPECT_EQ(q.answers[kSave].caption, UnsavedText(UnsavedEditsText::SaveAnswer, language));
    EXPECT_EQ(q.answers[kSave].role, platform::ui::AnswerRole::Accept);
    EXPECT_EQ(q.answers[kDiscard].caption, UnsavedText(UnsavedEditsText::DiscardAnswer, language));
    EXPECT_EQ(q.answers[kDiscard].role, platform::ui::AnswerRole::Destructive);
    EXPECT_EQ(q.answers[kCancel].caption, UnsavedText(UnsavedEditsText::CancelAnswer, language));
    EXPECT_EQ(q.answers[kCancel].role, platform::ui::AnswerRole::Reject);
  }
}

}  // namespace
}  // namespace editor::testing
