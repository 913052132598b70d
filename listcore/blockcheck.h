// The check value the list file keeps for every 256-byte block of its data
// area, and that the receiver link sends for every block of the file.
#pragma once

#include <cstdint>
#include <span>

namespace listcore {

// CRC-32 table of the reflected polynomial 0xEDB88320, mixed in
// most-significant byte first from 0 with no final inversion: the first four
// bytes enter the value as a big-endian number.
std::uint32_t BlockCheck(std::span<const std::uint8_t> bytes);

}  // namespace listcore
