/*
 * Loops the POSIX read and write calls until a whole buffer is moved, retrying on EINTR and moving
 * past short transfers. The positioned variants advance an offset along with the span. A transfer
 * of zero bytes becomes EIO, so a false return comes with errno set. ReadWhole reads by offset in
 * 64 KiB parts until end of file.
 */
#include "listcore/fileio.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace listcore {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes with bytes left would otherwise loop forever; EIO ends the loop with
      // a reason.
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
    // The offset follows the span. If 100 bytes go to offset 0 and 60 are written, the next call
    // writes the remaining 40 at offset 60.
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

bool ReadAll(int fd, std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the file shrank under us
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
  return true;
}

bool ReadAllAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;  // the file ends first
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(got));
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

std::optional<ByteStream> ReadWhole(int fd) {
  constexpr std::size_t kPart = 65536;
  ByteStream content;
  for (;;) {
    const std::size_t had = content.size();
    content.resize(had + kPart);
    // Reading at offset had, not at the descriptor's position, leaves that position untouched.
    const ssize_t got = ::pread(fd, content.data() + had, kPart, static_cast<off_t>(had));
    if (got < 0 && errno == EINTR) {
      // The unread part is dropped before the retry, so the buffer holds no bytes that were never
      // read.
      content.resize(had);
      continue;
    }
    if (got < 0) return std::nullopt;
    // A 70000-byte file returns 65536 bytes, then 4464, then 0, and the content ends at 70000
    // bytes.
    content.resize(had + static_cast<std::size_t>(got));
    if (got == 0) return content;
  }
}

std::string FailureText(const char* what, const std::string& path, int error) {
  // For example, FailureText("Cannot open file", "a.bin", ENOENT) gives: Cannot open file "a.bin":
  // followed by the system's message.
  return std::string(what) + " \"" + path + "\": " + std::system_category().message(error);
}

}  // namespace listcore
