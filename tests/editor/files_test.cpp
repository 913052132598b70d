// Open, Save and Import through the window: what each refusal says, that a
// shown list survives it, and that a save comes back as it went out.
#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <string>

#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindowtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/listfile.h"
#include "listcore/unscramble.h"
#include "tests/editor/mainwindowfixture.h"
#include "tests/support/foreignlistbuilder.h"

namespace editor::testing {
namespace {

// The window's view with the list's version as shown.
struct View : WindowView {
  QString version;
  bool operator==(const View&) const = default;
};

class FileCommandTest : public MainWindowTest {
 protected:
  View Seen() { return {MainWindowTest::Seen(*form), ui->Edit1->text()}; }

  // Opens a list of a few channels and checks it is shown.
  QString OpenSample() {
    listbuilder::ListSpec list = listbuilder::SampleList(12, 5);
    list.channels[4].terrestrial = true;
    list.channels[4].satellite = false;
    list.terrTransponders = {{474000, 21}};
    list.versionField = "V2.5";
    const QString path = WriteList("shown.bin", list);
    Open(path);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Seen().shown);
    messages.clear();
    return path;
  }
};

TEST_F(FileCommandTest, OpenShowsTheListWithItsNameAndVersionOnTheFirstPage) {
  const QString path = OpenSample();
  EXPECT_EQ(dialogFilters.back(), "Torvex 1.07 list|*.bin");
  EXPECT_EQ(form->windowTitle(), path + " - 0.7" + English(MainText::TitleText));
  EXPECT_EQ(ui->Edit1->text(), "V2.5");
  EXPECT_EQ(ui->OpenDialog1.FileName, path);
  EXPECT_EQ(ui->pagecontrol1->ActivePageIndex(), 0);
  const View view = Seen();
  EXPECT_TRUE(view.saveEnabled && view.sendEnabled && view.printEnabled);
  EXPECT_TRUE(ui->psz->isVisibleTo(form.get()));
  EXPECT_EQ(ui->kan->Cells(1, 1), "Kanal 2");

  form->Grecki1Click();
  EXPECT_EQ(form->windowTitle(), path + " - " + Text(MainText::TitleText, 3, listcore::kUnscrambleKey));
}

// A list opened over another starts where a new window starts with it: no
// highlighted row, scroll position or memo of the other list stays behind.
TEST_F(FileCommandTest, ASecondOpenShowsTheListAsAFirstOpenDoes) {
  const QString second = Write("second.bin", listbuilder::SampleFile(120).file);
  listcore::ListModel newModel;
  TForm1 newWindow(newModel);
  answers.push_back(second);
  newWindow.Otworz1Click();
  const WindowView firstOpen = MainWindowTest::Seen(newWindow);

  Open(Write("first.bin", listbuilder::SampleFile(300).file));
  // The user has worked in it: a satellite's view shown, a group
  // highlighted as its name dialog does, rows highlighted and scrolled to
  // in the other grids, the terrestrial page in front.
  form->sateClickCell(ui->sate, 5, 1);
  ui->sate->SetRow(5);
  for (grid::TProStringGrid* g : {ui->ulu, ui->ulu1}) g->SelectRows(7, 1);
  for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->tp, ui->kantt, ui->radtt, ui->tpt}) {
    g->SetRow(g->RowCount() - 1);
    g->SetTopRow(g->RowCount() - 1);
  }
  ui->pagecontrol1->SetActivePageIndex(1);
  ASSERT_FALSE(ui->inf->toPlainText().isEmpty());

  Open(second);
  const WindowView secondOpen = MainWindowTest::Seen(*form);
  EXPECT_EQ(secondOpen.places, firstOpen.places);
  EXPECT_EQ(secondOpen.memo, firstOpen.memo);
  EXPECT_EQ(secondOpen, firstOpen);
}

// The keyboard starts in the TV grid of a list just opened, and the memo
// shows that grid's current row: entering the grid shows it, and so does a
// list opened while the grid had the keyboard already, which it does not
// enter again.
TEST_F(FileCommandTest, AnOpenedListsMemoShowsTheTvGridsRowEvenWhenTheGridKeptTheKeyboard) {
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const QString path = WriteList("shown.bin", listbuilder::SampleList(12, 5));
  for (int open = 1; open <= 2; ++open) {
    SCOPED_TRACE("open " + std::to_string(open));
    Open(path);
    EXPECT_TRUE(ui->kan->hasFocus());
    EXPECT_EQ(ui->kan->Row(), 1);
    EXPECT_TRUE(ui->inf->toPlainText().contains(ui->kan->Cells(1, 1)))
        << "the memo reads \"" << ui->inf->toPlainText().toStdString() << "\"";
  }
}

