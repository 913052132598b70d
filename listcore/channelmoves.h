// Moving a channel to another slot of the channel table, as dragging its row
// in a channel grid does. The audio tracks follow their channels.
#pragma once

#include <cstdint>

#include "listcore/listmodel.h"

namespace listcore {

// Moves the channel in slot `from` to slot `to` (both 1-based, within
// 1..ChannelCount): the channels between shift one slot towards the place
// it left, and every audio-track entry that refers to a channel that moved
// (used or not) refers to its new slot; the entry's other bits, its used
// bit among them, are kept. The slot number each slot got at load stays
// with the slot. A move onto itself changes nothing. False, and the model
// as it was, when either slot is outside the table.
[[nodiscard]] bool MoveChannel(ListModel& model, std::uint32_t from, std::uint32_t to);

// Whether `slot` (1-based) names a channel of the table: 1..ChannelCount.
bool IsChannelSlot(const ListModel& model, std::uint32_t slot);

}  // namespace listcore
