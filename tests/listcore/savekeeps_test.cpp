// A save over an existing file keeps what the file carries besides its
// bytes (access list, extended attributes, other names, owner), also in
// folders where no new file can take its place: it then writes into the
// file itself, and a kill at any step leaves every name whole or a whole
// copy of the old content kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "listcore/filestore.h"
#include "listcore/keptcopies.h"
#include "listcore/keptcopyfolder.h"
#include "listcore/savesteps.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/fileplaces.h"
#include "tests/support/listbuilder.h"
#include "tests/support/ordinaryuser.h"

namespace listcore {
namespace {

namespace fs = std::filesystem;
using listtesting::ReadBytes;
using testsupport::OrdinaryRun;

struct stat StatOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info;
}

// Two whole lists: a kept copy is told of only when it holds one.
const ByteStream kOld = listbuilder::Build(listbuilder::SampleList(12)).file,
                 kNew = listbuilder::Build(listbuilder::SampleList(3)).file;

class SaveKeeps : public ::testing::Test {
 protected:
  void TearDown() override { SetSaveStepHook({}); }

  listtesting::TempFolder folder, state;
  testsupport::StateHomeForTest stateHome{state.path().string()};
};

// An access list (a named user may write; the group, through the mask, may
// not) and a user's attribute: after the save both are there as they were,
// and so are the owner and the mode, whose group bits an access list makes
// its mask.
TEST_F(SaveKeeps, TheAccessListAndTheAttributesStay) {
  const std::string list = folder / "list.bin";
  listbuilder::WriteFile(list, kOld);
  ::chmod(list.c_str(), 0640);
  using namespace testsupport;
  const std::vector<char> access =
      AccessListValue({{AclUserObj, 6}, {AclUser, 6, 65534}, {AclGroupObj, 4}, {AclMask, 6}, {AclOther, 0}});
  if (::setxattr(list.c_str(), "system.posix_acl_access", access.data(), access.size(), 0) != 0 ||
      ::setxattr(list.c_str(), "user.comment", "keep", 4, 0) != 0)
    GTEST_SKIP() << "the file system takes no access lists or attributes here";
  const mode_t mode = StatOf(list).st_mode & 07777;

  const FileWriteResult result = SaveFile(list, kNew);
  ASSERT_TRUE(result.Written()) << result.error;
  EXPECT_EQ(ReadBytes(list), kNew);
  EXPECT_EQ(AttributeOf(list, "system.posix_acl_access"), access);
  EXPECT_EQ(AttributeOf(list, "user.comment"), std::vector<char>({'k', 'e', 'e', 'p'}));
  EXPECT_EQ(StatOf(list).st_mode & 07777, mode);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"list.bin"});
}

// A folder's default access list goes to every new file made in it; a file
// that had no access list has none after the save either.
TEST_F(SaveKeeps, AFolderDefaultAccessListIsNotAddedToTheFile) {
  const std::string list = folder / "list.bin";
  listbuilder::WriteFile(list, kOld);
  ::chmod(list.c_str(), 0644);
  using namespace testsupport;
  const std::vector<char> defaults =
      AccessListValue({{AclUserObj, 7}, {AclUser, 7, 65534}, {AclGroupObj, 7}, {AclMask, 7}, {AclOther, 7}});
  if (::setxattr(folder.path().c_str(), "system.posix_acl_default", defaults.data(), defaults.size(), 0) != 0)
    GTEST_SKIP() << "the file system takes no access lists here";

  ASSERT_TRUE(SaveFile(list, kNew).Written());
  EXPECT_EQ(AttributeOf(list, "system.posix_acl_access"), std::nullopt);
  EXPECT_EQ(StatOf(list).st_mode & 07777, 0644u);
}

// A file of several names is written into, so every name holds the new
// content, and it stays one file.
TEST_F(SaveKeeps, EveryNameOfTheFileHoldsTheSavedContent) {
  const std::string list = folder / "list.bin", copy = folder / "copy.bin";
  listbuilder::WriteFile(list, kOld);
  ASSERT_EQ(::link(list.c_str(), copy.c_str()), 0);
  const ino_t inode = StatOf(list).st_ino;

  const FileWriteResult result = SaveFile(list, kNew);
  ASSERT_TRUE(result.Written()) << result.error;
  EXPECT_EQ(result.way, SaveWay::WrittenInPlace);
  EXPECT_EQ(ReadBytes(list), kNew);
  EXPECT_EQ(ReadBytes(copy), kNew);
  EXPECT_EQ(StatOf(list).st_ino, inode);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"copy.bin", "list.bin"}));
  EXPECT_TRUE(KeptCopiesOf(list).empty());
}

