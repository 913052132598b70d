// Little-endian numbers and bit fields inside byte buffers.
//
// Every record of the list file stores its numbers little-endian, and many
// fields share bytes with their neighbours. ByteField describes one such
// field so that readers and writers are written once and a writer can never
// touch bits outside its own field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace listcore {

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void WriteU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A field of at most 32 bits: the little-endian number formed by `count`
// bytes starting at `first`, shifted right by `shift` and masked by `mask`.
struct ByteField {
  std::size_t first;
  std::size_t count;
  unsigned shift;
  std::uint32_t mask;
};

// Reads a field from any indexable storage of bytes; only the low 8 bits of
// each element count (channel slots keep each byte widened to 16 bits).
template <class Storage>
std::uint32_t GetField(const Storage& storage, ByteField field) {
  std::uint32_t composed = 0;
  for (std::size_t i = field.count; i-- > 0;) composed = (composed << 8) | (storage[field.first + i] & 0xFFu);
  return (composed >> field.shift) & field.mask;
}

// Writes `value` (cut to the field's width) and keeps every other bit of the
// bytes the field shares with its neighbours.
template <class Storage>
void SetField(Storage& storage, ByteField field, std::uint32_t value) {
  std::uint32_t composed = 0;
  for (std::size_t i = field.count; i-- > 0;) composed = (composed << 8) | (storage[field.first + i] & 0xFFu);
  composed &= ~(field.mask << field.shift);
  composed |= (value & field.mask) << field.shift;
  for (std::size_t i = 0; i < field.count; ++i) storage[field.first + i] = static_cast<std::uint8_t>(composed >> (8 * i));
}

// The characters of a fixed-size, NUL-padded text field up to its first NUL
// (all of them when the field holds none).
template <class Storage>
std::string TextBeforeNul(const Storage& storage, std::size_t offset, std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size && (storage[offset + i] & 0xFFu) != 0; ++i)
    text.push_back(static_cast<char>(storage[offset + i] & 0xFFu));
  return text;
}

}  // namespace listcore
