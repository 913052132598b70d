#include "tests/support/ordinaryuser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace testsupport {
namespace {

// The child's exit status when it cannot give up root's rights.
constexpr int kCannotDropRoot = 77;

bool BecomeOrdinaryUser() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kOrdinaryGid, kOrdinaryGid, kOrdinaryGid) == 0 &&
         ::setresuid(kOrdinaryUid, kOrdinaryUid, kOrdinaryUid) == 0;
}

// A fresh folder of the ordinary user's, removed with all in it when it goes.
struct OwnStateFolder {
  OwnStateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "darevi-user-state-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
    if (!path.empty()) {
      EXPECT_EQ(::chown(path.c_str(), kOrdinaryUid, kOrdinaryGid), 0);
    }
  }
  OwnStateFolder(const OwnStateFolder&) = delete;
  OwnStateFolder& operator=(const OwnStateFolder&) = delete;
  ~OwnStateFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

bool RunsAsRoot() { return ::geteuid() == 0; }

OrdinaryRun RunAsOrdinaryUser(const std::function<void()>& body) {
  if (!RunsAsRoot()) {
    body();
    return ::testing::Test::HasFailure() ? OrdinaryRun::Failed : OrdinaryRun::Passed;
  }
  // The user's own state folder, for the copies its saves keep: root's is
  // no place of theirs.
  const OwnStateFolder state;
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) return OrdinaryRun::NotPossible;
  if (child == 0) {
    if (!BecomeOrdinaryUser()) ::_exit(kCannotDropRoot);
    ::setenv("XDG_STATE_HOME", state.path.c_str(), 1);
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return OrdinaryRun::Failed;
  if (!WIFEXITED(status)) return OrdinaryRun::Failed;
  if (WEXITSTATUS(status) == kCannotDropRoot) return OrdinaryRun::NotPossible;
  return WEXITSTATUS(status) == 0 ? OrdinaryRun::Passed : OrdinaryRun::Failed;
}

void HandToOrdinaryUser(const std::filesystem::path& path) {
  if (!RunsAsRoot()) return;
  const auto hand = [](const std::filesystem::path& p) {
    EXPECT_EQ(::lchown(p.c_str(), kOrdinaryUid, kOrdinaryGid), 0) << p;
  };
  hand(path);
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path))) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) hand(entry.path());
}

}  // namespace testsupport
