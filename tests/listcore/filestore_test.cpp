#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <iterator>
#include <utility>

#include "listcore/filestore.h"
#include "listcore/savesteps.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/listbuilder.h"
#include "tests/support/ordinaryuser.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;
using listtesting::ReadBytes;
using testsupport::OrdinaryRun;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

// A folder's modification time set back to a fixed past day: a name created
// or removed in it later shows as a change.
constexpr time_t kUntouchedTime = 1000000000;
void MarkUntouched(const fs::path& folder) {
  const timespec times[2] = {{kUntouchedTime, 0}, {kUntouchedTime, 0}};
  ::utimensat(AT_FDCWD, folder.c_str(), times, 0);
}
bool Untouched(const fs::path& folder) { return StatOf(folder).st_mtim.tv_sec == kUntouchedTime; }

// A socket bound to `path`; the descriptor stays open while it lives.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  ~BoundSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

TEST(FileStore, ReadsOnlyAFileOfAnAcceptedSize) {
  listtesting::TempFolder folder;
  listbuilder::WriteFile(folder / "ten", ByteStream(10, 7));

  const FileReadResult read = ReadFileOfSize(folder / "ten", {4, 10});
  EXPECT_EQ(read.status, FileReadStatus::Read);
  EXPECT_EQ(read.bytes, ByteStream(10, 7));

  const FileReadResult wrong = ReadFileOfSize(folder / "ten", {9, 11});
  EXPECT_EQ(wrong.status, FileReadStatus::WrongSize);
  EXPECT_TRUE(wrong.bytes.empty());

  const std::pair<std::string, int> unreadables[] = {{folder / "missing", ENOENT}, {folder.path().string(), EISDIR}};
  for (const auto& [path, errorNumber] : unreadables) {
    const FileReadResult unreadable = ReadFileOfSize(path, {10});
    EXPECT_EQ(unreadable.status, FileReadStatus::CannotRead);
    EXPECT_NE(unreadable.error.find(path), std::string::npos) << unreadable.error;
    EXPECT_EQ(unreadable.errorNumber, errorNumber) << path;
  }
}

// A named pipe or a device in the open dialog is refused at once as no
// regular file: opening a pipe for reading would wait for a writer that
// never comes, and opening a device may act on it.
TEST(FileStore, APipeOrADeviceIsRefusedAsNoRegularFile) {
  listtesting::TempFolder folder;
  const std::string pipe = folder / "pipe.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", folder / "device.bin");
  for (const std::string& path : {pipe, std::string("/dev/null"), folder / "device.bin"}) {
    SCOPED_TRACE(path);
    auto read = std::async(std::launch::async, [&] { return ReadFileOfSize(path, {10}); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read waits for a writer";
      ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets it go
    }
    const FileReadResult result = read.get();
    EXPECT_EQ(result.status, FileReadStatus::NotRegularFile);
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST(FileStore, ReplacingKeepsTheOldFilesPermissions) {
  listtesting::TempFolder folder;
  listbuilder::WriteFile(folder / "list.bin", ByteStream(100, 1));
  ::chmod((folder / "list.bin").c_str(), 0640);

  EXPECT_EQ(SaveFile(folder / "list.bin", ByteStream(50, 2)).error, "");
  EXPECT_EQ(ReadBytes(folder / "list.bin"), ByteStream(50, 2));
  EXPECT_EQ(ModeOf(folder / "list.bin"), 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"list.bin"});
}

// A save that found no file does not overwrite one another save made at
// the name while it wrote its own: it finds it, and leaves it as it is.
TEST(FileStore, ANewFileDoesNotReplaceOneMadeMeanwhile) {
  listtesting::TempFolder folder;
  const std::string list = folder / "new.bin";
  SetSaveStepHook([&](SaveStep step) {
    if (step == SaveStep::PendingWritten) listbuilder::WriteFile(list, ByteStream(10, 1));
  });
  const FileWriteResult result = SaveFile(list, ByteStream(20, 2));
  SetSaveStepHook({});
  EXPECT_EQ(result.status, FileWriteStatus::ChangedOnDisk);
  EXPECT_EQ(result.found.bytes, ByteStream(10, 1));
  EXPECT_EQ(ReadBytes(list), ByteStream(10, 1));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"new.bin"});
}

