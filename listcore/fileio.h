// Whole reads and writes on file descriptors, and the wording of a file
// failure, shared by the list core's file code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "listcore/listfile.h"

namespace listcore {

// Writes all of `bytes` at the descriptor's position; false, errno set, when it cannot.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Writes all of `bytes` at `offset`; false, errno set, when it cannot.
bool WriteAllAt(int fd, std::span<const std::uint8_t> bytes, std::uint64_t offset);

// Fills `bytes` from the descriptor's position; false, errno set (EIO when
// the file ends first), when it cannot.
bool ReadAll(int fd, std::span<std::uint8_t> bytes);

// Fills `bytes` from `offset`; false, errno set (EIO when the file ends
// first), when it cannot.
bool ReadAllAt(int fd, std::span<std::uint8_t> bytes, std::uint64_t offset);

// The whole content of the open file, from its start to its end, whatever
// it grew or shrank to; none, errno set, when it cannot be read.
std::optional<ByteStream> ReadWhole(int fd);

// "<what> "<path>": <the system's reason for error>".
std::string FailureText(const char* what, const std::string& path, int error);

}  // namespace listcore
