// File > Save over what stands at the chosen name: something that is no
// regular file, a write-protected file, a long name, another user's file, a
// circle of links, a file another program changed since it was opened, and
// a saved file that cannot be read back. Each time the user reads what
// happened, in the interface language, and no copy is lost.
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>

#include "editor/keptcopytexts.h"
#include "editor/mainwindowtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/channeldeletes.h"
#include "listcore/keptcopies.h"
#include "listcore/keptcopyfolder.h"
#include "listcore/listsave.h"
#include "listcore/savelock.h"
#include "listcore/savesteps.h"
#include "listcore/unscramble.h"
#include "tests/editor/mainwindowfixture.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/fileplaces.h"
#include "tests/support/ordinaryuser.h"

namespace editor::testing {
namespace {

using testsupport::OrdinaryRun;

QString Quoted(const QString& path) { return "\"" + path + "\""; }

struct stat StatOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info;
}

// Answers the next message box with `key`, as a user presses it, and keeps
// what the box asked in `asked`. A key that does not answer leaves the box
// open: it is closed then, so the test goes on.
void AnswerTheNextQuestion(Qt::Key key, QString& asked) {
  QTimer::singleShot(0, [key, &asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->text();
    QTest::keyClick(box, key);
    QTimer::singleShot(2000, box, [box] {
      ADD_FAILURE() << "the key left the question open";
      box->reject();
    });
  });
}

// The four interface languages, with the menu item that chooses each.
struct Language {
  void (TForm1::*choose)();
  int number;
};
constexpr Language kLanguages[] = {{&TForm1::Polski1Click, listcore::LanguagePolish},
                                   {&TForm1::Angielski1Click, listcore::LanguageEnglish},
                                   {&TForm1::Grecki1Click, listcore::LanguageGreek},
                                   {&TForm1::Niemiecki1Click, listcore::LanguageGerman}};

QString TextIn(MainText key, int language) { return Text(key, language, listcore::kUnscrambleKey); }

// The file's flags; 0 where its file system keeps none.
int FlagsOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) flags = 0;
  if (fd >= 0) ::close(fd);
  return flags;
}

// Adds `added` to the file's flags; false where it cannot.
bool AddFlags(const std::string& path, int added) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const int wanted = FlagsOf(path) | added;
  const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
  if (fd >= 0) ::close(fd);
  return set;
}

class SaveTargetTest : public MainWindowTest {
 protected:
  ~SaveTargetTest() override {
    listcore::SetSaveStepHook({});
    listcore::SetSaveLockWait(listcore::kSaveLockWait);
  }

  // Kept copies of saves into a file go here, not into the user's home.
  QTemporaryDir state;
  testsupport::StateHomeForTest stateHome{state.path().toStdString()};

  // Opens `name`, a list of twelve channels written for the test, and
  // deletes its first TV channel, so a save has something to write.
  QString OpenEdited(const QString& name) {
    const QString path = WriteList(name, listbuilder::SampleList(12));
    Open(path);
    EXPECT_TRUE(messages.empty()) << "opening " << name.toStdString();
    ui->kan->SetRow(1);
    form->Usukana1Click();
    EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
    return path;
  }
  // Saves to `path`, as chosen in the save dialog.
  void SaveTo(const QString& path) {
    answers.push_back(path);
    form->Zapisz1Click();
  }
  // The names in the test's folder, hidden ones included.
  QStringList Names() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  // The channels of the list in `path`, as Open shows them.
  int ChannelsIn(const QString& path) {
    listcore::ListModel other;
    return listcore::LoadListImage(other, QFile::encodeName(path).toStdString()).Loaded() ? other.ChannelCount : -1;
  }
};

