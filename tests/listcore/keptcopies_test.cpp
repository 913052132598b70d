// The copies a save into a file itself keeps: told of for their own file
// alone and only while no save of it runs, ended by the next save of it,
// cleared when a killed save left them half written, kept in a folder of
// the saving user's own, and streamed so that a save holds little of a
// large file in memory. The write into the file compares as its last step
// and never undoes over what another wrote.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "listcore/filedescriptor.h"
#include "listcore/filestore.h"
#include "listcore/keptcopies.h"
#include "listcore/keptcopyfolder.h"
#include "listcore/keptcopynames.h"
#include "listcore/savesteps.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/fileplaces.h"
#include "tests/support/listbuilder.h"
#include "tests/support/ordinaryuser.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;
using listtesting::ReadBytes;
using listtesting::TempFolder;

const ByteStream kOld = listbuilder::Build(listbuilder::SampleList(12)).file,
                 kNew = listbuilder::Build(listbuilder::SampleList(3)).file,
                 kOther = listbuilder::Build(listbuilder::SampleList(7)).file;

// Sets an environment variable, or unsets it (none), while it lives.
class EnvironmentForTest {
 public:
  EnvironmentForTest(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  EnvironmentForTest(const EnvironmentForTest&) = delete;
  EnvironmentForTest& operator=(const EnvironmentForTest&) = delete;
  ~EnvironmentForTest() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

class KeptCopies : public ::testing::Test {
 protected:
  void TearDown() override { SetSaveStepHook({}); }

  // `list` with the old list and a second name, so that a save writes into it.
  std::string LinkedList(const std::string& name = "list.bin") {
    const std::string list = folder / name;
    listbuilder::WriteFile(list, kOld);
    EXPECT_EQ(::link(list.c_str(), (list + ".other").c_str()), 0);
    return list;
  }
  // A save of kNew into `list` killed at its first part: its copy is left.
  static void CutOffSave(const std::string& list) {
    const pid_t child = ::fork();
    if (child == 0) {
      SetSaveStepHook([](SaveStep step) {
        if (step == SaveStep::PartWritten) ::raise(SIGKILL);
      });
      SaveFile(list, kNew);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  }
  std::vector<std::string> KeptNames() const { return TempFolder::NamesOf(KeptCopyFolder()); }

  TempFolder folder, state;
  testsupport::StateHomeForTest stateHome{state.path().string()};
};

// A copy is told of for the file it was taken of, by any of its names, and
// for nothing else: not for a file that took its inode after the first was
// deleted, not while a save holds the file, not when it is no whole list.
TEST_F(KeptCopies, ACopyIsToldOfOnlyForItsOwnFileWhenNoSaveRuns) {
  const std::string list = LinkedList();
  CutOffSave(list);
  const std::vector<std::string> kept = KeptCopiesOf(list);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept.front()), kOld);
  EXPECT_EQ(KeptCopiesOf(list + ".other"), kept);
  {
    // A save of the file runs: it holds the file.
    const FileDescriptor held(::open(list.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    EXPECT_TRUE(KeptCopiesOf(list).empty());
  }
  EXPECT_EQ(KeptCopiesOf(list), kept);
  {
    // A copy taken of a file at another path that is gone, whose inode
    // this file took since.
    const std::string elsewhere = folder / "elsewhere.bin";
    listbuilder::WriteFile(elsewhere, kOther);
    const FileDescriptor fd(::open(elsewhere.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    ASSERT_EQ(::fstat(fd.get(), &info), 0);
    ASSERT_TRUE(WriteKeptCopy((folder / "deleted.bin"), fd.get(), info).Written());
    EXPECT_TRUE(KeptCopiesOf(elsewhere).empty());
  }
  // A copy cut short is no whole list.
  ASSERT_EQ(::truncate(kept.front().c_str(), 1000), 0);
  EXPECT_TRUE(KeptCopiesOf(list).empty());
}

// The next save of the file that completes ends its copies, whether it
// writes into the file or replaces it.
TEST_F(KeptCopies, ACompletedSaveEndsTheCopiesOfItsFile) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "written into");
    const std::string list = LinkedList(replaced ? "replaced.bin" : "linked.bin");
    CutOffSave(list);
    ASSERT_EQ(KeptCopiesOf(list).size(), 1u);
    if (replaced) fs::remove(list + ".other");
    const FileWriteResult saved = SaveFile(list, kNew);
    ASSERT_TRUE(saved.Written()) << saved.error;
    EXPECT_EQ(saved.way, replaced ? SaveWay::Replaced : SaveWay::WrittenInPlace);
    EXPECT_TRUE(KeptCopiesOf(list).empty());
    EXPECT_TRUE(KeptNames().empty());
  }
}

// A save killed while its copy was written leaves it under a name nobody
// is told of; the next save clears it, and whatever a save killed leaves
// of a copy, but nothing that another process still writes, nor a file of
// the user's own.
TEST_F(KeptCopies, WhatKilledSavesLeftIsClearedAndNothingElse) {
  const std::string list = LinkedList();
  for (const SaveStep step : {SaveStep::KeptCopyPartCopied, SaveStep::KeptCopyFlushed}) {
    const pid_t child = ::fork();
    if (child == 0) {
      SetSaveStepHook([&](SaveStep reached) {
        if (reached == step) ::raise(SIGKILL);
      });
      SaveFile(list, kNew);
      ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(KeptCopiesOf(list).empty());
    // The half-written copy of this kill, and its path file; the earlier
    // kill's went with this save.
    const std::vector<std::string> names = KeptNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names[0].ends_with(".bin.partial"));
    EXPECT_TRUE(names[1].ends_with(".path"));
  }
  const std::string kept = KeptCopyFolder();
  const std::string running = "1-2-00000000000000000001-" + std::to_string(::getppid()) + ".bin.partial";
  for (const std::string& name : {running, std::string("notes.txt"), std::string("1-2-1-999999999.bin.partial")})
    listbuilder::WriteFile(kept + "/" + name, ByteStream(3, 3));
  ASSERT_TRUE(SaveFile(list, kNew).Written());
  EXPECT_EQ(KeptNames(), (std::vector<std::string>{running, "1-2-1-999999999.bin.partial", "notes.txt"}));
}

// A copy whose file is gone is told of to nobody: the next save removes it
// once it is a month old. A copy of a file still there stays, whatever its
// age, until a save of that file completes.
TEST_F(KeptCopies, ACopyOfAFileThatIsGoneEndsWhenItIsOld) {
  const std::string list = LinkedList(), other = LinkedList("other.bin");
  CutOffSave(other);
  ASSERT_EQ(KeptNames().size(), 2u);
  struct stat info {};
  ASSERT_EQ(::stat(other.c_str(), &info), 0);
  const auto monthsAgo = std::chrono::system_clock::now() - std::chrono::hours(24 * 31);
  const std::int64_t made = std::chrono::duration_cast<std::chrono::nanoseconds>(monthsAgo.time_since_epoch()).count();
  const KeptCopyName gone{1, 2, made, 999999999},
      stillThere{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino), made, 999999999};
  const std::string kept = KeptCopyFolder() + "/";
  for (const auto& [name, takenAt] : {std::pair{gone, folder / "gone.bin"}, std::pair{stillThere, other}}) {
    listbuilder::WriteFile(kept + name.Name(KeptFileKind::Copy), kOld);
    std::ofstream(kept + name.Name(KeptFileKind::Path)) << takenAt;
  }
  ASSERT_TRUE(SaveFile(list, kNew).Written());
  const std::vector<std::string> names = KeptNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), gone.Name(KeptFileKind::Copy)), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), gone.Name(KeptFileKind::Path)), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), stillThere.Name(KeptFileKind::Copy)), 1);
  EXPECT_EQ(KeptCopiesOf(other).size(), 2u);
}

