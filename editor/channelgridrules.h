// The rules that place a channel in the channel grids and find it there
// again, shared by the fills' followers: row moves, deletes, filters, memo.
#pragma once

#include <cstdint>

#include "editor/viewmaps.h"
#include "listcore/listmodel.h"

namespace editor {

enum class ChannelGridKind { None, Tv, Radio, TerrTv, TerrRadio };

// The grid a channel is shown in: the satellite lists before the terrestrial
// ones; a channel in neither list is shown nowhere.
inline ChannelGridKind GridKindOf(const listcore::TChannelSlot& channel) {
  if (channel.InSatelliteLists()) return channel.IsRadio() ? ChannelGridKind::Radio : ChannelGridKind::Tv;
  if (channel.InTerrestrialLists()) return channel.IsRadio() ? ChannelGridKind::TerrRadio : ChannelGridKind::TerrTv;
  return ChannelGridKind::None;
}

// The satellite code of the channel's transponder; 0 (no satellite) when the
// transponder index is past the table.
inline std::uint8_t SatelliteCodeOf(const listcore::ListModel& model, const listcore::TChannelSlot& channel) {
  const std::uint32_t t = channel.TransponderIndex();
  return t < model.Transponders.size() ? model.Transponders[t].SatelliteCode() : 0;
}

// The slot of grid row `row`: the first of the first `channelCount` entries
// keyed `row`; 0 when there is none.
inline std::uint32_t SlotOfRow(const TRowMap& map, std::uint16_t channelCount, std::uint32_t row) {
  for (std::size_t i = 0; i < channelCount && i < map.size(); ++i)
    if (map[i].key == row) return map[i].slot;
  return 0;
}

}  // namespace editor
