/*
 * Finds the running program's directory through the Linux /proc/self/exe link.
 */
#include "platform/process/executable.h"

#include <system_error>

namespace platform {

std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Any error reading the link gives an empty path instead of an exception.
  if (error) return {};
  return exe.parent_path();
}

}  // namespace platform