// The file is compared as the last step before the first byte is written,
// after its copy is kept: another list written into it then is found, and
// left as it is, whether the save expects a content or not.
TEST_F(KeptCopies, TheFileIsComparedJustBeforeTheWrite) {
  for (const bool expecting : {true, false}) {
    SCOPED_TRACE(expecting ? "expecting the old list" : "expecting nothing");
    const std::string list = LinkedList(expecting ? "expecting.bin" : "any.bin");
    const FileContent old{{}, kOld};
    SetSaveStepHook([&](SaveStep step) {
      if (step == SaveStep::KeptCopyWritten) listbuilder::WriteFile(list, kOther);
    });
    const FileWriteResult result = SaveFile(list, kNew, expecting ? &old : nullptr);
    SetSaveStepHook({});
    EXPECT_EQ(result.status, FileWriteStatus::ChangedOnDisk);
    EXPECT_EQ(result.found.bytes, kOther);
    EXPECT_EQ(ReadBytes(list), kOther);
    EXPECT_TRUE(KeptNames().empty());
  }
}

// A write whose read-back finds another's list is not undone over it: the
// file keeps what the other wrote, and the copy of the old list stays.
TEST_F(KeptCopies, AnUndoNeverWritesOverWhatAnotherWrote) {
  const std::string list = LinkedList();
  SetSaveStepHook([&](SaveStep step) {
    if (step == SaveStep::NewContentWritten) listbuilder::WriteFile(list, kOther);
  });
  const FileWriteResult result = SaveFile(list, kNew);
  SetSaveStepHook({});
  EXPECT_EQ(result.status, FileWriteStatus::NotUndone);
  EXPECT_EQ(ReadBytes(list), kOther);
  ASSERT_FALSE(result.keptCopy.empty());
  EXPECT_EQ(ReadBytes(result.keptCopy), kOld);
}