// An ordinary user saving a file of another user that they may write (in
// a shared folder, a sticky one, or one open to all) leaves it that user's.
TEST_F(SaveKeeps, AnotherUsersFileStaysTheirs) {
  constexpr uid_t kOwner = 4242;
  constexpr gid_t kGroup = 4343;
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root can hand files to other users";
  ::chmod(folder.path().c_str(), 0755);
  struct Case {
    const char* what;
    mode_t folderMode, fileMode;
    gid_t fileGroup;
  };
  const Case cases[] = {
      {"a group-writable file in a shared folder", 02775, 0664, testsupport::kOrdinaryGid},
      {"a file open to all in a folder open to all", 0777, 0666, kGroup},
      {"a file open to all in a sticky folder", 01777, 0666, kGroup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shared = folder / "shared", list = shared + "/list.bin";
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), kOwner, c.fileGroup), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    listbuilder::WriteFile(list, kOld);
    ASSERT_EQ(::chown(list.c_str(), kOwner, c.fileGroup), 0);
    ASSERT_EQ(::chmod(list.c_str(), c.fileMode), 0);

    const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
      const FileWriteResult result = SaveFile(list, kNew);
      EXPECT_TRUE(result.Written()) << result.error;
    });
    if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
    EXPECT_EQ(run, OrdinaryRun::Passed);
    EXPECT_EQ(ReadBytes(list), kNew);
    EXPECT_EQ(StatOf(list).st_uid, kOwner);
    EXPECT_EQ(StatOf(list).st_gid, c.fileGroup);
    EXPECT_EQ(StatOf(list).st_mode & 07777, c.fileMode);
    EXPECT_EQ(listtesting::TempFolder::NamesOf(shared), std::vector<std::string>{"list.bin"});
    fs::remove_all(shared);
  }
}

// The user's own file in a folder they may not write: saved into the file.
// A new file there cannot be made: the save says the folder is why.
TEST_F(SaveKeeps, AFolderTheUserMayNotWrite) {
  const std::string locked = folder / "locked", list = locked + "/list.bin";
  fs::create_directory(locked);
  listbuilder::WriteFile(list, kOld);
  testsupport::HandToOrdinaryUser(folder.path());
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    const FileWriteResult saved = SaveFile(list, kNew);
    EXPECT_TRUE(saved.Written()) << saved.error;
    EXPECT_EQ(saved.way, SaveWay::WrittenInPlace);
    const FileWriteResult created = SaveFile(locked + "/new.bin", kNew);
    EXPECT_EQ(created.status, FileWriteStatus::FolderTakesNoNewFile);
    EXPECT_EQ(created.folder, locked);
    EXPECT_EQ(created.errorNumber, EACCES);
  });
  ::chmod(locked.c_str(), 0755);
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(ReadBytes(list), kNew);
  EXPECT_EQ(listtesting::TempFolder::NamesOf(locked), std::vector<std::string>{"list.bin"});
}

// A file another is mounted over, and a folder that keeps its names
// (append-only): saved into the file, and nothing is left beside it.
TEST_F(SaveKeeps, PlacesARenameCannotUse) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root mounts and marks folders";
  {
    const std::string list = folder / "list.bin", source = folder / "source.bin";
    listbuilder::WriteFile(list, kOld);
    listbuilder::WriteFile(source, kOld);
    const testsupport::BindMount mount(source, list);
    if (!mount.mounted()) GTEST_SKIP() << "no mounts here";
    const FileWriteResult result = SaveFile(list, kNew);
    EXPECT_TRUE(result.Written()) << result.error;
    EXPECT_EQ(ReadBytes(list), kNew);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"list.bin", "source.bin"}));
  }
  {
    const std::string kept = folder / "kept", list = kept + "/list.bin";
    fs::create_directory(kept);
    listbuilder::WriteFile(list, kOld);
    const testsupport::AppendOnlyFolder appendOnly(kept);
    if (!appendOnly.made()) GTEST_SKIP() << "no folder flags here";
    for (int save = 0; save < 2; ++save) {
      const FileWriteResult result = SaveFile(list, save == 0 ? kNew : kOld);
      EXPECT_TRUE(result.Written()) << result.error;
      EXPECT_EQ(result.way, SaveWay::WrittenInPlace);
      EXPECT_EQ(listtesting::TempFolder::NamesOf(kept), std::vector<std::string>{"list.bin"});
    }
    EXPECT_EQ(ReadBytes(list), kOld);
  }
}