TEST(FileStore, ReplacingThroughALinkReplacesTheFileItNames) {
  listtesting::TempFolder folder;
  std::filesystem::create_directory(folder / "lists");
  listbuilder::WriteFile(folder / "lists/real.bin", ByteStream(10, 1));
  std::filesystem::create_symlink("lists/real.bin", folder / "link.bin");

  EXPECT_EQ(SaveFile(folder / "link.bin", ByteStream(20, 3)).error, "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.bin"));
  EXPECT_EQ(ReadBytes(folder / "lists/real.bin"), ByteStream(20, 3));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.bin", "lists"}));
}

// A link whose file does not exist yet is saved through as a live one is:
// the file it names is created and the link stays. Where that file cannot
// be, the save fails, names where the link leads (for a circle of links,
// where its first link leads), and changes nothing.
TEST(FileStore, ReplacingThroughADanglingLinkCreatesTheFileItNames) {
  listtesting::TempFolder folder;
  std::filesystem::create_directory(folder / "lists");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it holds; the first is saved over
    std::string target;                                      // where the save writes, or would
    int errorNumber = 0;                                     // none: the save writes the target
  };
  const Case cases[] = {
      {"to a new file", {{"new.bin", "lists/new.bin"}}, "lists/new.bin"},
      {"by an absolute path", {{"absolute.bin", folder / "lists/absolute.bin"}}, "lists/absolute.bin"},
      {"through a second dangling link",
       {{"first.bin", "second.bin"}, {"second.bin", "lists/chain.bin"}},
       "lists/chain.bin"},
      {"into a missing folder", {{"lost.bin", "gone/lost.bin"}}, "gone/lost.bin", ENOENT},
      {"in a circle", {{"ring1.bin", "ring2.bin"}, {"ring2.bin", "ring1.bin"}}, "ring2.bin", ELOOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, holds] : c.links) std::filesystem::create_symlink(holds, folder / name);
    const std::vector<std::string> before = folder.Names();
    const std::string saved = folder / c.links.front().first;

    const FileWriteResult result = SaveFile(saved, ByteStream(30, 4));
    for (const auto& [name, holds] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
      EXPECT_EQ(std::filesystem::read_symlink(folder / name), holds) << name;
    }
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(result.target, folder / c.target);
    EXPECT_EQ(result.errorNumber, c.errorNumber) << result.error;
    if (c.errorNumber == 0) {
      EXPECT_EQ(ReadBytes(folder / c.target), ByteStream(30, 4));
      std::filesystem::remove(folder / c.target);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "lists"));
  }
}

// A save writes only over a regular file: a pipe, a socket or a device
// node, named or at the end of a chain of links, is refused before anything
// is created or removed beside it, and stays what it was.
TEST(FileStore, ASaveRefusesWhatIsNoRegularFileAndTouchesNothing) {
  listtesting::TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "pipe.bin").c_str(), 0600), 0);
  const BoundSocket socket(folder / "socket.bin");
  ASSERT_TRUE(socket.bound());
  fs::create_symlink("pipe.bin", folder / "link.bin");
  fs::create_symlink("link.bin", folder / "chain.bin");
  struct Case {
    const char* saved;
    const char* node;  // what stands at the end of the links
    mode_t kind;
  };
  std::vector<Case> cases = {{"pipe.bin", "pipe.bin", S_IFIFO},
                             {"socket.bin", "socket.bin", S_IFSOCK},
                             {"link.bin", "pipe.bin", S_IFIFO},
                             {"chain.bin", "pipe.bin", S_IFIFO}};
  // A device node of our own, as /dev/null is; only root may make one.
  if (::mknod((folder / "device.bin").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
    fs::create_symlink(folder / "device.bin", folder / "devicelink.bin");
    cases.push_back({"device.bin", "device.bin", S_IFCHR});
    cases.push_back({"devicelink.bin", "device.bin", S_IFCHR});
  }
  const std::vector<std::string> names = folder.Names();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    MarkUntouched(folder.path());
    const FileWriteResult result = SaveFile(folder / c.saved, ByteStream(30, 4));
    EXPECT_EQ(result.status, FileWriteStatus::NotRegularFile);
    EXPECT_EQ(result.target, folder / c.node);
    EXPECT_EQ(StatOf(folder / c.node).st_mode & S_IFMT, c.kind);
    EXPECT_EQ(folder.Names(), names);
    EXPECT_TRUE(Untouched(folder.path()));
  }
}

