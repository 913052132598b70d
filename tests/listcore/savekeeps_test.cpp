// A save over an existing file keeps what the file carries besides its
// bytes (access list, extended attributes, other names, owner), also in
// folders where no new file can take its place: it then writes into the
// file itself, and a kill at any step leaves every name whole or a whole
// copy of the old content kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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
    EXPECT_EQ(created.status, FileWriteStatus::CannotWrite);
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