// Where no copy of the old content can be kept first, nothing is written.
TEST_F(SaveKeeps, NoKeptCopyNoWriteIntoTheFile) {
  const std::string list = folder / "list.bin", copy = folder / "copy.bin";
  listbuilder::WriteFile(list, kOld);
  ASSERT_EQ(::link(list.c_str(), copy.c_str()), 0);
  listbuilder::WriteFile(state / "darevi", ByteStream(1, 0));  // a file where the folder must go

  const FileWriteResult result = SaveFile(list, kNew);
  EXPECT_EQ(result.status, FileWriteStatus::KeptCopyNotWritten);
  EXPECT_EQ(result.keptCopyFolder, state / "darevi/kept");
  EXPECT_NE(result.errorNumber, 0);
  EXPECT_EQ(ReadBytes(list), kOld);
}

// The names in `folder` that a save's new file of `list.bin` has.
std::vector<std::string> PendingNames(const std::string& folder) {
  std::vector<std::string> pending;
  for (const std::string& name : listtesting::TempFolder::NamesOf(folder))
    if (name.starts_with(".list.bin.saving-")) pending.push_back(name);
  return pending;
}

// The file's flags; none where its file system keeps none.
std::optional<int> FlagsOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int flags = 0;
  const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (fd >= 0) ::close(fd);
  return read ? std::optional<int>(flags) : std::nullopt;
}