// A file the user may not write was protected on purpose: a save refuses
// it, also through a link, and leaves it and its folder as they were. A
// save under another name still works.
TEST(FileStore, ASaveRefusesAFileTheUserMayNotWrite) {
  listtesting::TempFolder folder;
  listbuilder::WriteFile(folder / "protected.bin", ByteStream(10, 1));
  ::chmod((folder / "protected.bin").c_str(), 0444);
  fs::create_symlink("protected.bin", folder / "link.bin");
  testsupport::HandToOrdinaryUser(folder.path());

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    for (const char* saved : {"protected.bin", "link.bin"}) {
      SCOPED_TRACE(saved);
      MarkUntouched(folder.path());
      const FileWriteResult result = SaveFile(folder / saved, ByteStream(20, 2));
      EXPECT_EQ(result.status, FileWriteStatus::WriteProtected);
      EXPECT_EQ(result.errorNumber, EACCES);
      EXPECT_EQ(result.target, folder / "protected.bin");
      EXPECT_TRUE(Untouched(folder.path()));
    }
    EXPECT_TRUE(SaveFile(folder / "copy.bin", ByteStream(20, 2)).Written());
  });
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(ReadBytes(folder / "protected.bin"), ByteStream(10, 1));
  EXPECT_EQ(ReadBytes(folder / "copy.bin"), ByteStream(20, 2));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"copy.bin", "link.bin", "protected.bin"}));
}

TEST(FileStore, RootKeepsRootsRightsOverAWriteProtectedFile) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "root's rights are tried as root only";
  listtesting::TempFolder folder;
  listbuilder::WriteFile(folder / "protected.bin", ByteStream(10, 1));
  ::chmod((folder / "protected.bin").c_str(), 0444);

  EXPECT_TRUE(SaveFile(folder / "protected.bin", ByteStream(20, 2)).Written());
  EXPECT_EQ(ReadBytes(folder / "protected.bin"), ByteStream(20, 2));
  EXPECT_EQ(ModeOf(folder / "protected.bin"), 0444u);
}

// Root saving over another user's file replaces it with one that is that
// user's, with its group and mode: the set-user-ID and set-group-ID bits
// included, which a change of owner after the mode would clear (for a mode
// with the group's execute bit, root's too).
TEST(FileStore, ASaveByRootKeepsTheFilesOwnerGroupAndMode) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root saves over another user's file";
  listtesting::TempFolder folder;
  for (const mode_t mode : {0640u, 02640u, 06755u, 02775u}) {
    SCOPED_TRACE(mode);
    listbuilder::WriteFile(folder / "theirs.bin", ByteStream(10, 1));
    ASSERT_EQ(::chown((folder / "theirs.bin").c_str(), testsupport::kOrdinaryUid, testsupport::kOrdinaryGid), 0);
    ASSERT_EQ(::chmod((folder / "theirs.bin").c_str(), mode), 0);

    const FileWriteResult result = SaveFile(folder / "theirs.bin", ByteStream(20, 2));
    EXPECT_TRUE(result.Written());
    EXPECT_EQ(result.way, SaveWay::Replaced);
    const struct stat saved = StatOf(folder / "theirs.bin");
    EXPECT_EQ(saved.st_uid, testsupport::kOrdinaryUid);
    EXPECT_EQ(saved.st_gid, testsupport::kOrdinaryGid);
    EXPECT_EQ(saved.st_mode & 07777, mode);
    EXPECT_EQ(ReadBytes(folder / "theirs.bin"), ByteStream(20, 2));
  }
}