// An undone write whose copy cannot be removed says so: the file holds the
// old list again, and the copy is named.
TEST_F(KeptCopies, AnUndoneWriteWhoseCopyStaysSaysSo) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root marks folders append-only";
  const std::string list = LinkedList();
  // The disk fills up once the copy is kept, and the copies' folder keeps
  // its names once the write failed.
  std::optional<listtesting::FileSizeLimit> full;
  std::optional<testsupport::AppendOnlyFolder> keepsItsNames;
  SetSaveStepHook([&](SaveStep step) {
    if (step == SaveStep::KeptCopyWritten) full.emplace(kListFileSize / 2);
    if (step != SaveStep::Undoing) return;
    full.reset();
    keepsItsNames.emplace(KeptCopyFolder());
  });
  const FileWriteResult result = SaveFile(list, kNew);
  SetSaveStepHook({});
  full.reset();
  const bool made = keepsItsNames && keepsItsNames->made();
  keepsItsNames.reset();
  if (!made) GTEST_SKIP() << "no folder flags here";
  EXPECT_EQ(result.status, FileWriteStatus::UndoneCopyLeft);
  EXPECT_EQ(result.errorNumber, EFBIG);
  EXPECT_EQ(ReadBytes(list), kOld);
  ASSERT_FALSE(result.keptCopy.empty());
  EXPECT_EQ(ReadBytes(result.keptCopy), kOld);
}

// This process's size of address space, from the system's own account.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with("VmSize:")) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
  return 0;
}