bool AddFlags(const std::string& path, int added) {
  const std::optional<int> flags = FlagsOf(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const int wanted = flags.value_or(0) | added;
  const bool set = flags && fd >= 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
  if (fd >= 0) ::close(fd);
  return set;
}

// The mode a process's umask gives while it lives.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// Every file a save creates is readable by its user alone until its
// content is written, whatever the old file or the umask would allow; it
// then gets what the old file allowed, or what a new file there gets.
TEST_F(SaveKeeps, ANewFileIsTheUsersAloneUntilItIsWritten) {
  const Umask umask(022);
  struct Case {
    const char* what;
    bool exists;
    mode_t mode;  // of the old file, or the one a new file gets
  };
  for (const Case& c : {Case{"replacing a file open to all", true, 0666}, Case{"a new file", false, 0644}}) {
    SCOPED_TRACE(c.what);
    const std::string list = folder / "list.bin";
    if (c.exists) {
      listbuilder::WriteFile(list, kOld);
      ASSERT_EQ(::chmod(list.c_str(), c.mode), 0);
    }
    std::vector<mode_t> seen;
    SetSaveStepHook([&](SaveStep step) {
      if (step != SaveStep::PendingFilled) return;
      for (const std::string& name : PendingNames(folder.path())) seen.push_back(StatOf(folder / name).st_mode & 07777);
    });
    const FileWriteResult result = SaveFile(list, kNew);
    SetSaveStepHook({});
    ASSERT_TRUE(result.Written()) << result.error;
    EXPECT_EQ(seen, std::vector<mode_t>{0600});
    EXPECT_EQ(StatOf(list).st_mode & 07777, c.mode);
    fs::remove(list);
  }

  // In a folder with a default access list, a new list gets what any file
  // made there gets.
  using namespace testsupport;
  const std::vector<char> defaults =
      AccessListValue({{AclUserObj, 6}, {AclUser, 6, 65534}, {AclGroupObj, 4}, {AclMask, 6}, {AclOther, 4}});
  if (::setxattr(folder.path().c_str(), "system.posix_acl_default", defaults.data(), defaults.size(), 0) != 0)
    GTEST_SKIP() << "the file system takes no access lists here";
  const std::string made = folder / "made.bin", saved = folder / "list.bin";
  ::close(::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  ASSERT_TRUE(SaveFile(saved, kNew).Written());
  EXPECT_EQ(StatOf(saved).st_mode & 07777, StatOf(made).st_mode & 07777);
  EXPECT_EQ(AttributeOf(saved, "system.posix_acl_access"), AttributeOf(made, "system.posix_acl_access"));
  EXPECT_NE(AttributeOf(saved, "system.posix_acl_access"), std::nullopt);
}

// A capability to bind to a low port, permitted and effective, as the
// value of "security.capability".
std::vector<char> LowPortCapability() {
  vfs_cap_data capability{};
  capability.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
  capability.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
  std::vector<char> value(XATTR_CAPS_SZ_2);
  std::memcpy(value.data(), &capability, value.size());
  return value;
}

// What writing clears (set-ID bits, a capability) and what is easily
// overlooked (file flags, attributes only root sees) is given after the
// content and checked before the rename: the replaced file carries it all.
TEST_F(SaveKeeps, AReplacedFileKeepsSetIdBitsFlagsAndCapabilities) {
  const std::string list = folder / "list.bin";
  testsupport::HandToOrdinaryUser(folder.path());
  for (const mode_t mode : {04755u, 02754u}) {
    SCOPED_TRACE(mode);
    listbuilder::WriteFile(list, kOld);
    testsupport::HandToOrdinaryUser(list);
    ASSERT_EQ(::chmod(list.c_str(), mode), 0);
    // The owner saves: only root keeps set-ID bits through a write.
    const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
      const FileWriteResult result = SaveFile(list, kNew);
      EXPECT_TRUE(result.Written()) << result.error;
      EXPECT_EQ(result.way, SaveWay::Replaced);
    });
    if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
    EXPECT_EQ(run, OrdinaryRun::Passed);
    EXPECT_EQ(StatOf(list).st_mode & 07777, mode);
    EXPECT_EQ(ReadBytes(list), kNew);
  }

  listbuilder::WriteFile(list, kOld);
  if (!AddFlags(list, FS_NODUMP_FL | FS_NOATIME_FL)) {
    std::cout << "no file flags here: not tried\n";
  } else {
    const FileWriteResult result = SaveFile(list, kNew);
    EXPECT_TRUE(result.Written()) << result.error;
    EXPECT_EQ(result.way, SaveWay::Replaced);
    EXPECT_EQ(FlagsOf(list).value_or(0) & (FS_NODUMP_FL | FS_NOATIME_FL), FS_NODUMP_FL | FS_NOATIME_FL);
  }

  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root gives a file a capability or a trusted attribute";
  listbuilder::WriteFile(list, kOld);
  const std::vector<char> value = LowPortCapability();
  if (::setxattr(list.c_str(), "security.capability", value.data(), value.size(), 0) != 0 ||
      ::setxattr(list.c_str(), "trusted.darevi-test", "root's", 6, 0) != 0)
    GTEST_SKIP() << "the file system takes no capabilities or trusted attributes here";
  const std::optional<std::vector<char>> given = testsupport::AttributeOf(list, "security.capability");
  const FileWriteResult result = SaveFile(list, kNew);
  EXPECT_TRUE(result.Written()) << result.error;
  EXPECT_EQ(result.way, SaveWay::Replaced);
  EXPECT_EQ(testsupport::AttributeOf(list, "security.capability"), given);
  EXPECT_EQ(testsupport::AttributeOf(list, "trusted.darevi-test"), std::vector<char>({'r', 'o', 'o', 't', '\'', 's'}));
  EXPECT_EQ(ReadBytes(list), kNew);
}

