#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <utility>

#include "listcore/filestore.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/listbuilder.h"

namespace listcore {
namespace {

using listtesting::ReadBytes;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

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

  EXPECT_EQ(ReplaceFile(folder / "list.bin", ByteStream(50, 2)).error, "");
  EXPECT_EQ(ReadBytes(folder / "list.bin"), ByteStream(50, 2));
  EXPECT_EQ(ModeOf(folder / "list.bin"), 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"list.bin"});
}

TEST(FileStore, ReplacingThroughALinkReplacesTheFileItNames) {
  listtesting::TempFolder folder;
  std::filesystem::create_directory(folder / "lists");
  listbuilder::WriteFile(folder / "lists/real.bin", ByteStream(10, 1));
  std::filesystem::create_symlink("lists/real.bin", folder / "link.bin");

  EXPECT_EQ(ReplaceFile(folder / "link.bin", ByteStream(20, 3)).error, "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.bin"));
  EXPECT_EQ(ReadBytes(folder / "lists/real.bin"), ByteStream(20, 3));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.bin", "lists"}));
}

// A link whose file does not exist yet is saved through as a live one is:
// the file it names is created and the link stays. Where that file cannot
// be, the save fails, names where the link leads, and changes nothing.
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
      {"in a circle", {{"ring1.bin", "ring2.bin"}, {"ring2.bin", "ring1.bin"}}, "ring1.bin", ELOOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, holds] : c.links) std::filesystem::create_symlink(holds, folder / name);
    const std::vector<std::string> before = folder.Names();
    const std::string saved = folder / c.links.front().first;

    const FileWriteResult result = ReplaceFile(saved, ByteStream(30, 4));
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

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A save killed before its rename leaves its hidden new file behind; the
// next save of that file removes it, and nothing a running save may be
// writing, nor anything else.
TEST(FileStore, ASaveRemovesTheLeftoversOfEndedSavesOfItsFile) {
  listtesting::TempFolder folder;
  std::filesystem::create_directory(folder / "outside");
  listbuilder::WriteFile(folder / "outside/kept.bin", ByteStream(5, 5));
  listbuilder::WriteFile(folder / "list.bin", ByteStream(10, 1));
  const std::string ended = std::to_string(EndedProcess()), running = std::to_string(::getpid());

  const std::vector<std::string> removed = {".list.bin.saving-" + ended + "-0", ".list.bin.saving-" + ended + "-12"};
  for (const std::string& name : removed) listbuilder::WriteFile(folder / name, ByteStream(262144, 9));
  std::vector<std::string> kept = {
      ".list.bin.saving-" + running + "-0",  // a save of a running program
      ".list.bin.saving-" + ended + "-1",    // held locked: a save in another machine sharing the folder
      ".other.bin.saving-" + ended + "-0",   // another file's
      ".list.bin.saving-" + ended + "-0x",   // none of ours
      ".list.bin.saving-" + ended,           // none of ours
      "list.bin.saving-" + ended + "-0",     // none of ours
  };
  for (const std::string& name : kept) listbuilder::WriteFile(folder / name, ByteStream(7, 7));
  const int held = ::open((folder / kept[1]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Names of the pattern that are no files of ours are neither followed nor removed.
  const std::string link = ".list.bin.saving-" + ended + "-2", pipe = ".list.bin.saving-" + ended + "-3",
                    subfolder = ".list.bin.saving-" + ended + "-4";
  std::filesystem::create_symlink("outside/kept.bin", folder / link);
  ASSERT_EQ(::mkfifo((folder / pipe).c_str(), 0600), 0);
  std::filesystem::create_directory(folder / subfolder);
  kept.insert(kept.end(), {link, pipe, subfolder, "list.bin", "outside"});

  EXPECT_EQ(ReplaceFile(folder / "list.bin", ByteStream(20, 2)).error, "");
  ::close(held);
  EXPECT_EQ(ReadBytes(folder / "list.bin"), ByteStream(20, 2));
  EXPECT_EQ(ReadBytes(folder / "outside/kept.bin"), ByteStream(5, 5));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Names(), kept);
}

}  // namespace
}  // namespace listcore