// Save refuses what Open refuses, a pipe or a device, also at the end of a
// link, with Open's message; what stands there stays, and nothing is
// created beside it.
TEST_F(SaveTargetTest, ASaveRefusesWhatIsNoRegularFileWithTheMessageOpenGives) {
  OpenEdited("shown.bin");
  const QString pipe = PathOf("pipe.bin"), link = PathOf("link.bin"), device = PathOf("device.bin");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("pipe.bin", link));
  struct Case {
    QString saved;
    QString node;  // what stands at the end of the link
    mode_t kind;
  };
  std::vector<Case> cases = {{pipe, pipe, S_IFIFO}, {link, pipe, S_IFIFO}};
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0)
    cases.push_back({device, device, S_IFCHR});  // as /dev/null is; only root may make one
  const WindowView before = Seen(*form);
  const QStringList names = Names();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.toStdString());
    messages.clear();
    SaveTo(c.saved);
    const QString named = c.saved == c.node ? Quoted(c.saved) : Quoted(c.saved) + " \u2192 " + Quoted(c.node);
    EXPECT_EQ(messages, std::vector<QString>{English(MainText::NotRegularFile) + "\n" + named});
    EXPECT_EQ(StatOf(c.node).st_mode & S_IFMT, c.kind);
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(Seen(*form), before);
  }
}

// A file its user may not write is refused in the interface language, and
// stays as it was; Save under another name still works.
TEST_F(SaveTargetTest, ASaveRefusesAWriteProtectedFileInTheInterfaceLanguage) {
  const QString path = WriteList("protected.bin", listbuilder::SampleList(12));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const QByteArray protectedBytes = ReadAll(path);
  testsupport::HandToOrdinaryUser(dir.path().toStdString());

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    Open(path);
    ui->kan->SetRow(1);
    form->Usukana1Click();
    const WindowView before = Seen(*form);
    for (const Language& language : kLanguages) {
      SCOPED_TRACE(language.number);
      (form.get()->*language.choose)();
      messages.clear();
      SaveTo(path);
      EXPECT_EQ(messages,
                std::vector<QString>{TextIn(MainText::WriteProtected, language.number) + "\n" + Quoted(path)});
      form->Angielski1Click();
      EXPECT_EQ(Seen(*form), before);
    }
    messages.clear();
    SaveTo(PathOf("copy.bin"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form->windowTitle().startsWith(PathOf("copy.bin") + " - "));
  });
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(ReadAll(path), protectedBytes);
  EXPECT_EQ(ChannelsIn(PathOf("copy.bin")), 11);
}

// Whatever name Open takes, Save writes back: the longest name the folder
// takes, 120 Polish letters (240 bytes), and the longest path.
TEST_F(SaveTargetTest, AListWithALongNameIsSavedBackUnderItsName) {
  const auto nameMax = static_cast<int>(::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX));
  const auto pathMax = static_cast<int>(::pathconf(QFile::encodeName(dir.path()).constData(), _PC_PATH_MAX));
  QString deep = dir.path();
  while (pathMax - 1 - QFile::encodeName(deep).size() - 1 > nameMax)
    deep += "/" +
            QString(std::clamp<qsizetype>(pathMax - 1 - QFile::encodeName(deep).size() - 1 - nameMax - 1, 1, 200), 'd');
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString deepName = QString(pathMax - 1 - QFile::encodeName(deep).size() - 1, 'f');
  ASSERT_TRUE(QDir(dir.path()).mkdir("names"));

  for (const QString& name : {"names/" + QString(nameMax, 'n'), "names/" + QString(120, QChar(0x0142)),
                              QDir(dir.path()).relativeFilePath(deep + "/" + deepName)}) {
    SCOPED_TRACE(QFile::encodeName(name).size());
    const QString path = OpenEdited(name);
    messages.clear();
    SaveTo(path);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(ChannelsIn(path), 11);
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path).fileName()});
    QFile::remove(path);
  }
}

// Root saving over another user's file leaves it that user's, with its
// group and mode.
TEST_F(SaveTargetTest, ASaveByRootKeepsTheFilesOwner) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root saves over another user's file";
  const QString path = WriteList("theirs.bin", listbuilder::SampleList(12));
  const QByteArray local = QFile::encodeName(path);
  ASSERT_EQ(::chown(local.constData(), testsupport::kOrdinaryUid, testsupport::kOrdinaryGid), 0);
  ASSERT_EQ(::chmod(local.constData(), 0640), 0);
  OpenEdited("theirs.bin");

  SaveTo(path);
  EXPECT_TRUE(messages.empty());
  const struct stat saved = StatOf(path);
  EXPECT_EQ(saved.st_uid, testsupport::kOrdinaryUid);
  EXPECT_EQ(saved.st_gid, testsupport::kOrdinaryGid);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  EXPECT_EQ(ChannelsIn(path), 11);
}