// The longest names the folder takes, in letters of one byte or of two,
// and the longest path the system takes: what can be opened can be saved
// back under its own name, with nothing left behind.
TEST(FileStore, ASaveWorksForTheLongestNamesAndPaths) {
  listtesting::TempFolder folder;
  const auto nameMax = static_cast<std::size_t>(::pathconf(folder.path().c_str(), _PC_NAME_MAX));
  const auto pathMax = static_cast<std::size_t>(::pathconf(folder.path().c_str(), _PC_PATH_MAX));
  std::string polish;
  while (polish.size() < 240) polish += "ł";  // 120 letters
  std::vector<std::string> paths;
  for (const std::string& name : {std::string(nameMax, 'n'), std::string(nameMax - 10, 'm'), polish,
                                  polish + std::string(nameMax - 240, 'z'), std::string(nameMax - 30, 'k')})
    paths.push_back(folder / name);
  // A path of the longest length a name can have: folders deep enough that
  // the file's name reaches it.
  std::string deep = folder.path().string();
  while (pathMax - 1 - deep.size() - 1 > nameMax) {
    const std::size_t folderName = std::clamp<std::size_t>(pathMax - 1 - deep.size() - 1 - nameMax - 1, 1, 200);
    deep.append(1, '/').append(folderName, 'd');
  }
  paths.push_back(deep + "/" + std::string(pathMax - 1 - deep.size() - 1, 'f'));
  ASSERT_EQ(paths.back().size(), pathMax - 1);

  for (const std::string& path : paths) {
    SCOPED_TRACE(path.size());
    fs::create_directories(fs::path(path).parent_path());
    listbuilder::WriteFile(path, ByteStream(10, 1));
    const FileWriteResult result = SaveFile(path, ByteStream(20, 2));
    EXPECT_TRUE(result.Written()) << result.error;
    EXPECT_EQ(ReadBytes(path), ByteStream(20, 2));
    const auto names = fs::directory_iterator(fs::path(path).parent_path());
    EXPECT_EQ(std::distance(fs::begin(names), fs::end(names)), 1);
    fs::remove(path);
  }
}

// What a save of `target` killed halfway leaves behind: its hidden new file,
// of a process that has ended, no longer locked.
void LeaveAKilledSave(const std::string& target) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The write past the limit kills the save with SIGXFSZ, leaving no core.
    const rlimit noCore{0, 0}, small{1000, RLIM_INFINITY};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    SaveFile(target, ByteStream(5000, 6));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed while writing";
}