TEST_F(FileCommandTest, ARefusedOpenSaysWhyAndLeavesTheShownList) {
  const QString shownPath = OpenSample();
  ui->pagecontrol1->SetActivePageIndex(1);  // the terrestrial page stays on top
  const View before = Seen();
  const std::uint16_t channels = model.ChannelCount;

  listcore::ByteStream good = listbuilder::Build(listbuilder::SampleList(3)).file;
  listcore::ByteStream damagedTail = good;
  listbuilder::FlipByte(damagedTail, 88 + 61352 - 1);  // the last byte of the small area's tail
  listcore::ByteStream damagedTable = good;
  listbuilder::FlipByte(damagedTable, 0xF000 + 5);
  listbuilder::ListSpec tooManyTransponders = listbuilder::SampleList(3);
  tooManyTransponders.transponderCount = 2001;
  listbuilder::ListSpec tooManyTerrTransponders = listbuilder::SampleList(3);
  tooManyTerrTransponders.terrTransponderCount = 1001;
  const QString pipe = PathOf("pipe.bin");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const QString device = QStringLiteral("/dev/zero");

  struct Case {
    const char* what;
    std::optional<QString> chosen;  // none: the dialog is cancelled
    QString message;
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, English(MainText::OpenNoFileChosen)},
      {"one byte short", Write("short.bin", listbuilder::Resized(good, 262143)), English(MainText::WrongSize)},
      {"one byte long", Write("long.bin", listbuilder::Resized(good, 262145)), English(MainText::WrongSize)},
      {"damaged tail", Write("tail.bin", damagedTail), English(MainText::DamagedList)},
      {"damaged table", Write("table.bin", damagedTable), English(MainText::DamagedList)},
      {"transponder count past the table", WriteList("tp.bin", tooManyTransponders), English(MainText::DamagedList)},
      {"terrestrial transponder count past the table", WriteList("tpt.bin", tooManyTerrTransponders),
       English(MainText::DamagedList)},
      {"missing", PathOf("missing.bin"), English(MainText::CannotRead) + "\n"},
      {"a pipe", pipe, English(MainText::NotRegularFile) + "\n\"" + pipe + "\""},
      {"a device", device, English(MainText::NotRegularFile) + "\n\"" + device + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    if (c.chosen) answers.push_back(*c.chosen);
    form->Otworz1Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(ui->OpenDialog1.FileName, shownPath);
    EXPECT_EQ(model.ChannelCount, channels);
  }
}

// File > Open starts in the shown list's folder, and with no list shown in
// the folder a file was last chosen in, not in the program's working folder.
TEST_F(FileCommandTest, OpenStartsInTheShownListsFolderOrTheLastOneUsed) {
  platform::ui::TFileDialog::SetExecuteHook({});  // the real dialog
  for (const char* folder : {"lists", "refused", "elsewhere"}) ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
  const QString list = WriteList("lists/shown.bin", listbuilder::SampleList(12));
  const listcore::ByteStream tooShort = listbuilder::Resized(listbuilder::Build({}).file, 100);
  const QString refused = Write("refused/short.bin", tooShort), elsewhere = Write("elsewhere/short.bin", tooShort);
  // Runs File > Open, choosing `file` in the dialog (none: cancels it), and
  // answers the folder the dialog showed first.
  const auto openChoosing = [&](const QString& file) {
    QString shownFolder;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shownFolder = dialog->directory().absolutePath();
      if (file.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(file);
      static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, as its Open button
    });
    form->Otworz1Click();
    return shownFolder;
  };

  EXPECT_FALSE(openChoosing(refused).isEmpty());
  EXPECT_EQ(openChoosing(list), PathOf("refused"));
  ASSERT_EQ(ui->OpenDialog1.FileName, list);
  EXPECT_EQ(openChoosing(elsewhere), PathOf("lists"));
  EXPECT_EQ(openChoosing(QString()), PathOf("lists"));
  EXPECT_EQ(messages, (std::vector<QString>{English(MainText::WrongSize), English(MainText::WrongSize),
                                            English(MainText::OpenNoFileChosen)}));
}

TEST_F(FileCommandTest, ARefusedOpenWithNoListShownKeepsTheCommandsOff) {
  answers.push_back(Write("short.bin", listbuilder::Resized(listbuilder::Build({}).file, 100)));
  form->Otworz1Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], English(MainText::WrongSize));
  const View view = Seen();
  EXPECT_FALSE(view.shown || view.saveEnabled || view.sendEnabled || view.printEnabled);
}