// Another program changed the shown list's file since it was opened: Save
// asks before it overwrites that, in the interface language. No leaves the
// file and the window as they were; Yes saves.
TEST_F(SaveTargetTest, ASaveOverAFileChangedSinceItWasOpenedAsksFirst) {
  const QString path = OpenEdited("shown.bin");
  const WindowView before = Seen(*form);
  const listcore::ByteStream other = listbuilder::Build(listbuilder::SampleList(3)).file;
  // Written where it stands, as an editor that keeps the file's inode does;
  // an hour later, as the clock may not tick between two writes.
  listbuilder::WriteFile(path.toStdString(), other);
  const timespec later[2] = {{0, UTIME_OMIT}, {StatOf(path).st_mtim.tv_sec + 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
  enum { kYes, kNo };

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.number);
    (form.get()->*language.choose)();
    questions.clear();
    questionAnswers = {kNo};
    SaveTo(path);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, TextIn(MainText::ChangedOnDiskQuestion, language.number) + "\n" + Quoted(path));
    EXPECT_EQ(questions[0].detail, TextIn(MainText::ChangedOnDiskDetail, language.number));
    ASSERT_EQ(questions[0].answers.size(), 2u);
    EXPECT_EQ(questions[0].answers[kYes].caption, TextIn(MainText::YesAnswer, language.number));
    EXPECT_EQ(questions[0].answers[kNo].caption, TextIn(MainText::NoAnswer, language.number));
    EXPECT_EQ(questions[0].answers[kNo].role, platform::ui::AnswerRole::Reject);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadAll(path), QByteArray(reinterpret_cast<const char*>(other.data()), other.size()));
    form->Angielski1Click();
    EXPECT_EQ(Seen(*form), before);
    EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
  }

  // Replaced by another file under its name, as most programs save.
  const QString replacement = Write("replacement.bin", other);
  ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
  questions.clear();
  questionAnswers = {kYes};
  SaveTo(path);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ChannelsIn(path), 11);

  // The file now is as this save left it: nothing to ask.
  questions.clear();
  SaveTo(path);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(messages.empty());
}

