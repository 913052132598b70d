// The lookup tables the main window builds while it fills its grids: from a
// channel grid's row to the channel's slot, from a transponder slot to its
// grid row and satellite, and from a channel slot to its satellite.
#pragma once

#include <array>
#include <cstdint>

namespace editor {

inline constexpr std::size_t kRowMapSize = 4000;
inline constexpr std::size_t kTransponderMapSize = 2000;

// Entry r-1 describes grid row r: key = r, slot = the channel's 1-based slot.
struct RowMapEntry {
  std::uint32_t key = 0;
  std::uint32_t slot = 0;
};
using TRowMap = std::array<RowMapEntry, kRowMapSize>;

// One per transponder slot, in slot order. For an empty slot (satellite
// code 0) the row is the one the next used transponder takes.
struct TransponderMapEntry {
  std::uint16_t slot = 0;
  std::uint16_t row = 0;
  std::uint16_t satelliteCode = 0;
};
using TTransponderMap = std::array<TransponderMapEntry, kTransponderMapSize>;

// Entry slot-1 of a satellite-list channel: its slot and the satellite code
// of its transponder.
struct ChannelSatelliteEntry {
  std::uint16_t slot = 0;
  std::uint8_t satelliteCode = 0;
};
using TChannelSatelliteMap = std::array<ChannelSatelliteEntry, kRowMapSize>;

}  // namespace editor