TEST_F(FileCommandTest, ASavedListComesBackTheSame) {
  OpenSample();
  const View opened = Seen();
  const listcore::ByteStream image = model.ImageStream;

  const QString first = PathOf("first.bin");
  answers.push_back(first);
  form->Zapisz1Click();
  ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
  EXPECT_EQ(dialogFilters.back(), "List|*.bin");
  EXPECT_EQ(ui->SaveDialog1.DefaultExt, "bin");
  EXPECT_TRUE(ui->SaveDialog1.OverwritePrompt);

  // The window shows the file just written, reloaded: same grids, same image.
  View saved = Seen();
  EXPECT_EQ(saved.title, first + " - 0.7" + English(MainText::TitleText));
  saved.title = opened.title;
  EXPECT_EQ(saved, opened);
  EXPECT_EQ(model.ImageStream, image);
  EXPECT_EQ(QFileInfo(first).size(), 262144);

  // Saving what was reloaded writes the same bytes again.
  const QString second = PathOf("second.bin");
  answers.push_back(second);
  form->Zapisz1Click();
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(ReadAll(second), ReadAll(first));
}

TEST_F(FileCommandTest, ARefusedOpenKeepsTheBankTheShownListIsSavedInto) {
  listbuilder::ListSpec list = listbuilder::SampleList(6);
  list.bank = listcore::Bank::B;
  Open(WriteList("bankb.bin", list));
  ASSERT_TRUE(model.BankBSelected);
  form->Otworz1Click();  // cancelled
  answers.push_back(Write("short.bin", listbuilder::Resized(listbuilder::Build({}).file, 5)));
  form->Otworz1Click();  // refused
  EXPECT_TRUE(model.BankBSelected);

  const QString saved = PathOf("saved.bin");
  answers.push_back(saved);
  messages.clear();
  form->Zapisz1Click();
  ASSERT_TRUE(messages.empty());
  const QByteArray bytes = ReadAll(saved);
  ASSERT_EQ(bytes.size(), 262144);
  const listcore::ByteStream file(bytes.begin(), bytes.end());
  EXPECT_EQ(listcore::TListFile(file).SelectedBank(), listcore::Bank::B);
}

// A file that cannot be read or written is named with the system's reason,
// which speaks the interface language too.
TEST_F(FileCommandTest, TheSystemsReasonSpeaksTheInterfaceLanguage) {
  OpenSample();
  const QString missing = PathOf("missing.bin"), unwritable = PathOf("no/such/folder/list.bin");
  const struct {
    void (TForm1::*choose)();
    int language;
    const char* noSuchFile;
  } cases[] = {
      {&TForm1::Polski1Click, listcore::LanguagePolish, "Nie ma takiego pliku ani katalogu"},
      {&TForm1::Angielski1Click, listcore::LanguageEnglish, "No such file or directory"},
      {&TForm1::Grecki1Click, listcore::LanguageGreek, "Δεν υπάρχει τέτοιο αρχείο ή κατάλογος"},
      {&TForm1::Niemiecki1Click, listcore::LanguageGerman, "Datei oder Verzeichnis nicht gefunden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    (form.get()->*c.choose)();
    const QString reason = QString::fromUtf8(c.noSuchFile);
    messages.clear();
    answers.push_back(missing);
    form->Otworz1Click();
    answers.push_back(unwritable);
    form->Zapisz1Click();
    EXPECT_EQ(
        messages,
        (std::vector<QString>{
            Text(MainText::CannotRead, c.language, listcore::kUnscrambleKey) + "\n\"" + missing + "\": " + reason,
            Text(MainText::CannotWrite, c.language, listcore::kUnscrambleKey) + "\n\"" + unwritable + "\": " + reason,
        }));
  }
}

TEST_F(FileCommandTest, ARefusedSaveSaysWhyWritesNothingAndLeavesTheShownList) {
  OpenSample();
  const View before = Seen();
  const QString existing = Write("existing.bin", listcore::ByteStream(10, 0x5A));
  const QByteArray existingBytes = ReadAll(existing);

  struct Case {
    const char* what;
    std::optional<QString> chosen;
    std::function<void()> prepare;
    QString message;
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, [] {}, English(MainText::SaveNoFileChosen)},
      {"cannot write", PathOf("no/such/folder/list.bin"), [] {}, English(MainText::CannotWrite) + "\n"},
      // An image that no longer compresses into the file's largest area.
      {"too large", existing,
       [this] {
         std::uint32_t x = 12345;
         for (std::uint8_t& byte : model.ImageStream) byte = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
       },
       English(MainText::SaveTooLarge)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    c.prepare();
    if (c.chosen) answers.push_back(*c.chosen);
    form->Zapisz1Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
    if (c.message.endsWith("\n")) {
      EXPECT_GT(messages[0].size(), c.message.size());  // the system's reason follows
    }
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(ReadAll(existing), existingBytes);
    EXPECT_FALSE(QFileInfo::exists(PathOf("no/such/folder/list.bin")));
  }
}

// A symbolic link whose file does not exist yet is saved through, as a live
// one is: the link stays and the file it names is written. Where that file
// cannot be, the message names where the link leads.
TEST_F(FileCommandTest, ASaveOverADanglingLinkWritesTheFileItNames) {
  OpenSample();
  QDir(dir.path()).mkdir("lists");
  const QString link = PathOf("link.bin"), lost = PathOf("lost.bin");
  ASSERT_TRUE(QFile::link("lists/new.bin", link));
  ASSERT_TRUE(QFile::link("gone/lost.bin", lost));

  answers.push_back(link);
  form->Zapisz1Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(ReadAll(PathOf("lists/new.bin")).size(), 262144);
  const View saved = Seen();
  EXPECT_TRUE(saved.title.startsWith(link + " - "));

  answers.push_back(lost);
  form->Zapisz1Click();
  EXPECT_EQ(messages, std::vector<QString>{English(MainText::CannotWrite) + "\n\"" + lost + "\" \u2192 \"" +
                                           PathOf("gone/lost.bin") + "\": No such file or directory"});
  EXPECT_EQ(QFileInfo(lost).symLinkTarget(), PathOf("gone/lost.bin"));
  EXPECT_EQ(Seen(), saved);
}

TEST_F(FileCommandTest, ASaveForTransferAsksForNoFileAndReloadsTheStream) {
  OpenSample();
  const View opened = Seen();
  model.SaveForTransfer = true;
  model.StreamHoldsImage = true;
  EXPECT_TRUE(form->SaveCurrentList());
  model.SaveForTransfer = false;
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dialogFilters.size(), 1u);  // only the Open
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shown.bin"});
  EXPECT_FALSE(model.StreamHoldsImage);
  // The stream holds the shown file's list: the caption still names that file.
  EXPECT_EQ(Seen(), opened);
  EXPECT_TRUE(opened.title.startsWith(PathOf("shown.bin") + " - "));
}