// The question needs no mouse, in any language: Enter and Esc answer No,
// the Yes answer's underlined letter answers Yes.
TEST_F(SaveTargetTest, TheKeyboardAloneAnswersTheQuestion) {
  const QString path = OpenEdited("shown.bin");
  platform::ui::SetQuestionBoxHook({});  // the real box
  form->Polski1Click();
  const listcore::ByteStream other = listbuilder::Build(listbuilder::SampleList(3)).file;
  struct Case {
    const char* keys;
    Qt::Key key;
    bool overwrites;
  };
  const Case cases[] = {
      {"Enter", Qt::Key_Return, false}, {"Esc", Qt::Key_Escape, false}, {"T for Tak", Qt::Key_T, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    listbuilder::WriteFile(path.toStdString(), other);
    const timespec later[2] = {{0, UTIME_OMIT}, {StatOf(path).st_mtim.tv_sec + 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
    QString asked;
    AnswerTheNextQuestion(c.key, asked);
    SaveTo(path);
    EXPECT_TRUE(asked.startsWith(TextIn(MainText::ChangedOnDiskQuestion, listcore::LanguagePolish)));
    EXPECT_EQ(ChannelsIn(path), c.overwrites ? 11 : 3);
    EXPECT_TRUE(messages.empty());
  }
}

// A save that worked says so, also when the saved file cannot be read back
// to check it (a file its user may write but not read): the list was saved,
// and why it could not be read. The window shows the list it saved, under
// the saved file's name, with nothing left unsaved.
TEST_F(SaveTargetTest, ASavedFileThatCannotBeReadBackIsReportedAsSaved) {
  const QString writeOnly = Write("writeonly.bin", listcore::ByteStream(10, 1));
  ASSERT_TRUE(QFile::setPermissions(writeOnly, QFile::WriteOwner));
  WriteList("shown.bin", listbuilder::SampleList(12));
  testsupport::HandToOrdinaryUser(dir.path().toStdString());

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    OpenEdited("shown.bin");
    WindowView before = Seen(*form);
    messages.clear();
    SaveTo(writeOnly);
    EXPECT_EQ(messages, std::vector<QString>{English(MainText::SavedNotReadBack) + "\n" + Quoted(writeOnly) +
                                             ": Permission denied"});
    WindowView saved = Seen(*form);
    EXPECT_TRUE(saved.title.startsWith(writeOnly + " - ")) << saved.title.toStdString();
    saved.title = before.title;
    EXPECT_EQ(saved, before);
    EXPECT_FALSE(listcore::HoldsUnsavedEdits(model));
    EXPECT_EQ(ui->OpenDialog1.FileName, writeOnly);
  });
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(ChannelsIn(writeOnly), 11);  // as root, or after the user's run
}

// A circle of links is named with where its first link leads, as a link
// into a missing folder is.
TEST_F(SaveTargetTest, ACircleOfLinksIsNamedWithWhereItLeads) {
  OpenEdited("shown.bin");
  ASSERT_TRUE(QFile::link("ring2.bin", PathOf("ring1.bin")));
  ASSERT_TRUE(QFile::link("ring1.bin", PathOf("ring2.bin")));
  messages.clear();
  SaveTo(PathOf("ring1.bin"));
  EXPECT_EQ(messages,
            std::vector<QString>{English(MainText::CannotWrite) + "\n" + Quoted(PathOf("ring1.bin")) + " \u2192 " +
                                 Quoted(PathOf("ring2.bin")) + ": Too many levels of symbolic links"});
}

// File > Save keeps what the file carries and every name of it, also where
// no new file can take its place (a file mounted over it, a folder that
// keeps its names): the user reads nothing, and the file, by each of its
// names, holds the saved list with all it carried before.
TEST_F(SaveTargetTest, ASaveKeepsWhatTheFileCarriesAndEveryName) {
  using namespace testsupport;
  const std::vector<char> access =
      AccessListValue({{AclUserObj, 6}, {AclUser, 6, 65534}, {AclGroupObj, 4}, {AclMask, 6}, {AclOther, 0}});
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> make;  // false: not possible here
    std::function<void(const std::string&)> check;
  };
  std::unique_ptr<BindMount> mount;
  std::unique_ptr<AppendOnlyFolder> appendOnly;
  const std::string other = PathOf("other/list.bin").toStdString();
  const Case cases[] = {
      {"an access list and an attribute",
       [&](const std::string& path) {
         return ::setxattr(path.c_str(), "system.posix_acl_access", access.data(), access.size(), 0) == 0 &&
                ::setxattr(path.c_str(), "user.comment", "keep", 4, 0) == 0;
       },
       [&](const std::string& path) {
         EXPECT_EQ(AttributeOf(path, "system.posix_acl_access"), access);
         EXPECT_EQ(AttributeOf(path, "user.comment"), std::vector<char>({'k', 'e', 'e', 'p'}));
         EXPECT_EQ(StatOf(QString::fromStdString(path)).st_mode & 07777, 0660u);
       }},
      {"a second name", [&](const std::string& path) { return ::link(path.c_str(), other.c_str()) == 0; },
       [&](const std::string&) { EXPECT_EQ(ChannelsIn(QString::fromStdString(other)), 11); }},
      {"a file mounted over it",
       [&](const std::string& path) {
         listbuilder::WriteFile(other, listbuilder::Build(listbuilder::SampleList(12)).file);
         mount = std::make_unique<BindMount>(other, path);
         return mount->mounted();
       },
       [&](const std::string&) { EXPECT_EQ(ChannelsIn(QString::fromStdString(other)), 11); }},
      {"an append-only folder",
       [&](const std::string& path) {
         appendOnly = std::make_unique<AppendOnlyFolder>(QFileInfo(QString::fromStdString(path)).path().toStdString());
         return appendOnly->made();
       },
       [&](const std::string&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QDir(dir.path()).mkpath("list") && QDir(dir.path()).mkpath("other"));
    const QString path = WriteList("list/list.bin", listbuilder::SampleList(12));
    ::chmod(QFile::encodeName(path).constData(), 0640);
    if (!c.make(path.toStdString())) {
      std::cout << "not possible here: " << c.what << "\n";
    } else {
      OpenEdited("list/list.bin");
      messages.clear();
      SaveTo(path);
      EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
      EXPECT_EQ(ChannelsIn(path), 11);
      EXPECT_EQ(QDir(PathOf("list")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{"list.bin"});
      c.check(path.toStdString());
    }
    mount.reset();
    appendOnly.reset();
    QDir(PathOf("list")).removeRecursively();
    QDir(PathOf("other")).removeRecursively();
  }
}

// What a write clears (a capability, even root's write) and what a save
// may overlook (file flags) is there after File > Save, without a word.
TEST_F(SaveTargetTest, ASaveKeepsACapabilityAndFileFlags) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root gives a file a capability";
  const QString path = OpenEdited("list.bin");
  const std::string local = QFile::encodeName(path).toStdString();
  // Binding to a low port, permitted and effective.
  vfs_cap_data given{};
  given.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
  given.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
  std::vector<char> capability(XATTR_CAPS_SZ_2);
  std::memcpy(capability.data(), &given, capability.size());
  if (::setxattr(local.c_str(), "security.capability", capability.data(), capability.size(), 0) != 0 ||
      !AddFlags(local, FS_NODUMP_FL | FS_NOATIME_FL))
    GTEST_SKIP() << "the file system takes no capabilities or file flags here";
  const std::optional<std::vector<char>> kept = testsupport::AttributeOf(local, "security.capability");
  messages.clear();
  SaveTo(path);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ChannelsIn(path), 11);
  EXPECT_EQ(testsupport::AttributeOf(local, "security.capability"), kept);
  EXPECT_EQ(FlagsOf(local) & (FS_NODUMP_FL | FS_NOATIME_FL), FS_NODUMP_FL | FS_NOATIME_FL);
}

