// Deleting channels from the channel table, as the channel grids' delete
// items do. The count goes into the list image at once, so that a later
// save writes the lowered count.
#pragma once

#include <cstdint>
#include <vector>

#include "listcore/listmodel.h"

namespace listcore {

// Deletes the channel in `slot` (1-based, within 1..ChannelCount): the
// channel first moves to the last slot but one (MoveChannel; the last slot
// itself when it is the only channel), then the channels after that slot
// move one slot towards the start, which drops it. The tracks of the
// channels that moved follow them; the deleted channel's tracks are freed
// (their used bit cleared) and then refer to the last slot left (index 0
// when none is left). ChannelCount
// drops by one, and when ImageStream holds an image its count field gets the
// new count. False, and the model as it was, when `slot` names no channel.
[[nodiscard]] bool DeleteChannel(ListModel& model, std::uint32_t slot);

// Deletes the channels in the slots `toDelete` (1-based, each within
// 1..ChannelCount, in any order) as one DeleteChannel after another would,
// each slot taken in the table as it stood before the first: the last slot
// first, so that no delete renumbers a slot still to come. False, and the
// model as it was, when a slot names no channel or comes twice.
[[nodiscard]] bool DeleteChannels(ListModel& model, std::vector<std::uint32_t> toDelete);

}  // namespace listcore
