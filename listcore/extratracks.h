// The extra audio tracks of a channel: the used entries of the audio-track
// table whose channel index is the channel's, in table order. A channel's
// track selection n >= 1 names its n-th extra track.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "listcore/listmodel.h"

namespace listcore {

// The entries (0-based indexes into AudioTracks) of the extra tracks of the
// channel in `slot` (1-based), in table order.
std::vector<std::size_t> ExtraTracksOf(const ListModel& model, std::uint32_t slot);

// The entry of extra track `n` (1-based) of the channel in `slot`; none when
// the channel has fewer tracks or n is 0.
std::optional<std::size_t> ExtraTrackOf(const ListModel& model, std::uint32_t slot, std::uint32_t n);

}  // namespace listcore