// An ordinary user saves another user's file they may write, and their own
// file in a folder they may not write: each is saved, and keeps its owner.
// A new file in that folder cannot be: the message names the folder.
TEST_F(SaveTargetTest, AnOrdinaryUserSavesWhereNoNewFileCanTakeTheFilesPlace) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root can hand files to other users";
  constexpr uid_t kOwner = 4242;
  ASSERT_TRUE(QDir(dir.path()).mkpath("shared") && QDir(dir.path()).mkpath("locked"));
  const QString theirs = WriteList("shared/theirs.bin", listbuilder::SampleList(12));
  const QString mine = WriteList("locked/mine.bin", listbuilder::SampleList(12));
  testsupport::HandToOrdinaryUser(dir.path().toStdString());
  ASSERT_EQ(::chown(QFile::encodeName(PathOf("shared")).constData(), kOwner, kOwner), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(PathOf("shared")).constData(), 01777), 0);
  ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), kOwner, kOwner), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0666), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(PathOf("locked")).constData(), 0555), 0);

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    for (const QString& path : {theirs, mine}) {
      SCOPED_TRACE(path.toStdString());
      Open(path);
      ui->kan->SetRow(1);
      form->Usukana1Click();
      messages.clear();
      SaveTo(path);
      EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    }
    messages.clear();
    SaveTo(PathOf("locked/new.bin"));
    EXPECT_EQ(messages, std::vector<QString>{English(MainText::FolderRefusesNewFile) + "\n" + Quoted(PathOf("locked")) +
                                             ": Permission denied"});
  });
  ::chmod(QFile::encodeName(PathOf("locked")).constData(), 0755);
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(ChannelsIn(theirs), 11);
  EXPECT_EQ(ChannelsIn(mine), 11);
  EXPECT_EQ(StatOf(theirs).st_uid, kOwner);
  EXPECT_EQ(StatOf(theirs).st_mode & 07777, 0666u);
  EXPECT_EQ(QDir(PathOf("locked")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"mine.bin"});
}