// Long names leave little room for the hidden file's name, yet a save still
// removes what killed saves of its own file left behind, and only that:
// not those of a file whose long name (in letters of two bytes) starts
// alike, nor one held locked.
TEST(FileStore, ASaveOfALongNameRemovesOnlyItsOwnLeftovers) {
  listtesting::TempFolder folder;
  const auto nameMax = static_cast<std::size_t>(::pathconf(folder.path().c_str(), _PC_NAME_MAX));
  std::string common = nameMax % 2 == 0 ? "" : "a";
  while (common.size() < nameMax - 12) common += "ż";
  const std::string one = common + "-one.bin", two = common + "-two.bin";
  for (const std::string& name : {one, two}) listbuilder::WriteFile(folder / name, ByteStream(10, 1));
  // The names a killed save of `target` adds to the folder.
  const auto leftoverOf = [&](const std::string& target) {
    const std::vector<std::string> before = folder.Names();
    LeaveAKilledSave(folder / target);
    std::vector<std::string> added;
    for (const std::string& name : folder.Names())
      if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
    EXPECT_EQ(added.size(), 1u) << target;
    return added.empty() ? std::string() : added.front();
  };
  const std::string ofOne = leftoverOf(one), heldOfOne = leftoverOf(one), ofTwo = leftoverOf(two);
  ASSERT_FALSE(::testing::Test::HasFailure());
  const int held = ::open((folder / heldOfOne).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_TRUE(SaveFile(folder / one, ByteStream(20, 2)).Written());
  std::vector<std::string> expected = {heldOfOne, ofTwo, one, two};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);

  EXPECT_TRUE(SaveFile(folder / two, ByteStream(20, 2)).Written());
  ::close(held);
  expected.erase(std::find(expected.begin(), expected.end(), ofTwo));
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_EQ(ReadBytes(folder / two), ByteStream(20, 2));
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Marks `path` as a save's new file is marked; false where the file system
// takes no such mark.
bool MarkAsPending(const std::string& path) { return ::setxattr(path.c_str(), "user.darevi.saving", "", 0, 0) == 0; }

// A save killed before its rename leaves its hidden new file behind; the
// next save of that file removes it, and nothing a running save may be
// writing, nor anything else: not a user's own file that is only named
// like one.
TEST(FileStore, ASaveRemovesTheLeftoversOfEndedSavesOfItsFile) {
  listtesting::TempFolder folder;
  std::filesystem::create_directory(folder / "outside");
  listbuilder::WriteFile(folder / "outside/kept.bin", ByteStream(5, 5));
  listbuilder::WriteFile(folder / "list.bin", ByteStream(10, 1));
  const std::string ended = std::to_string(EndedProcess()), running = std::to_string(::getpid());

  const std::vector<std::string> removed = {".list.bin.saving-" + ended + "-0", ".list.bin.saving-" + ended + "-12"};
  for (const std::string& name : removed) {
    listbuilder::WriteFile(folder / name, ByteStream(262144, 9));
    if (!MarkAsPending(folder / name)) GTEST_SKIP() << "the file system takes no user attributes here";
  }
  std::vector<std::string> kept = {
      ".list.bin.saving-" + running + "-0",  // a save of a running program
      ".list.bin.saving-" + ended + "-1",    // held locked: a save in another machine sharing the folder
      ".other.bin.saving-" + ended + "-0",   // another file's
      ".list.bin.saving-" + ended + "-0x",   // none of ours
      ".list.bin.saving-" + ended,           // none of ours
      "list.bin.saving-" + ended + "-0",     // none of ours
  };
  for (const std::string& name : kept) {
    listbuilder::WriteFile(folder / name, ByteStream(7, 7));
    MarkAsPending(folder / name);
  }
  // The user's own file, named as a save's would be.
  const std::string usersOwn = ".list.bin.saving-" + ended + "-5";
  listbuilder::WriteFile(folder / usersOwn, ByteStream(262144, 9));
  kept.push_back(usersOwn);
  const int held = ::open((folder / kept[1]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Names of the pattern that are no files of ours are neither followed nor removed.
  const std::string link = ".list.bin.saving-" + ended + "-2", pipe = ".list.bin.saving-" + ended + "-3",
                    subfolder = ".list.bin.saving-" + ended + "-4";
  std::filesystem::create_symlink("outside/kept.bin", folder / link);
  ASSERT_EQ(::mkfifo((folder / pipe).c_str(), 0600), 0);
  std::filesystem::create_directory(folder / subfolder);
  kept.insert(kept.end(), {link, pipe, subfolder, "list.bin", "outside"});

  EXPECT_EQ(SaveFile(folder / "list.bin", ByteStream(20, 2)).error, "");
  ::close(held);
  EXPECT_EQ(ReadBytes(folder / "list.bin"), ByteStream(20, 2));
  EXPECT_EQ(ReadBytes(folder / "outside/kept.bin"), ByteStream(5, 5));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Names(), kept);
}

}  // namespace
}  // namespace listcore