// A write into the file itself clears set-ID bits the kernel then wants
// back from the owner, and a capability only root may give: the owner's
// save puts the bits back; a save that cannot put back what it cleared
// (another user's set-ID bits, an ordinary user's capability) says so.
TEST_F(SaveKeeps, AWriteIntoASetIdFileTellsWhatItCleared) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root can hand files to other users";
  constexpr uid_t kOwner = 4242;
  const std::string mine = folder / "mine.bin", second = folder / "second.bin", theirs = folder / "theirs.bin",
                    capable = folder / "capable.bin";
  listbuilder::WriteFile(mine, kOld);
  ASSERT_EQ(::link(mine.c_str(), second.c_str()), 0);  // written into for its second name
  listbuilder::WriteFile(theirs, kOld);
  listbuilder::WriteFile(capable, kOld);
  testsupport::HandToOrdinaryUser(folder.path());
  ASSERT_EQ(::chmod(mine.c_str(), 04755), 0);
  ASSERT_EQ(::chown(theirs.c_str(), kOwner, kOwner), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 06777), 0);
  const std::vector<char> capability = LowPortCapability();
  const bool capabilities =
      ::setxattr(capable.c_str(), "security.capability", capability.data(), capability.size(), 0) == 0;

  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    const FileWriteResult own = SaveFile(mine, kNew);
    EXPECT_TRUE(own.Written()) << own.error;
    EXPECT_EQ(own.way, SaveWay::WrittenInPlace);
    EXPECT_FALSE(own.cleared.Any());
    const FileWriteResult other = SaveFile(theirs, kNew);
    EXPECT_TRUE(other.Written()) << other.error;
    EXPECT_EQ(other.way, SaveWay::WrittenInPlace);
    EXPECT_EQ(other.wayReason, SaveWayReason::OwnerNotGiven);
    EXPECT_EQ(other.cleared, (ClearedByWrite{true, true, false}));
    if (!capabilities) return;
    const FileWriteResult capableSaved = SaveFile(capable, kNew);
    EXPECT_TRUE(capableSaved.Written()) << capableSaved.error;
    EXPECT_EQ(capableSaved.wayReason, SaveWayReason::AttributesNotGiven);
    EXPECT_EQ(capableSaved.cleared, (ClearedByWrite{false, false, true}));
  });
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(StatOf(mine).st_mode & 07777, 04755u);
  EXPECT_EQ(StatOf(theirs).st_mode & 07777, 0777u);
  EXPECT_EQ(ReadBytes(theirs), kNew);

  // Any write clears a capability, root's too: root's save puts it back.
  if (!capabilities) GTEST_SKIP() << "the file system takes no capabilities here";
  ASSERT_EQ(::setxattr(mine.c_str(), "security.capability", capability.data(), capability.size(), 0), 0);
  const std::optional<std::vector<char>> given = testsupport::AttributeOf(mine, "security.capability");
  const FileWriteResult result = SaveFile(mine, kOld);
  EXPECT_TRUE(result.Written()) << result.error;
  EXPECT_EQ(result.way, SaveWay::WrittenInPlace);
  EXPECT_FALSE(result.cleared.Any());
  EXPECT_EQ(testsupport::AttributeOf(mine, "security.capability"), given);
}

// A small file system of its own, mounted on `folder` while it lives (root
// only), that a test can fill up.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, std::size_t bytes)
      : folder_(folder),
        mounted_(::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) == 0) {}
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_;
};