// A save over a large file holds little of it in memory: a child that may
// not grow its address space by as much as the file saves over it, into
// it (its copy streamed in parts, its holes kept) and, expecting a list,
// finds it is none without reading it.
TEST_F(KeptCopies, ASaveOverALargeFileHoldsLittleOfIt) {
  constexpr off_t kLarge = 256 << 20;
  constexpr rlim_t kRoom = 96 << 20;
  const std::string large = folder / "large.bin";
  {
    const FileDescriptor fd(::open(large.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_EQ(::ftruncate(fd.get(), kLarge), 0);
    for (const off_t at : {off_t{0}, kLarge / 2, kLarge - 3}) ASSERT_EQ(::pwrite(fd.get(), "abc", 3, at), 3);
  }
  ASSERT_EQ(::link(large.c_str(), (large + ".other").c_str()), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit room{AddressSpaceInUse() + kRoom, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &room) != 0) ::_exit(2);
    const FileContent aList{{}, kOld};
    const FileWriteResult refused = SaveFile(large, kNew, &aList);
    if (refused.status != FileWriteStatus::ChangedOnDisk || refused.found.bytes) ::_exit(3);
    bool copyWhole = false;
    SetSaveStepHook([&](SaveStep step) {
      if (step != SaveStep::KeptCopyWritten) return;
      const std::vector<std::string> names = TempFolder::NamesOf(KeptCopyFolder());
      for (const std::string& name : names) {
        if (!name.ends_with(".bin")) continue;
        const FileDescriptor copy(::open((KeptCopyFolder() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC));
        struct stat info {};
        char bytes[3] = {};
        copyWhole = ::fstat(copy.get(), &info) == 0 && info.st_size == kLarge && info.st_blocks * 512 < kLarge / 2 &&
                    ::pread(copy.get(), bytes, 3, kLarge / 2) == 3 && std::string(bytes, 3) == "abc";
      }
    });
    const FileWriteResult saved = SaveFile(large, kNew);
    ::_exit(saved.Written() && copyWhole ? 0 : 4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the save died, most likely out of memory";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(large), kNew);
  EXPECT_TRUE(KeptNames().empty());
}

// The saving user's home from the password database; none when it has no
// folder of the user's own there.
std::optional<fs::path> OwnHome() {
  const passwd* entry = ::getpwuid(::geteuid());
  struct stat info {};
  if (!entry || ::stat(entry->pw_dir, &info) != 0 || info.st_uid != ::geteuid()) return std::nullopt;
  return fs::path(entry->pw_dir);
}

// Removes again, when it goes, those of `folders` (outermost first) that
// did not exist when it was made and are empty by then.
class FoldersMadeForTest {
 public:
  explicit FoldersMadeForTest(std::vector<fs::path> folders) {
    for (fs::path& folder : folders)
      if (!fs::exists(folder)) made_.push_back(std::move(folder));
  }
  FoldersMadeForTest(const FoldersMadeForTest&) = delete;
  FoldersMadeForTest& operator=(const FoldersMadeForTest&) = delete;
  ~FoldersMadeForTest() {
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) ::rmdir(folder->c_str());
  }

 private:
  std::vector<fs::path> made_;
};

// Root with another user's HOME, or state folder (su without "-"): the
// copies go into root's own home from the password database, and nothing
// is made in the other's.
TEST_F(KeptCopies, RootWithAnotherUsersHomeMakesNothingThere) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root can hand a home to another user";
  const std::optional<fs::path> home = OwnHome();
  if (!home) GTEST_SKIP() << "root has no home of its own in the password database here";
  const fs::path state = *home / ".local" / "state";
  const FoldersMadeForTest made({*home / ".local", state, state / "darevi", state / "darevi" / "kept"});
  TempFolder otherHome;
  fs::create_directory(otherHome.path() / "state");
  testsupport::HandToOrdinaryUser(otherHome.path());
  const std::string list = LinkedList();
  for (const bool otherState : {false, true}) {
    SCOPED_TRACE(otherState ? "another user's state folder" : "another user's home");
    const EnvironmentForTest homeVariable("HOME", otherHome.path().string());
    const EnvironmentForTest stateVariable(
        "XDG_STATE_HOME",
        otherState ? std::optional<std::string>((otherHome.path() / "state").string()) : std::nullopt);
    EXPECT_EQ(KeptCopyFolder(), (state / "darevi" / "kept").string());
    const FileWriteResult saved = SaveFile(list, otherState ? kOld : kNew);
    EXPECT_TRUE(saved.Written()) << saved.error;
    EXPECT_EQ(saved.way, SaveWay::WrittenInPlace);
    EXPECT_EQ(otherHome.Names(), std::vector<std::string>{"state"});
    EXPECT_TRUE(TempFolder::NamesOf(otherHome.path() / "state").empty());
  }
}

// A folder for the copies that is another's, or that others may write, is
// refused before anything is written: whoever may write it could remove
// the one whole copy of a list.
TEST_F(KeptCopies, AFolderOfAnothersOrThatOthersMayWriteIsRefused) {
  const KeptFolder prepared = PrepareKeptCopyFolder();
  ASSERT_TRUE(prepared.Ready()) << prepared.error;
  const fs::path kept = prepared.path, program = kept.parent_path();
  const std::string list = LinkedList();
  struct Case {
    const char* what;
    fs::path folder;
    mode_t mode;
    uid_t owner;
  };
  const Case cases[] = {{"the copies' folder open to all", kept, 0777, ::geteuid()},
                        {"the program's folder writable by its group", program, 0770, ::geteuid()},
                        {"the program's folder another user's", program, 0700, testsupport::kOrdinaryUid}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.owner != ::geteuid() && !testsupport::RunsAsRoot()) continue;  // only root hands folders over
    ASSERT_EQ(::chmod(c.folder.c_str(), c.mode), 0);
    ASSERT_EQ(::chown(c.folder.c_str(), c.owner, static_cast<gid_t>(-1)), 0);
    const FileWriteResult result = SaveFile(list, kNew);
    ASSERT_EQ(::chown(c.folder.c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(c.folder.c_str(), 0700), 0);
    EXPECT_EQ(result.status, FileWriteStatus::KeptCopyFolderNotPrivate);
    EXPECT_EQ(result.keptCopyFolder, kept.string());
    EXPECT_EQ(ReadBytes(list), kOld);
  }
}

// A user with no state folder and no home anywhere: the save says there is
// no folder for the copies, and names none.
TEST_F(KeptCopies, WithNoStateFolderAndNoHomeTheSaveSaysSo) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "a user without a home in the password database is tried as root";
  const std::string list = LinkedList();
  testsupport::HandToOrdinaryUser(folder.path());
  const testsupport::OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    ::unsetenv("HOME");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(KeptCopyFolder(), "");
    const FileWriteResult result = SaveFile(list, kNew);
    EXPECT_EQ(result.status, FileWriteStatus::NoKeptCopyFolder);
    EXPECT_EQ(result.keptCopyFolder, "");
  });
  if (run == testsupport::OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, testsupport::OrdinaryRun::Passed);
  EXPECT_EQ(ReadBytes(list), kOld);
}

}  // namespace
}  // namespace listcore