// A save into the file `path` itself, of its list with a channel less,
// killed in the middle of writing the new list: it leaves a whole copy of
// the old list, which it returns.
QString CutOffSave(const QString& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    listcore::ListModel model;
    listcore::LoadListImage(model, path.toStdString());
    if (!listcore::DeleteChannel(model, 1)) ::_exit(1);
    listcore::SetSaveStepHook([](listcore::SaveStep step) {
      if (step == listcore::SaveStep::PartWritten) ::raise(SIGKILL);
    });
    listcore::SaveListImage(model, path.toStdString());
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  const std::vector<std::string> kept = listcore::KeptCopiesOf(path.toStdString());
  EXPECT_EQ(kept.size(), 1u);
  return kept.empty() ? QString() : QString::fromStdString(kept.front());
}

// A save into a file itself that was cut off leaves a whole copy of the old
// list; Open of that file, by any name, says so and where the copy is, and
// lets the user open the copy as the list, remove it, or go on with the
// file. The copy opened is the list of the file, not saved there yet; once
// it is, the copy has ended and Open asks nothing more.
TEST_F(SaveTargetTest, OpenTellsOfACutOffSaveAndOffersItsKeptCopy) {
  enum { OpenCopy, RemoveCopy, GoOn };
  const QString path = WriteList("list.bin", listbuilder::SampleList(12));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(PathOf("copy.bin")).constData()), 0);
  const QString copy = CutOffSave(path);
  EXPECT_EQ(ChannelsIn(copy), 12);

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.number);
    (form.get()->*language.choose)();
    for (const QString& name : {path, PathOf("copy.bin")}) {
      questions.clear();
      questionAnswers.push_back(GoOn);
      Open(name);
      ASSERT_EQ(questions.size(), 1u);
      EXPECT_EQ(questions.front().text, TextIn(MainText::SaveCutOffFound, language.number) + "\n" + Quoted(name) +
                                            "\n\n" + TextIn(MainText::KeptCopyIn, language.number) + "\n" +
                                            Quoted(copy));
      const auto keptText = [&](KeptCopyText key) { return Text(key, language.number, listcore::kUnscrambleKey); };
      EXPECT_EQ(questions.front().detail, keptText(KeptCopyText::CutOffDetail));
      std::vector<QString> captions;
      for (const platform::ui::Answer& answer : questions.front().answers) captions.push_back(answer.caption);
      EXPECT_EQ(captions,
                (std::vector<QString>{keptText(KeptCopyText::OpenCopyAnswer), keptText(KeptCopyText::RemoveCopyAnswer),
                                      keptText(KeptCopyText::GoOnAnswer)}));
    }
  }
  form->Angielski1Click();

  // Opened as the list of the file, which does not hold it yet.
  messages.clear();
  questionAnswers.push_back(OpenCopy);
  Open(path);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(model.ChannelCount, 12);
  EXPECT_TRUE(form->windowTitle().startsWith(path + " - "));
  EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
  // Saved there, the copy ends.
  SaveTo(path);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ChannelsIn(path), 12);
  EXPECT_TRUE(listcore::KeptCopiesOf(path.toStdString()).empty());
  EXPECT_FALSE(QFileInfo::exists(copy));
  questions.clear();
  Open(path);
  EXPECT_TRUE(questions.empty());

  // Removed, it is gone, and the file opens as it is.
  const QString second = CutOffSave(path);
  const int cutOff = ChannelsIn(path);
  questionAnswers.push_back(RemoveCopy);
  Open(path);
  EXPECT_FALSE(QFileInfo::exists(second));
  if (cutOff >= 0) {
    EXPECT_EQ(model.ChannelCount, cutOff);
  }
  questions.clear();
  Open(path);
  EXPECT_TRUE(questions.empty());
}