// A full file system has no room for a new file, but a write into the
// file needs none: the list is saved so.
TEST_F(SaveKeeps, AFullFileSystemSavesIntoTheFile) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root mounts a file system to fill";
  const std::string small = folder / "small", list = small + "/list.bin";
  fs::create_directory(small);
  const SmallFileSystem mounted(small, 4 * kOld.size());
  if (!mounted.mounted()) GTEST_SKIP() << "no mounts here";
  listbuilder::WriteFile(list, kOld);
  {
    // The rest filled, up to its last byte.
    std::ofstream filler(small + "/filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  const FileWriteResult result = SaveFile(list, kNew);
  EXPECT_TRUE(result.Written()) << result.error;
  EXPECT_EQ(result.way, SaveWay::WrittenInPlace);
  EXPECT_EQ(result.wayReason, SaveWayReason::NoRoom);
  EXPECT_EQ(ReadBytes(list), kNew);
  EXPECT_EQ(listtesting::TempFolder::NamesOf(small), (std::vector<std::string>{"filler", "list.bin"}));
}

// An append-only folder its user may write but not read: its flag is read
// without reading it, the list is saved into the file, and no hidden file
// is left there (only root could remove one).
TEST_F(SaveKeeps, AnAppendOnlyFolderTheUserMayNotReadGetsNoNewFile) {
  if (!testsupport::RunsAsRoot()) GTEST_SKIP() << "only root marks folders";
  const std::string kept = folder / "kept", list = kept + "/list.bin";
  fs::create_directory(kept);
  listbuilder::WriteFile(list, kOld);
  testsupport::HandToOrdinaryUser(folder.path());
  // Root's folder, which others may write into but not read.
  ASSERT_EQ(::chown(kept.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(kept.c_str(), 0733), 0);
  const testsupport::AppendOnlyFolder appendOnly(kept);
  if (!appendOnly.made()) GTEST_SKIP() << "no folder flags here";
  const OrdinaryRun run = testsupport::RunAsOrdinaryUser([&] {
    const FileWriteResult result = SaveFile(list, kNew);
    EXPECT_TRUE(result.Written()) << result.error;
    EXPECT_EQ(result.way, SaveWay::WrittenInPlace);
    EXPECT_EQ(result.wayReason, SaveWayReason::FolderKeepsItsNames);
  });
  if (run == OrdinaryRun::NotPossible) GTEST_SKIP() << "root's rights cannot be given up here";
  EXPECT_EQ(run, OrdinaryRun::Passed);
  EXPECT_EQ(listtesting::TempFolder::NamesOf(kept), std::vector<std::string>{"list.bin"});
  EXPECT_EQ(ReadBytes(list), kNew);
}

// The steps a save of `list` passes, in order.
std::vector<SaveStep> StepsOf(const std::string& list, const ByteStream& bytes) {
  std::vector<SaveStep> steps;
  SetSaveStepHook([&](SaveStep step) { steps.push_back(step); });
  EXPECT_TRUE(SaveFile(list, bytes).Written());
  SetSaveStepHook({});
  return steps;
}

// A save killed at any of its steps, also between two parts of the write
// or of its copy:
// every name of the file holds the old or the new content whole, or the
// file is cut and a whole copy of the old content is kept, which is found
// for the file by any of its names.
TEST_F(SaveKeeps, AKillAtAnyStepCostsNoContent) {
  for (const bool linked : {true, false}) {
    SCOPED_TRACE(linked ? "written into the file" : "replaced");
    const std::string list = folder / "list.bin", copy = folder / "copy.bin";
    listbuilder::WriteFile(list, kOld);
    if (linked) {
      ASSERT_EQ(::link(list.c_str(), copy.c_str()), 0);
    }
    const std::vector<SaveStep> steps = StepsOf(list, kNew);
    EXPECT_GE(steps.size(), linked ? 9u : 2u);
    std::vector<std::string> names = {list};
    if (linked) names.push_back(copy);

    for (std::size_t kill = 0; kill < steps.size(); ++kill) {
      SCOPED_TRACE(kill);
      listbuilder::WriteFile(list, kOld);  // into the file: its other name too
      const pid_t child = ::fork();
      if (child == 0) {
        std::size_t reached = 0;
        SetSaveStepHook([&](SaveStep) {
          if (reached++ == kill) ::raise(SIGKILL);
        });
        SaveFile(list, kNew);
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

      const std::vector<std::string> kept = KeptCopiesOf(copy);
      bool whole = true;
      for (const std::string& name : names) {
        const ByteStream now = ReadBytes(name);
        whole = whole && (now == kOld || now == kNew);
      }
      if (!whole) {
        ASSERT_EQ(kept.size(), 1u) << "a cut file with no kept copy";
        EXPECT_EQ(ReadBytes(kept.front()), kOld);
      }
      EXPECT_EQ(KeptCopiesOf(list), kept);
      // Also killed while its copy was written: a copy by its own name is whole.
      std::error_code none;  // no folder: no copy
      for (const auto& entry : fs::directory_iterator(KeptCopyFolder(), none)) {
        if (entry.path().extension() == ".bin") {
          EXPECT_EQ(ReadBytes(entry.path()), kOld) << entry.path();
        }
      }
      for (const std::string& path : kept) RemoveKeptCopy(path);
    }
    for (const std::string& name : folder.Names()) fs::remove(folder / name);
  }
}

}  // namespace
}  // namespace listcore