TEST_F(FileCommandTest, ImportAnswersEachForeignListAndShowsAnImportedOne) {
  const QString shownPath = OpenSample();
  const View before = Seen();
  auto foreign = [&](const char* name, std::size_t size, std::uint16_t mark, std::uint16_t secondMark) {
    listbuilder::DescribedForeignList list;
    list.size = size;
    list.layoutMark = mark;
    list.secondLayoutMark = secondMark;
    return Write(name, listbuilder::BuildForeignList(list));
  };
  struct Case {
    const char* what;
    std::optional<QString> chosen;
    std::optional<QString> message;  // none: nothing is said
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, English(MainText::OpenNoFileChosen)},
      {"wrong size", foreign("small.rcu", 1000, 32, 0), English(MainText::WrongSize)},
      {"second layout", foreign("second.rcu", 0x80000, 0, 32), QString("1530")},
      {"unknown layout", foreign("unknown.rcu", 0x80000, 7, 0), QString("Nieznany format pliku")},
      {"size read no further", foreign("unread.rcu", 327680, 32, 0), std::nullopt},
      {"a device", QStringLiteral("/dev/zero"), English(MainText::NotRegularFile) + "\n\"/dev/zero\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    if (c.chosen) answers.push_back(*c.chosen);
    form->Import1Click();
    EXPECT_EQ(dialogFilters.back(), "Lista Mediasat|*.rcu;*.bin");
    if (c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], *c.message);
    } else {
      EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(Seen(), before);
    EXPECT_FALSE(model.ImportMode);
  }

  messages.clear();
  listbuilder::DescribedForeignList good;
  good.transponders.push_back({.frequencyHz = 1950000000, .highBand = true, .satelliteSelector = 3});
  answers.push_back(Write("good.rcu", listbuilder::BuildForeignList(good)));
  form->Import1Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(model.ImportMode);
  EXPECT_EQ(ui->tp->Cells(1, 1), "12550");
  EXPECT_EQ(ui->TransponderMap[0].satelliteCode, 95);
  EXPECT_EQ(ui->sate->Cells(1, 48), QString::fromStdString(listcore::DefaultSatellites[47].Name()));
  EXPECT_EQ(ui->OpenDialog1.FileName, shownPath);
}

}  // namespace
}  // namespace editor::testing