// The question about a cut-off save needs no mouse: Enter opens the copy,
// Esc goes on with the file, the Remove answer's underlined letter removes
// the copy.
TEST_F(SaveTargetTest, TheKeyboardAloneAnswersTheCutOffQuestion) {
  const QString path = WriteList("list.bin", listbuilder::SampleList(12));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(PathOf("copy.bin")).constData()), 0);
  platform::ui::SetQuestionBoxHook({});  // the real box
  struct Case {
    const char* keys;
    Qt::Key key;
    bool opensCopy, keepsCopy;
  };
  const Case cases[] = {{"Esc", Qt::Key_Escape, false, true},
                        {"R for Remove", Qt::Key_R, false, false},
                        {"Enter", Qt::Key_Return, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const QString copy = CutOffSave(path);
    const int expected = ChannelsIn(c.opensCopy ? copy : path);
    QString asked;
    AnswerTheNextQuestion(c.key, asked);
    messages.clear();
    Open(path);
    EXPECT_TRUE(asked.startsWith(English(MainText::SaveCutOffFound)));
    EXPECT_EQ(model.ChannelCount, expected);
    EXPECT_EQ(listcore::HoldsUnsavedEdits(model), c.opensCopy);
    EXPECT_EQ(QFileInfo::exists(copy), c.keepsCopy);
    if (c.keepsCopy) listcore::RemoveKeptCopy(copy.toStdString());
  }
}

// A save that cannot keep a copy of the file first says why, in words: a
// folder for the copies that others may write, or no folder at all (no
// state folder, no home). A write that failed and was undone, but whose
// copy could not be removed, says that the file holds the old list again,
// and names the copy.
TEST_F(SaveTargetTest, WhatBecameOfTheKeptCopyIsTold) {
  const QString path = WriteList("list.bin", listbuilder::SampleList(12));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(PathOf("copy.bin")).constData()), 0);
  OpenEdited("list.bin");
  const auto keptText = [](KeptCopyText key) { return Text(key, listcore::LanguageEnglish, listcore::kUnscrambleKey); };
  const listcore::KeptFolder kept = listcore::PrepareKeptCopyFolder();
  ASSERT_TRUE(kept.Ready()) << kept.error;
  const QString keptFolder = QString::fromStdString(kept.path);
  {
    SCOPED_TRACE("a folder others may write");
    ASSERT_EQ(::chmod(kept.path.c_str(), 0777), 0);
    messages.clear();
    SaveTo(path);
    ::chmod(kept.path.c_str(), 0700);
    EXPECT_EQ(messages, std::vector<QString>{keptText(KeptCopyText::FolderNotPrivate) + "\n" + Quoted(keptFolder)});
    EXPECT_EQ(ChannelsIn(path), 12);
  }
  if (testsupport::RunsAsRoot()) {
    SCOPED_TRACE("the copy not removed after the undo");
    std::optional<listtesting::FileSizeLimit> full;
    std::optional<testsupport::AppendOnlyFolder> keepsItsNames;
    listcore::SetSaveStepHook([&](listcore::SaveStep step) {
      if (step == listcore::SaveStep::KeptCopyWritten) full.emplace(listcore::kListFileSize / 2);
      if (step != listcore::SaveStep::Undoing) return;
      full.reset();
      keepsItsNames.emplace(kept.path);
    });
    messages.clear();
    SaveTo(path);
    listcore::SetSaveStepHook({});
    full.reset();
    const bool made = keepsItsNames && keepsItsNames->made();
    keepsItsNames.reset();
    const QStringList copies = QDir(keptFolder).entryList({"*.bin"}, QDir::Files);
    if (made) {
      ASSERT_EQ(copies.size(), 1);
      EXPECT_EQ(messages, std::vector<QString>{keptText(KeptCopyText::UndoneCopyLeft) + "\n" + Quoted(path) +
                                               ": File too large\n" + Quoted(QDir(keptFolder).filePath(copies[0]))});
      EXPECT_EQ(ChannelsIn(path), 12);
    }
  }
  {
    SCOPED_TRACE("no folder at all");
    testsupport::HandToOrdinaryUser(dir.path().toStdString());
    const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
      if (::getpwuid(::geteuid())) return;  // a user with a home: there is a folder
      ::unsetenv("HOME");
      ::unsetenv("XDG_STATE_HOME");
      messages.clear();
      SaveTo(path);
      EXPECT_EQ(messages, std::vector<QString>{keptText(KeptCopyText::NoFolder)});
    });
    if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
    EXPECT_EQ(run, OrdinaryRun::Passed);
    EXPECT_EQ(ChannelsIn(path), 12);
  }
}

