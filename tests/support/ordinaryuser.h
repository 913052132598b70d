// Runs part of a test as an ordinary user, for what root may do and a user
// may not (replace a write-protected file, read a file of mode 0200). CI
// runs the tests as root; there the part runs in a child process that gives
// up root's rights, under a user and group that need no account.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace testsupport {

inline constexpr uid_t kOrdinaryUid = 12345;
inline constexpr gid_t kOrdinaryGid = 12345;

bool RunsAsRoot();

enum class OrdinaryRun {
  Passed,
  Failed,       // an expectation inside failed; its message is in the test's output
  NotPossible,  // root's rights could not be given up: the caller skips
};

// Runs `body` as an ordinary user: in this process when it is not root,
// else in a forked child under kOrdinaryUid and kOrdinaryGid, whose files
// the test must hand over first (HandToOrdinaryUser), with a fresh state
// folder of its own (XDG_STATE_HOME) that goes when the child has ended. The child ends when
// `body` returns. It has only the thread that forked: `body` must not wait
// on work of other threads (Qt paints large areas with a pool of them, so
// a window stays unshown and no modal box runs there).
OrdinaryRun RunAsOrdinaryUser(const std::function<void()>& body);

// Gives `path` and everything under it (links themselves, not followed) to
// the user RunAsOrdinaryUser runs as, when this process is root.
void HandToOrdinaryUser(const std::filesystem::path& path);

}  // namespace testsupport