// Another program puts another list in the file right after the save: the
// user is told, and the window keeps showing the list it saved.
TEST_F(SaveTargetTest, AFileChangedRightAfterTheSaveIsToldAndTheWindowKeepsItsList) {
  const QString path = OpenEdited("shown.bin");
  listcore::SetSaveStepHook([&](listcore::SaveStep step) {
    if (step == listcore::SaveStep::Renamed)
      listbuilder::WriteFile(path.toStdString(), listbuilder::Build(listbuilder::SampleList(3)).file);
  });
  messages.clear();
  SaveTo(path);
  listcore::SetSaveStepHook({});
  EXPECT_EQ(messages, std::vector<QString>{English(MainText::SavedButChanged) + "\n" + Quoted(path)});
  EXPECT_EQ(model.ChannelCount, 11);
  EXPECT_EQ(ChannelsIn(path), 3);
  EXPECT_TRUE(form->windowTitle().startsWith(path + " - "));
  EXPECT_FALSE(listcore::HoldsUnsavedEdits(model));
}

// A link that leads to itself is told as one, by Save and by Open.
TEST_F(SaveTargetTest, ALinkThatLeadsToItselfIsToldAsOne) {
  OpenEdited("shown.bin");
  ASSERT_TRUE(QFile::link("self.bin", PathOf("self.bin")));
  const std::vector<QString> told = {English(MainText::LinkToItself) + "\n" + Quoted(PathOf("self.bin"))};
  messages.clear();
  SaveTo(PathOf("self.bin"));
  EXPECT_EQ(messages, told);
  messages.clear();
  Open(PathOf("self.bin"));
  EXPECT_EQ(messages, told);
}

// While another save holds the file, File > Save waits briefly, then says
// so in the interface language, naming the file; nothing is written and
// the window keeps its list and its edits. Once the other save has ended,
// the list saves.
TEST_F(SaveTargetTest, AFileAnotherSaveHoldsIsToldAsBeingSaved) {
  const QString path = OpenEdited("shown.bin");
  const QByteArray old = ReadAll(path);
  const WindowView before = Seen(*form);
  listcore::SetSaveLockWait(std::chrono::milliseconds(50));
  const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.number);
    (form.get()->*language.choose)();
    messages.clear();
    SaveTo(path);
    EXPECT_EQ(messages, std::vector<QString>{TextIn(MainText::BeingSaved, language.number) + "\n" + Quoted(path)});
    EXPECT_EQ(ReadAll(path), old);
    form->Angielski1Click();
    EXPECT_EQ(Seen(*form), before);
    EXPECT_TRUE(listcore::HoldsUnsavedEdits(model));
  }
  ::close(held);
  messages.clear();
  SaveTo(path);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ChannelsIn(path), 11);
}

// A user saves another user's set-ID file they may write: the list is
// written into it, and the system clears its set-ID bits, which the user
// cannot set again. The message says so, in the interface language.
TEST_F(SaveTargetTest, AWriteThatClearsSetIdBitsSaysSo) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root can hand files to other users";
  constexpr uid_t kOwner = 4242;
  const QString path = WriteList("theirs.bin", listbuilder::SampleList(12));
  const QByteArray local = QFile::encodeName(path);
  testsupport::HandToOrdinaryUser(dir.path().toStdString());
  ASSERT_EQ(::chown(local.constData(), kOwner, kOwner), 0);
  int channels = 12;  // each save deletes one
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.number);
    ASSERT_EQ(::chmod(local.constData(), 06777), 0);
    const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
      Open(path);
      ui->kan->SetRow(1);
      form->Usukana1Click();
      (form.get()->*language.choose)();
      messages.clear();
      SaveTo(path);
      EXPECT_EQ(messages,
                std::vector<QString>{TextIn(MainText::SavedSetIdCleared, language.number) + "\n" + Quoted(path)});
    });
    if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
    EXPECT_EQ(run, OrdinaryRun::Passed);
    EXPECT_EQ(ChannelsIn(path), --channels);
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0777u);
  }
}

}  // namespace
}  // namespace editor::testing
